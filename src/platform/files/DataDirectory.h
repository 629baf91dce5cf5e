// Where the game's user data persists. The host sets it before launch.
#pragma once

#include <string>

namespace platform {
void setDataDirectory(const std::string& dir);
// The folder, made on first use (with its parents); empty if it cannot be made.
const std::string& dataDirectory();
}  // namespace platform
