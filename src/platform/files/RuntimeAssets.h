// Files the runtime ships with itself rather than with a game: the fallback
// font. On the desktop they lie in the folder "runtime-assets" beside the
// program; on Android, where there is no program folder, in the package's
// assets under the same name (SDL reads relative names from there).
#pragma once

#include <string>

namespace platform {

// The path of the runtime asset `name` ("fonts/DejaVuSans.ttf").
std::string runtimeAssetPath(const std::string& name);
// Another folder for the runtime assets (a host that keeps them elsewhere,
// tests); empty: the default again.
void setRuntimeAssetFolder(const std::string& dir);

// Reads a whole file named by a path outside the game folder (a runtime
// asset, a system font) through SDL's file abstraction, within
// kMaxResourceBytes. False, and `out` empty, when it cannot be opened or read
// or is larger than that; silent, the caller says what was missing.
bool readOutsideFile(const std::string& path, std::string& out);

}  // namespace platform
