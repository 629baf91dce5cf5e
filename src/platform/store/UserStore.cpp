#include "platform/store/UserStore.h"

#include <sqlite3.h>

#include <limits>

#include "platform/base/Log.h"
#include "platform/files/DataDirectory.h"

namespace platform {
namespace {

// The layout of the file; a file of a later layout is not opened, so an
// older runtime never writes into it.
constexpr int kSchemaVersion = 1;

const char* const kSetUp =
    "CREATE TABLE IF NOT EXISTS user_values ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value) WITHOUT ROWID";
const char* const kSave = "INSERT OR REPLACE INTO user_values (key, kind, value) VALUES (?1, ?2, ?3)";
const char* const kRead = "SELECT kind, value FROM user_values WHERE key = ?1";

// How long a save waits for another process holding the file (a second
// runner on the same data directory) before it gives up.
constexpr int kBusyTimeoutMs = 5000;

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// The single integer a pragma answers, or -1.
int pragmaValue(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return value;
}

// Binds the bytes as text; an empty view binds the empty text (a null
// pointer would bind SQL NULL).
// pointer would bind SQL NULL). False for a text too long to store.
bool bindText(sqlite3_stmt* st, int index, std::string_view text) {
    return sqlite3_bind_text64(st, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}

// A key as it appears in a log line, which is bounded anyway.
std::string logKey(std::string_view key) {
    return std::string(key.substr(0, kLogLineBytes));
}

struct Slot {
    std::unique_ptr<UserStore> store;
    bool tried = false;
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
    if (!store->prepare(error)) return nullptr;
    return store;
}

UserStore::UserStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

UserStore::~UserStore() {
    sqlite3_finalize(save_);
    sqlite3_finalize(read_);
    sqlite3_close(db_);  // folds the write-ahead log back into the file
}

bool UserStore::prepare(std::string& error) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The first statement reads the file's header: a file that is not a
    // database fails here, before anything is written to it.
    const int version = pragmaValue(db_, "PRAGMA user_version");
    if (version < 0) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (version > kSchemaVersion) {
        error = "the file was written by a newer layout (" + std::to_string(version) + ")";
        return false;
    }
    // A write-ahead log synced at every commit: one sync per save. Where the
    // file system cannot hold the log's shared index, SQLite stays with its
    // rollback journal, which full synchronisation makes just as durable.
    if (!exec(db_, "PRAGMA journal_mode=WAL", error) || !exec(db_, "PRAGMA synchronous=FULL", error) ||
        !exec(db_, kSetUp, error))
        return false;
    if (version < kSchemaVersion &&
        !exec(db_, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(), error))
        return false;
    if (sqlite3_prepare_v2(db_, kSave, -1, &save_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kRead, -1, &read_, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool UserStore::runSave(std::string_view key, Kind kind, bool valueBound) {
    int rc = SQLITE_TOOBIG;
    if (valueBound && bindText(save_, 1, key)) {
        sqlite3_bind_int(save_, 2, static_cast<int>(kind));
        rc = sqlite3_step(save_);
    }
    if (rc != SQLITE_DONE)
        log("user store: saving %s failed: %s", logKey(key).c_str(),
            rc == SQLITE_TOOBIG ? "too long" : sqlite3_errmsg(db_));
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
    const int rc = sqlite3_step(read_);
    if (rc == SQLITE_ROW) return sqlite3_column_int(read_, 0) == static_cast<int>(kind);
    if (rc != SQLITE_DONE) log("user store: reading %s failed: %s", logKey(key).c_str(), sqlite3_errmsg(db_));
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
    Slot& s = slot();
    if (s.tried) return s.store.get();
    s.tried = true;
    const std::string path = dataFilePath("userdata.db");
    if (path.empty()) return nullptr;  // dataFilePath has said why
    std::string error;
    s.store = UserStore::open(path, error);
    if (!s.store) log("user store %s cannot be opened: %s", path.c_str(), error.c_str());
    return s.store.get();
}

void closeUserStore() {
    Slot& s = slot();
    s.store.reset();
    s.tried = false;
}

}  // namespace platform
