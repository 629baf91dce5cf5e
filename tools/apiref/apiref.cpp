// apiref: writes the script API reference (docs/api.md) and the definitions
// file for the Lua language server (docs/qn_api.lua) from the registration
// runs and the callback list, checks that the committed files are what it
// writes, and reports registration entries whose docs are missing or wrong.
//
//   apiref write DOCS_DIR     write DOCS_DIR/api.md and DOCS_DIR/qn_api.lua
//   apiref verify DOCS_DIR    exit 1 when either file differs from what write gives
//   apiref check [--strict]   list the entries whose docs are missing or wrong, and
//                             whether the definitions load as Lua; exit 1 for wrong
//                             docs, and with --strict for missing ones
#include <cstdio>
#include <cstring>
#include <fstream>
#include <lua.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/callback/ScriptCallback.h"
#include "script/ApiReference.h"
#include "script/Registry.h"

namespace {

const char* const kMarkdownName = "api.md";
const char* const kDefinitionsName = "qn_api.lua";
const char* const kRegenerate = "make api-docs";

struct CallbackArg {
    std::string name;
    std::string type;
};

// "x number, y number" -> {x, number}, {y, number}
std::vector<CallbackArg> callbackArgs(QNCALLBACK::ECallback c) {
    std::vector<CallbackArg> args;
    for (const std::string& part : LuaGlue_SplitNames(QNCALLBACK::ArgsOf(c))) {
        size_t blank = part.find(' ');
        args.push_back({part.substr(0, blank), blank == std::string::npos ? "" : part.substr(blank + 1)});
    }
    return args;
}

std::string callbackSignature(QNCALLBACK::ECallback c) {
    std::string s = std::string(QNCALLBACK::NameOf(c)) + "(";
    bool first = true;
    for (const CallbackArg& a : callbackArgs(c)) {
        if (!first) s += ", ";
        first = false;
        s += a.name + ": " + a.type;
    }
    return s + ")";
}

// The line the debug log gets each time the runtime calls a callback the
// game has not defined (the script host's not-a-function report).
std::string missingCallbackLine(QNCALLBACK::ECallback c) {
    return std::string("[LuaGlue_CallFunction] attempt to call global `") + QNCALLBACK::NameOf(c) +
           "' (not a function)";
}

std::string capitalised(const char* s) {
    std::string t = s;
    if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
    return t;
}

// The anchor a Markdown renderer gives a heading: lower case, punctuation
// dropped, blanks turned into hyphens.
std::string anchor(const std::string& heading) {
    std::string a;
    for (char c : heading) {
        if (c >= 'A' && c <= 'Z')
            a += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            a += c;
        else if (c == ' ')
            a += '-';
    }
    return a;
}

std::string runHeading(size_t index, const LuaGlueRunInfo& run) {
    return std::to_string(index + 1) + ". " + capitalised(run.family);
}

const char* text(const LuaGlueEntry& e) {
    return e.docs.text && *e.docs.text ? e.docs.text : "(not documented yet)";
}

std::string markdown() {
    const std::vector<LuaGlueRunInfo>& runs = LuaGlue_Runs();
    size_t total = 0;
    for (const LuaGlueRunInfo& r : runs) total += r.entries.size();
    std::ostringstream o;
    o << "# Script API reference\n\n"
         "Every function the runtime offers a game's Lua script, in the order the runtime registers\n"
         "them, family by family, then the callbacks: the global functions of the game that the\n"
         "runtime calls. This file is written by `tools/apiref` from the registration tables beside\n"
         "the wrappers (`src/**/*Glue.cpp`) and the callback list\n"
         "(`src/core/callback/ScriptCallback.h`); change those and run `"
      << kRegenerate
      << "`, never this file. The\n"
         "same tables give the editor definitions `docs/qn_api.lua` and `qnrun --list-api`.\n\n"
         "## How to read it\n\n"
         "Each function is a global of the script, there from `InitEngine` on (not yet while\n"
         "`main.lua`'s top level runs). Its line shows its arguments with their names and types and,\n"
         "after `->`, its result; a function without `->` returns nothing. The types say how a value\n"
         "of the script is taken:\n\n"
         "| type | takes | gives back |\n"
         "|---|---|---|\n"
         "| `bool` | a boolean; any other value as a number, true when that is not 0; nil is false | a "
         "boolean |\n"
         "| `int` | a number, truncated toward zero and clamped to 32 bits | a number |\n"
         "| `unsigned` | a number, truncated toward zero; a negative number gives 0 | a number |\n"
         "| `byte` | a number 0-255; larger ones keep their low 8 bits (300 gives 44) | a number |\n"
         "| `char` | a character code; its low 8 bits are taken | |\n"
         "| `float` | a number (single precision) | a number |\n"
         "| `string` | a string, or a number as its text; any other value is no text | a string |\n\n"
         "A number here is also a string that Lua reads as a number; any other value, a missing\n"
         "argument included, counts as 0.\n\n"
         "- **Positions and sizes** are in design points: a fixed screen of 1136 x 640 points with\n"
         "  the origin at the bottom left, x to the right and y upward, which the runtime fits into\n"
         "  any window. Angles are in degrees. Whether a time is in seconds or milliseconds, an\n"
         "  opacity 0-1 or 0-255 and a colour channel 0-255 or 0.0-1.0 differs between families:\n"
         "  each entry says which.\n"
         "- **IDs.** A function that makes an object returns its ID, a number above 0 that the\n"
         "  family's other functions take; 0 means that nothing was made (a file that cannot be\n"
         "  loaded, a bad argument). An ID whose object is gone (removed, cleared, or never made)\n"
         "  is stale: a function given one does nothing and returns its default, 0, false or \"\"\n"
         "  (an entry says where the default is another, such as 1.0 for a scale).\n"
         "- **Failures** never raise a script error: a function that cannot do what it is asked\n"
         "  does nothing, returns its default and, where the entry says so, writes a line to the\n"
         "  debug log (standard error).\n\n"
         "## Contents\n\n";
    for (size_t i = 0; i < runs.size(); ++i) {
        std::string h = runHeading(i, runs[i]);
        o << "- [" << h << "](#" << anchor(h) << ") (" << runs[i].entries.size() << ")\n";
    }
    // The enum's underlying type is a byte, which a stream writes as a character.
    const int callbackCount = QNCALLBACK::kCallbackCount;
    o << "- [Callbacks](#callbacks) (" << callbackCount << ")\n\n";
    o << total << " functions in " << runs.size() << " families, and " << callbackCount << " callbacks.\n";

    for (size_t i = 0; i < runs.size(); ++i) {
        o << "\n## " << runHeading(i, runs[i]) << "\n";
        for (const LuaGlueEntry& e : runs[i].entries) {
            o << "\n### " << e.name << "\n\n`" << LuaGlue_Signature(e) << "`\n\n" << text(e) << "\n";
        }
    }

    o << "\n## Callbacks\n\n"
         "The game defines these as global functions; the runtime calls each one at the moment\n"
         "given, with the arguments shown (numbers as Lua numbers, texts as strings), and ignores\n"
         "what it returns. An error inside one is reported with its call stack (on standard error,\n"
         "or to `_ALERT` when the game defines it) and the runtime carries on. A game may leave\n"
         "any of them undefined: then nothing is called, and each time the runtime would have\n"
         "called it the debug log gets one line naming it, such as ``"
      << missingCallbackLine(QNCALLBACK::UpdateEngine)
      << "``\n"
         "(for `UpdateEngine` that is every frame). A definition made later, even by a reloaded\n"
         "script file, is called from then on. In which order they come within a frame, and what\n"
         "a callback may do to the object it is about: docs/frame.md.\n";
    for (int i = 0; i < QNCALLBACK::kCallbackCount; ++i) {
        auto c = static_cast<QNCALLBACK::ECallback>(i);
        o << "\n### " << QNCALLBACK::NameOf(c) << "\n\n`" << callbackSignature(c) << "`\n\n"
          << "Called " << QNCALLBACK::WhenOf(c) << ". Left undefined, each such call logs ``"
          << missingCallbackLine(c) << "``.\n";
    }
    return o.str();
}

// Each text stays on one comment line, which the language server shows as
// the function's description; a binding type narrower than the Lua type
// (unsigned, byte, char) is added to the argument's description.
std::string definitions() {
    std::ostringstream o;
    o << "---@meta\n"
         "-- Definitions of the qnrun script API for the Lua language server: every qn_ function\n"
         "-- and the callbacks a game may define. Written by tools/apiref from the registration\n"
         "-- tables (run `"
      << kRegenerate << "`); do not edit. See docs/api.md for the conversion rules.\n";
    for (const LuaGlueRunInfo& run : LuaGlue_Runs()) {
        o << "\n-- " << capitalised(run.family) << "\n";
        for (const LuaGlueEntry& e : run.entries) {
            o << "\n---" << text(e) << "\n";
            const std::vector<std::string> names = LuaGlue_ParamNames(e);
            for (size_t i = 0; i < names.size(); ++i) {
                o << "---@param " << names[i] << ' ' << LuaGlue_LuaType(e.args[i]);
                if (std::strcmp(LuaGlue_LuaType(e.args[i]), e.args[i]) != 0 &&
                    std::strcmp(e.args[i], "string"))
                    o << " (" << e.args[i] << ")";
                o << "\n";
            }
            if (*LuaGlue_LuaType(e.result)) o << "---@return " << LuaGlue_LuaType(e.result) << "\n";
            o << "function " << e.name << "(";
            for (size_t i = 0; i < names.size(); ++i) o << (i ? ", " : "") << names[i];
            o << ") end\n";
        }
    }
    o << "\n-- Callbacks: global functions the game defines and the runtime calls.\n";
    for (int i = 0; i < QNCALLBACK::kCallbackCount; ++i) {
        auto c = static_cast<QNCALLBACK::ECallback>(i);
        o << "\n---Called " << QNCALLBACK::WhenOf(c) << ".\n";
        const std::vector<CallbackArg> args = callbackArgs(c);
        for (const CallbackArg& a : args) o << "---@param " << a.name << ' ' << a.type << "\n";
        o << "function " << QNCALLBACK::NameOf(c) << "(";
        for (size_t j = 0; j < args.size(); ++j) o << (j ? ", " : "") << args[j].name;
        o << ") end\n";
    }
    return o.str();
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out.flush());
}

