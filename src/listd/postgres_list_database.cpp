#include "listd/postgres_list_database.h"

#include <libpq-fe.h>
#include <memory>

namespace dv {

namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Result Execute(PGconn* db, const char* sql, std::initializer_list<const std::string*> values) {
    const char* texts[8] = {};
    int lengths[8] = {};
    int n = 0;
    for (const std::string* value : values) {
        texts[n] = value->c_str();
        lengths[n++] = int(value->size());
    }
    return {PQexecParams(db, sql, n, nullptr, texts, lengths, nullptr, 0), &PQclear};
}

bool Succeeded(const Result& result) {
    const ExecStatusType status = PQresultStatus(result.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

std::string Text(const PGresult* result, int row, int column) {
    return std::string(PQgetvalue(result, row, column),
                       std::size_t(PQgetlength(result, row, column)));
}

} // namespace

PostgresListDatabase::~PostgresListDatabase() {
    PQfinish(db_);
}

bool PostgresListDatabase::Open(const std::string& address, std::string& error) {
    // The address may name its own connect_timeout; it comes later and wins.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"5", address.c_str(), nullptr};
    db_ = PQconnectdbParams(keys, values, 1);
    if (!db_ || PQstatus(db_) != CONNECTION_OK || !Prepare()) {
        error = LastError();
        return false;
    }
    return true;
}

bool PostgresListDatabase::Prepare() {
    // "place" orders the rows by posting: a changed entry goes after all others.
    // Two servers that start at once may race to create the table; the loser's second try
    // finds it.
    const char* create =
        "CREATE TABLE IF NOT EXISTS entries (place BIGINT NOT NULL, user_id TEXT PRIMARY KEY,"
        " name TEXT NOT NULL, rating TEXT NOT NULL, experience TEXT NOT NULL,"
        " country TEXT NOT NULL, server_value TEXT NOT NULL)";
    return Run("SET lock_timeout = '3s'") && Run("SET statement_timeout = '5s'") &&
           Run("SET client_min_messages = warning") && (Run(create) || Run(create));
}

bool PostgresListDatabase::Connected() {
    if (PQstatus(db_) == CONNECTION_OK) return true;
    PQreset(db_);
    return PQstatus(db_) == CONNECTION_OK && Prepare();
}

bool PostgresListDatabase::Run(const char* sql) {
    const Result result = Execute(db_, sql, {});
    if (Succeeded(result)) return true;
    error_ = PQerrorMessage(db_);
    return false;
}

bool PostgresListDatabase::ReadRows(std::vector<TTop20Entry>& rows) {
    rows.clear();
    if (!Connected()) return false;
    const Result result =
        Execute(db_,
                "SELECT user_id, name, rating, experience, country, server_value FROM entries"
                " ORDER BY place",
                {});
    if (!Succeeded(result) || PQnfields(result.get()) != 6) {
        error_ = PQerrorMessage(db_);
        return false;
    }
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        const PGresult* r = result.get();
        rows.push_back({Text(r, row, 0), Text(r, row, 1), Text(r, row, 2), Text(r, row, 3),
                        Text(r, row, 4), Text(r, row, 5)});
    }
    return true;
}

bool PostgresListDatabase::BeginWrite() {
    // EXCLUSIVE mode: other posts wait (at most lock_timeout), reads go on.
    return Connected() && Run("BEGIN") && Run("LOCK TABLE entries IN EXCLUSIVE MODE");
}

bool PostgresListDatabase::Remove(const std::string& userId) {
    const Result result = Execute(db_, "DELETE FROM entries WHERE user_id = $1", {&userId});
    if (!Succeeded(result)) error_ = PQerrorMessage(db_);
    return Succeeded(result);
}

bool PostgresListDatabase::Append(const TTop20Entry& e) {
    // ON CONFLICT: a row of this user that failed the entry checks goes.
    const Result result = Execute(
        db_,
        "INSERT INTO entries (place, user_id, name, rating, experience, country, server_value)"
        " VALUES ((SELECT COALESCE(MAX(place), 0) + 1 FROM entries), $1, $2, $3, $4, $5, $6)"
        " ON CONFLICT (user_id) DO UPDATE SET place = EXCLUDED.place, name = EXCLUDED.name,"
        " rating = EXCLUDED.rating, experience = EXCLUDED.experience,"
        " country = EXCLUDED.country, server_value = EXCLUDED.server_value",
        {&e.UserId, &e.Name, &e.Rating, &e.Experience, &e.Country, &e.Extra});
    if (!Succeeded(result)) error_ = PQerrorMessage(db_);
    return Succeeded(result);
}

bool PostgresListDatabase::Commit() {
    return Run("COMMIT");
}

void PostgresListDatabase::Rollback() {
    if (PQtransactionStatus(db_) != PQTRANS_IDLE) Run("ROLLBACK");
}

std::string PostgresListDatabase::LastError() const {
    if (!db_) return "out of memory";
    return error_.empty() ? PQerrorMessage(db_) : error_;
}

} // namespace dv
