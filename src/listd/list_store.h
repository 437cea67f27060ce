#pragma once
// The Top 20 list kept in a database: reading the list, and taking a post in one write
// transaction that reads, decides and writes only what changed, so that several servers on one
// database lose nothing.
#include <string>
#include <vector>

#include "listd/list_database.h"
#include "online/top20_list.h"

namespace dv {

class ListStore {
  public:
    explicit ListStore(ListDatabase& database) : database_(database) {}

    // The stored entries in list order (at most 20); rows that fail the entry checks are left
    // out. False when the database could not be read.
    bool Load(std::vector<TTop20Entry>& entries);

    enum class PostResult { Stored, Refused, Failed };
    // Puts a checked post into the list (ApplyPost). Refused: error holds the reason; Failed:
    // the database could not be read or written, and nothing changed.
    PostResult Post(const TTop20Entry& entry, const std::string& replaceId, std::string& error);

  private:
    bool ReadList(std::vector<TTop20Entry>& entries);
    bool WriteChanges(const std::vector<TTop20Entry>& before,
                      const std::vector<TTop20Entry>& after);

    ListDatabase& database_;
};

} // namespace dv
