#include "listd/list_store.h"

#include <sqlite3.h>

#include "online/list_server.h"

namespace dv {

namespace {

// A prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string Column(sqlite3_stmt* stmt, int k) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, k));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(stmt, k))) : std::string();
}

} // namespace

ListStore::~ListStore() {
    sqlite3_close(db_);
}

bool ListStore::Open(const std::string& path, std::string& error) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!Run("CREATE TABLE IF NOT EXISTS entries (place INTEGER PRIMARY KEY, user_id TEXT NOT NULL "
             "UNIQUE,"
             " name TEXT NOT NULL, rating TEXT NOT NULL, experience TEXT NOT NULL,"
             " country TEXT NOT NULL, server_value TEXT NOT NULL)")) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool ListStore::Run(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<TTop20Entry> ListStore::Load() {
    std::vector<TTop20Entry> entries;
    Statement select(db_,
                     "SELECT user_id, name, rating, experience, country, server_value FROM entries"
                     " ORDER BY place");
    while (select.get() && sqlite3_step(select.get()) == SQLITE_ROW) {
        TTop20Entry e{Column(select.get(), 0), Column(select.get(), 1), Column(select.get(), 2),
                      Column(select.get(), 3), Column(select.get(), 4), Column(select.get(), 5)};
        if (CheckStoredEntry(e)) entries.push_back(std::move(e));
    }
    SortTop20(entries);
    if (entries.size() > std::size_t(kTop20Rows)) entries.resize(kTop20Rows);
    return entries;
}

bool ListStore::Save(const std::vector<TTop20Entry>& entries) {
    if (!Run("BEGIN IMMEDIATE")) return false;
    bool ok = Run("DELETE FROM entries");
    Statement insert(
        db_, "INSERT INTO entries (place, user_id, name, rating, experience, country, server_value)"
             " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    ok = ok && insert.get();
    for (std::size_t k = 0; ok && k < entries.size(); ++k) {
        const TTop20Entry& e = entries[k];
        sqlite3_stmt* s = insert.get();
        sqlite3_bind_int64(s, 1, sqlite3_int64(k));
        int column = 2;
        for (const std::string* text :
             {&e.UserId, &e.Name, &e.Rating, &e.Experience, &e.Country, &e.Extra})
            sqlite3_bind_text(s, column++, text->data(), int(text->size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
    }
    return Run(ok ? "COMMIT" : "ROLLBACK") && ok;
}

} // namespace dv
