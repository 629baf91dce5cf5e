// The user store on a real SQLite file: values of each type come back exact
// (after the file is closed and opened again), a key holds one typed value
// and a read of another type answers its default, keys and texts are data
// whatever bytes they hold, and a file that is not a store is refused and
// left as it was. QNUSERDATA on top: the game's store in the data directory,
// and the log line and defaults when there is none.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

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
