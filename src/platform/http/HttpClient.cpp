#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/director/Director.h"

namespace platform {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kTotalTimeoutSeconds = 60;
constexpr long kMaxRedirects = 10;
// How long the worker sleeps with nothing to do before looking again; a new
// request or the stop wakes it at once.
constexpr int kIdlePollMs = 1000;

}  // namespace

struct HttpClient::Transfer {
    // Why the body was cut off, when it was.
    enum class Refusal { None, TooLarge, NoMemory };

    Job job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<char> body;
    Refusal refusal = Refusal::None;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

std::string tooLargeText() {
    return "the response body is larger than the " + std::to_string(HttpClient::kMaxResponseBytes >> 20) +
           " MiB a request accepts";
}

}  // namespace

// Keeps the body, up to the limit; past it (or when memory runs out) the
// short count makes the transport end the exchange with a write error.
// Called by the transport, so nothing may throw out of it.
size_t HttpClient::appendBody(char* data, size_t size, size_t count, void* userdata) {
    auto* t = static_cast<HttpClient::Transfer*>(userdata);
    const size_t n = size * count;
    if (n > kMaxResponseBytes - t->body.size()) {
        t->refusal = Transfer::Refusal::TooLarge;
        return 0;
    }
    try {
        if (t->body.empty()) {
            // One allocation for a body whose length is announced (and
            // within the limit, or the transport would have refused it).
            curl_off_t announced = -1;
            if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
                announced > 0 && static_cast<size_t>(announced) <= HttpClient::kMaxResponseBytes)
                t->body.reserve(static_cast<size_t>(announced));
        }
        t->body.insert(t->body.end(), data, data + n);
    } catch (...) {
        t->refusal = Transfer::Refusal::NoMemory;
        return 0;
    }
    return n;
}

HttpClient& HttpClient::instance() {
    // The director first, so that it outlives the client at process end.
    Director::instance();
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) {
        log("HttpClient: the transfer engine could not be made; requests will fail");
        return;
    }
    worker_ = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
    stopping_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    pending_.clear();
    curl_global_cleanup();
}

void HttpClient::sendImmediate(const RefPtr<HttpRequest>& request) {
    if (!request) return;
    uint64_t id = ++nextId_;
    pending_.emplace(id, request);
    if (!multi_) {
        fail(id, "the HTTP client is not available");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{id, request->getUrl(), request->getRequestType() == HttpRequest::Type::Post,
                            request->getRequestData()});
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::complete(Result result) {
    // On the worker a failure to queue must not end the process: the request
    // is then lost (its handler never runs), which the log says.
    try {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            results_.push_back(std::move(result));
        }
        Director::instance().mainQueue().post([this] { dispatchCompleted(); });
    } catch (...) {
        log("HttpClient: a completed request could not be handed over (out of memory)");
    }
}

void HttpClient::fail(uint64_t id, const char* why) {
    try {
        complete(Result{id, 0, false, why, {}});
    } catch (...) {
        log("HttpClient: a failed request could not be handed over (out of memory)");
    }
}

void HttpClient::dispatchCompleted() {
    std::deque<Result> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done.swap(results_);
    }
    for (Result& r : done) {
        auto it = pending_.find(r.id);
        if (it == pending_.end()) continue;
        RefPtr<HttpRequest> request = std::move(it->second);
        pending_.erase(it);
        RefPtr<HttpResponse> response(new HttpResponse());
        response->request_ = request;
        response->code_ = r.code;
        response->succeeded_ = r.succeeded;
        response->error_ = std::move(r.error);
        response->data_ = std::move(r.body);
        if (const HttpRequest::Handler& handler = request->getHandler()) handler(this, response.get());
    }
}

void HttpClient::startTransfer(Job job) {
    const uint64_t id = job.id;
    std::unique_ptr<Transfer> t;
    try {
        t = std::make_unique<Transfer>();
        t->job = std::move(job);
        live_.insert(t.get());  // owned by the worker until finishTransfer
    } catch (...) {
        fail(id, "the request could not be made (out of memory)");
        return;
    }
    t->easy = curl_easy_init();
    if (!t->easy) {
        live_.erase(t.get());
        fail(id, "the request could not be made");
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
    // A script's URL reaches the network only: no local files or other
    // schemes, not even through a redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Refused from the headers when the announced length is over the limit.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxResponseBytes));
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (t->job.post) {
        static const char kEmpty[] = "";
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->job.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->job.body.empty() ? kEmpty : t->job.body.data());
        // The body goes with the headers, without waiting for the server's
        // go-ahead (which some servers never send).
        t->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        live_.erase(t.get());
        fail(id, "the request could not be started");
        return;
    }
    t.release();
}

void HttpClient::finishTransfer(Transfer* transfer, int curlResult) {
    std::unique_ptr<Transfer> t(transfer);
    live_.erase(transfer);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    long code = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
    CURLcode result = static_cast<CURLcode>(curlResult);
    try {
        Result r{t->job.id, code, result == CURLE_OK && code >= 200 && code < 300, {}, {}};
        if (result == CURLE_FILESIZE_EXCEEDED || t->refusal == Transfer::Refusal::TooLarge)
            r.error = tooLargeText();
        else if (t->refusal == Transfer::Refusal::NoMemory)
            r.error = "the response body does not fit in memory";
        else if (result != CURLE_OK)
            r.error = t->error[0] ? t->error : curl_easy_strerror(result);
        if (r.succeeded) r.body = std::move(t->body);
        complete(std::move(r));
    } catch (...) {
        t->body = {};
        fail(t->job.id, "the response could not be kept (out of memory)");
    }
}

void HttpClient::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    while (!stopping_) {
        std::deque<Job> jobs;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs.swap(jobs_);
        }
        for (Job& j : jobs) startTransfer(std::move(j));

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            finishTransfer(t, msg->data.result);
        }
        if (stopping_) break;
        curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
    }
    // Abandon what is still in flight: no handler runs for it.
    for (Transfer* t : live_) {
        curl_multi_remove_handle(multi, t->easy);
        delete t;
    }
    live_.clear();
}

}  // namespace platform
