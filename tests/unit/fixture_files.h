// Fixture files with exact bytes, written by the tests into one scratch
// folder per test process. That folder is the game folder of the process's
// file access, and the names handed out are relative to it, as resource
// names must be.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/files/FileSystem.h"

// The folder is made on first use, made the game folder, and removed when
// the process ends.
inline std::filesystem::path fixtureDir() {
    struct Dir {
        std::filesystem::path path;
        Dir() : path(std::filesystem::temp_directory_path() / ("qn-unit-" + std::to_string(::getpid()))) {
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
            platform::FileSystem::instance().setRoot(path.string());
        }
        ~Dir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Dir dir;
    return dir.path;
}

// Writes `bytes` (NUL bytes included) to a fixture file and returns its
// resource name.
inline std::string writeFixture(const std::string& name, const std::string& bytes) {
    std::ofstream out(fixtureDir() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return name;
}

// A string literal's bytes, NUL bytes included.
template <std::size_t N>
std::string bytesOf(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// The debug log's lines written while `f` runs, copied through a fixture
// file named `name`.
inline std::string logWrittenBy(const std::string& name, const std::function<void()>& f) {
    const auto path = fixtureDir() / name;
    std::filesystem::remove(path);
    EXPECT_TRUE(platform::setLogFile(path.string()));
    f();
    platform::setLogFile("");
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
