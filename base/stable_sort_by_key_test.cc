/*
 * Sorts small lists of records by a string key and compares whole records, so that a wrong order
 * among equal keys fails too.
 */
#include "base/stable_sort_by_key.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace base {
namespace {

struct KeyedRecord {
  std::string key;
  // Not part of the key; it tells records with equal keys apart.
  int arrival = 0;
  friend bool operator==(const KeyedRecord&, const KeyedRecord&) = default;
};

TEST(StableSortByKey, OrdersByKeyAndKeepsEqualKeysInArrivalOrder) {
  struct Case {
    std::vector<KeyedRecord> records;
    std::vector<KeyedRecord> sorted;
  };
  const std::vector<Case> cases = {
      {{}, {}},
      {{{"a", 0}}, {{"a", 0}}},
      {{{"c", 0}, {"a", 1}, {"b", 2}}, {{"a", 1}, {"b", 2}, {"c", 0}}},
      // Equal keys keep the order they came in.
      {{{"b", 0}, {"a", 1}, {"b", 2}, {"a", 3}, {"b", 4}},
       {{"a", 1}, {"a", 3}, {"b", 0}, {"b", 2}, {"b", 4}}},
  };
  for (Case test_case : cases) {
    stable_sort_by_key(test_case.records,
                       [](const KeyedRecord& r) { return std::string_view(r.key); });
    EXPECT_EQ(test_case.records, test_case.sorted);
  }
}

}  // namespace
}  // namespace base
