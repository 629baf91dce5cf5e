// Helpers for the wrappers of a family whose objects the script names by ID.
//
//     using Actors = LuaGlueById<QNACTORMANAGER::GetActor>;
//     Actors::With(id, [&](qn_CActor& a) { a.SetZOrder(z); });   // stale ID: nothing
//     return Actors::Read(id, 0, [](const qn_CActor& a) { return a.GetZOrder(); });
#pragma once

#include <string>

#include "core/base/DevHooks.h"

template <auto Find>
struct LuaGlueById {
    // Runs fn on the object the ID names; a stale ID does nothing.
    template <typename F>
    static void With(unsigned int id, F&& fn) {
        if (auto* object = Find(id)) fn(*object);
    }
    // fn's answer for the object the ID names, or `fallback` for a stale ID.
    template <typename T, typename F>
    static T Read(unsigned int id, T fallback, F&& fn) {
        const auto* object = Find(id);
        return object ? fn(*object) : fallback;
    }
};

// A code argument outside first..last is told to the developer hook; `what`
// names the set and what the call does instead.
inline void LuaGlue_CheckCode(int code, int first, int last, const char* what) {
    if (code < first || code > last) QNDEV::UnknownCode(code, what);
}

// A text argument as a string; a missing one is empty.
inline std::string LuaGlue_Text(const char* s) {
    return s ? s : "";
}
