#include "platform/store/UserStore.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <limits>
#include <thread>

#include "platform/base/Log.h"
#include "platform/files/DataDirectory.h"

namespace platform {
namespace {

// The layout of the file; a file of a later layout is not opened, so an
// older runtime never writes into it.
constexpr int kSchemaVersion = 1;

// The one table of the layout, as made; the database keeps it as
// "CREATE TABLE " followed by kTable.
const char* const kTable =
    "user_values ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value) WITHOUT ROWID";
const char* const kSave = "INSERT OR REPLACE INTO user_values (key, kind, value) VALUES (?1, ?2, ?3)";
const char* const kRead = "SELECT kind, value FROM user_values WHERE key = ?1";
const char* const kSchema = "SELECT type, name, sql FROM sqlite_master";

// How long one statement (or the opening of the store) waits, in all, for
// another process holding the file (a second runner on the same data
// directory) before it gives up.
constexpr int kBusyTimeoutMs = 5000;
// How long one statement may run, its waiting for other processes left out.
// The store's own statements take well under a millisecond; only a file
// made to do more (see schemaIsOurs) comes near it.
constexpr int kStatementBudgetMs = 1000;
// How many virtual machine steps run between two looks at the clock.
constexpr int kProgressSteps = 1000;

using Clock = std::chrono::steady_clock;

bool isBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// Binds the bytes as text; an empty view binds the empty text (a null
// pointer would bind SQL NULL). False for a text too long to store.
bool bindText(sqlite3_stmt* st, int index, std::string_view text) {
    return sqlite3_bind_text64(st, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}

// A key as it appears in a log line, which is bounded anyway.
std::string logKey(std::string_view key) {
    return std::string(key.substr(0, kLogLineBytes));
}

// A statement's text with ASCII letters in lower case and white space kept
// only between two word characters (as one space), so that two spellings
// of the same statement compare equal and any other difference shows.
std::string normalised(std::string_view sql) {
    auto word = [](unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; };
    std::string out;
    bool gap = false;
    for (unsigned char c : sql) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            gap = true;
            continue;
        }
        if (gap && !out.empty() && word(static_cast<unsigned char>(out.back())) && word(c)) out += ' ';
        gap = false;
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

std::string columnText(sqlite3_stmt* st, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, column)));
}

struct Slot {
    std::unique_ptr<UserStore> store;
    // The last reason the store could not be opened, as logged.
    std::string failure;
};

Slot& slot() {
    static Slot s;
    return s;
}

}  // namespace

std::unique_ptr<UserStore> UserStore::open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<UserStore> store(new UserStore(db, path));
    if (!store->prepare(error)) {
        // A refused file is left as it was: closing must not fold a
        // write-ahead log it came with into it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return nullptr;
    }
    return store;
}

UserStore::UserStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

UserStore::~UserStore() {
    sqlite3_finalize(save_);
    sqlite3_finalize(read_);
    sqlite3_close(db_);  // folds the write-ahead log back into the file
}

void UserStore::beginStatement() {
    statementStart_ = Clock::now();
    waitedMs_ = 0;
}

int UserStore::onBusy(void* self, int /*attempts*/) {
    auto* store = static_cast<UserStore*>(self);
    if (store->waitedMs_ >= kBusyTimeoutMs) return 0;
    // Short waits first: another runner's save takes a few milliseconds.
    const int ms = store->waitedMs_ < 50 ? 2 : store->waitedMs_ < 500 ? 10 : 25;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    store->waitedMs_ += ms;
    return 1;
}

int UserStore::onProgress(void* self) {
    auto* store = static_cast<UserStore*>(self);
    const auto ran =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - store->statementStart_);
    return ran.count() - store->waitedMs_ > kStatementBudgetMs ? 1 : 0;
}

