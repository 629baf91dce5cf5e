#include "platform/files/DataDirectory.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/files/FileSystem.h"

namespace platform {
namespace {
std::string g_dir;
bool g_made = false;
// Why the folder is missing, as last logged: a writer that asks again (the
// user store retries at every call) does not repeat it.
std::string g_said;

void sayOnce(const std::string& line) {
    if (line == g_said) return;
    g_said = line;
    log("%s", line.c_str());
}
}  // namespace

std::string defaultDataDirectory(const std::string& gameName) {
    std::string dir;
    // SDL takes an empty XDG_DATA_HOME for the root folder; it means unset.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (!xdg || *xdg) {
        if (char* pref = SDL_GetPrefPath("qnrun", gameName.c_str())) {
            dir = pref;
            SDL_free(pref);
        }
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::string(home) + "/.local/share/qnrun/" + gameName;
    }
    if (dir.empty()) dir = "/tmp/qnrun/" + gameName;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

void setDataDirectory(const std::string& dir) {
    g_dir = dir;
    g_made = false;
    g_said.clear();
}

const std::string& dataDirectory() {
    if (!g_made && !g_dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(g_dir, ec);
        if (ec) {
            sayOnce("data directory " + g_dir + " cannot be made: " + ec.message());
            static const std::string none;
            return none;
        }
        g_made = true;
        g_said.clear();
    }
    return g_dir;
}

std::string dataFilePath(const std::string& name) {
    if (name.empty()) {
        log("data file name refused, it is empty");
        return {};
    }
    const std::string& dir = dataDirectory();
    if (dir.empty()) {
        if (g_dir.empty()) sayOnce("data file " + name + ": no data directory is set");
        return {};  // otherwise dataDirectory said why it cannot be made
    }
    std::string path;
    resolveInFolder(dir, "data folder", name, path);
    return path;
}

}  // namespace platform
