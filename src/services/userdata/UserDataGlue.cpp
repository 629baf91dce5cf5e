// Script functions of the user data. The three that once chose a file,
// cleared the store or deferred writing do nothing: there is one store, it
// is never cleared from the script, and every save is written at once.
#include "script/Registry.h"
#include "services/userdata/UserData.h"

void LuaGlue_ClearAllUserData() {}

void LuaGlue_SelectUserDataFile(const char* fileName) {}

void LuaGlue_SetSkipSaveUserData(bool skip) {}

void LuaGlue_SaveUserString(const char* key, const char* text) {
    QNUSERDATA::SaveString(key, text);
}

void LuaGlue_SaveUserInteger(const char* key, int value) {
    QNUSERDATA::SaveInteger(key, value);
}

void LuaGlue_SaveUserFloat(const char* key, float value) {
    QNUSERDATA::SaveFloat(key, value);
}

void LuaGlue_SaveUserBool(const char* key, bool value) {
    QNUSERDATA::SaveBool(key, value);
}

const char* LuaGlue_GetUserString(const char* key) {
    return QNUSERDATA::GetString(key);
}

int LuaGlue_GetUserInteger(const char* key) {
    return QNUSERDATA::GetInteger(key);
}

float LuaGlue_GetUserFloat(const char* key) {
    return QNUSERDATA::GetFloat(key);
}

bool LuaGlue_GetUserBool(const char* key) {
    return QNUSERDATA::GetBool(key);
}

LuaGlueRun LuaGlue_RunUserData() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_ClearAllUserData", LuaGlue_ClearAllUserData),
        QN_GLUE("qn_SelectUserDataFile", LuaGlue_SelectUserDataFile),
        QN_GLUE("qn_SetSkipSaveUserData", LuaGlue_SetSkipSaveUserData),
        QN_GLUE("qn_SaveUserString", LuaGlue_SaveUserString),
        QN_GLUE("qn_SaveUserInteger", LuaGlue_SaveUserInteger),
        QN_GLUE("qn_SaveUserFloat", LuaGlue_SaveUserFloat),
        QN_GLUE("qn_SaveUserBool", LuaGlue_SaveUserBool),
        QN_GLUE("qn_GetUserString", LuaGlue_GetUserString),
        QN_GLUE("qn_GetUserInteger", LuaGlue_GetUserInteger),
        QN_GLUE("qn_GetUserFloat", LuaGlue_GetUserFloat),
        QN_GLUE("qn_GetUserBool", LuaGlue_GetUserBool),
    };
    return entries;
}