int UserStore::runSetUp(const std::function<int()>& statement) {
    // Some steps answer "busy" without waiting, whatever the busy handler
    // (changing the journal mode while another connection reads): those are
    // tried again, within the same wait as any other.
    int waited = 0;
    for (;;) {
        beginStatement();
        const int rc = statement();
        waited += waitedMs_;
        if (!isBusy(rc) || waited >= kBusyTimeoutMs) return rc;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        waited += 5;
    }
}

int UserStore::exec(const char* sql, std::string& error) {
    const int rc = runSetUp([&] { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); });
    if (rc != SQLITE_OK) error = sqlite3_errmsg(db_);
    return rc;
}

int UserStore::pragmaValue(const char* sql, int& value, std::string& error) {
    const int rc = runSetUp([&] {
        sqlite3_stmt* st = nullptr;
        int r = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        if (r == SQLITE_OK) {
            r = sqlite3_step(st);
            if (r == SQLITE_ROW) {
                value = sqlite3_column_int(st, 0);
                r = SQLITE_OK;
            }
        }
        sqlite3_finalize(st);
        return r;
    });
    if (rc != SQLITE_OK) error = sqlite3_errmsg(db_);
    return rc;
}

bool UserStore::schemaIsOurs(std::string& error) {
    const std::string ours = normalised(std::string("CREATE TABLE ") + kTable);
    std::string foreign;
    const int rc = runSetUp([&] {
        foreign.clear();
        sqlite3_stmt* st = nullptr;
        int r = sqlite3_prepare_v2(db_, kSchema, -1, &st, nullptr);
        while (r == SQLITE_OK || r == SQLITE_ROW) {
            r = sqlite3_step(st);
            if (r != SQLITE_ROW || !foreign.empty()) continue;
            const std::string type = columnText(st, 0), name = columnText(st, 1);
            if (type != "table" || normalised(name) != "user_values" || normalised(columnText(st, 2)) != ours)
                foreign = type + " " + name;
        }
        sqlite3_finalize(st);
        return r == SQLITE_DONE ? SQLITE_OK : r;
    });
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (!foreign.empty()) {
        error = "the file is not laid out as a user store (" + foreign + " is not the store's)";
        return false;
    }
    return true;
}

