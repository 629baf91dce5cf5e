// Starting and stepping the engine from a Java host: the same for the
// GameLoop natives (a host that drives the frames itself) and for SDL's
// Android activity, which runs SDL_main on a thread of its own.
#pragma once

#include <string>

namespace jnihost {

// Starts the engine once per process, on the thread that becomes its main
// thread: the game folder is the root of every resource name (empty: the
// package's assets), the data folder keeps the user data (empty: SDL's
// preference path), headless runs draw offscreen. False, with a log line
// naming `who`, when it did not start or was started before.
bool startEngine(const std::string& game, const std::string& data, bool headless, const char* who);
// One frame of dtMs milliseconds on the main thread; false once the game has
// ended.
bool runFrame(float dtMs);

}  // namespace jnihost
