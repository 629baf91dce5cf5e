// Script functions of the HTTP requests. The tag comes first.
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "services/http/HttpNetwork.h"

void LuaGlue_SendHttpGet(const char* tag, const char* url) {
    g_httpNetwork.SendHttpGet(LuaGlue_Text(url), LuaGlue_Text(tag));
}

void LuaGlue_SendHttpPost(const char* tag, const char* url, const char* body) {
    g_httpNetwork.SendHttpPost(LuaGlue_Text(url), LuaGlue_Text(tag), body);
}

LuaGlueRun LuaGlue_RunHttp() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SendHttpGet", LuaGlue_SendHttpGet),
        QN_GLUE("qn_SendHttpPost", LuaGlue_SendHttpPost),
    };
    return entries;
}
