/*
 * Turns a resource name into bytes: the name is normalised as text, resolved against the current
 * root and read whole. readWhole calls resolve, which checks a folder name twice, as text and then
 * with its links followed on disk, while asset and archive names get the text check alone. A
 * folder file is opened by descriptor so that what was opened can be examined, an asset is opened
 * by SDL, and both end in readStream; an archive unpacks its own entries. The root setters change
 * kind_, root_ and archive_ together, and the later calls branch on kind_.
 */
#include "platform/files/FileSystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"
#include "platform/files/ZipArchive.h"

namespace platform {
namespace {

// As many links as one path may go through, as the kernel allows.
constexpr int kMaxLinkHops = 40;

// Empty parts are kept: "/a//b" gives "", "a", "", "b", and an empty path gives one empty part.
// Callers have to skip them. A template, so that a deque and a vector can both be filled.
template <typename Parts>
void splitAtSlashes(const std::string& path, Parts& parts) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
}

bool readLink(const std::string& path, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        // readlink neither ends the text with a NUL nor says that it was cut short. A completely
        // filled buffer may therefore hold only part of the target, and the read is repeated with
        // twice the room, from 256 bytes up to 64 KiB.
        ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<size_t>(n));
            target = std::move(buffer);
            return true;
        }
        if (buffer.size() >= (size_t{1} << 16)) return false;
        buffer.resize(buffer.size() * 2);
    }
}

// Where the absolute `path` really is: every link followed (a link that
// points nowhere too), ".." taken back from the place reached so far, and the
// parts after the first missing one joined as they are. False when links
// loop or a part cannot be examined.
bool physicalPath(const std::string& path, std::string& out) {
    // The parts still to walk. A link's target is put in front of them, so links inside targets
    // are followed by the same loop, without recursion.
    std::deque<std::string> todo;
    splitAtSlashes(path, todo);
    std::string at;  // empty stands for "/"
    bool missing = false;
    int hops = 0;
    while (!todo.empty()) {
        std::string part = std::move(todo.front());
        todo.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // "/a/b" becomes "/a". With `at` empty, rfind gives npos, which min turns into 0, so
            // ".." at the root stays at the root instead of making erase throw.
            at.erase(std::min(at.rfind('/'), at.size()));
            continue;
        }
        std::string next = at + "/" + part;
        if (!missing) {
            struct stat st;
            if (::lstat(next.c_str(), &st) != 0) {
                // Both errors mean that nothing is there, so the remaining parts need no lstat.
                // Any other error, such as a folder that may not be searched, leaves the place
                // unknown and fails the call.
                if (errno != ENOENT && errno != ENOTDIR) return false;
                missing = true;
            } else if (S_ISLNK(st.st_mode)) {
                std::string target;
                // Hops are counted over the whole path, not per link, so two links that point at
                // each other end at the 41st step.
                if (++hops > kMaxLinkHops || !readLink(next, target)) return false;
                std::vector<std::string> parts;
                splitAtSlashes(target, parts);
                // `at` still names the folder holding the link, which is where a relative target
                // starts. With `at` "/g", a link to "../shared" and "x.png" left over, the list
                // becomes "..", "shared", "x.png" and leads to "/shared/x.png".
                todo.insert(todo.begin(), parts.begin(), parts.end());
                if (!target.empty() && target[0] == '/') at.clear();
                continue;
            }
        }
        at = std::move(next);
    }
    out = at.empty() ? "/" : at;
    return true;
}

// Both paths must come from physicalPath, without a trailing slash. The slash test after the
// prefix keeps "/games/x" out of "/game"; "/" is handled first because it already ends in the
// slash that test looks for.
bool isWithin(const std::string& inner, const std::string& outer) {
    if (outer == "/" || inner == outer) return true;
    return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
           inner[outer.size()] == '/';
}

// Releases the memory too, so a failed large read does not keep its buffer.
void empty(std::string& out) {
    std::string().swap(out);
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// What the folder's opened file is: a regular file within the limit, whose
// size goes to `size`; anything else is logged and refused.
bool checkOpened(int fd, const std::string& name, std::uint64_t& size) {
    // Asked of the descriptor, not the path, so the answer is about the very file that will be
    // read even if the name has since been given to another.
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        log("file %s: cannot be read: %s", name.c_str(), std::strerror(errno));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        log("file %s: not a regular file", name.c_str());
        return false;
    }
    size = static_cast<std::uint64_t>(st.st_size);
    if (size > kMaxResourceBytes) {
        log("file %s: too large to load (%llu bytes)", name.c_str(), static_cast<unsigned long long>(size));
        return false;
    }
    return true;
}

