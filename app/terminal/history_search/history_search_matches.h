#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::terminal::history_search {

// One row of the history search: a command of the session's history.
struct CommandHistoryItem {
  std::string command;
  friend bool operator==(const CommandHistoryItem&, const CommandHistoryItem&) = default;
};

struct HistoryMatch {
  const CommandHistoryItem* item = nullptr;
  int64_t score = 0;
  // Byte offsets of the matched characters in the command.
  std::vector<size_t> matched_indices;
};

// The items that match `query` fuzzily (all of them for an empty query), worst first: the best
// match is the last one and equal scores keep the items' order. Points into `items`.
std::vector<HistoryMatch> compute_matches(const std::vector<CommandHistoryItem>& items,
                                          std::string_view query);

}  // namespace vorn::terminal::history_search
