// The key/value user store: small typed values under text keys, kept in one
// SQLite database file per game in the data directory.
//
// Each key holds one value of one type (bool, int, float or string); saving a
// key again replaces its value and its type. A read answers only a value of
// its own type: a key that is missing, or was last saved with another type,
// reads as the reader's default (false, 0, 0.0 or the empty string). Nothing
// is converted between types, so an int saved as 1 is not read as true.
//
// Durability: every set is one committed transaction in a write-ahead log
// with full synchronisation, so the value is on disk when the set returns
// (the log is synced at each commit) and survives the process being killed
// at any moment, or the machine losing power after the return. Keys and
// texts are bound to prepared statements as parameters, never put into SQL.
// Keys and texts are byte strings; nothing is checked or converted.
//
// Only the store's own layout is opened: a file that holds anything else
// (another table, a trigger, a view, an index) or a later layout is refused
// and left byte for byte as it was, since what it holds would run beside the
// store's statements. Each statement waits up to 5 s in all for another
// process holding the file, and runs for at most 1 s besides (see
// docs/limits.md); past that it fails like any other.
//
// Main thread only (the engine layer's calls); one connection per store.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class UserStore {
  public:
    // Opens (making it if need be) the database at `path`; null, with the
    // reason in `error`, when it cannot be opened or is not a store (a file
    // that is not a database is left untouched).
    static std::unique_ptr<UserStore> open(const std::string& path, std::string& error);
    ~UserStore();
    UserStore(const UserStore&) = delete;
    UserStore& operator=(const UserStore&) = delete;

    // Each set is written and synced before it returns; false, with a line
    // in the debug log, when the write fails (the stored value is unchanged).
    bool setBool(std::string_view key, bool value);
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view text);

    // The value saved for `key` with the reader's type, else `fallback`.
    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0.0f);
    std::string getString(std::string_view key, const std::string& fallback = {});

    const std::string& path() const { return path_; }

  private:
    // The type of a stored value, as kept in the database's kind column.
    enum class Kind : int { Bool = 1, Int = 2, Float = 3, String = 4 };

    UserStore(sqlite3* db, std::string path);
    // Checks the layout, sets the journal and the schema up and prepares the
    // two statements.
    bool prepare(std::string& error);
    // True when the file holds nothing but the store's table (or nothing).
    bool schemaIsOurs(std::string& error);
    // Runs a step of the opening, again while another connection holds the
    // file, up to the busy timeout; the SQLite result code.
    int runSetUp(const std::function<int()>& statement);
    int exec(const char* sql, std::string& error);
    int pragmaValue(const char* sql, int& value, std::string& error);
    // Starts the clock of a statement's time bound and busy wait.
    void beginStatement();
    static int onBusy(void* self, int attempts);
    static int onProgress(void* self);
    // A failed statement's result in words.
    std::string failure(int rc) const;
    // Binds key and kind to the save, whose value is bound already (unless
    // valueBound is false: a text too long to store), and runs it.
    bool runSave(std::string_view key, Kind kind, bool valueBound);
    // Steps the read for `key`; true with the row ready when a value of
    // `kind` is stored.
    bool find(std::string_view key, Kind kind);

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* save_ = nullptr;
    sqlite3_stmt* read_ = nullptr;
    std::chrono::steady_clock::time_point statementStart_;
    int waitedMs_ = 0;  // of the current statement, in the busy handler
};

// The game's store, in the data directory as "userdata.db", opened on first
// use. Null when it cannot be opened (no data directory, one that cannot be
// made or written, a file that is not a store, another process holding it
// past the busy timeout): the reason goes to the debug log, once while it
// stays the same, and the next call tries again.
UserStore* userStore();

// Closes the game's store; the next userStore() opens it anew (for a data
// directory changed since, or a test).
void closeUserStore();

}  // namespace platform