bool UserStore::prepare(std::string& error) {
    sqlite3_busy_handler(db_, &UserStore::onBusy, this);
    sqlite3_progress_handler(db_, kProgressSteps, &UserStore::onProgress, this);
    // The first statement reads the file's header: a file that is not a
    // database fails here, before anything is written to it.
    int version = 0;
    if (pragmaValue("PRAGMA user_version", version, error) != SQLITE_OK) return false;
    if (version > kSchemaVersion) {
        error = "the file was written by a newer layout (" + std::to_string(version) + ")";
        return false;
    }
    // Whatever else a file holds (triggers, views, indexes, other tables)
    // would run or be read beside the store's own statements: such a file is
    // refused, as it is, before anything is written to it.
    if (!schemaIsOurs(error)) return false;
    // A write-ahead log synced at every commit: one sync per save. Where the
    // file system cannot hold the log's shared index, SQLite stays with its
    // rollback journal, which full synchronisation makes just as durable.
    const std::string setUp = std::string("CREATE TABLE IF NOT EXISTS ") + kTable;
    if (exec("PRAGMA journal_mode=WAL", error) != SQLITE_OK ||
        exec("PRAGMA synchronous=FULL", error) != SQLITE_OK || exec(setUp.c_str(), error) != SQLITE_OK)
        return false;
    if (version < kSchemaVersion &&
        exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(), error) != SQLITE_OK)
        return false;
    if (runSetUp([&] { return sqlite3_prepare_v2(db_, kSave, -1, &save_, nullptr); }) != SQLITE_OK ||
        runSetUp([&] { return sqlite3_prepare_v2(db_, kRead, -1, &read_, nullptr); }) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

std::string UserStore::failure(int rc) const {
    if (rc == SQLITE_TOOBIG) return "too long";
    if (rc == SQLITE_INTERRUPT)
        return "stopped after running for " + std::to_string(kStatementBudgetMs) + " ms";
    return sqlite3_errmsg(db_);
}

bool UserStore::runSave(std::string_view key, Kind kind, bool valueBound) {
    int rc = SQLITE_TOOBIG;
    if (valueBound && bindText(save_, 1, key)) {
        sqlite3_bind_int(save_, 2, static_cast<int>(kind));
        beginStatement();
        rc = sqlite3_step(save_);
    }
    if (rc != SQLITE_DONE) log("user store: saving %s failed: %s", logKey(key).c_str(), failure(rc).c_str());
    sqlite3_reset(save_);
    sqlite3_clear_bindings(save_);
    return rc == SQLITE_DONE;
}

bool UserStore::setBool(std::string_view key, bool value) {
    return runSave(key, Kind::Bool, sqlite3_bind_int(save_, 3, value ? 1 : 0) == SQLITE_OK);
}

bool UserStore::setInt(std::string_view key, int value) {
    return runSave(key, Kind::Int, sqlite3_bind_int(save_, 3, value) == SQLITE_OK);
}

bool UserStore::setFloat(std::string_view key, float value) {
    // a double holds every float exactly
    return runSave(key, Kind::Float, sqlite3_bind_double(save_, 3, value) == SQLITE_OK);
}

bool UserStore::setString(std::string_view key, std::string_view text) {
    return runSave(key, Kind::String, bindText(save_, 3, text));
}

bool UserStore::find(std::string_view key, Kind kind) {
    sqlite3_reset(read_);
    if (!bindText(read_, 1, key)) return false;  // too long to have been saved
    beginStatement();
    const int rc = sqlite3_step(read_);
    if (rc == SQLITE_ROW) return sqlite3_column_int(read_, 0) == static_cast<int>(kind);
    if (rc != SQLITE_DONE) log("user store: reading %s failed: %s", logKey(key).c_str(), failure(rc).c_str());
    return false;
}

bool UserStore::getBool(std::string_view key, bool fallback) {
    const bool value = find(key, Kind::Bool) ? sqlite3_column_int(read_, 1) != 0 : fallback;
    sqlite3_reset(read_);
    return value;
}

int UserStore::getInt(std::string_view key, int fallback) {
    const int value = find(key, Kind::Int) ? sqlite3_column_int(read_, 1) : fallback;
    sqlite3_reset(read_);
    return value;
}

float UserStore::getFloat(std::string_view key, float fallback) {
    float value = fallback;
    if (find(key, Kind::Float)) {
        // SQLite keeps a NaN as NULL; it is read back as a NaN.
        value = sqlite3_column_type(read_, 1) == SQLITE_NULL
                    ? std::numeric_limits<float>::quiet_NaN()
                    : static_cast<float>(sqlite3_column_double(read_, 1));
    }
    sqlite3_reset(read_);
    return value;
}

std::string UserStore::getString(std::string_view key, const std::string& fallback) {
    std::string value = fallback;
    if (find(key, Kind::String)) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read_, 1));
        value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(read_, 1)));
    }
    sqlite3_reset(read_);
    return value;
}

UserStore* userStore() {
    // A store that could not be opened is tried again at every call, so a
    // passing obstacle (another runner setting the file up, a file moved
    // away) costs the calls made meanwhile and no more. Each reason is
    // logged once, and again only when it changes.
    Slot& s = slot();
    if (s.store) return s.store.get();
    const std::string path = dataFilePath("userdata.db");
    if (path.empty()) return nullptr;  // dataFilePath has said why
    std::string error;
    s.store = UserStore::open(path, error);
    if (s.store) {
        s.failure.clear();
    } else {
        std::string failure = path + "\n" + error;
        if (failure != s.failure) log("user store %s cannot be opened: %s", path.c_str(), error.c_str());
        s.failure = std::move(failure);
    }
    return s.store.get();
}

void closeUserStore() {
    Slot& s = slot();
    s.store.reset();
    s.failure.clear();
}

}  // namespace platform
