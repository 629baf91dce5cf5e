// Script functions of the system family: OS type, screen size, log.
#include "core/system/Coordinates.h"
#include "core/system/OS.h"
#include "script/Registry.h"

int LuaGlue_GetOSType() {
    return OS_GetOSType();
}
unsigned int LuaGlue_GetScreenWidth() {
    return static_cast<unsigned int>(g_screenWidth);
}
unsigned int LuaGlue_GetScreenHeight() {
    return static_cast<unsigned int>(g_screenHeight);
}
// A text that arrives as no string logs an empty line.
void LuaGlue_Log(const char* text, int colour) {
    OS_Log(text ? text : "", colour);
}

LuaGlueRun LuaGlue_RunSystem() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_GetOSType", LuaGlue_GetOSType),
        QN_GLUE("qn_GetScreenWidth", LuaGlue_GetScreenWidth),
        QN_GLUE("qn_GetScreenHeight", LuaGlue_GetScreenHeight),
        QN_GLUE("qn_Log", LuaGlue_Log),
    };
    return entries;
}
