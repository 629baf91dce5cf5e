// The user store on a real SQLite file: values of each type come back exact
// (after the file is closed and opened again), a key holds one typed value
// and a read of another type answers its default, keys and texts are data
// whatever bytes they hold, and a file that is not a store is refused and
// left as it was. QNUSERDATA on top: the game's store in the data directory,
// and the log line and defaults when there is none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <thread>

#include "fixture_files.h"
#include "platform/files/DataDirectory.h"
#include "platform/store/UserStore.h"
#include "services/userdata/UserData.h"

namespace fs = std::filesystem;
using platform::UserStore;

namespace {

fs::path freshFolder(const std::string& name) {
    const fs::path dir = fixtureDir() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::unique_ptr<UserStore> openAt(const fs::path& file) {
    std::string error;
    auto store = UserStore::open(file.string(), error);
    EXPECT_TRUE(store) << error;
    return store;
}

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(UserStore, ValuesComeBackExactAfterReopening) {
    const fs::path file = freshFolder("store-exact") / "u.db";
    const std::string nul("a\0b", 3);
    const std::string sql = "x'); DROP TABLE user_values; --";
    {
        auto s = openAt(file);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->setInt("min", INT_MIN));
        EXPECT_TRUE(s->setInt("max", INT_MAX));
        EXPECT_TRUE(s->setFloat("tiny", std::numeric_limits<float>::denorm_min()));
        EXPECT_TRUE(s->setFloat("third", 1.0f / 3.0f));
        EXPECT_TRUE(s->setFloat("inf", -std::numeric_limits<float>::infinity()));
        EXPECT_TRUE(s->setFloat("nan", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(s->setBool("on", true));
        EXPECT_TRUE(s->setBool("off", false));
        EXPECT_TRUE(s->setString("nul", nul));
        EXPECT_TRUE(s->setString(sql, sql));
        EXPECT_TRUE(s->setString("", "empty key"));
        EXPECT_TRUE(s->setString("empty", ""));
        EXPECT_TRUE(s->setString(nul, "key with a NUL"));
    }
    auto s = openAt(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getInt("min"), INT_MIN);
    EXPECT_EQ(s->getInt("max"), INT_MAX);
    EXPECT_EQ(s->getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s->getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(s->getFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(s->getFloat("nan")));
    EXPECT_TRUE(s->getBool("on"));
    EXPECT_FALSE(s->getBool("off", true));  // stored false, not the fallback
    EXPECT_EQ(s->getString("nul"), nul);
    EXPECT_EQ(s->getString(sql), sql);
    EXPECT_EQ(s->getString(""), "empty key");
    EXPECT_EQ(s->getString("empty", "fallback"), "");  // stored empty text
    EXPECT_EQ(s->getString(nul), "key with a NUL");
    EXPECT_EQ(s->getString("a"), "");  // the key is not cut at its NUL
}

// One typed value per key: a save of any type replaces the value, and each
// read answers only its own type.
TEST(UserStore, AReadOfAnotherTypeAnswersItsFallback) {
    const fs::path file = freshFolder("store-types") / "u.db";
    auto s = openAt(file);
    ASSERT_TRUE(s);
    struct Case {
        const char* saved;
        void (*save)(UserStore&);
        bool b;
        int i;
        float f;
        const char* text;
    };
    const Case cases[] = {
        {"bool true", [](UserStore& s) { s.setBool("k", true); }, true, -1, -1.0f, "-"},
        {"int 1", [](UserStore& s) { s.setInt("k", 1); }, false, 1, -1.0f, "-"},
        {"float 2.5", [](UserStore& s) { s.setFloat("k", 2.5f); }, false, -1, 2.5f, "-"},
        {"string 7", [](UserStore& s) { s.setString("k", "7"); }, false, -1, -1.0f, "7"},
        {"int 0", [](UserStore& s) { s.setInt("k", 0); }, false, 0, -1.0f, "-"},
    };
    for (const Case& c : cases) {
        c.save(*s);
        // Fallbacks that no case stores, so a converted value would show.
        EXPECT_EQ(s->getBool("k", false), c.b) << c.saved;
        EXPECT_EQ(s->getInt("k", -1), c.i) << c.saved;
        EXPECT_EQ(s->getFloat("k", -1.0f), c.f) << c.saved;
        EXPECT_EQ(s->getString("k", "-"), c.text) << c.saved;
    }
    EXPECT_EQ(s->getInt("never saved", 42), 42);
}

TEST(UserStore, AFileThatIsNotAStoreIsRefusedAndLeftAlone) {
    const fs::path dir = freshFolder("store-refused");
    const std::string text = "these are somebody's notes, not a database\n";
    std::ofstream(dir / "notes.db", std::ios::binary) << text;
    std::string error;
    EXPECT_FALSE(UserStore::open((dir / "notes.db").string(), error));
    EXPECT_EQ(error, "file is not a database");
    EXPECT_EQ(fileBytes(dir / "notes.db"), text);

    // A store of a later layout is not written into by this one.
    {
        auto s = openAt(dir / "later.db");
        ASSERT_TRUE(s);
        s->setInt("k", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "later.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string before = fileBytes(dir / "later.db");
    EXPECT_FALSE(UserStore::open((dir / "later.db").string(), error));
    EXPECT_EQ(error, "the file was written by a newer layout (2)");
    EXPECT_EQ(fileBytes(dir / "later.db"), before);

    error.clear();
    EXPECT_FALSE(UserStore::open((dir / "missing-folder" / "u.db").string(), error));
    EXPECT_FALSE(error.empty());
}

// The game's store lives in the data directory; without one every call of
// the engine logs the missing store and answers the defaults.
TEST(UserData, TheGameStoreIsInTheDataDirectoryOrLogsThatItIsMissing) {
    const fs::path data = freshFolder("store-game") / "data";
    platform::closeUserStore();
    platform::setDataDirectory(data.string());
    QNUSERDATA::SaveInteger("LEVEL", 3);
    QNUSERDATA::SaveString("NAME", "hero");
    QNUSERDATA::SaveString(nullptr, "no key");
    QNUSERDATA::SaveString("NAME", nullptr);  // a missing text saves nothing
    EXPECT_EQ(QNUSERDATA::GetInteger("LEVEL"), 3);
    EXPECT_STREQ(QNUSERDATA::GetString("NAME"), "hero");
    EXPECT_EQ(QNUSERDATA::g_returnString, "hero");
    EXPECT_STREQ(QNUSERDATA::GetString(nullptr), "");
    ASSERT_NE(platform::userStore(), nullptr);
    EXPECT_EQ(platform::userStore()->path(), (data / "userdata.db").string());
    platform::closeUserStore();

    platform::setDataDirectory("");
    testing::internal::CaptureStderr();
    QNUSERDATA::SaveBool("SOUND", true);
    const bool sound = QNUSERDATA::GetBool("SOUND");
    const float speed = QNUSERDATA::GetFloat("SPEED");
    const char* name = QNUSERDATA::GetString("NAME");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "data file userdata.db: no data directory is set\n"
              "[Error]User Default is NULL..\n"
              "[Error]User Default is NULL..\n"
              "[Error]User Default is NULL..\n"
              "[Error]User Default is NULL..\n");
    EXPECT_FALSE(sound);
    EXPECT_EQ(speed, 0.0f);
    EXPECT_STREQ(name, "");
    platform::closeUserStore();
}

namespace {

// Makes a database at `file` from `sql` with SQLite itself, as another tool
// would; with `keepLog` the file is left in write-ahead mode with the last
// changes still in its log, not yet folded into the file.
void makeDatabase(const fs::path& file, const std::string& sql, bool keepLog = false) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    if (keepLog) ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
    sqlite3_free(message);
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

// Runs `body` in a child process and answers its exit code, or -1 when it
// has not ended after `seconds` (it is killed then): a hang fails the test
// instead of stopping the suite.
int runBounded(const std::function<int()>& body, int seconds) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    for (int i = 0; i < seconds * 100; ++i) {
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

const char* const kOtherToolsTable =
    "CREATE TABLE user_values (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version=1;";
const char* const kEndlessTrigger =
    "CREATE TRIGGER t BEFORE INSERT ON user_values BEGIN SELECT count(*) FROM (WITH RECURSIVE c(x) AS "
    "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c); END;";

}  // namespace

// Whatever a file holds beside the store's one table would run or be read
// with the store's statements (a trigger with an endless query hung the
// first save): such a file is refused before anything is written to it.
TEST(UserStore, AFileHoldingMoreThanTheStoreIsRefusedAndLeftAlone) {
    const fs::path dir = freshFolder("store-foreign");
    const std::string table = kOtherToolsTable;
    struct Case {
        const char* name;
        std::string sql;
        bool keepLog;
        std::string refusal;  // empty: opened
    } cases[] = {
        {"trigger", table + kEndlessTrigger, false, "trigger t"},
        {"trigger, changes still in the log",
         table + "INSERT INTO user_values VALUES ('k', 2, 1);" + kEndlessTrigger, true, "trigger t"},
        {"view",
         "CREATE TABLE real_values (key TEXT, kind INTEGER, value);"
         "CREATE VIEW user_values AS SELECT * FROM real_values; PRAGMA user_version=1;",
         false, "table real_values"},
        {"other columns", "CREATE TABLE user_values (key TEXT PRIMARY KEY, v); PRAGMA user_version=1;", false,
         "table user_values"},
        {"a check",
         "CREATE TABLE user_values (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value"
         " CHECK (length(value) < 2)) WITHOUT ROWID; PRAGMA user_version=1;",
         false, "table user_values"},
        {"index", table + "CREATE INDEX i ON user_values (value);", false, "index i"},
        {"another table", table + "CREATE TABLE notes (text);", false, "table notes"},
        // The store's own table however spelt, holding values of the wrong
        // kind, is a store: reads answer what is there or the default.
        {"the store's table spelt otherwise",
         "create table USER_VALUES(key text primary key not null,kind integer not null,value)without rowid;"
         "PRAGMA user_version=1; INSERT INTO user_values VALUES ('K', 1, x'00ff'), ('F', 3, 'text');",
         false, ""},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / (std::string(c.name) + ".db");
        makeDatabase(file, c.sql, c.keepLog);
        const std::string before = fileBytes(file);
        const std::string logBefore = c.keepLog ? fileBytes(file.string() + "-wal") : "";
        if (c.keepLog) ASSERT_FALSE(logBefore.empty()) << c.name;
        std::string error;
        auto store = UserStore::open(file.string(), error);
        if (c.refusal.empty()) {
            ASSERT_TRUE(store) << c.name << ": " << error;
            EXPECT_EQ(store->getInt("K", -1), -1) << c.name;
            EXPECT_EQ(store->getFloat("F", -1.0f), 0.0f) << c.name;
            EXPECT_TRUE(store->setInt("N", 5)) << c.name;
            EXPECT_EQ(store->getInt("N"), 5) << c.name;
            continue;
        }
        EXPECT_FALSE(store) << c.name;
        EXPECT_EQ(error, "the file is not laid out as a user store (" + c.refusal + " is not the store's)")
            << c.name;
        EXPECT_EQ(fileBytes(file), before) << c.name << ": the file was changed";
        if (c.keepLog)
            EXPECT_EQ(fileBytes(file.string() + "-wal"), logBefore) << c.name << ": the log was changed";
    }
}

// A statement that would run on (here a trigger added once the store is
// open) is stopped after its time bound and fails like any other.
TEST(UserStore, AStatementRunsForABoundedTime) {
    const fs::path file = freshFolder("store-bounded") / "u.db";
    auto store = openAt(file);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->setInt("before", 1));
    makeDatabase(file, kEndlessTrigger);
    const int rc = runBounded(
        [&] {
            testing::internal::CaptureStderr();
            const bool saved = store->setInt("k", 1);
            const std::string log = testing::internal::GetCapturedStderr();
            if (saved) return 1;
            if (log != "user store: saving k failed: stopped after running for 1000 ms\n") return 2;
            return store->getInt("before") == 1 ? 0 : 3;  // reads still answer
        },
        30);
    EXPECT_EQ(rc, 0) << "-1: the save never returned; 1: it ran on; 2: other log line; 3: the read failed";
}

// Two runners starting together on a new data directory: while one sets the
// file up, the other's change of journal is answered "busy" at once, with no
// wait; the opening waits and tries again instead of giving up.
TEST(UserStore, OpensWhileAnotherConnectionSetsTheFileUp) {
    const fs::path file = freshFolder("store-race") / "u.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    std::string error;
    auto store = UserStore::open(file.string(), error);
    release.join();
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->setInt("k", 7));
    EXPECT_EQ(store->getInt("k"), 7);
}

// A store that could not be opened is tried again at the next call, so the
// calls after the obstacle is gone save and read again; the reason is logged
// once while it stays the same.
TEST(UserData, AStoreThatCouldNotBeOpenedIsTriedAgainAtTheNextCall) {
    const fs::path data = freshFolder("store-retry");
    const fs::path file = data / "userdata.db";
    std::ofstream(file, std::ios::binary) << "not a database, for now\n";
    platform::closeUserStore();
    platform::setDataDirectory(data.string());
    testing::internal::CaptureStderr();
    QNUSERDATA::SaveInteger("LEVEL", 3);
    const int missing = QNUSERDATA::GetInteger("LEVEL");
    fs::remove(file);
    QNUSERDATA::SaveInteger("LEVEL", 4);
    const int level = QNUSERDATA::GetInteger("LEVEL");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "user store " + file.string() +
                                                          " cannot be opened: file is not a database\n"
                                                          "[Error]User Default is NULL..\n"
                                                          "[Error]User Default is NULL..\n");
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(level, 4);
    platform::closeUserStore();
    platform::setDataDirectory("");
}
