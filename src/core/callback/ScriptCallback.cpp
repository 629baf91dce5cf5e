#include "core/callback/ScriptCallback.h"

namespace QNCALLBACK {
namespace {

IScriptHost* g_host = nullptr;

constexpr const char* kNames[kCallbackCount] = {
#define QN_CALLBACK_NAME(name, args, when) #name,
    QN_SCRIPT_CALLBACKS(QN_CALLBACK_NAME)
#undef QN_CALLBACK_NAME
};

}  // namespace

const char* NameOf(ECallback callback) {
    return callback < kCallbackCount ? kNames[callback] : "";
}

void Install(IScriptHost* host) {
    g_host = host;
}

IScriptHost* Host() {
    return g_host;
}

}  // namespace QNCALLBACK
