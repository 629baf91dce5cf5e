/*
 * Uses inotify to gather changes below a root folder and reports a whole burst of them once. The
 * constructor watches the root and its subfolders, and each changed() call drains the event queue,
 * maps events back to paths through folders_, and watches folders that appear later. The first
 * path of a burst waits in pending_ while quiet_ counts looks, so the caller has to keep polling
 * for a change to come out.
 */
#include "host/desktop/FolderWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace runner {
namespace {

constexpr uint32_t kEvents = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// Root and ignored paths get the same absolute, link-free form, because ignoredPath compares plain
// text. The weak variant also accepts a path that does not exist yet.
std::string canonical(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    return ec ? fs::absolute(path).lexically_normal().string() : p.string();
}

}  // namespace

FolderWatcher::FolderWatcher(const std::string& root, const std::vector<std::string>& ignored)
    : root_(canonical(root)) {
    for (const auto& p : ignored)
        if (!p.empty()) ignored_.push_back(canonical(p));
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) {
        platform::log("watch: no file notifications (%s); changes are not seen", std::strerror(errno));
        return;
    }
    watchTree(root_);
}

FolderWatcher::~FolderWatcher() {
    if (fd_ >= 0) close(fd_);
}

bool FolderWatcher::ignoredPath(const std::string& path) const {
    // The '/' test keeps the match on whole names: ignoring /g/out covers /g/out/a but not
    // /g/output.
    for (const auto& i : ignored_)
        if (path == i ||
            (path.size() > i.size() && path.compare(0, i.size(), i) == 0 && path[i.size()] == '/'))
            return true;
    return false;
}

void FolderWatcher::watchFolder(const std::string& folder) {
    if (ignoredPath(folder)) return;
    if (folders_.size() == kMaxFolders) {
        if (!warned_)
            platform::log("watch: more than %zu folders in the game folder; only those are watched",
                          kMaxFolders);
        warned_ = true;
        return;
    }
    const int wd = inotify_add_watch(fd_, folder.c_str(), kEvents | IN_ONLYDIR | IN_DONT_FOLLOW);
    // inotify returns the existing descriptor for a folder already watched, so a folder moved
    // within the tree gets its new path here.
    if (wd >= 0) folders_[wd] = folder;
}

void FolderWatcher::watchTree(const std::string& folder) {
    watchFolder(folder);
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // is_directory follows links, hence the separate link test.
        if (!it->is_directory(ec) || it->is_symlink(ec)) continue;
        const std::string path = it->path().string();
        if (ignoredPath(path)) {
            it.disable_recursion_pending();
            continue;
        }
        watchFolder(path);
    }
}

bool FolderWatcher::changed(std::string& what) {
    if (fd_ < 0) return false;
    alignas(inotify_event) char buffer[16384];
    bool any = false;
    for (;;) {
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
            // Advance before any continue below, or a skipped event would be read forever.
            at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            std::string path;
            // An overflow event belongs to no watched folder, so it is tested before the lookup
            // and counts as a change of the root itself.
            if (ev->mask & IN_Q_OVERFLOW) {
                path = root_;
            } else {
                auto folder = folders_.find(ev->wd);
                if (folder == folders_.end() || ev->len == 0) continue;
                path = folder->second + "/" + ev->name;
            }
            if (ignoredPath(path)) continue;
            if ((ev->mask & IN_ISDIR) && (ev->mask & (IN_CREATE | IN_MOVED_TO))) watchTree(path);
            if (pending_.empty()) pending_ = path;
            any = true;
        }
    }
    if (any) quiet_ = 0;
    // The look that finds a change already counts as one, so with kSettleLooks at 6 the fifth
    // quiet look after it reports.
    if (pending_.empty() || ++quiet_ < kSettleLooks) return false;
    what = pending_;
    if (what.size() > root_.size() && what.compare(0, root_.size(), root_) == 0 && what[root_.size()] == '/')
        what = what.substr(root_.size() + 1);
    pending_.clear();
    quiet_ = 0;
    return true;
}

}  // namespace runner
