// Hooks through which the ground and the families tell the script host of a
// request they answered with their documented default: an ID that names no
// live object, a type code they do not know. The script host sets them when
// the runner asks for developer warnings and turns each into one warning at
// the script's call site; otherwise they stay null and cost one test on
// paths that are already the unusual ones. Nothing here changes what the
// caller does.
#pragma once

#include <cstdint>

namespace QNDEV {

// An ID table was asked for an ID it does not hold.
inline void (*g_staleIdHook)(uint32_t id) = nullptr;
// A family met a code outside its set; `what` finishes the sentence "<code>
// is ...", naming the set and what the call does instead ("no transition
// type (0 to 22); nothing is done").
inline void (*g_unknownCodeHook)(int code, const char* what) = nullptr;

inline void StaleId(uint32_t id) {
    if (g_staleIdHook) g_staleIdHook(id);
}

inline void UnknownCode(int code, const char* what) {
    if (g_unknownCodeHook) g_unknownCodeHook(code, what);
}

}  // namespace QNDEV
