#include "script/Registry.h"

#include "script/ScriptHost.h"

const std::vector<LuaGlueEntry>& LuaGlue_RegistrationList() {
    static const std::vector<LuaGlueEntry> list = [] {
        std::vector<LuaGlueEntry> all;
        for (LuaGlueRun run : {
                 LuaGlue_RunSystem(),
                 LuaGlue_RunScriptFiles(),
                 LuaGlue_RunTimers(),
                 LuaGlue_RunRandom(),
                 LuaGlue_RunVectorMath(),
                 LuaGlue_RunTextures(),
                 LuaGlue_RunScenes(),
                 LuaGlue_RunRenderImages(),
                 LuaGlue_RunActors(),
                 LuaGlue_RunColliders(),
                 LuaGlue_RunGUIWindows(),
                 LuaGlue_RunImageNumbers(),
                 LuaGlue_RunGUIAnimations(),
                 LuaGlue_RunButtons(),
                 LuaGlue_RunScrollWindows(),
                 LuaGlue_RunProgressbars(),
                 LuaGlue_RunTextBoxes(),
                 LuaGlue_RunRadioGroups(),
                 LuaGlue_RunClippingWindows(),
                 LuaGlue_RunPageViews(),
                 LuaGlue_RunRadialProgress(),
                 LuaGlue_RunGUIActions(),
                 LuaGlue_RunEffects(),
                 LuaGlue_RunParticles(),
                 LuaGlue_RunDiagrams(),
                 LuaGlue_RunPixelMaps(),
                 LuaGlue_RunSound(),
                 LuaGlue_RunStringTable(),
                 LuaGlue_RunDataSheets(),
                 LuaGlue_RunUserData(),
                 LuaGlue_RunHttp(),
                 LuaGlue_RunNumberEncoding(),
                 LuaGlue_RunEngineControl(),
                 LuaGlue_RunNativeBridge(),
             })
            all.insert(all.end(), run.begin(), run.end());
        return all;
    }();
    return list;
}

void LuaGlue_RegisterEntry(lua_State* L, const LuaGlueEntry& e) {
    lua_pushstring(L, e.name);
    lua_pushstring(L, e.name);  // the closure's upvalue names it in error lines
    lua_pushcclosure(L, e.function, 1);
    lua_settable(L, LUA_GLOBALSINDEX);
}

void LuaGlue_RegisterEngineFunctions() {
    lua_State* L = g_luaState;
    if (!L) return;
    for (const LuaGlueEntry& e : LuaGlue_RegistrationList()) LuaGlue_RegisterEntry(L, e);
}
