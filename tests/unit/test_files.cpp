// Resource files: names resolve inside the game folder (links included) or
// are refused with one log line, missing files stay silent, and a file that
// cannot be loaded gives the "cannot read" answer with a log line, never an
// exception.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixture_files.h"
#include "platform/files/DataDirectory.h"
#include "platform/files/FileSystem.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A game folder with files, a subfolder and links pointing in and out of it,
// and a folder beside it holding what no name may reach.
struct GameFolder {
    fs::path base = fixtureDir() / "files";
    fs::path game = base / "game";
    fs::path outside = base / "outside";
    GameFolder() {
        fs::remove_all(base);
        writeFile(game / "a.txt", "A");
        writeFile(game / "sub" / "b.txt", "B");
        writeFile(outside / "secret.txt", "S");
        fs::create_directory_symlink(outside, game / "out");            // a folder outside
        fs::create_symlink("../outside/secret.txt", game / "outfile");  // a file outside
        fs::create_symlink("../outside/nothing", game / "dangling");    // nowhere, outside
        fs::create_symlink("../a.txt", game / "sub" / "inner");         // a file inside
        fs::create_directory_symlink(game, game / "self");              // absolute, inside
        fs::create_symlink("loop", game / "loop");                      // a link to itself
        fs::create_directory_symlink(game, base / "game-link");         // the folder by a link
    }
};

// Reads through a file system rooted at `root`; returns what the log got.
std::string readCapturingLog(const std::string& root, const std::string& name, bool& ok, std::string& out) {
    platform::FileSystem files;
    files.setRoot(root);
    testing::internal::CaptureStderr();
    ok = files.readWhole(name, out);
    return testing::internal::GetCapturedStderr();
}

TEST(Files, NamesResolveInsideTheGameFolderOrAreRefused) {
    GameFolder g;
    const std::string leaves = "file name refused, it leaves the game folder: ";
    const std::string absolute = "file name refused, names are relative to the game folder: ";
    struct Case {
        std::string name;
        const char* content;  // null: not read
        std::string log;      // the whole log the read gave
    };
    const Case cases[] = {
        {"a.txt", "A", ""},
        {"./a.txt", "A", ""},
        {"sub/../a.txt", "A", ""},
        {"sub//b.txt", "B", ""},
        {"sub/inner", "A", ""},  // a link that stays inside
        {"self/sub/b.txt", "B", ""},
        {"", nullptr, ""},  // missing files and empty names are silent
        {"missing.txt", nullptr, ""},
        {"sub\\..\\..\\outside\\secret.txt", nullptr, ""},  // backslashes are ordinary characters
        {"..a.txt", nullptr, ""},
        {"/etc/passwd", nullptr, absolute + "/etc/passwd\n"},
        {(g.game / "a.txt").string(), nullptr, absolute + (g.game / "a.txt").string() + "\n"},
        {"../outside/secret.txt", nullptr, leaves + "../outside/secret.txt\n"},
        {"sub/../../outside/secret.txt", nullptr, leaves + "sub/../../outside/secret.txt\n"},
        {"sub/../..", nullptr, leaves + "sub/../..\n"},
        {"../game/a.txt", nullptr, leaves + "../game/a.txt\n"},  // climbs out, even if it comes back
        {"out/secret.txt", nullptr, leaves + "out/secret.txt\n"},
        {"outfile", nullptr, leaves + "outfile\n"},
        {"dangling", nullptr, leaves + "dangling\n"},
        {"loop", nullptr, "file name refused, its links cannot be followed: loop\n"},
        {std::string("a.txt\0/../../x", 13), nullptr, "file name refused, it holds a NUL byte: a.txt\n"},
    };
    for (const std::string root : {g.game.string(), g.game.string() + "/", (g.base / "game-link").string()}) {
        for (const Case& c : cases) {
            bool ok = false;
            std::string out = "stale";
            const std::string log = readCapturingLog(root, c.name, ok, out);
            const std::string where = "root " + root + ", name " + c.name;
            EXPECT_EQ(ok, c.content != nullptr) << where;
            EXPECT_EQ(out, c.content ? c.content : "") << where;
            EXPECT_EQ(log, c.log) << where;
        }
    }
    // The path is the one that was checked: the folder and the normalised name.
    platform::FileSystem files;
    files.setRoot(g.game.string());
    std::string path = "stale";
    EXPECT_TRUE(files.resolve("sub/.//../sub/b.txt", path));
    EXPECT_EQ(path, (g.game / "sub/b.txt").string());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(files.resolve("../outside/secret.txt", path));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(path, "");
}

