// The HTTP client: GET and POST requests performed on one worker thread
// (libcurl's multi interface, so any number are in flight at once), each
// completion handed back to the main thread, where its handler runs.
//
// Ownership: a request and its response are reference counted and touched on
// the main thread only. Sending takes a reference on the request until its
// handler has run, so the caller may drop its own at once; the request in turn
// holds its handler's target. The worker sees only a plain copy of what it
// needs (URL, method, body), never the request object.
//
// Transport: only http and https URLs (redirects included) are fetched, TLS
// peers and host names are verified, a connection must be made within 30 s
// and the whole exchange end within 60 s, and redirects are followed. A
// response succeeded when the exchange completed with a 2xx status; anything
// else is a failure, with the transport's error text when there is one.
// A response body may hold at most kMaxResponseBytes: a response that
// announces more (Content-Length) is refused before its body is read, and one
// that sends more is cut off there; either fails like any other exchange, with
// an error text that names the limit. No exception leaves the worker: a
// request that memory cannot hold fails the same way.
//
// Process end: the client is a function-local static made after the
// director, so it goes first. Its destructor stops the worker and joins it;
// requests still in flight are abandoned without calling their handlers.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
  public:
    enum class Type { Get = 0, Post = 1 };
    using Handler = std::function<void(HttpClient*, HttpResponse*)>;

    static RefPtr<HttpRequest> create() { return RefPtr<HttpRequest>(new HttpRequest()); }

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }
    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    // The body of a POST, byte for byte (NUL bytes included); empty sends a
    // body of length 0.
    void setRequestData(const char* data, size_t size) { data_.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return data_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }

    // The handler is a member function of a reference-counted target, which
    // the request keeps alive until it has been called.
    template <typename T>
    void setResponseCallback(T* target, void (T::*handler)(HttpClient*, HttpResponse*)) {
        target_ = RefPtr<Ref>(target);
        handler_ = [target, handler](HttpClient* c, HttpResponse* r) { (target->*handler)(c, r); };
    }
    void setResponseCallback(Handler handler) {
        target_ = nullptr;
        handler_ = std::move(handler);
    }
    const Handler& getHandler() const { return handler_; }

  private:
    HttpRequest() = default;

    std::string url_;
    Type type_ = Type::Get;
    std::vector<char> data_;
    std::string tag_;
    RefPtr<Ref> target_;
    Handler handler_;
};

class HttpResponse : public Ref {
  public:
    HttpRequest* getHttpRequest() const { return request_.get(); }
    // The HTTP status of the last response received; 0 when none came.
    long getResponseCode() const { return code_; }
    bool isSucceed() const { return succeeded_; }
    // The transport's account of a failure; empty when the exchange itself
    // went through (a non-2xx status is told by the code alone).
    const std::string& getErrorBuffer() const { return error_; }
    const std::vector<char>& getResponseData() const { return data_; }

  private:
    friend class HttpClient;
    HttpResponse() = default;

    RefPtr<HttpRequest> request_;
    long code_ = 0;
    bool succeeded_ = false;
    std::string error_;
    std::vector<char> data_;
};

class HttpClient {
  public:
    // The largest response body a request accepts (see docs/limits.md).
    static constexpr size_t kMaxResponseBytes = size_t{32} << 20;

    // Made (and its worker started) on first use; main thread.
    static HttpClient& instance();

    // Starts the request at once, beside any others in flight. Main thread.
    void sendImmediate(const RefPtr<HttpRequest>& request);

    // Requests sent whose handlers have not run yet. Main thread.
    size_t pendingCount() const { return pending_.size(); }

    // Runs the handlers of every request that has completed (in completion
    // order). The director's main-thread queue calls it after each
    // completion; calling it again does no harm.
    void dispatchCompleted();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

  private:
    HttpClient();

    // What the worker knows of a request.
    struct Job {
        uint64_t id;
        std::string url;
        bool post;
        std::vector<char> body;
    };
    struct Result {
        uint64_t id;
        long code;
        bool succeeded;
        std::string error;
        std::vector<char> body;
    };
    struct Transfer;

    // The transport's write callback: a transfer's body, within the limit.
    static size_t appendBody(char* data, size_t size, size_t count, void* transfer);

    void run();
    void startTransfer(Job job);
    void finishTransfer(Transfer* transfer, int curlResult);
    // Queues a result for the main thread and asks it to dispatch. Any
    // thread; never throws.
    void complete(Result result);
    // Completes the request as failed, with `why` as its error text.
    void fail(uint64_t id, const char* why);

    // Main thread only.
    uint64_t nextId_ = 0;
    std::unordered_map<uint64_t, RefPtr<HttpRequest>> pending_;

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::deque<Job> jobs_;
    std::deque<Result> results_;
    std::atomic<bool> stopping_{false};

    void* multi_ = nullptr;               // the worker's CURLM
    std::unordered_set<Transfer*> live_;  // worker only
    std::thread worker_;
};

}  // namespace platform
