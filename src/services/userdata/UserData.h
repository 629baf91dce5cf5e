// QNUSERDATA: the script's typed values (strings, integers, floats, booleans)
// under text keys, persisted across runs of the game in the platform's user
// store (one store per game, in the data directory).
//
// There is no copy here: every save goes straight to the store and is on
// disk when it returns (one committed transaction each, nothing batched),
// and every read asks the store. Values outlive the process and engine
// restarts; nothing in the script's reach clears them.
//
// A key holds one value of one type; saving it again with any type replaces
// it. A read answers only a value saved with its own type: a missing key, or
// one last saved with another type, reads as 0, 0.0, false or "".
//
// When the store cannot be opened (no data directory, one that cannot be
// written, a file there that is not a store) every call writes
// "[Error]User Default is NULL.." to the debug log, saves nothing and reads
// the default; the game goes on.
// A null key or text (a missing argument) saves nothing and reads the
// default. Main thread only.
#pragma once

#include <string>

namespace QNUSERDATA {

// The text of the last GetString, kept so the pointer handed out stays valid
// until the next GetString.
extern std::string g_returnString;
// Set to 0, 0.0 or false when a read of their type starts, then to the value read.
extern int g_returnInteger;
extern float g_returnFloat;
extern bool g_returnBool;

void SaveString(const char* key, const char* text);
void SaveInteger(const char* key, int value);
void SaveFloat(const char* key, float value);
void SaveBool(const char* key, bool value);

const char* GetString(const char* key);
int GetInteger(const char* key);
float GetFloat(const char* key);
bool GetBool(const char* key);

}  // namespace QNUSERDATA
