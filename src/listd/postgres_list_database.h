#pragma once
// The list in a PostgreSQL database, so that several list servers (behind a load balancer) share
// one list. A post locks the table against other posts for its transaction; reads go on. Every
// wait is bounded (connect, lock and statement time-outs), and a broken connection is opened
// again at the next request.
#include <string>

#include "listd/list_database.h"

struct pg_conn;

namespace dv {

class PostgresListDatabase : public ListDatabase {
  public:
    PostgresListDatabase() = default;
    ~PostgresListDatabase() override;
    PostgresListDatabase(const PostgresListDatabase&) = delete;
    PostgresListDatabase& operator=(const PostgresListDatabase&) = delete;

    // Connects with a libpq connection string or "postgresql://" address and creates the table
    // when it is missing; false with a reason when it cannot.
    bool Open(const std::string& address, std::string& error);

    bool ReadRows(std::vector<TTop20Entry>& rows) override;
    bool BeginWrite() override;
    bool Remove(const std::string& userId) override;
    bool Append(const TTop20Entry& entry) override;
    bool Commit() override;
    void Rollback() override;
    std::string LastError() const override;

  private:
    // Opens the connection again when it broke; false when it cannot.
    bool Connected();
    bool Prepare();
    bool Run(const char* sql);

    pg_conn* db_ = nullptr;
    std::string error_;
};

} // namespace dv
