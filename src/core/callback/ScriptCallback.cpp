/*
 * Builds the callback table from the same list as the enum, so a callback's value is the index of
 * its own row, and keeps the one host pointer that Raise and IsScriptOpen read.
 */
#include "core/callback/ScriptCallback.h"

namespace QNCALLBACK {
namespace {

// Whoever installs a host must install null before destroying it.
IScriptHost* g_host = nullptr;

struct SInfo {
    const char* name;
    const char* args;
    const char* when;
};

constexpr SInfo kInfo[kCallbackCount] = {
#define QN_CALLBACK_INFO(name, args, when) {#name, args, when},
    QN_SCRIPT_CALLBACKS(QN_CALLBACK_INFO)
#undef QN_CALLBACK_INFO
};

}  // namespace

const char* NameOf(ECallback callback) {
    return callback < kCallbackCount ? kInfo[callback].name : "";
}

const char* ArgsOf(ECallback callback) {
    return callback < kCallbackCount ? kInfo[callback].args : "";
}

const char* WhenOf(ECallback callback) {
    return callback < kCallbackCount ? kInfo[callback].when : "";
}

void Install(IScriptHost* host) {
    g_host = host;
}

IScriptHost* Host() {
    return g_host;
}

}  // namespace QNCALLBACK
