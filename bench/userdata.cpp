// User data: saves and reads per second through QNUSERDATA on the game's
// store, a real SQLite file in a scratch data directory. Each save is one
// committed transaction synced to disk, so saves measure the disk's sync
// time; reads are one indexed look-up each.
//
//     userdata [DATA_DIR]    (default: a folder under the temporary folder;
//                             give one on the disk the game would use)
#include "services/userdata/UserData.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/DataDirectory.h"
#include "platform/store/UserStore.h"
#include "stats.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Calls fn(i) for i in [0, n) `rounds` times; the calls per second of each round.
template <typename F>
std::vector<double> perSecond(int rounds, int n, F&& fn) {
    std::vector<double> rates;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) fn(i);
        rates.push_back(n / secondsSince(t0));
    }
    return rates;
}

void report(const char* what, int n, const std::vector<double>& rates) {
    std::printf("%-36s mean %9.0f /s, median %9.0f /s (%d rounds of %d)\n", what, mean(rates), median(rates),
                static_cast<int>(rates.size()), n);
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "qn-bench-userdata";
    fs::remove_all(dir);
    platform::setDataDirectory(dir.string());
    if (!platform::userStore()) return 1;

    const int keys = 1000;
    std::vector<std::string> names, textNames;
    for (int i = 0; i < keys; ++i) {
        names.push_back("key" + std::to_string(i));
        textNames.push_back("text" + std::to_string(i));
    }
    const std::string text(64, 't');

    report("save integer (new keys, then again)", keys,
           perSecond(3, keys, [&](int i) { QNUSERDATA::SaveInteger(names[i].c_str(), i); }));
    report("save string of 64 bytes", keys,
           perSecond(3, keys, [&](int i) { QNUSERDATA::SaveString(textNames[i].c_str(), text.c_str()); }));

    const int reads = 100000;
    long sum = 0;
    report("read integer", reads,
           perSecond(5, reads, [&](int i) { sum += QNUSERDATA::GetInteger(names[i % keys].c_str()); }));
    report("read string of 64 bytes", reads,
           perSecond(5, reads, [&](int i) { sum += *QNUSERDATA::GetString(textNames[i % keys].c_str()); }));
    report("read integer of a missing key", reads,
           perSecond(5, reads, [&](int i) { sum += QNUSERDATA::GetInteger("missing"); }));
    std::printf("(checksum %ld)\n", sum);

    platform::closeUserStore();
    fs::remove_all(dir);
    return 0;
}
