/*
 * Reads a zip archive in two stages. open and fromMemory give a stream to load, which finds the
 * end record, walks the table of contents it points to and fills entries_ with each file's place,
 * sizes and checksum under its normalised name. read later looks up one entry, steps over its
 * local header, fetches the packed bytes, copies or inflates them and keeps the result only if the
 * checksum matches. Both stages fetch through readAt, which holds every range against length_. The
 * stream has one position, so read locks mutex_ while it uses it.
 */
#include "platform/files/ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <vector>

#include "platform/base/Log.h"
#include "platform/files/FileSystem.h"

namespace platform {

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr std::uint32_t kHeaderSignature = 0x04034b50;
constexpr size_t kEndBytes = 22;
constexpr size_t kEntryBytes = 46;
constexpr size_t kHeaderBytes = 30;
constexpr size_t kMaxComment = 0xffff;

// Zip numbers are little-endian and may lie at odd addresses, so they are put together byte by
// byte: 0x34 0x12 gives 0x1234.
std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Unpacks raw deflate data into exactly `size` bytes.
bool inflateInto(const std::string& packed, std::string& out) {
    z_stream z{};
    // Negative window bits select raw deflate data, without the zlib header and trailer that zip
    // entries do not have.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // All input and all room are given at once, so one call must reach the end. Data that unpacks
    // to more than `out` holds never reports Z_STREAM_END, and data that unpacks to less fails the
    // total_out test.
    int rc = inflate(&z, Z_FINISH);
    // An entry of size 0 has nowhere to write and may still be complete.
    const bool done = rc == Z_STREAM_END && z.total_out == out.size();
    inflateEnd(&z);
    return done;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::open(SDL_RWops* rw, std::string& error) {
    if (!rw) {
        error = std::string("cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<ZipArchive> archive(new ZipArchive);
    // From here the archive owns the stream, so a failed load closes it through the destructor.
    archive->rw_ = rw;
    if (!archive->load(error)) return nullptr;
    return archive;
}

std::unique_ptr<ZipArchive> ZipArchive::fromMemory(std::string bytes, std::string& error) {
    std::unique_ptr<ZipArchive> archive(new ZipArchive);
    // Moved in before the stream is made, because the stream points into bytes_ and does not copy
    // it. bytes_ must not change while rw_ is open.
    archive->bytes_ = std::move(bytes);
    archive->rw_ = SDL_RWFromConstMem(archive->bytes_.data(), static_cast<int>(archive->bytes_.size()));
    if (!archive->rw_ || archive->bytes_.size() > static_cast<size_t>(INT32_MAX)) {
        error = "cannot be read from memory";
        return nullptr;
    }
    if (!archive->load(error)) return nullptr;
    return archive;
}

ZipArchive::~ZipArchive() {
    if (rw_) SDL_RWclose(rw_);
}

bool ZipArchive::readAt(std::uint64_t offset, void* to, size_t bytes) const {
    // Compared by subtraction, since offset plus bytes could wrap. With a length of 100 and an
    // offset of 90, 10 bytes pass and 11 are refused.
    if (offset > static_cast<std::uint64_t>(length_) || bytes > static_cast<std::uint64_t>(length_) - offset)
        return false;
    if (SDL_RWseek(rw_, static_cast<Sint64>(offset), RW_SEEK_SET) < 0) return false;
    return bytes == 0 || SDL_RWread(rw_, to, 1, bytes) == bytes;
}

// Takes no lock: it runs before the archive is handed to a caller.
bool ZipArchive::load(std::string& error) {
    length_ = SDL_RWsize(rw_);
    if (length_ < static_cast<std::int64_t>(kEndBytes)) {
        error = "is no zip archive (too short)";
        return false;
    }
    // The end record is the last thing in the file, before a comment of at
    // most 64 KiB: searched for from the end.
    const size_t tail = static_cast<size_t>(std::min<std::int64_t>(length_, kEndBytes + kMaxComment));
    std::vector<unsigned char> end(tail);
    if (!readAt(static_cast<std::uint64_t>(length_) - tail, end.data(), tail)) {
        error = "cannot be read";
        return false;
    }
    const unsigned char* record = nullptr;
    // Starts at the last place where 22 bytes still fit and goes down to 0; a tail of 100 bytes is
    // tried from 78. The signature may also turn up inside the comment, so the comment length
    // found with it must fit into what follows.
    for (size_t at = tail - kEndBytes + 1; at-- > 0;) {
        if (u32(&end[at]) == kEndSignature && at + kEndBytes + u16(&end[at + 20]) <= tail) {
            record = &end[at];
            break;
        }
    }
    if (!record) {
        error = "is no zip archive (no end record)";
        return false;
    }
    const std::uint16_t count = u16(record + 10);
    const std::uint32_t tableBytes = u32(record + 12);
    const std::uint32_t tableAt = u32(record + 16);
    if (count == 0xffff || tableBytes == 0xffffffff || tableAt == 0xffffffff) {
        error = "uses the 64-bit zip extension, which is not read";
        return false;
    }
    std::vector<unsigned char> table(tableBytes);
    if (!readAt(tableAt, table.data(), table.size())) {
        error = "is damaged (its table of contents lies outside it)";
        return false;
    }
    size_t at = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        // The fixed 46 bytes are checked before they are read, and the variable part again once
        // its lengths are known.
        if (at + kEntryBytes > table.size() || u32(&table[at]) != kEntrySignature) {
            error = "is damaged (its table of contents is cut short)";
            return false;
        }
        const unsigned char* e = &table[at];
        const size_t nameBytes = u16(e + 28), extra = u16(e + 30), comment = u16(e + 32);
        if (at + kEntryBytes + nameBytes + extra + comment > table.size()) {
            error = "is damaged (its table of contents is cut short)";
            return false;
        }
        std::string name(reinterpret_cast<const char*>(e + kEntryBytes), nameBytes);
        // Advanced before the entry is judged, so that a skipped one is stepped over too. A name
        // of 9 bytes with no extra field or comment moves it by 55.
        at += kEntryBytes + nameBytes + extra + comment;
        Entry entry;
        entry.flags = u16(e + 8);
        entry.method = u16(e + 10);
        entry.crc = u32(e + 16);
        entry.packed = u32(e + 20);
        entry.size = u32(e + 24);
        entry.header = u32(e + 42);
        // Folders, and names no resource name can reach, are left out; the
        // first of two entries of one name is the one read.
        std::string relative;
        if (name.empty() || name.back() == '/' || !normaliseName(name, nullptr, relative) || relative.empty())
            continue;
        entries_.emplace(std::move(relative), entry);
    }
    return true;
}

bool ZipArchive::read(const std::string& relative, const std::string& name, std::string& out) const {
    std::string().swap(out);
    auto it = entries_.find(relative);
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    if (e.flags & 1) {
        log("file %s: encrypted in the archive, not read", name.c_str());
        return false;
    }
    // Method 0 is stored as it is, method 8 is deflated.
    if (e.method != 0 && e.method != 8) {
        log("file %s: packed with method %u in the archive, not read", name.c_str(), e.method);
        return false;
    }
    if (e.size > kMaxResourceBytes) {
        log("file %s: too large to load (%llu bytes)", name.c_str(), static_cast<unsigned long long>(e.size));
        return false;
    }
    try {
        std::string packed;
        {
            // Held only while the stream is moved and read. Unpacking and the checksum work on
            // this call's own copy, so other readers need not wait for them.
            std::lock_guard<std::mutex> lock(mutex_);
            unsigned char header[kHeaderBytes];
            if (!readAt(e.header, header, sizeof header) || u32(header) != kHeaderSignature) {
                log("file %s: damaged in the archive", name.c_str());
                return false;
            }
            // The lengths come from the local header, because its extra field may differ from the
            // one in the table. A header at 1000 with a 9 byte name and 28 extra bytes puts the
            // data at 1067. header is 64 bits wide, so the sum cannot wrap.
            const std::uint64_t data = e.header + kHeaderBytes + u16(header + 26) + u16(header + 28);
            if (data > static_cast<std::uint64_t>(length_) ||
                e.packed > static_cast<std::uint64_t>(length_) - data) {
                log("file %s: damaged in the archive", name.c_str());
                return false;
            }
            // Reached only once the range is known to lie in the archive, so a damaged packed size
            // cannot ask for more memory than the archive is long.
            packed.resize(e.packed);
            if (!readAt(data, packed.data(), packed.size())) {
                log("file %s: cannot be read: %s", name.c_str(), SDL_GetError());
                return false;
            }
        }
        if (e.method == 0) {
            if (packed.size() != e.size) {
                log("file %s: damaged in the archive", name.c_str());
                return false;
            }
            out = std::move(packed);
        } else {
            // inflateInto fills the size it finds and does not grow the string, so the size from
            // the table must be set first.
            out.resize(e.size);
            if (!inflateInto(packed, out)) {
                std::string().swap(out);
                log("file %s: damaged in the archive", name.c_str());
                return false;
            }
        }
    } catch (const std::bad_alloc&) {
        std::string().swap(out);
        log("file %s: not enough memory to load it (%llu bytes)", name.c_str(),
            static_cast<unsigned long long>(e.size));
        return false;
    }
    // Taken over the unpacked bytes for both methods, and compared with the value from the table
    // of contents.
    if (crc32(0L, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size())) != e.crc) {
        std::string().swap(out);
        log("file %s: damaged in the archive (checksum)", name.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
