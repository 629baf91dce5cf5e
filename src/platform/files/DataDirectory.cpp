#include "platform/files/DataDirectory.h"

#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/files/FileSystem.h"

namespace platform {
namespace {
std::string g_dir;
bool g_made = false;
}  // namespace

void setDataDirectory(const std::string& dir) {
    g_dir = dir;
    g_made = false;
}

const std::string& dataDirectory() {
    if (!g_made && !g_dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(g_dir, ec);
        if (ec) {
            log("data directory %s cannot be made: %s", g_dir.c_str(), ec.message().c_str());
            static const std::string none;
            return none;
        }
        g_made = true;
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
        if (g_dir.empty()) log("data file %s: no data directory is set", name.c_str());
        return {};  // otherwise dataDirectory said why it cannot be made
    }
    std::string path;
    resolveInFolder(dir, "data folder", name, path);
    return path;
}

}  // namespace platform
