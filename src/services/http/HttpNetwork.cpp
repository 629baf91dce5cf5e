/*
 * Sends the script's HTTP requests and passes successful responses back to it. Both send methods
 * go through Send, which names OnHttpRequestCompleted as the handler. That handler logs the
 * outcome and queues a success in recvQueue, and Update later raises the script callback for each
 * queued entry. Splitting the work this way keeps script code from running inside the HTTP
 * client's own callback.
 */
#include "services/http/HttpNetwork.h"

#include <cstdio>
#include <cstring>

#include "core/callback/ScriptCallback.h"
#include "core/system/OS.h"
#include "platform/http/HttpClient.h"

CHttpNetwork g_httpNetwork;

namespace {

// Fills in the whole request before sendImmediate, handler and tag included. A body is set for
// POST only, so the GET caller can pass null.
void Send(CHttpNetwork* target, const std::string& url, const std::string& tag,
          platform::HttpRequest::Type type, const char* body) {
    platform::RefPtr<platform::HttpRequest> request = platform::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(type);
    request->setResponseCallback(target, &CHttpNetwork::OnHttpRequestCompleted);
    request->setTag(tag);
    if (type == platform::HttpRequest::Type::Post) {
        if (!body) body = "";
        // strlen needs the null check above. An empty body is still set, with length 0.
        request->setRequestData(body, std::strlen(body));
    }
    platform::HttpClient::instance().sendImmediate(request);
}

}  // namespace

CHttpNetwork::CHttpNetwork() {
    // The one instance has static lifetime: the references requests take on
    // their handler's target must never bring it to zero and delete it.
    retain();
}

CHttpNetwork::~CHttpNetwork() = default;

void CHttpNetwork::SendHttpGet(const std::string& url, const std::string& tag) {
    Send(this, url, tag, platform::HttpRequest::Type::Get, nullptr);
}

void CHttpNetwork::SendHttpPost(const std::string& url, const std::string& tag, const char* body) {
    Send(this, url, tag, platform::HttpRequest::Type::Post, body);
}

void CHttpNetwork::OnHttpRequestCompleted(platform::HttpClient* /*sender*/,
                                          platform::HttpResponse* response) {
    if (!response) return;
    const platform::HttpRequest* request = response->getHttpRequest();
    const char* tag = request ? request->getTag().c_str() : "";
    int code = static_cast<int>(response->getResponseCode());

    char status[64];
    // Cut to 63 characters: with a three-digit code the fixed text takes 31, which leaves 32 for
    // the tag. Only the log line is shortened, as the queue gets the full tag.
    std::snprintf(status, sizeof status, "\nHTTP Status Code : %d, tag = %s", code, tag);
    OS_Log(status, LOG_COLOR_NORMAL);

    // Returns before the queue is touched, so a failed request raises no script callback.
    if (!response->isSucceed()) {
        OS_Log("response failed", LOG_COLOR_ERROR);
        char error[256];
        std::snprintf(error, sizeof error, "error buffer : %s", response->getErrorBuffer().c_str());
        OS_Log(error, LOG_COLOR_NORMAL);
        return;
    }
    const std::vector<char>& data = response->getResponseData();
    // Copies tag and body, so the entry does not depend on the response object. Building the body
    // from a range keeps any NUL bytes in it.
    recvQueue.push_back(
        SRecvData{request ? request->getTag() : std::string(), std::string(data.begin(), data.end())});
}

void CHttpNetwork::Update() {
    // Taken out first, so that whatever the callbacks do (send, restart the
    // engine) the walk is over a list nobody else touches.
    std::list<SRecvData> due;
    // recvQueue is empty after the swap, so a response queued during a callback waits for the next
    // Update.
    due.swap(recvQueue);
    for (const SRecvData& r : due)
        QNCALLBACK::Raise(QNCALLBACK::OnHttpRequestCompleted, r.tag.c_str(), r.body.c_str());
}
