// Script functions of the user data. The three that once chose a file,
// cleared the store or deferred writing do nothing: there is one store, it
// is never cleared from the script, and every save is written at once.
#include "script/Registry.h"
#include "services/userdata/UserData.h"

// The name stays registered, so a script that calls it carries on, with its saved values intact.
void LuaGlue_ClearAllUserData() {}

// The name is ignored, so values saved before and after the call share one set of keys: "hp" saved
// after selecting "b" replaces the "hp" saved after selecting "a".
void LuaGlue_SelectUserDataFile(const char* fileName) {}

// With skip true, a loop of 100 saves still makes 100 separate writes.
void LuaGlue_SetSkipSaveUserData(bool skip) {}

// A null text leaves the value already under the key in place, while "" replaces it.
void LuaGlue_SaveUserString(const char* key, const char* text) {
    QNUSERDATA::SaveString(key, text);
}

// Saving 3 here under "hp" and then 3.5 with the float function leaves only the float, so reading
// "hp" as an integer afterwards gives 0.
void LuaGlue_SaveUserInteger(const char* key, int value) {
    QNUSERDATA::SaveInteger(key, value);
}

// Single precision holds whole numbers exactly only up to 16777216; 16777217 comes back as
// 16777216. Larger counters belong in the integer function.
void LuaGlue_SaveUserFloat(const char* key, float value) {
    QNUSERDATA::SaveFloat(key, value);
}

void LuaGlue_SaveUserBool(const char* key, bool value) {
    QNUSERDATA::SaveBool(key, value);
}

// The pointer refers to the one shared result string, so the text must be copied before the next
// string read overwrites it.
const char* LuaGlue_GetUserString(const char* key) {
    return QNUSERDATA::GetString(key);
}

// A result of 0 does not tell a saved 0 from a missing key; a script that must know the difference
// needs a second key or a value it never saves otherwise.
int LuaGlue_GetUserInteger(const char* key) {
    return QNUSERDATA::GetInteger(key);
}

float LuaGlue_GetUserFloat(const char* key) {
    return QNUSERDATA::GetFloat(key);
}

// A missing key reads as false, so a setting meant to start as true is easier to keep in its
// negated form.
bool LuaGlue_GetUserBool(const char* key) {
    return QNUSERDATA::GetBool(key);
}

// Each entry ties a script name to its function, its argument names and its help text. The help
// texts spell out defaults and type rules, so a change of behaviour in the functions above or in
// QNUSERDATA must be carried over here.
LuaGlueRun LuaGlue_RunUserData() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_ClearAllUserData", LuaGlue_ClearAllUserData, "",
            "Does nothing: saved values are never cleared from the script (overwrite a key to change it)."),
        QN_GLUE("qn_SelectUserDataFile", LuaGlue_SelectUserDataFile, "fileName",
                "Does nothing: every game has one store, userdata.db in the data directory."),
        QN_GLUE("qn_SetSkipSaveUserData", LuaGlue_SetSkipSaveUserData, "skip",
                "Does nothing: every save is written at once, whatever skip says."),
        QN_GLUE("qn_SaveUserString", LuaGlue_SaveUserString, "key, text",
                "Saves the text (up to its first NUL byte) under the key; it is on disk when the call "
                "returns and outlives the process and engine restarts. A key holds one value of one type; "
                "saving it again, with any type, replaces it. More in docs/user-data.md."),
        QN_GLUE("qn_SaveUserInteger", LuaGlue_SaveUserInteger, "key, value",
                "Saves the whole number (32-bit) under the key; on disk when the call returns. A key holds "
                "one value of one type; saving it again, with any type, replaces it."),
        QN_GLUE("qn_SaveUserFloat", LuaGlue_SaveUserFloat, "key, value",
                "Saves the number as a single-precision float under the key; on disk when the call returns. "
                "A key holds one value of one type; saving it again, with any type, replaces it."),
        QN_GLUE("qn_SaveUserBool", LuaGlue_SaveUserBool, "key, value",
                "Saves true or false under the key; on disk when the call returns. A key holds one value of "
                "one type; saving it again, with any type, replaces it."),
        QN_GLUE("qn_GetUserString", LuaGlue_GetUserString, "key",
                "Returns the text saved under the key; \"\" when the key is missing or holds another type "
                "(nothing is converted), or when the store cannot be opened."),
        QN_GLUE("qn_GetUserInteger", LuaGlue_GetUserInteger, "key",
                "Returns the whole number saved under the key; 0 when the key is missing or holds another "
                "type (nothing is converted), or when the store cannot be opened."),
        QN_GLUE("qn_GetUserFloat", LuaGlue_GetUserFloat, "key",
                "Returns the number saved with qn_SaveUserFloat under the key; 0.0 when the key is missing "
                "or holds another type (an integer is not converted), or when the store cannot be opened."),
        QN_GLUE(
            "qn_GetUserBool", LuaGlue_GetUserBool, "key",
            "Returns the value saved with qn_SaveUserBool under the key; false when the key is missing or "
            "holds another type (1 saved as an integer reads false), or when the store cannot be opened."),
    };
    return entries;
}
