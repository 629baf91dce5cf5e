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

const std::vector<LuaGlueRunInfo>& LuaGlue_Runs() {
    static const std::vector<LuaGlueRunInfo> runs = {
#define QN_DESCRIBE_RUN(name, family) {#name, family, LuaGlue_Run##name()},
        QN_REGISTRY_RUNS(QN_DESCRIBE_RUN)
#undef QN_DESCRIBE_RUN
    };
    return runs;
}

namespace {

// Stores the closure (2) under its name (1) by the global table's own rules,
// so a __newindex the script gave the table runs; called in protected mode,
// since that metamethod may raise.
int setGlobal(lua_State* L) {
    lua_settable(L, LUA_GLOBALSINDEX);
    return 0;
}

int registerAll(lua_State* L) {
    for (const LuaGlueEntry& e : LuaGlue_RegistrationList()) LuaGlue_RegisterEntry(L, e);
    return 0;
}

}  // namespace

bool LuaGlue_RegisterEntry(lua_State* L, const LuaGlueEntry& e) {
    lua_pushcfunction(L, setGlobal);
    lua_pushstring(L, e.name);
    lua_pushstring(L, e.name);  // the closure's upvalue names it in error lines
    lua_pushcclosure(L, e.function, 1);
    if (lua_pcall(L, 2, 0, 0) == 0) return true;
    const char* why = lua_tostring(L, -1);
    LuaGlue_Report("%s not registered: %s", e.name, why ? why : "(error object is not a string)");
    lua_pop(L, 1);
    return false;
}

void LuaGlue_RegisterEngineFunctions() {
    lua_State* L = g_luaState;
    if (!L) return;
    // The pushes allocate too, so the whole walk runs protected: a failure
    // there (out of memory) stops the registration, never the runtime.
    if (lua_cpcall(L, registerAll, nullptr) != 0) {
        const char* why = lua_tostring(L, -1);
        LuaGlue_Report("script functions not all registered: %s", why ? why : "(no message)");
        lua_pop(L, 1);
    }
}
