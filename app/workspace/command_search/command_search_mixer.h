#pragma once

#include <memory>
#include <vector>

#include "app/workspace/command_search/command_search_result.h"

namespace vorn::search {

// The sources of one search, queried in the order they were added.
class CommandSearchMixer {
 public:
  void add_source(std::unique_ptr<const CommandSearchDataSource> source) {
    sources_.push_back(std::move(source));
  }
  // Every source's results, concatenated in source order.
  CommandSearchResults run_query(const Query& query) const;
  // Ordered by ascending score (NaN above every number); equal scores keep their order.
  static void sort_results(CommandSearchResults& results);
  size_t size() const;

 private:
  std::vector<std::unique_ptr<const CommandSearchDataSource>> sources_;
};

}  // namespace vorn::search
