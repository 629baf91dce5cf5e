/*
 * Formats each message into a buffer on the caller's stack, then hands it to the current sink and,
 * if one is open, the copy file. log() only packs its arguments for logv(), which does the work.
 * One mutex covers writing as well as changing the sink or file, so lines from different threads
 * do not mix.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

#if defined(__ANDROID__)
#include <android/log.h>
#endif

namespace platform {
namespace {
std::mutex g_logMutex;
FILE* g_logCopy = nullptr;
LogSink g_sink = defaultLogSink;
}  // namespace

void defaultLogSink(const char* line) {
#if defined(__ANDROID__)
    __android_log_write(ANDROID_LOG_INFO, kLogTag, line);
#else
    std::fputs(line, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
#endif
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    LogSink old = g_sink;
    g_sink = sink ? sink : defaultLogSink;
    return old;
}

bool setLogFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_logCopy) {
        std::fclose(g_logCopy);
        g_logCopy = nullptr;
    }
    if (path.empty()) return true;
    g_logCopy = std::fopen(path.c_str(), "a");
    return g_logCopy != nullptr;
}

void formatLine(char* out, size_t size, const char* format, va_list args) {
    if (size == 0) return;
    // A 5000-character text in a 4096-byte buffer keeps its first 4095 characters and the
    // terminator.
    if (std::vsnprintf(out, size, format, args) < 0) out[0] = '\0';
}

void logv(const char* format, va_list args) {
    char line[kLogLineBytes];
    formatLine(line, sizeof line, format, args);
    std::lock_guard<std::mutex> lock(g_logMutex);
    // The mutex is held and not recursive, so a sink must not log or change the sink or file.
    g_sink(line);
    if (g_logCopy) {
        std::fputs(line, g_logCopy);
        std::fputc('\n', g_logCopy);
        std::fflush(g_logCopy);
    }
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

}  // namespace platform
