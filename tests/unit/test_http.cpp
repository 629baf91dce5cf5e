// The HTTP client and CHttpNetwork against a real server on 127.0.0.1
// (tests/http/test_server.py, started once for this file's tests).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "callback_recorder.h"
#include "platform/director/Director.h"
#include "platform/host/HostBridge.h"
#include "platform/http/HttpClient.h"
#include "services/http/HttpNetwork.h"

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::RefPtr;

// Sends real requests to a local Python server, first through HttpClient itself and then through
// g_httpNetwork. Completions arrive by way of the director's main queue, so a test sees none until
// PumpUntil() drains it. For g_httpNetwork a successful response then waits in recvQueue until
// Update() passes it to the script, while a failed one ends in log lines sent to the host bridge.
// The server and the base addresses are shared by the whole suite and set up before its first
// test.
class HttpTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        server_ = fork();
        if (server_ == 0) {
            // The child's standard output becomes the pipe, which is how the port numbers the
            // server prints reach the parent. The two original descriptors are not needed once the
            // copy exists.
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execlp("python3", "python3", QN_TEST_SOURCE_DIR "/http/test_server.py", (char*)nullptr);
            // Reached only when python3 could not be started. _exit skips the exit handlers and
            // buffered output the child inherited from the test process.
            _exit(127);
        }
        // The parent must give up its write end; otherwise a child that died without printing
        // would leave the read below waiting for an end of file that cannot come.
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        int port = 0, refused = 0, tls = 0;
        // Blocks until the server has printed its three ports, so it doubles as the wait for the
        // start. If the child exits early, the read meets the end of the pipe and fewer than three
        // values are found.
        ASSERT_EQ(std::fscanf(f, "%d %d %d", &port, &refused, &tls), 3) << "the test server did not start";
        // Closes out[0] as well, since the stream took over the descriptor.
        std::fclose(f);
        base_ = "http://127.0.0.1:" + std::to_string(port);
        refused_ = "http://127.0.0.1:" + std::to_string(refused) + "/";
        selfSigned_ = "https://127.0.0.1:" + std::to_string(tls) + "/hello";
    }
    static void TearDownTestSuite() {
        // The pid is 0 if nothing was forked and -1 if fork failed. Passing either to kill would
        // signal a whole group of processes instead of one child. waitpid then collects the child
        // so that it does not stay behind as a zombie.
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    // Runs the main-thread queue until `done` holds; gives up (and fails)
    // after a long while, so a lost completion shows as a failure, not a hang.
    static void PumpUntil(const std::function<bool()>& done) {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            // A failed ASSERT returns from this helper alone: the calling test carries on with
            // whatever has completed so far.
            ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "no completion in time";
            // Handlers run inside this call, on the test's own thread, which is why they can write
            // to the test's variables without a lock.
            platform::Director::instance().mainQueue().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static std::string Url(const std::string& path) { return base_ + path; }

    // Static because SetUpTestSuite() runs before any test object exists.
    static pid_t server_;
    static std::string base_;
    static std::string refused_;
    static std::string selfSigned_;
};

pid_t HttpTest::server_ = 0;
std::string HttpTest::base_;
std::string HttpTest::refused_;
std::string HttpTest::selfSigned_;

// What a handler saw of its response. The code starts at -1 because 0 is a real result, that of an
// exchange which got no HTTP status.
struct Outcome {
    bool called = false;
    bool succeeded = false;
    long code = -1;
    std::string error;
    std::string body;
    std::string tag;
};

// Sends the request with a handler that records its response, and drops the
// local reference at once: the client has to keep the request alive.
void Send(const std::string& url, HttpRequest::Type type, const std::string& body, Outcome* out,
          const std::string& tag = "") {
    RefPtr<HttpRequest> r = HttpRequest::create();
    r->setUrl(url);
    r->setRequestType(type);
    // Passed as pointer and length, so a NUL inside the body does not end it.
    r->setRequestData(body.data(), body.size());
    r->setTag(tag);
    // The handler keeps a bare pointer, so the Outcome must stay at its address until the request
    // has completed.
    r->setResponseCallback([out](HttpClient*, HttpResponse* response) {
        out->called = true;
        out->succeeded = response->isSucceed();
        out->code = response->getResponseCode();
        out->error = response->getErrorBuffer();
        const auto& d = response->getResponseData();
        // Copied by range, which keeps NUL bytes in the response as well.
        out->body.assign(d.begin(), d.end());
        out->tag = response->getHttpRequest()->getTag();
    });
    HttpClient::instance().sendImmediate(r);
}

TEST_F(HttpTest, ClientAnswersEachKindOfRequest) {
    // The length is given because a string built from the bare literal would stop at the NUL and
    // hold just "x".
    const std::string withNul("x\0y", 3);
    struct Case {
        const char* what;
        std::string url;
        HttpRequest::Type type;
        std::string body;
        bool succeeded;
        long code;
        std::string response;
    } cases[] = {
        {"GET", Url("/hello"), HttpRequest::Type::Get, "", true, 200, "hello"},
        {"POST with a body", Url("/echo"), HttpRequest::Type::Post, "a=1&b=2", true, 200, "POST 7 a=1&b=2"},
        {"POST with an empty body", Url("/echo"), HttpRequest::Type::Post, "", true, 200, "POST 0 "},
        {"POST body holding a NUL", Url("/echo"), HttpRequest::Type::Post, withNul, true, 200,
         "POST 3 " + withNul},
        {"GET of a body holding a NUL", Url("/nul"), HttpRequest::Type::Get, "", true, 200,
         std::string("before\0after", 12)},
        {"redirect followed", Url("/redirect"), HttpRequest::Type::Get, "", true, 200, "hello"},
        {"server error", Url("/status/500"), HttpRequest::Type::Get, "", false, 500, ""},
        {"not found", Url("/status/404"), HttpRequest::Type::Get, "", false, 404, ""},
        {"any 2xx is a success", Url("/status/201"), HttpRequest::Type::Get, "", true, 201, "status 201"},
        {"refused port", refused_, HttpRequest::Type::Get, "", false, 0, ""},
        {"unverifiable TLS peer", selfSigned_, HttpRequest::Type::Get, "", false, 0, ""},
        {"local file refused", "file:///etc/hostname", HttpRequest::Type::Get, "", false, 0, ""},
        {"malformed URL", "no url at all", HttpRequest::Type::Get, "", false, 0, ""},
    };
    // Given its full size before the first request goes out: growing it later could move the
    // elements the handlers point to.
    std::vector<Outcome> outs(std::size(cases));
    for (size_t i = 0; i < outs.size(); ++i) Send(cases[i].url, cases[i].type, cases[i].body, &outs[i]);
    // The main queue has not been drained yet, so all 13 requests still count as pending, however
    // fast the server answered.
    EXPECT_EQ(HttpClient::instance().pendingCount(), outs.size())
        << "every request is kept until it completes";
    PumpUntil([&] {
        for (auto& o : outs)
            if (!o.called) return false;
        return true;
    });
    EXPECT_EQ(HttpClient::instance().pendingCount(), 0u);
    for (size_t i = 0; i < outs.size(); ++i) {
        const Case& c = cases[i];
        const Outcome& o = outs[i];
        EXPECT_EQ(o.succeeded, c.succeeded) << c.what;
        EXPECT_EQ(o.code, c.code) << c.what;
        // A bad status such as 404 must come with an empty body. With code 0 there was no HTTP
        // answer, and the body is not checked.
        if (c.succeeded || c.code != 0) EXPECT_EQ(o.body, c.response) << c.what;
        // A transport failure explains itself; a status failure has the code.
        EXPECT_EQ(o.error.empty(), c.code != 0) << c.what << ": " << o.error;
    }
    // Shows that the exchange failed over the certificate; a server that was simply not listening
    // would also give code 0.
    for (size_t i = 0; i < outs.size(); ++i)
        if (std::string(cases[i].what) == "unverifiable TLS peer")
            EXPECT_NE(outs[i].error.find("certificate"), std::string::npos) << outs[i].error;
}

// A body may hold up to the limit and no more: a longer one, announced or
// not, fails like any exchange, and without reading it whole (an endless
// body, or an announced one that never comes, would not complete at all).
TEST_F(HttpTest, ClientRefusesResponseBodiesPastTheLimit) {
    const size_t cap = HttpClient::kMaxResponseBytes;
    // The text spells the limit out, so a change to kMaxResponseBytes needs the matching change
    // here.
    const std::string tooLarge = "the response body is larger than the 32 MiB a request accepts";
    // Neighbouring sizes, one accepted and one refused, pin the limit to the exact byte.
    const std::string n = std::to_string(cap), over = std::to_string(cap + 1);
    struct Case {
        std::string path;
        bool succeeded;
    } cases[] = {
        {"/big/" + n, true},           // announced, exactly the limit
        {"/stream/" + n, true},        // not announced, exactly the limit
        {"/big/" + over, false},       // announced one byte over
        {"/announce/" + over, false},  // refused from the headers alone
        {"/stream/" + over, false},    // cut off one byte past the limit
        {"/stream/endless", false},
    };
    std::vector<Outcome> outs(std::size(cases));
    for (size_t i = 0; i < outs.size(); ++i) Send(Url(cases[i].path), HttpRequest::Type::Get, "", &outs[i]);
    PumpUntil([&] {
        for (auto& o : outs)
            if (!o.called) return false;
        return true;
    });
    for (size_t i = 0; i < outs.size(); ++i) {
        const Case& c = cases[i];
        const Outcome& o = outs[i];
        EXPECT_EQ(o.succeeded, c.succeeded) << c.path;
        // The status line arrived before the body was refused, so the code is 200 in both outcomes
        // and isSucceed() is what tells them apart.
        EXPECT_EQ(o.code, 200) << c.path;
        if (c.succeeded) {
            EXPECT_EQ(o.body.size(), cap) << c.path;
            EXPECT_EQ(o.body.find_first_not_of('a'), std::string::npos) << c.path;
            EXPECT_EQ(o.error, "") << c.path;
        } else {
            // Bytes received before the cut are dropped, so a caller cannot take a partial body
            // for a whole one.
            EXPECT_EQ(o.body, "") << c.path;
            EXPECT_EQ(o.error, tooLarge) << c.path;
        }
    }
}

TEST_F(HttpTest, ClientRunsRequestsSideBySideAndReportsThemAsTheyComplete) {
    std::vector<std::string> order;
    auto send = [&](const std::string& path, const std::string& tag) {
        RefPtr<HttpRequest> r = HttpRequest::create();
        r->setUrl(Url(path));
        r->setTag(tag);
        // Handlers append to a local variable by reference, so the test must not return before all
        // three have run.
        r->setResponseCallback([&order](HttpClient*, HttpResponse* response) {
            order.push_back(response->getHttpRequest()->getTag());
        });
        HttpClient::instance().sendImmediate(r);
    };
    // Three slow ones would take 3 s one after another; side by side the
    // quick one, sent last, comes first.
    send("/delay/1500/a", "slow-1");
    send("/delay/1500/b", "slow-2");
    send("/delay/0/c", "quick");
    PumpUntil([&] { return order.size() == 1; });
    EXPECT_EQ(order[0], "quick");
    // Both slow requests wait equally long, so their order is left open; waiting for them also
    // keeps the vector alive for their handlers.
    PumpUntil([&] { return order.size() == 3; });
}

TEST_F(HttpTest, ClientKeepsTheHandlersTargetAliveUntilItHasRun) {
    // The flags live outside the object, so they can still be read once it has been destroyed.
    struct Target : platform::Ref {
        bool* destroyed;
        bool* called;
        void OnDone(HttpClient*, HttpResponse*) { *called = true; }
        ~Target() override { *destroyed = true; }
    };
    bool destroyed = false, called = false;
    {
        RefPtr<Target> target(new Target());
        target->destroyed = &destroyed;
        target->called = &called;
        RefPtr<HttpRequest> r = HttpRequest::create();
        r->setUrl(Url("/delay/100/x"));
        // The target is handed over as a plain pointer; the request has to hold its own reference
        // to it.
        r->setResponseCallback(target.get(), &Target::OnDone);
        HttpClient::instance().sendImmediate(r);
    }
    // Both local references ended with the block above, so only what the client holds can be
    // keeping the target alive.
    EXPECT_FALSE(destroyed);
    // Waits for the destruction rather than the call. A target released too early would end the
    // wait with called still false, and a leaked one would run into the time limit.
    PumpUntil([&] { return destroyed; });
    EXPECT_TRUE(called) << "the target went only after its handler ran";
}

// Records the lines the engine log sends to the host.
struct HostLines : platform::HostBridge {
    std::vector<std::string> lines;
    // Registers itself for as long as it lives. The destructor sets the bridge to null instead of
    // restoring an earlier one, so two of these must not overlap.
    HostLines() { platform::setHostBridge(this); }
    ~HostLines() override { platform::setHostBridge(nullptr); }
    void callHost(int, const std::string& text) override { lines.push_back(text); }
};

TEST_F(HttpTest, ResponsesReachTheScriptInCompletionOrderAtTheNextUpdate) {
    CallbackRecorder script;
    HostLines host;
    // A is sent first but held back for 800 ms, so B completes first and the order of sending
    // differs from the order of completion.
    g_httpNetwork.SendHttpGet(Url("/delay/800/first-sent"), "A");
    g_httpNetwork.SendHttpGet(Url("/delay/0/second-sent"), "B");
    // Both complete before the update: it delivers them in that order.
    PumpUntil([] { return g_httpNetwork.recvQueue.size() == 2; });
    EXPECT_EQ(script.Take(), "") << "nothing reaches the script before the update";
    g_httpNetwork.Update();
    EXPECT_EQ(script.Take(), "OnHttpRequestCompleted(B,second-sent) OnHttpRequestCompleted(A,first-sent)");
    EXPECT_TRUE(g_httpNetwork.recvQueue.empty());
    // A second update has nothing left to deliver, so each response reaches the script once.
    g_httpNetwork.Update();
    EXPECT_EQ(script.Take(), "");
    // The status lines follow the order of completion too.
    EXPECT_EQ(host.lines, (std::vector<std::string>{"\"qn_Debug\":\nHTTP Status Code : 200, tag = B",
                                                    "\"qn_Debug\":\nHTTP Status Code : 200, tag = A"}));
}

TEST_F(HttpTest, FailuresAreLoggedAndNeverReachTheScript) {
    // The last case has status 200 and still fails, so the code alone does not decide what reaches
    // the script.
    struct Case {
        const char* what;
        std::string url;
        std::string status;
        bool transportError;
    } cases[] = {
        {"refused port", refused_, "\"qn_Debug\":\nHTTP Status Code : 0, tag = T", true},
        {"server error", Url("/status/500"), "\"qn_Debug\":\nHTTP Status Code : 500, tag = T", false},
        {"body past the limit", Url("/stream/endless"), "\"qn_Debug\":\nHTTP Status Code : 200, tag = T",
         true},
    };
    for (const Case& c : cases) {
        // A fresh recorder and host for each case, so that exactly three lines can be expected and
        // nothing carries over from the case before.
        CallbackRecorder script;
        HostLines host;
        g_httpNetwork.SendHttpGet(c.url, "T");
        // A failure puts nothing in recvQueue, so the third log line serves as the sign that the
        // request has completed.
        PumpUntil([&] { return host.lines.size() >= 3; });
        g_httpNetwork.Update();
        EXPECT_EQ(script.Take(), "") << c.what;
        ASSERT_EQ(host.lines.size(), 3u) << c.what;
        EXPECT_EQ(host.lines[0], c.status) << c.what;
        EXPECT_EQ(host.lines[1], "\"qn_Debug\":response failed") << c.what;
        const std::string prefix = "\"qn_Debug\":error buffer : ";
        EXPECT_EQ(host.lines[2].substr(0, prefix.size()), prefix) << c.what;
        // For status 500 the line ends right after the prefix, because there is no transport error
        // to describe.
        EXPECT_EQ(host.lines[2].size() > prefix.size(), c.transportError) << c.what << ": " << host.lines[2];
    }
}

TEST_F(HttpTest, ScriptGetsTextsCutAtNulAndLogLinesAreCutToTheirBuffers) {
    CallbackRecorder script;
    HostLines host;
    const std::string tag(60, 't');
    g_httpNetwork.SendHttpGet(Url("/nul"), tag);
    PumpUntil([&] { return g_httpNetwork.recvQueue.size() == 1; });
    // A host name too long to exist makes an error text over 255 characters.
    const std::string longHost(300, 'h');
    g_httpNetwork.SendHttpGet("http://" + longHost + ".invalid/", "E");
    PumpUntil([&] { return host.lines.size() >= 4; });

    // The queue holds all 12 bytes, 6 + 1 + 5; the cut at the NUL happens on the way to the
    // script, which gets the 6 of "before".
    EXPECT_EQ(g_httpNetwork.recvQueue.front().body, std::string("before\0after", 12)) << "queued whole";
    g_httpNetwork.Update();
    EXPECT_EQ(script.Take(), "OnHttpRequestCompleted(" + tag + ",before)");

    // The text before the tag takes 31 characters, so of the 60 in the tag 32 fit within 63. The
    // script still gets the tag in full.
    const std::string status = "\nHTTP Status Code : 200, tag = " + tag;
    const std::string prefix = "\"qn_Debug\":";
    std::vector<std::string> lines = host.lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], prefix + status.substr(0, 63)) << "the status line is cut at 63 characters";
    EXPECT_EQ(lines[2], prefix + "response failed");
    // The qn_Debug prefix is not part of the 255, but "error buffer : " is: its 15 characters
    // leave room for 240 of the error text.
    EXPECT_EQ(lines[3].size(), prefix.size() + 255)
        << "the error line is cut at 255 characters: " << lines[3];
}

}  // namespace
