#include "script/Registry.h"

#include "script/ScriptHost.h"

const std::vector<LuaGlueEntry>& LuaGlue_RegistrationList() {
    static const std::vector<LuaGlueEntry> list = [] {
        std::vector<LuaGlueEntry> all;
        for (LuaGlueRun run : {
#define QN_GATHER_RUN(name, family) LuaGlue_Run##name(),
                 QN_REGISTRY_RUNS(QN_GATHER_RUN)
#undef QN_GATHER_RUN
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
