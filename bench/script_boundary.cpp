// The cost of crossing the script boundary: a registered function with three
// number arguments against a bare C function doing the same store, and one
// script callback called by name.
#include <chrono>
#include <cstdio>

#include "script/Binding.h"
#include "script/ScriptHost.h"

namespace {

// Both the wrapped and the bare function write here, so their timings differ by the way the
// arguments arrive and not by the work done.
struct Stored {
    unsigned int id;
    float x, y;
} g_stored;

void LuaGlue_StorePosition(unsigned int id, float x, float y) {
    g_stored = {id, x, y};
}

int bareStorePosition(lua_State* L) {
    g_stored = {static_cast<unsigned int>(lua_tonumber(L, 1)), static_cast<float>(lua_tonumber(L, 2)),
                static_cast<float>(lua_tonumber(L, 3))};
    return 0;
}

// Compiling the chunk stays outside the timed part. The loop runs inside Lua, so `iterations` must
// equal the bound written in its text, and the result still includes the cost of the loop itself.
double nsPerCall(const char* loop, int iterations) {
    luaL_loadstring(g_luaState, loop);
    auto t0 = std::chrono::steady_clock::now();
    lua_pcall(g_luaState, 0, 0, 0);
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / iterations;
}

}  // namespace

int main() {
    LuaGlue_InstallScriptHost();
    LuaGlue_Init();
    LuaGlueEntry glue = QN_GLUE("qn_StorePosition", LuaGlue_StorePosition);
    lua_register(g_luaState, glue.name, glue.function);
    lua_register(g_luaState, "bare_StorePosition", bareStorePosition);

    const int n = 5'000'000;
    char empty[128], wrapped[128], bare[128];
    std::snprintf(empty, sizeof empty, "for i = 1, %d do end", n);
    // Holding the function in a local keeps a global lookup out of every iteration.
    std::snprintf(wrapped, sizeof wrapped, "local f = qn_StorePosition for i = 1, %d do f(i, 1.5, 2.5) end",
                  n);
    std::snprintf(bare, sizeof bare, "local f = bare_StorePosition for i = 1, %d do f(i, 1.5, 2.5) end", n);
    nsPerCall(wrapped, n);  // warm up
    double loop = nsPerCall(empty, n);
    // Taking off the empty loop leaves the call with its argument passing. Timing noise could
    // bring the bare figure down to zero or below, in which case the ratio is printed as 0.
    double w = nsPerCall(wrapped, n) - loop;
    double b = nsPerCall(bare, n) - loop;
    std::printf(
        "qn_* call, 3 numbers: %.1f ns; bare C function: %.1f ns; ratio %.2f (loop overhead %.1f ns "
        "removed)\n",
        w, b, b > 0 ? w / b : 0.0, loop);

    // The handler counts its calls, so the time per callback includes one small global update in
    // Lua.
    luaL_dostring(g_luaState, "calls = 0 function OnTimer(id) calls = calls + 1 end");
    const int m = 2'000'000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < m; ++i) QNCALLBACK::Raise(QNCALLBACK::OnTimer, static_cast<unsigned int>(i));
    auto t1 = std::chrono::steady_clock::now();
    std::printf("script callback (OnTimer, 1 argument): %.1f ns per call\n",
                std::chrono::duration<double, std::nano>(t1 - t0).count() / m);
    LuaGlue_Destroy();
    // The last store came from the bare loop with id 5,000,000, so the comparison gives 0, the
    // exit code for success. Had nothing been stored, the id would still be 0 and the code 1.
    return g_stored.id == 0;
}
