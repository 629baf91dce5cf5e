// A run of the saver game is killed with SIGKILL in the middle of its saves;
// then the database must pass SQLite's integrity check and the checker game
// must find every save the saver had acknowledged (printed after the save
// returned), with its value. Three rounds, killed at different points.
//
//     userdata_kill_test RUNNER SAVER_GAME CHECKER_GAME WORK_DIR
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "FAIL: %s\n", why.c_str());
    return 1;
}

// Starts the runner headless on `game` with `dataDir`, its standard output
// on a pipe (returned in `out`) and its standard error in `errFile`.
pid_t startRunner(const std::string& runner, const std::string& game, const std::string& dataDir,
                  const std::string& frames, const std::string& errFile, int& out) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (!std::freopen(errFile.c_str(), "w", stderr)) _exit(126);
        execl(runner.c_str(), runner.c_str(), "--headless", "--frames", frames.c_str(), "--data-dir",
              dataDir.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    out = fds[0];
    return pid;
}

std::string readAll(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fd);
    return text;
}

std::string fileText(const fs::path& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// SQLite's own check of every page and index: "ok" or what is wrong.
std::string integrityCheck(const fs::path& db) {
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::string why = h ? sqlite3_errmsg(h) : "cannot open";
        sqlite3_close(h);
        return why;
    }
    std::string result;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
        result = sqlite3_errmsg(h);
    } else {
        while (sqlite3_step(st) == SQLITE_ROW) {
            if (!result.empty()) result += "; ";
            result += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return result;
}

// One round: kill the saver `pause` after it has acknowledged at least
// `killAfter` saves, then check. 0 when everything holds.
int round(const std::string& runner, const std::string& saver, const std::string& checker,
          const fs::path& work, long killAfter, std::chrono::milliseconds pause) {
    fs::remove_all(work);
    fs::create_directories(work);
    const std::string data = (work / "data").string();

    int out = -1;
    const pid_t pid = startRunner(runner, saver, data, "100000000", (work / "saver.err").string(), out);
    if (pid < 0) return fail("cannot start the saver");

    // Counts complete lines only: a line cut by the kill was not acknowledged.
    long acked = 0;
    bool killed = false;
    std::string pending;
    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) {
        pending.append(buf, static_cast<size_t>(n));
        size_t start = 0;
        for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
            const long value = std::strtol(pending.c_str() + start, nullptr, 10);
            if (value != acked + 1) {
                kill(pid, SIGKILL);
                return fail("the saver printed " + pending.substr(start, end - start) + " after " +
                            std::to_string(acked));
            }
            acked = value;
        }
        pending.erase(0, start);
        if (!killed && (acked >= killAfter || std::chrono::steady_clock::now() > deadline)) {
            // The output comes in whole buffers, so a pause of its own per
            // round moves the kill away from the moment one was written.
            std::this_thread::sleep_for(pause);
            kill(pid, SIGKILL);  // what is still in the pipe was acknowledged too
            killed = true;
        }
    }
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return fail("the saver ended by itself after " + std::to_string(acked) + " saves:\n" +
                    fileText(work / "saver.err"));
    if (acked < killAfter) return fail("the saver acknowledged only " + std::to_string(acked) + " saves");

    const std::string integrity = integrityCheck(fs::path(data) / "userdata.db");
    if (integrity != "ok") return fail("integrity check after the kill: " + integrity);

    const pid_t check = startRunner(runner, checker, data, "1", (work / "checker.err").string(), out);
    if (check < 0) return fail("cannot start the checker");
    const std::string report = readAll(out);
    waitpid(check, &status, 0);
    const std::string err = fileText(work / "checker.err");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail("the checker failed:\n" + err);
    if (err.find("User Default is NULL") != std::string::npos || err.find("user store") != std::string::npos)
        return fail("the store did not open cleanly after the kill:\n" + err);

    long found = -1, last = -1;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("bad", 0) == 0) return fail("checker: " + line);
        std::sscanf(line.c_str(), "found\t%ld", &found);
        std::sscanf(line.c_str(), "last\t%ld", &last);
    }
    std::printf("killed after %ld acknowledged saves: %ld found, LAST %ld\n", acked, found, last);
    if (found < acked) return fail("saves acknowledged before the kill are missing");
    if (last < acked - acked % 10 || last > found) return fail("the rewritten key LAST is wrong");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return fail("usage: userdata_kill_test RUNNER SAVER_GAME CHECKER_GAME WORK_DIR");
    using std::chrono::milliseconds;
    const std::pair<long, milliseconds> rounds[] = {
        {2000, milliseconds(0)}, {3500, milliseconds(7)}, {5000, milliseconds(23)}};
    for (const auto& [killAfter, pause] : rounds) {
        const fs::path work = fs::path(argv[4]) / ("after-" + std::to_string(killAfter));
        if (int rc = round(argv[1], argv[2], argv[3], work, killAfter, pause)) return rc;
    }
    return 0;
}
