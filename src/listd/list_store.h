#pragma once
// The list server's entries in an SQLite database file. A save is one transaction, so the list
// survives a restart, and a crash in the middle of a save leaves the previous list.
#include <string>
#include <vector>

#include "online/top20_list.h"

struct sqlite3;

namespace dv {

class ListStore {
  public:
    ListStore() = default;
    ~ListStore();
    ListStore(const ListStore&) = delete;
    ListStore& operator=(const ListStore&) = delete;

    // Opens (or creates) the database; false with a reason when it cannot.
    bool Open(const std::string& path, std::string& error);

    // The stored entries in list order; rows that fail the entry checks are left out.
    std::vector<TTop20Entry> Load();

    // Replaces the stored entries; false (and the old list kept) on failure.
    bool Save(const std::vector<TTop20Entry>& entries);

  private:
    bool Run(const char* sql);
    sqlite3* db_ = nullptr;
};

} // namespace dv