// `size` is only a first guess, and 0 is allowed. With a guess of 100 and a file of 150 bytes, 100
// go straight into `out`, the next 50 arrive in `extra` and are appended, and the read after that
// finds the end.
bool readStream(SDL_RWops* rw, std::uint64_t size, const std::string& name, std::string& out) {
    try {
        out.resize(static_cast<size_t>(size));
        size_t got = 0;
        char extra[4096];
        for (;;) {
            // Into the buffer while it lasts; a file that grows while being
            // read is taken as far as it goes, up to the limit.
            const bool inBuffer = got < out.size();
            char* to = inBuffer ? out.data() + got : extra;
            const size_t room = inBuffer ? out.size() - got : sizeof extra;
            // An error left by an earlier SDL call would otherwise make a normal end of file look
            // like a failed read.
            SDL_ClearError();
            const size_t n = SDL_RWread(rw, to, 1, room);
            if (n == 0) {
                // SDL says end of file and a failed read alike with 0; only
                // the failure leaves an error.
                const char* error = SDL_GetError();
                if (error && *error) {
                    log("file %s: cannot be read: %s", name.c_str(), error);
                    empty(out);
                    return false;
                }
                break;
            }
            if (inBuffer) {
                got += n;
                continue;
            }
            // Tested before appending, so `out` never grows past the limit.
            if (out.size() + n > kMaxResourceBytes) {
                log("file %s: too large to load (grew past %llu bytes while read)", name.c_str(),
                    static_cast<unsigned long long>(kMaxResourceBytes));
                empty(out);
                return false;
            }
            out.append(extra, n);
            // Keeps `got` equal to the size, so the next read goes to `extra` again.
            got = out.size();
        }
        out.resize(got);  // a file that shrank while being read
    } catch (const std::bad_alloc&) {
        empty(out);
        log("file %s: not enough memory to load it (%llu bytes)", name.c_str(),
            static_cast<unsigned long long>(size));
        return false;
    }
    return true;
}

}  // namespace

// Works on the text alone and touches no disk. "a/./b//../c" gives "a/c"; "a/.." succeeds with an
// empty result, the root itself, which callers must expect. `relative` is cleared before `name` is
// looked at, so the two must be different strings.
bool normaliseName(const std::string& name, const char* what, std::string& relative) {
    relative.clear();
    if (name.empty()) return false;
    // The system calls stop at a NUL, so the file opened would not be the one whose name was
    // checked.
    if (name.find('\0') != std::string::npos) {
        if (what) log("file name refused, it holds a NUL byte: %s", name.c_str());
        return false;
    }
    if (name[0] == '/') {
        if (what) log("file name refused, names are relative to the %s: %s", what, name.c_str());
        return false;
    }
    std::vector<std::string> parts, kept;
    splitAtSlashes(name, parts);
    for (std::string& part : parts) {
        if (part.empty() || part == ".") continue;
        if (part != "..") {
            kept.push_back(std::move(part));
        } else if (!kept.empty()) {
            kept.pop_back();
        } else {
            if (what) log("file name refused, it leaves the %s: %s", what, name.c_str());
            return false;
        }
    }
    for (const std::string& part : kept) {
        if (!relative.empty()) relative += '/';
        relative += part;
    }
    return true;
}

bool resolveInFolder(const std::string& folder, const char* what, const std::string& name,
                     std::string& path) {
    path.clear();
    std::string relative;
    if (!normaliseName(name, what, relative)) return false;

    std::string joined = folder;
    // An empty folder gets no slash, which would turn the relative name into an absolute one.
    if (!joined.empty() && joined.back() != '/' && !relative.empty()) joined += '/';
    joined += relative;
    if (joined.empty()) joined.push_back('.');

    // The folder and the file as links take them, compared.
    std::error_code ec;
    // physicalPath needs an absolute start, so a relative folder is put behind the working folder.
    // For an absolute one this is empty, and the doubled slash it leaves is dropped as an empty
    // part.
    const std::string cwd =
        folder.empty() || folder[0] != '/' ? std::filesystem::current_path(ec).string() : "";
    std::string realFolder, realFile;
    if (ec || !physicalPath(cwd + "/" + folder, realFolder) || !physicalPath(cwd + "/" + joined, realFile)) {
        log("file name refused, its links cannot be followed: %s", name.c_str());
        return false;
    }
    if (!isWithin(realFile, realFolder)) {
        log("file name refused, it leaves the %s: %s", what, name.c_str());
        return false;
    }
    // The caller gets the joined form, not the place the links lead to; realFile serves the
    // comparison only.
    path = std::move(joined);
    return true;
}

