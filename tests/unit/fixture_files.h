// Fixture files with exact bytes, written by the tests into one scratch
// folder per test process. Names are absolute, so they read the same whatever
// game folder the file access has been pointed at.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// The folder is made on first use and removed when the process ends.
inline std::filesystem::path fixtureDir() {
    struct Dir {
        std::filesystem::path path;
        Dir() : path(std::filesystem::temp_directory_path() / ("qn-unit-" + std::to_string(::getpid()))) {
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~Dir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Dir dir;
    return dir.path;
}

// Writes `bytes` (NUL bytes included) to a fixture file and returns its path.
inline std::string writeFixture(const std::string& name, const std::string& bytes) {
    const auto path = fixtureDir() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// A string literal's bytes, NUL bytes included.
template <std::size_t N>
std::string bytesOf(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}
