// File access for resources. Relative names resolve against the game folder
// (on Android: the package's assets); absolute paths are used as they are.
#pragma once

#include <string>

namespace platform {

class FileSystem {
  public:
    static FileSystem& instance();

    void setRoot(const std::string& dir);
    const std::string& root() const { return root_; }

    // The path a resource name stands for.
    std::string fullPath(const std::string& name) const;

    // Reads the whole file as bytes into `out`. False (and `out` empty) when
    // the file is missing or cannot be read.
    bool readWhole(const std::string& name, std::string& out) const;

  private:
    std::string root_;
};

}  // namespace platform
