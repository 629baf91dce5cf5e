/*
 * Joins a folder and a name into a path, the folder being settled on first use unless set before,
 * and reads outside files in one go.
 */
#include "platform/files/RuntimeAssets.h"

#include <SDL.h>

#include "platform/files/FileSystem.h"

namespace platform {

namespace {
std::string g_folder;

std::string defaultFolder() {
    std::string dir;
    // Without a base path the folder stays relative, which is what Android needs.
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir + "runtime-assets/";
}
}  // namespace

void setRuntimeAssetFolder(const std::string& dir) {
    g_folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

std::string runtimeAssetPath(const std::string& name) {
    if (g_folder.empty()) g_folder = defaultFolder();
    return g_folder + name;
}

bool readOutsideFile(const std::string& path, std::string& out) {
    out.clear();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    const Sint64 size = SDL_RWsize(rw);
    // An unknown size is negative and fails here, as does an empty file; the single read below
    // needs the exact length.
    bool ok = size > 0 && static_cast<std::uint64_t>(size) <= kMaxResourceBytes;
    if (ok) {
        try {
            out.resize(static_cast<size_t>(size));
            ok = SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    SDL_RWclose(rw);
    if (!ok) std::string().swap(out);
    return ok;
}

}  // namespace platform
