// A game folder packed as a zip archive: what an Android package is, and a
// convenient way to hand a game around. The archive is read through SDL's
// file abstraction, from a file or from memory; its table of contents is
// read once, and each entry is read and unpacked when asked for. Entries
// stored or deflated are read, with their checksums checked; encrypted
// entries, other methods and the 64-bit extension are not.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace platform {

class ZipArchive {
  public:
    // Takes `rw` (null: it could not be opened, SDL's error says why) and
    // closes it when done or refused. Null, with `error` set, when it is no
    // zip archive this reader can read.
    static std::unique_ptr<ZipArchive> open(SDL_RWops* rw, std::string& error);
    static std::unique_ptr<ZipArchive> fromMemory(std::string bytes, std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The entry at the normalised relative name into `out`. False (and `out`
    // empty) when there is none, silently, or when it cannot be unpacked
    // (damaged, encrypted, another method, over kMaxResourceBytes), with one
    // log line that calls it `name`.
    bool read(const std::string& relative, const std::string& name, std::string& out) const;
    // The number of files it holds.
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::uint64_t header = 0;  // where its local header starts
        std::uint32_t packed = 0;
        std::uint32_t size = 0;
        std::uint32_t crc = 0;
        std::uint16_t method = 0;
        std::uint16_t flags = 0;
    };
    ZipArchive() = default;
    bool load(std::string& error);
    bool readAt(std::uint64_t offset, void* to, size_t bytes) const;

    SDL_RWops* rw_ = nullptr;
    std::string bytes_;  // the archive, when it came from memory
    std::int64_t length_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    mutable std::mutex mutex_;  // one reader at a time moves the stream
};

}  // namespace platform
