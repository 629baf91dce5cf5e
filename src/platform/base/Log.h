// The platform's debug log: one line per call on standard error, optionally
// copied to a file. Lines are formatted into a bounded buffer, so a long text
// is shortened, never overrun.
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

}  // namespace platform