// The first line (from 1) where two texts differ.
size_t firstDifferentLine(const std::string& a, const std::string& b) {
    size_t line = 1;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) return line;
        if (a[i] == '\n') ++line;
    }
    return line;
}

struct Output {
    const char* name;
    std::string content;
};

std::vector<Output> outputs() {
    return {{kMarkdownName, markdown()}, {kDefinitionsName, definitions()}};
}

int write(const std::string& dir) {
    for (const Output& out : outputs()) {
        std::string path = dir + "/" + out.name;
        if (!writeFile(path, out.content)) {
            std::fprintf(stderr, "apiref: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

int verify(const std::string& dir) {
    int status = 0;
    for (const Output& out : outputs()) {
        std::string path = dir + "/" + out.name, committed;
        if (!readFile(path, committed)) {
            std::fprintf(stderr, "apiref: %s is missing; write it with `%s`\n", path.c_str(), kRegenerate);
            status = 1;
        } else if (committed != out.content) {
            std::fprintf(
                stderr,
                "apiref: %s differs from what the registry gives (from line %zu); regenerate it with "
                "`%s`\n",
                path.c_str(), firstDifferentLine(committed, out.content), kRegenerate);
            status = 1;
        }
    }
    return status;
}

int check(bool strict) {
    size_t missing = 0, wrong = 0;
    for (const LuaGlueRunInfo& run : LuaGlue_Runs()) {
        for (const LuaGlueEntry& e : run.entries) {
            for (const LuaGlueDocsProblem& p : LuaGlue_DocsProblems(e)) {
                std::printf("%s %s (%s): %s\n", p.missing ? "missing" : "wrong", e.name, run.name,
                            p.what.c_str());
                ++(p.missing ? missing : wrong);
            }
        }
    }
    // The definitions must load as Lua, or the language server reads none
    // of them; a name the checks above let through would show here.
    lua_State* L = luaL_newstate();
    const std::string lua = definitions();
    if (!L || luaL_loadbuffer(L, lua.data(), lua.size(), "=qn_api.lua") != 0) {
        std::printf("wrong %s: %s\n", kDefinitionsName, L ? lua_tostring(L, -1) : "no Lua state");
        ++wrong;
    }
    if (L) lua_close(L);
    // Both files are text: a control character is a value written as a
    // character by mistake (a byte-sized number streamed as a char).
    for (const Output& out : outputs()) {
        size_t line = 1;
        for (unsigned char c : out.content) {
            if (c == '\n') ++line;
            if (c < 0x20 && c != '\n') {
                std::printf("wrong %s: control character 0x%02X on line %zu\n", out.name, c, line);
                ++wrong;
                break;
            }
        }
    }
    std::printf("%zu entries' docs missing, %zu wrong\n", missing, wrong);
    return wrong || (strict && missing) ? 1 : 0;
}

int usage() {
    std::fputs("usage: apiref write DOCS_DIR | apiref verify DOCS_DIR | apiref check [--strict]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    if (command == "write" && argc == 3) return write(argv[2]);
    if (command == "verify" && argc == 3) return verify(argv[2]);
    if (command == "check" && argc == 2) return check(false);
    if (command == "check" && argc == 3 && std::strcmp(argv[2], "--strict") == 0) return check(true);
    return usage();
}
