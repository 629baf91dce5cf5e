// Where the game's user data persists. The host sets it before launch. Every
// file the runtime writes goes in this folder, by dataFilePath.
#pragma once

#include <string>

namespace platform {
void setDataDirectory(const std::string& dir);

// Where a game keeps its data when the host is not told: SDL's preference
// path for the runtime and the game (on the desktop
// $XDG_DATA_HOME/qnrun/<gameName>, else ~/.local/share/qnrun/<gameName>; on
// Android the application's own files folder), without the final slash. SDL
// makes the folder. Where SDL has none (no home folder), /tmp/qnrun/<gameName>.
std::string defaultDataDirectory(const std::string& gameName);
// The folder, made on first use (with its parents); empty if it cannot be
// made. Why it is missing is logged once, and again only when it changes.
const std::string& dataDirectory();

// The path for the data file `name` inside the data directory, for writers
// of user data (subfolders in the name are not made). The name follows the
// rules of resource names (see resolveInFolder): relative, not climbing out,
// not led out by links. Empty, with a log line, when the name is empty or
// refused or there is no data directory.
std::string dataFilePath(const std::string& name);
}  // namespace platform
