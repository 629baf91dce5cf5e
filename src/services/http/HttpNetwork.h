// CHttpNetwork: the script's HTTP GET and POST requests and the queue that
// holds their responses until the next frame.
//
// A request goes straight to the platform's HTTP client with the script's
// tag, and nothing else is remembered about it: the client keeps it alive
// until it completes. The completion handler runs on the main thread; it logs
// the status and, for a success, appends the tag and the body (every byte) to
// recvQueue. Update, once a frame inside the engine core's update, hands each
// queued response to the script's "OnHttpRequestCompleted" in completion
// order and empties the queue. A failure is logged and never reaches the
// script. The queue is not cleared at an engine restart, so a response that
// arrives afterwards goes to the restarted script. Main thread only, no lock.
#pragma once

#include <list>
#include <string>

#include "platform/base/Ref.h"

namespace platform {
class HttpClient;
class HttpResponse;
}  // namespace platform

class CHttpNetwork : public platform::Ref {
  public:
    struct SRecvData {
        std::string tag;
        std::string body;
    };

    CHttpNetwork();
    virtual ~CHttpNetwork();

    void SendHttpGet(const std::string& url, const std::string& tag);
    // The body is the text up to its first NUL byte; it may be empty.
    void SendHttpPost(const std::string& url, const std::string& tag, const char* body);

    // The handler given to the HTTP client; null response: nothing.
    void OnHttpRequestCompleted(platform::HttpClient* sender, platform::HttpResponse* response);

    // Delivers and empties recvQueue.
    void Update();

    std::list<SRecvData> recvQueue;
};

extern CHttpNetwork g_httpNetwork;
