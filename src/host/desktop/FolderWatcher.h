// Notices when files under a folder change, through the kernel's file
// notifications (inotify): a file written and closed, made, moved in or out,
// or removed, in the folder or any folder below it (links not followed, at
// most kMaxFolders folders, some paths left out). Asking costs one system
// call while nothing happens.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace runner {

class FolderWatcher {
  public:
    static constexpr size_t kMaxFolders = 1000;
    // Changes count once this many looks in a row have found no more: an
    // editor's save (a temporary file written, then moved over the old one)
    // is one change.
    static constexpr int kSettleLooks = 6;

    // `ignored`: files and folders whose changes do not count (what the
    // runner itself writes inside the folder).
    FolderWatcher(const std::string& root, const std::vector<std::string>& ignored);
    ~FolderWatcher();
    FolderWatcher(const FolderWatcher&) = delete;
    FolderWatcher& operator=(const FolderWatcher&) = delete;

    // Looks at what happened since the last look; true once changes have
    // settled, with the first changed file (relative to the folder) in `what`.
    bool changed(std::string& what);

  private:
    void watchTree(const std::string& folder);
    void watchFolder(const std::string& folder);
    bool ignoredPath(const std::string& path) const;

    int fd_ = -1;
    std::string root_;
    std::vector<std::string> ignored_;
    std::unordered_map<int, std::string> folders_;  // watch descriptor -> folder
    std::string pending_;                           // the first change not yet reported
    int quiet_ = 0;
    bool warned_ = false;
};

}  // namespace runner