// Without a game folder names are relative to the working folder, which
// they may not leave either.
TEST(Files, WithoutARootNamesStayInTheWorkingFolder) {
    GameFolder g;
    const fs::path before = fs::current_path();
    fs::current_path(g.game);
    bool ok = false;
    std::string out;
    EXPECT_EQ(readCapturingLog("", "sub/b.txt", ok, out), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, "B");
    EXPECT_EQ(readCapturingLog("", "../outside/secret.txt", ok, out),
              "file name refused, it leaves the game folder: ../outside/secret.txt\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(readCapturingLog("", "out/secret.txt", ok, out),
              "file name refused, it leaves the game folder: out/secret.txt\n");
    EXPECT_FALSE(ok);
    fs::current_path(before);
}

// Writers get paths inside the data folder only, by the same rules.
TEST(Files, DataFilesStayInTheDataFolder) {
    GameFolder g;
    const fs::path data = g.base / "data";
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::dataFilePath("save.db"), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "data file save.db: no data directory is set\n");

    platform::setDataDirectory(data.string());
    ASSERT_EQ(platform::dataDirectory(), data.string());
    fs::create_directory_symlink(g.outside, data / "out");
    fs::create_symlink(g.outside / "new.db", data / "gone");  // writing would create it outside
    const std::string leaves = "file name refused, it leaves the data folder: ";
    struct Case {
        std::string name, path, log;
    };
    const Case cases[] = {
        {"save.db", (data / "save.db").string(), ""},
        {"users/./1.db", (data / "users/1.db").string(), ""},
        {"", "", "data file name refused, it is empty\n"},
        {"/tmp/save.db", "", "file name refused, names are relative to the data folder: /tmp/save.db\n"},
        {"../game/a.txt", "", leaves + "../game/a.txt\n"},
        {"users/../../x.db", "", leaves + "users/../../x.db\n"},
        {"out/save.db", "", leaves + "out/save.db\n"},
        {"gone", "", leaves + "gone\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(platform::dataFilePath(c.name), c.path) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.log) << c.name;
    }
    platform::setDataDirectory("");
}

// Files that exist but cannot be loaded: sparse files (no disk used) past
// the limit, a folder, a file without read permission.
TEST(Files, UnloadableFilesAreLoggedAndReadAsNothing) {
    GameFolder g;
    struct Case {
        std::string name;
        unsigned long long size;
        std::string log;
    };
    const unsigned long long huge = 200ull << 30;
    const unsigned long long over = platform::kMaxResourceBytes + 1;
    const Case cases[] = {
        {"huge.bin", huge, "file huge.bin: too large to load (" + std::to_string(huge) + " bytes)\n"},
        {"over.bin", over, "file over.bin: too large to load (" + std::to_string(over) + " bytes)\n"},
        {"sub", 0, "file sub: not a regular file\n"},
    };
    for (const Case& c : cases) {
        if (c.size) {
            writeFile(g.game / c.name, "");
            ASSERT_EQ(::truncate((g.game / c.name).c_str(), static_cast<off_t>(c.size)), 0) << c.name;
        }
        bool ok = true;
        std::string out = "stale";
        EXPECT_EQ(readCapturingLog(g.game.string(), c.name, ok, out), c.log) << c.name;
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(out, "") << c.name;
    }
    if (::geteuid() != 0) {  // permissions do not stop root
        fs::permissions(g.game / "a.txt", fs::perms::none);
        bool ok = true;
        std::string out = "stale";
        EXPECT_EQ(readCapturingLog(g.game.string(), "a.txt", ok, out),
                  "file a.txt: cannot be read: Permission denied\n");
        EXPECT_FALSE(ok);
        EXPECT_EQ(out, "");
    }
}

