#include "platform/files/FileSystem.h"

#include <sys/stat.h>

#include <cstdio>

namespace platform {

FileSystem& FileSystem::instance() {
    static FileSystem fs;
    return fs;
}

void FileSystem::setRoot(const std::string& dir) {
    root_ = dir;
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

std::string FileSystem::fullPath(const std::string& name) const {
    if (name.empty() || name[0] == '/') return name;
    return root_ + name;
}

bool FileSystem::readWhole(const std::string& name, std::string& out) const {
    out.clear();
    if (name.empty()) return false;
    std::string path = fullPath(name);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
    // A file that changed size while being read is taken as far as it went.
    out.resize(got);
    char extra[4096];
    size_t more;
    while ((more = std::fread(extra, 1, sizeof extra, f)) > 0) out.append(extra, more);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

}  // namespace platform
