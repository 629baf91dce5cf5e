// Script functions of the system family: OS type, screen size, log.
#include "core/system/Coordinates.h"
#include "core/system/OS.h"
#include "script/Registry.h"

// Takes the value from OS_GetOSType, which returns a constant, so the answer does not change
// during a run.
int LuaGlue_GetOSType() {
    return OS_GetOSType();
}
// Reads the global at each call, so a script sees the size as it is now. The cast only changes the
// type for sizes of 0 and up; a negative size would wrap, -1 to 4294967295.
unsigned int LuaGlue_GetScreenWidth() {
    return static_cast<unsigned int>(g_screenWidth);
}
unsigned int LuaGlue_GetScreenHeight() {
    return static_cast<unsigned int>(g_screenHeight);
}
// A text that arrives as no string logs an empty line.
void LuaGlue_Log(const char* text, int colour) {
    // OS_Log makes the same replacement for a null text, so native callers that skip this wrapper
    // are covered as well.
    OS_Log(text ? text : "", colour);
}

// Each entry pairs a script name with its wrapper, the parameter names and the help text; a
// changed wrapper signature needs the last two changed with it.
LuaGlueRun LuaGlue_RunSystem() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_GetOSType", LuaGlue_GetOSType, "",
                "The platform code the game runs on: always 2 (Android), also on the desktop."),
        QN_GLUE("qn_GetScreenWidth", LuaGlue_GetScreenWidth, "",
                "The width of the script's screen in points: 1136, the design width (0 before the engine has "
                "started)."),
        QN_GLUE("qn_GetScreenHeight", LuaGlue_GetScreenHeight, "",
                "The height of the script's screen in points: 640, the design height (0 before the engine "
                "has started)."),
        QN_GLUE("qn_Log", LuaGlue_Log, "text, colour",
                "Writes the text as one line to the debug log (cut at 4096 bytes) and sends "
                "\"\\\"qn_Debug\\\":\" followed by the whole text to the host application with code -1. The "
                "colour is accepted and ignored; no text logs an empty line."),
    };
    return entries;
}
