#include "core/callback/ScriptCallback.h"

namespace QNCALLBACK {
namespace {

IScriptHost* g_host = nullptr;

constexpr const char* kNames[kCallbackCount] = {
#define QN_CALLBACK_NAME(name, args, when) #name,
    QN_SCRIPT_CALLBACKS(QN_CALLBACK_NAME)
#undef QN_CALLBACK_NAME
};

constexpr const char* kArgs[kCallbackCount] = {
#define QN_CALLBACK_ARGS(name, args, when) args,
    QN_SCRIPT_CALLBACKS(QN_CALLBACK_ARGS)
#undef QN_CALLBACK_ARGS
};

constexpr const char* kWhen[kCallbackCount] = {
#define QN_CALLBACK_WHEN(name, args, when) when,
    QN_SCRIPT_CALLBACKS(QN_CALLBACK_WHEN)
#undef QN_CALLBACK_WHEN
};

}  // namespace

const char* NameOf(ECallback callback) {
    return callback < kCallbackCount ? kNames[callback] : "";
}

const char* ArgsOf(ECallback callback) {
    return callback < kCallbackCount ? kArgs[callback] : "";
}

const char* WhenOf(ECallback callback) {
    return callback < kCallbackCount ? kWhen[callback] : "";
}

void Install(IScriptHost* host) {
    g_host = host;
}

IScriptHost* Host() {
    return g_host;
}

}  // namespace QNCALLBACK
