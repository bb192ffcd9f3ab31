#include "app/editor/row_starts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vorn::editor {
namespace {

TEST(RowStartsTest, RowStartsCountCharactersNotBytes) {
  const struct {
    std::string text;
    std::vector<std::size_t> starts;
  } cases[] = {
      {"", {}},
      {"abc", {}},
      {"\n", {1}},
      {"a\u00e9\n\u4e2d\n\n", {3, 5, 6}},
      {"\U0001F600\n\U0001F600", {2}},
  };
  for (const auto& c : cases) EXPECT_EQ(row_starts_of(c.text), c.starts) << c.text;
}

// Reference rows of a text of plain characters, where offsets are bytes.
std::vector<std::size_t> reference_rows(const std::string& text) {
  std::vector<std::size_t> rows = {0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') rows.push_back(i + 1);
  }
  return rows;
}

// Long texts edited at random, so that blocks fill and split, edits span several blocks and
// whole blocks are deleted; every row and a sample of offsets are checked after each edit.
class RowStartsModelTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RowStartsModelTest, AgreesWithARescan) {
  std::mt19937 random(GetParam());
  const auto below = [&](std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  const auto random_text = [&](std::size_t max_length) {
    std::string text(below(max_length + 1), 'a');
    for (char& c : text) c = below(4) == 0 ? '\n' : 'a';
    return text;
  };

  std::string text = random_text(4000);
  RowStarts rows(text);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    std::size_t start = below(text.size() + 1);
    // Mostly keystrokes; now and then a paste of many rows or a cut across many.
    std::size_t end = start + below(std::min<std::size_t>(text.size() - start, 3) + 1);
    if (below(8) == 0) end = start + below(text.size() - start + 1);
    const std::string inserted = below(6) == 0 ? random_text(3000) : random_text(2);
    text.replace(start, end - start, inserted);
    rows.replace(start, end, row_starts_of(inserted), inserted.size());

    const std::vector<std::size_t> expected = reference_rows(text);
    ASSERT_EQ(rows.row_count(), expected.size());
    for (std::uint32_t row = 0; row < expected.size(); ++row) {
      ASSERT_EQ(rows.offset_for_point({row, 0}), expected[row]) << row;
      ASSERT_EQ(rows.offset_for_point({row, 7}), expected[row] + 7) << row;
    }
    for (int probe = 0; probe < 50; ++probe) {
      const std::size_t offset = below(text.size() + 1);
      const auto row = static_cast<std::uint32_t>(
          std::upper_bound(expected.begin(), expected.end(), offset) - expected.begin() - 1);
      const Point point{row, static_cast<std::uint32_t>(offset - expected[row])};
      ASSERT_EQ(rows.point_for_offset(offset), point) << offset;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RowStartsModelTest, ::testing::Values(1, 2, 3, 7, 42, 1234));

}  // namespace
}  // namespace vorn::editor
