// Fixture files with exact bytes, written by the tests into one scratch
// folder per test process. Names are absolute, so they read the same whatever
// game folder the file access has been pointed at.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

inline std::filesystem::path fixtureDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("qn-unit-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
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
