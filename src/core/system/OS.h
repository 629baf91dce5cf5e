// Platform services the engine layer uses: the OS type, the log that also
// reaches the host activity, and resource name resolution.
#pragma once

enum ELogColor : int {
    LOG_COLOR_NORMAL = 0,
    LOG_COLOR_ERROR = 3,
};

constexpr int OS_TYPE_ANDROID = 2;

int OS_GetOSType();

// Writes the text to the debug log (one line, cut at 4096 bytes), then sends
// "\"qn_Debug\":" + the whole text, however long, to the host with code -1.
// The colour is accepted for the callers' sake and does not change the
// output. A null text logs an empty line.
void OS_Log(const char* text, int colour);

// printf-style convenience over OS_Log, formatted into a bounded buffer.
void OS_LogF(int colour, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The path a resource name stands for: the name unchanged (resources are
// looked up relative to the game folder by the file access). The result lives
// in one static string until the next call; a null name gives "".
const char* OS_GetResourceFilePath(const char* name);
