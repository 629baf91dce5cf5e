// File access for resources. A resource name is relative to the game folder
// (on Android: the package's assets) and must stay inside it: absolute names,
// names whose ".." parts climb above the folder and names that links inside
// the folder carry elsewhere are refused like missing files, with a log line.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The largest file one resource read loads: 256 MiB. Game assets are a few
// megabytes, tens at most, so nothing real comes near it; the readers hold
// two or three copies of a file while they parse it, so even at the limit the
// peak stays under a gigabyte, which a phone can still give one process.
// Larger files are refused before anything is allocated.
constexpr std::uint64_t kMaxResourceBytes = std::uint64_t{256} << 20;

// Resolves `name` inside `folder` (empty: the working folder). The name is
// normalised lexically ("." and empty parts dropped, ".." taking back the
// part before it); then the result, every link in it followed (links that
// point nowhere included, since a writer would create their target), must
// lie inside the folder, links in the folder's own path followed too.
// Backslashes are ordinary characters. On success `path` is the folder
// joined with the normalised name. False for an empty name (silently) and for
// a refused one, with one log line that calls the folder `what`.
bool resolveInFolder(const std::string& folder, const char* what, const std::string& name, std::string& path);

class FileSystem {
  public:
    static FileSystem& instance();

    void setRoot(const std::string& dir);
    const std::string& root() const { return root_; }

    // The path a resource name stands for; false (and `path` empty) for an
    // empty name or one that leaves the game folder (see resolveInFolder).
    bool resolve(const std::string& name, std::string& path) const;

    // Reads the whole file as bytes into `out`. False (and `out` empty) when
    // the name is refused or the file is missing or cannot be loaded; missing
    // files are silent, files that exist but cannot be loaded (not a regular
    // file, unreadable, over kMaxResourceBytes, more than memory holds) give
    // one log line. Never throws.
    bool readWhole(const std::string& name, std::string& out) const;

  private:
    std::string root_;
};

}  // namespace platform
