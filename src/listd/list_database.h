#pragma once
// Where the list server keeps its entries: one row per listed user, in posting order. A post is
// one write transaction (BeginWrite .. Commit) that reads the rows, then removes and appends
// only the rows that change. Every call reports failure; none waits without bound.
#include <string>
#include <vector>

#include "online/top20_list.h"

namespace dv {

class ListDatabase {
  public:
    virtual ~ListDatabase() = default;

    // The rows in posting order (earliest first); false when they could not be read.
    virtual bool ReadRows(std::vector<TTop20Entry>& rows) = 0;

    // Starts the write transaction, waiting a bounded time for other writers.
    virtual bool BeginWrite() = 0;
    virtual bool Remove(const std::string& userId) = 0;
    // Adds a row after every other in posting order.
    virtual bool Append(const TTop20Entry& entry) = 0;
    virtual bool Commit() = 0;
    // Ends a transaction that was begun, or half begun, without its changes.
    virtual void Rollback() = 0;

    // What went wrong last, for the server's log.
    virtual std::string LastError() const = 0;
};

} // namespace dv
