// The platform's debug log: one line per call, handed to one sink (standard
// error on the desktop, the system log on Android), optionally copied to a
// file. Lines are formatted into a bounded buffer, so a long text is
// shortened, never overrun.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace platform {

constexpr int kLogLineBytes = 4096;

// Formats into a bounded buffer (cut to fit, always terminated); an encoding
// error gives an empty text.
void formatLine(char* out, size_t size, const char* format, va_list args);

// Formats one line (printf-style) and writes it with a line end.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, va_list args);

// Also copy every line to this file (appended); empty path stops copying.
bool setLogFile(const std::string& path);

// Where every line goes, without its line end. The default sink writes the
// line and a line end to standard error; built for Android it writes to the
// system log instead, tag kLogTag, priority info (the runtime's log lines
// and script errors alike: they are one debug log). Called with the log's
// lock held, one line at a time, from whatever thread logged it.
using LogSink = void (*)(const char* line);
constexpr const char* kLogTag = "qnrun";
void defaultLogSink(const char* line);
// Replaces the sink (null: the default one); returns the one it replaced.
LogSink setLogSink(LogSink sink);

}  // namespace platform