// Reads `name` with the address space capped a little above what is in use
// now, and exits 0 if the read gave the "cannot read" answer.
[[noreturn]] void readWithCappedMemory(const std::string& root, const std::string& name) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t cap = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (64 << 20);
    const rlimit limit{cap, cap};
    ::setrlimit(RLIMIT_AS, &limit);
    platform::FileSystem files;
    files.setRoot(root);
    std::string out;
    const bool ok = files.readWhole(name, out);
    std::_Exit(!ok && out.empty() ? 0 : 1);
}

// A file under the limit that memory cannot hold: the allocation failure is
// caught.
TEST(FilesDeathTest, AnAllocationFailureIsCaught) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator ends the process instead of throwing";
#endif
    GameFolder g;
    const fs::path big = g.game / "big.bin";
    writeFile(big, "");
    ASSERT_EQ(::truncate(big.c_str(), 200 << 20), 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readWithCappedMemory(g.game.string(), "big.bin"), testing::ExitedWithCode(0),
                "file big.bin: not enough memory to load it \\(209715200 bytes\\)");
}

// A zip archive built here, entry by entry: stored or deflated, with a
// checksum that may be made wrong and flags that may be set.
struct ZipWriter {
    struct Item {
        std::string name, data;
        bool deflate = true;
        std::uint32_t crcDelta = 0;
        std::uint16_t flags = 0, method = 0xffff;
    };
    std::vector<Item> items;
    static void put16(std::string& s, unsigned v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8 & 0xff);
    }
    static void put32(std::string& s, std::uint32_t v) {
        put16(s, v & 0xffff);
        put16(s, v >> 16);
    }
    static std::string deflated(const std::string& data) {
        z_stream z{};
        deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        std::string out(deflateBound(&z, data.size()), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z.avail_in = static_cast<uInt>(data.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }
    std::string bytes() const {
        std::string file, table;
        for (const Item& i : items) {
            const std::string packed = i.deflate ? deflated(i.data) : i.data;
            const unsigned method = i.method != 0xffff ? i.method : i.deflate ? 8 : 0;
            const std::uint32_t crc =
                crc32(0, reinterpret_cast<const Bytef*>(i.data.data()), static_cast<uInt>(i.data.size())) +
                i.crcDelta;
            std::string common;
            put16(common, 20);  // version needed
            put16(common, i.flags);
            put16(common, method);
            put32(common, 0);  // time and date
            put32(common, crc);
            put32(common, static_cast<std::uint32_t>(packed.size()));
            put32(common, static_cast<std::uint32_t>(i.data.size()));
            put16(common, static_cast<unsigned>(i.name.size()));
            put16(common, 0);  // extra
            const auto offset = static_cast<std::uint32_t>(file.size());
            put32(file, 0x04034b50);
            file += common + i.name + packed;
            put32(table, 0x02014b50);
            put16(table, 20);  // made by
            table += common;
            put16(table, 0);  // comment
            put16(table, 0);  // disk
            put16(table, 0);  // internal attributes
            put32(table, 0);  // external attributes
            put32(table, offset);
            table += i.name;
        }
        std::string end;
        put32(end, 0x06054b50);
        put32(end, 0);  // disks
        put16(end, static_cast<unsigned>(items.size()));
        put16(end, static_cast<unsigned>(items.size()));
        put32(end, static_cast<std::uint32_t>(table.size()));
        put32(end, static_cast<std::uint32_t>(file.size()));
        put16(end, 7);
        return file + table + end + "comment";
    }
};

// A game in a zip archive, from memory as from a file: stored and deflated
// entries read back exactly, names resolve as in a folder (refused ones
// logged, missing ones silent), and damaged or unreadable entries are logged
// and read as nothing.
TEST(Files, AGameInAZipArchiveReadsLikeAFolder) {
    ZipWriter zip;
    std::string big(100000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    zip.items = {
        {"main.lua", "print('hi')", false},
        {"img/big.bin", big, true},
        {"img/", "", false},
        {"empty.txt", "", true},
        {"../outside.txt", "S", false},
        {"bad.txt", "damaged", true, 1},
        {"secret.txt", "x", false, 0, 1},
        {"bzip.txt", "x", false, 0, 0, 12},
        {"main.lua", "second of the name", false},
    };
    const std::string bytes = zip.bytes();
    const fs::path file = fixtureDir() / "game.zip";
    writeFile(file, bytes);

    for (bool inMemory : {true, false}) {
        platform::FileSystem files;
        std::string error;
        ASSERT_TRUE(inMemory ? files.setArchiveInMemory(bytes, error)
                             : files.setArchiveRoot(file.string(), error))
            << error;
        struct Case {
            std::string name, bytes, log;
        };
        const Case cases[] = {
            {"main.lua", "print('hi')", ""},
            {"./img/../main.lua", "print('hi')", ""},
            {"img/big.bin", big, ""},
            {"empty.txt", "", ""},
            {"missing.txt", "", ""},
            {"img", "", ""},
            {"../outside.txt", "", "file name refused, it leaves the game folder: ../outside.txt\n"},
            {"/main.lua", "", "file name refused, names are relative to the game folder: /main.lua\n"},
            {"bad.txt", "", "file bad.txt: damaged in the archive (checksum)\n"},
            {"secret.txt", "", "file secret.txt: encrypted in the archive, not read\n"},
            {"bzip.txt", "", "file bzip.txt: packed with method 12 in the archive, not read\n"},
        };
        for (const Case& c : cases) {
            std::string out = "stale";
            testing::internal::CaptureStderr();
            const bool ok = files.readWhole(c.name, out);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), c.log) << c.name;
            EXPECT_EQ(out, c.bytes) << c.name;
            EXPECT_EQ(ok, c.name == "empty.txt" || !c.bytes.empty()) << c.name;
        }
    }

    // What is no archive the runtime reads is refused whole, saying why.
    struct Refused {
        std::string bytes, error;
    };
    const Refused refused[] = {
        {"PK", "is no zip archive (too short)"},
        {std::string(100, 'x'), "is no zip archive (no end record)"},
        {bytes.substr(bytes.size() - 29), "is damaged (its table of contents lies outside it)"},
    };
    for (const Refused& r : refused) {
        platform::FileSystem files;
        std::string error;
        EXPECT_FALSE(files.setArchiveInMemory(r.bytes, error));
        EXPECT_EQ(error, r.error);
    }
}

// The package's assets, as SDL opens relative names: read through SDL's file
// abstraction, confined by the names alone (a package has no links).
TEST(Files, AssetRootNamesAreConfinedLexically) {
    GameFolder g;
    const fs::path before = fs::current_path();
    fs::current_path(g.game);
    platform::FileSystem files;
    files.setAssetRoot();
    std::string out;
    EXPECT_TRUE(files.readWhole("sub/../a.txt", out));
    EXPECT_EQ(out, "A");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(files.readWhole("../outside/secret.txt", out));
    EXPECT_FALSE(files.readWhole("missing.txt", out));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "file name refused, it leaves the game folder: ../outside/secret.txt\n");
    EXPECT_EQ(out, "");
    fs::current_path(before);
}

}  // namespace
