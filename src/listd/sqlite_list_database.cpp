#include "listd/sqlite_list_database.h"

#include <sqlite3.h>

namespace dv {

namespace {

// A prepared statement that finalises itself; get() is null when it did not prepare.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string Column(sqlite3_stmt* stmt, int k) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, k));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(stmt, k))) : std::string();
}

} // namespace

SqliteListDatabase::~SqliteListDatabase() {
    sqlite3_close(db_);
}

bool SqliteListDatabase::Open(const std::string& path, std::string& error, int busyTimeoutMs) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    // "place" orders the rows by posting: a changed entry goes after all others.
    if (!Run("PRAGMA journal_mode=WAL") ||
        !Run("CREATE TABLE IF NOT EXISTS entries (place INTEGER PRIMARY KEY, user_id TEXT NOT NULL "
             "UNIQUE, name TEXT NOT NULL, rating TEXT NOT NULL, experience TEXT NOT NULL,"
             " country TEXT NOT NULL, server_value TEXT NOT NULL)")) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SqliteListDatabase::Run(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteListDatabase::ReadRows(std::vector<TTop20Entry>& rows) {
    rows.clear();
    Statement select(db_, "SELECT user_id, name, rating, experience, country, server_value"
                          " FROM entries ORDER BY place");
    if (!select.get()) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        rows.push_back(
            {Column(s, 0), Column(s, 1), Column(s, 2), Column(s, 3), Column(s, 4), Column(s, 5)});
    }
    return step == SQLITE_DONE;
}

bool SqliteListDatabase::BeginWrite() {
    return Run("BEGIN IMMEDIATE");
}

bool SqliteListDatabase::Remove(const std::string& userId) {
    Statement remove(db_, "DELETE FROM entries WHERE user_id = ?1");
    if (!remove.get()) return false;
    remove.Bind(1, userId);
    return sqlite3_step(remove.get()) == SQLITE_DONE;
}

bool SqliteListDatabase::Append(const TTop20Entry& e) {
    // REPLACE: a row of this user that failed the entry checks goes.
    Statement insert(
        db_, "INSERT OR REPLACE INTO entries"
             " (place, user_id, name, rating, experience, country, server_value) VALUES"
             " ((SELECT COALESCE(MAX(place), 0) + 1 FROM entries), ?1, ?2, ?3, ?4, ?5, ?6)");
    if (!insert.get()) return false;
    int column = 1;
    for (const std::string* text :
         {&e.UserId, &e.Name, &e.Rating, &e.Experience, &e.Country, &e.Extra})
        insert.Bind(column++, *text);
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

bool SqliteListDatabase::Commit() {
    return Run("COMMIT");
}

void SqliteListDatabase::Rollback() {
    if (!sqlite3_get_autocommit(db_)) Run("ROLLBACK");
}

std::string SqliteListDatabase::LastError() const {
    return db_ ? sqlite3_errmsg(db_) : "not open";
}

} // namespace dv
