// Script functions of the HTTP requests. The tag comes first.
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "services/http/HttpNetwork.h"

// The script gives the tag first, but SendHttpGet takes the URL first. Both are texts, so the
// compiler would not notice if they were swapped here.
void LuaGlue_SendHttpGet(const char* tag, const char* url) {
    g_httpNetwork.SendHttpGet(LuaGlue_Text(url), LuaGlue_Text(tag));
}

// Reorders tag and URL like the GET function. The body goes on as a bare pointer, because Send
// turns a null one into an empty text and measures its length itself.
void LuaGlue_SendHttpPost(const char* tag, const char* url, const char* body) {
    g_httpNetwork.SendHttpPost(LuaGlue_Text(url), LuaGlue_Text(tag), body);
}

LuaGlueRun LuaGlue_RunHttp() {
    // Each entry's argument list follows the order of the function's C++ parameters, tag first, so
    // the two have to be changed together.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SendHttpGet", LuaGlue_SendHttpGet, "tag, url",
                "Sends a GET request in the background (http and https only, TLS verified, redirects "
                "followed). A 2xx response reaches OnHttpRequestCompleted(tag, body) in a later frame, "
                "before UpdateEngine; a failure or any other status is only logged. Gives up after 30 s "
                "without a connection or 60 s in all. More in docs/http.md."),
        QN_GLUE("qn_SendHttpPost", LuaGlue_SendHttpPost, "tag, url, body",
                "Sends a POST request with the body text (up to its first NUL byte; no header of the "
                "runtime's own, "
                "the HTTP library's default form content type) "
                "in the background, like qn_SendHttpGet: a 2xx response reaches OnHttpRequestCompleted(tag, "
                "body) in a later frame, a failure is only logged."),
    };
    return entries;
}