// Constructor and destructor are defined here because the header only declares ZipArchive, and
// unique_ptr needs the complete type to delete it.
FileSystem::FileSystem() = default;
FileSystem::~FileSystem() = default;

FileSystem& FileSystem::instance() {
    static FileSystem fs;
    return fs;
}

// An empty `dir` stays empty: adding the slash would make the root of the file system the game
// folder.
void FileSystem::setRoot(const std::string& dir) {
    kind_ = Kind::Folder;
    archive_.reset();
    root_ = dir;
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

void FileSystem::setAssetRoot() {
    kind_ = Kind::Assets;
    archive_.reset();
    root_.clear();
}

bool FileSystem::setArchiveRoot(const std::string& path, std::string& error) {
    // Opened into a local first, so a failure returns before any member changes. A null stream is
    // passed on as well, since open turns it into the error text.
    auto archive = ZipArchive::open(SDL_RWFromFile(path.c_str(), "rb"), error);
    if (!archive) return false;
    kind_ = Kind::Archive;
    archive_ = std::move(archive);
    root_.clear();
    return true;
}

bool FileSystem::setArchiveInMemory(std::string bytes, std::string& error) {
    auto archive = ZipArchive::fromMemory(std::move(bytes), error);
    if (!archive) return false;
    kind_ = Kind::Archive;
    archive_ = std::move(archive);
    root_.clear();
    return true;
}

bool FileSystem::resolve(const std::string& name, std::string& path) const {
    // A name such as "a/.." resolves to the folder itself here, and readWhole then refuses it as
    // no regular file. The other roots have no path for their top, so below an empty result counts
    // as a failure.
    if (kind_ == Kind::Folder) return resolveInFolder(root_, "game folder", name, path);
    if (normaliseName(name, "game folder", path) && !path.empty()) return true;
    path.clear();
    return false;
}

bool FileSystem::readWhole(const std::string& name, std::string& out) const {
    empty(out);
    try {
        std::string path;
        if (!resolve(name, path)) return false;
        SDL_RWops* rw = nullptr;
        std::uint64_t size = 0;
        switch (kind_) {
            case Kind::Folder: {
                // Non-blocking, so opening a pipe cannot hang; fstat then
                // sees what was opened.
                Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
                if (file.fd < 0) {
                    if (errno != ENOENT && errno != ENOTDIR)
                        log("file %s: cannot be read: %s", name.c_str(), std::strerror(errno));
                    return false;
                }
                if (!checkOpened(file.fd, name, size)) return false;
                // Ownership moves in steps: descriptor, then stream, then SDL_RWops. Until fdopen
                // succeeds Descriptor closes the file; if SDL then refuses the stream, fclose
                // closes both; after that SDL_TRUE makes SDL_RWclose do it.
                FILE* stream = ::fdopen(file.fd, "rb");
                if (!stream) {
                    log("file %s: cannot be read: %s", name.c_str(), std::strerror(errno));
                    return false;
                }
                file.fd = -1;  // the stream has it now
                rw = SDL_RWFromFP(stream, SDL_TRUE);
                if (!rw) {
                    std::fclose(stream);
                    log("file %s: cannot be read: %s", name.c_str(), SDL_GetError());
                    return false;
                }
                break;
            }
            case Kind::Assets: {
                rw = SDL_RWFromFile(path.c_str(), "rb");
                if (!rw) return false;  // missing
                // SDL gives a negative size when it cannot tell. The guess is then 0, and
                // readStream applies the limit as the bytes come in.
                const Sint64 known = SDL_RWsize(rw);
                if (known > 0 && static_cast<std::uint64_t>(known) > kMaxResourceBytes) {
                    SDL_RWclose(rw);
                    log("file %s: too large to load (%llu bytes)", name.c_str(),
                        static_cast<unsigned long long>(known));
                    return false;
                }
                size = known > 0 ? static_cast<std::uint64_t>(known) : 0;
                break;
            }
            case Kind::Archive:
                // archive_ is set whenever kind_ is Archive. It applies the same size limit and
                // writes its own log lines.
                return archive_->read(path, name, out);
        }
        // Closes the stream on each way out of readStream, an exception included.
        std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> closing(rw, SDL_RWclose);
        return readStream(rw, size, name, out);
    } catch (const std::exception& e) {
        // Catches what the steps before reading may throw, such as a failed string allocation, so
        // that callers see only false.
        empty(out);
        log("file %s: cannot be read: %s", name.c_str(), e.what());
        return false;
    }
}

}  // namespace platform
