#pragma once
// The list in an SQLite file (write-ahead log, so that reads go on while a post writes). Several
// server processes may share one file: a post waits for another's write at most a bounded time.
#include <string>

#include "listd/list_database.h"

struct sqlite3;

namespace dv {

class SqliteListDatabase : public ListDatabase {
  public:
    SqliteListDatabase() = default;
    ~SqliteListDatabase() override;
    SqliteListDatabase(const SqliteListDatabase&) = delete;
    SqliteListDatabase& operator=(const SqliteListDatabase&) = delete;

    // Opens (or creates) the file; false with a reason when it cannot. busyTimeoutMs bounds every
    // wait for a lock another connection holds.
    bool Open(const std::string& path, std::string& error, int busyTimeoutMs = 3000);

    bool ReadRows(std::vector<TTop20Entry>& rows) override;
    bool BeginWrite() override;
    bool Remove(const std::string& userId) override;
    bool Append(const TTop20Entry& entry) override;
    bool Commit() override;
    void Rollback() override;
    std::string LastError() const override;

  private:
    bool Run(const char* sql);
    sqlite3* db_ = nullptr;
};

} // namespace dv
