/*
 * Sends log text to both the debug log and the host, and answers the engine's questions about OS
 * type and resource paths.
 */
#include "core/system/OS.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/bridge/NativeBridge.h"
#include "platform/base/Log.h"

namespace {
std::string g_resourceFilePath;
constexpr char kHostLogPrefix[] = "\"qn_Debug\":";
}  // namespace

int OS_GetOSType() {
    return OS_TYPE_ANDROID;
}

void OS_Log(const char* text, int /*colour*/) {
    // Must come before the append below, since adding a null pointer to a std::string is
    // undefined.
    if (!text) text = "";
    platform::log("%s", text);  // the debug log line is bounded
    // The host gets the whole text, however long.
    std::string message = kHostLogPrefix;
    message += text;
    JniCall(-1, message.c_str());
}

void OS_LogF(int colour, const char* format, ...) {
    char line[platform::kLogLineBytes];
    va_list args;
    va_start(args, format);
    platform::formatLine(line, sizeof line, format, args);
    va_end(args);
    // The line is already cut to the buffer here, so the host gets the cut text too.
    OS_Log(line, colour);
}

const char* OS_GetResourceFilePath(const char* name) {
    g_resourceFilePath = name ? name : "";
    return g_resourceFilePath.c_str();
}
