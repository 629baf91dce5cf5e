#include "script/DevWarnings.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/DevHooks.h"
#include "platform/base/Log.h"
#include "script/Registry.h"

bool qnbind::g_devChecks = false;

namespace {

// The qn_* call whose wrapper is running, innermost first.
struct CallContext {
    lua_State* L;
    const char* name;
    const char* const* argNames;
};
const CallContext* g_running = nullptr;

// Call sites and keys already warned of. A run that makes more distinct
// mistakes than kMaxWarnings is told so once and then left alone, so a
// script making up names in a loop cannot grow the set without end.
constexpr size_t kMaxWarnings = 1000;
std::unordered_set<std::string> g_warned;

// Remembers the key; false when it was warned of before or the budget is spent.
bool firstTime(std::string key) {
    if (g_warned.size() >= kMaxWarnings) {
        if (g_warned.size() == kMaxWarnings) {
            g_warned.insert(std::string());  // the marker: said once
            platform::log("dev: %zu warnings given, later ones are dropped", kMaxWarnings);
        }
        return false;
    }
    return g_warned.insert(std::move(key)).second;
}

const char* functionName(lua_State* L) {
    const char* name = lua_tostring(L, lua_upvalueindex(1));
    return name ? name : "a qn_ function";
}

const LuaGlueEntry* entryOf(const char* function) {
    static const std::unordered_map<std::string_view, const LuaGlueEntry*> byName = [] {
        std::unordered_map<std::string_view, const LuaGlueEntry*> m;
        for (const LuaGlueEntry& e : LuaGlue_RegistrationList()) m.emplace(e.name, &e);
        return m;
    }();
    auto it = byName.find(function);
    return it == byName.end() ? nullptr : it->second;
}

// The argument names the registration gives a function ("id, x, y"), split.
std::vector<std::string> paramNames(const char* function) {
    std::vector<std::string> names;
    const LuaGlueEntry* entry = entryOf(function);
    if (!entry || !entry->docs.params) return names;
    std::string_view rest = entry->docs.params;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view one = rest.substr(0, comma);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        names.emplace_back(one);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return names;
}

std::string argumentLabel(const char* function, int index) {
    std::string label = "argument " + std::to_string(index);
    std::vector<std::string> names = paramNames(function);
    if (index >= 1 && static_cast<size_t>(index) <= names.size() && !names[index - 1].empty())
        label += " (" + names[index - 1] + ")";
    return label;
}

// "file:line" of the innermost Lua code on L's stack above the running C
// function; empty when there is none (a call made from the engine side).
std::string callSite(lua_State* L) {
    lua_Debug ar;
    for (int level = 1; lua_getstack(L, level, &ar); ++level) {
        if (!lua_getinfo(L, "Sl", &ar)) break;
        if (ar.currentline > 0) return std::string(ar.short_src) + ":" + std::to_string(ar.currentline);
    }
    return {};
}

void warnAt(lua_State* L, const char* function, const char* kind, const std::string& detail,
            const std::string& text) {
    std::string site = callSite(L);
    std::string key = site + '\x1f' + function + '\x1f' + kind + '\x1f' + detail;
    if (!firstTime(std::move(key))) return;
    if (site.empty())
        platform::log("dev: %s: %s", function, text.c_str());
    else
        platform::log("dev: %s: %s: %s", site.c_str(), function, text.c_str());
}

// What a wrapper's argument type accepts without a surprise: a bool takes a
// boolean or a number (0 is false), a number a number or a string Lua reads
// as one, a string a string or a number. Anything else converts quietly to
// false, 0 or no string, which is what the warning says.
bool fits(lua_State* L, int index, const char* typeName) {
    const int t = lua_type(L, index);
    if (std::strcmp(typeName, "bool") == 0) return t == LUA_TBOOLEAN || t == LUA_TNUMBER;
    if (std::strcmp(typeName, "string") == 0) return t == LUA_TSTRING || t == LUA_TNUMBER;
    return t == LUA_TNUMBER || (t == LUA_TSTRING && lua_isnumber(L, index));
}

// A string argument as the warning shows it: quoted, on one line (control
// bytes written \n, \t or \xNN), its first 40 bytes at most.
std::string quoted(lua_State* L, int index) {
    constexpr size_t kShown = 40;
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    std::string out = "\"";
    for (size_t i = 0; i < length && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            static const char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += length > kShown ? "\"..." : "\"";
    return out;
}

const char* expected(const char* typeName) {
    if (std::strcmp(typeName, "bool") == 0) return "a boolean";
    if (std::strcmp(typeName, "string") == 0) return "a string";
    if (std::strcmp(typeName, "char") == 0) return "a character code (a number)";
    return "a number";
}

void checkArguments(lua_State* L, const char* function, const char* const* argNames) {
    const int given = lua_gettop(L);
    for (int i = 0; argNames[i]; ++i) {
        const int index = i + 1;
        if (index > given) {
            warnAt(L, function, "argument", std::to_string(index),
                   argumentLabel(function, index) + " is missing, " + expected(argNames[i]) + " expected");
            continue;
        }
        if (fits(L, index, argNames[i])) continue;
        const int t = lua_type(L, index);
        std::string got = t == LUA_TNIL ? "nil" : std::string("a ") + luaL_typename(L, index);
        if (t == LUA_TSTRING) got = "the string " + quoted(L, index);
        warnAt(L, function, "argument", std::to_string(index),
               argumentLabel(function, index) + " is " + got + ", " + expected(argNames[i]) + " expected");
    }
}

void onStaleId(uint32_t id) {
    const CallContext* c = g_running;
    if (!c) return;
    // Only an ID the script passed is its mistake; what a wrapper looks up
    // on its own (a window's children, a collider's owner) is not.
    for (int i = 0; c->argNames[i]; ++i) {
        const int index = i + 1;
        if (std::strcmp(c->argNames[i], "unsigned") != 0 || lua_type(c->L, index) == LUA_TNONE) continue;
        if (qnbind::checkUnsigned(c->L, index) != id) continue;
        std::string text =
            argumentLabel(c->name, index) + " = " + std::to_string(id) +
            (id == 0 ? " names no object (0 is what a failed creation returns)" : " names no live object");
        const LuaGlueEntry* entry = entryOf(c->name);
        const bool gives = entry && std::strcmp(entry->result, "none") != 0;
        warnAt(c->L, c->name, "stale", {},
               text + (gives ? ", the call gives its default" : ", the call does nothing"));
        return;
    }
}

void onUnknownCode(int code, const char* what) {
    const CallContext* c = g_running;
    if (!c) return;
    warnAt(c->L, c->name, "code", {}, std::to_string(code) + " is " + what);
}

}  // namespace

int qnbind::devCall(lua_State* L, lua_CFunction body, const char* const* argNames) {
    const char* name = functionName(L);
    checkArguments(L, name, argNames);
    const CallContext context{L, name, argNames};
    const CallContext* outer = g_running;
    g_running = &context;
    const int results = body(L);
    g_running = outer;
    return results;
}

void LuaGlue_SetDevWarnings(bool on) {
    g_warned.clear();
    qnbind::g_devChecks = on;
    QNDEV::g_staleIdHook = on ? onStaleId : nullptr;
    QNDEV::g_unknownCodeHook = on ? onUnknownCode : nullptr;
}

bool LuaGlue_DevWarningsEnabled() {
    return qnbind::g_devChecks;
}

bool LuaGlue_DevWarnCall(const char* kind, const std::string& detail, const std::string& text) {
    const CallContext* c = g_running;
    if (!qnbind::g_devChecks || !c) return false;
    warnAt(c->L, c->name, kind, detail, text);
    return true;
}

void LuaGlue_DevWarnOnce(const std::string& key, const std::string& text) {
    if (!qnbind::g_devChecks) return;
    if (!firstTime("\x1f" + key)) return;
    platform::log("dev: %s", text.c_str());
}

LuaGlueDevScope::LuaGlueDevScope() : saved_(g_running) {
    g_running = nullptr;
}

LuaGlueDevScope::~LuaGlueDevScope() {
    g_running = static_cast<const CallContext*>(saved_);
}
