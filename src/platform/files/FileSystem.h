// File access for resources. A resource name is relative to the game's root
// and must stay inside it: absolute names, names whose ".." parts climb above
// it and names that links inside a folder carry elsewhere are refused like
// missing files, with a log line. The root is a folder (the desktop), the
// package's assets (Android), or a zip archive of a game folder, read from a
// file or from memory; every resource is read through SDL's file abstraction
// (SDL_RWops), the same code whatever the root.
#pragma once

#include <cstdint>
#include <memory>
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

// The relative name `name` stands for once "." and empty parts are dropped
// and each ".." has taken back the part before it. False for an empty name
// (silently) and for an absolute one, one holding a NUL byte or one that
// climbs above the root, with one log line that calls the root `what` (none
// when `what` is null).
bool normaliseName(const std::string& name, const char* what, std::string& relative);

class ZipArchive;

class FileSystem {
  public:
    FileSystem();
    ~FileSystem();
    static FileSystem& instance();

    // The game is the folder `dir` (empty: the working folder).
    void setRoot(const std::string& dir);
    // The game is the package's assets, as SDL opens relative names (on
    // Android); names are confined lexically, there being no links.
    void setAssetRoot();
    // The game is the zip archive at `path`, or the archive `bytes` in
    // memory (copied). False, with `error` saying why and the root left as it
    // was, when it is no zip archive the runtime can read.
    bool setArchiveRoot(const std::string& path, std::string& error);
    bool setArchiveInMemory(std::string bytes, std::string& error);
    // The folder of a folder root ("" for the others).
    const std::string& root() const { return root_; }

    // The path a resource name stands for: the file in a folder root, the
    // normalised name in the assets or an archive; false (and `path` empty)
    // for an empty name or one that leaves the game (see resolveInFolder).
    bool resolve(const std::string& name, std::string& path) const;

    // Reads the whole file as bytes into `out`. False (and `out` empty) when
    // the name is refused or the file is missing or cannot be loaded; missing
    // files are silent, files that exist but cannot be loaded (not a regular
    // file, unreadable, over kMaxResourceBytes, more than memory holds) give
    // one log line. Never throws.
    bool readWhole(const std::string& name, std::string& out) const;

  private:
    enum class Kind { Folder, Assets, Archive };
    Kind kind_ = Kind::Folder;
    std::string root_;
    std::unique_ptr<ZipArchive> archive_;
};

}  // namespace platform
