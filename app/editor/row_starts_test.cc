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

// Every row's start, a row's start plus a column, and the points of `offsets` agree with a
// rescan of the text.
void expect_agrees(const RowStarts& rows, const std::string& text,
                   const std::vector<std::size_t>& offsets) {
  const std::vector<std::size_t> expected = reference_rows(text);
  ASSERT_EQ(rows.row_count(), expected.size());
  for (std::uint32_t row = 0; row < expected.size(); ++row) {
    ASSERT_EQ(rows.offset_for_point({row, 0}), expected[row]) << row;
    ASSERT_EQ(rows.offset_for_point({row, 7}), expected[row] + 7) << row;
  }
  for (const std::size_t offset : offsets) {
    const auto row = static_cast<std::uint32_t>(
        std::upper_bound(expected.begin(), expected.end(), offset) - expected.begin() - 1);
    const Point point{row, static_cast<std::uint32_t>(offset - expected[row])};
    ASSERT_EQ(rows.point_for_offset(offset), point) << offset;
  }
}

// The text with each range (offsets before the edit, sorted) replaced by `inserted`.
std::string replaced(const std::string& text, const std::vector<CharRange>& ranges,
                     const std::string& inserted) {
  std::string out;
  std::size_t copied = 0;
  for (const CharRange& range : ranges) {
    out += text.substr(copied, range.start - copied) + inserted;
    copied = range.end;
  }
  return out + text.substr(copied);
}

// Long texts edited at random, so that blocks fill and split, edits span several blocks and
// whole blocks are deleted; every row and a sample of offsets are checked after each edit.
class RowStartsModelTest : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  std::mt19937 random_{GetParam()};

  std::size_t below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
  }
  std::string random_text(std::size_t max_length) {
    std::string text(below(max_length + 1), 'a');
    for (char& c : text) c = below(4) == 0 ? '\n' : 'a';
    return text;
  }
  std::vector<std::size_t> probes(std::size_t length) {
    std::vector<std::size_t> offsets(50);
    for (std::size_t& offset : offsets) offset = below(length + 1);
    return offsets;
  }
};

TEST_P(RowStartsModelTest, AgreesWithARescan) {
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
    const CharRange range[] = {{start, end}};
    rows.replace(range, row_starts_of(inserted), inserted.size());
    ASSERT_NO_FATAL_FAILURE(expect_agrees(rows, text, probes(text.size())));
  }
}

// Edits of many ranges at once, as multi-cursor typing makes: several in one block, in blocks
// far apart, across blocks, touching, at one offset.
TEST_P(RowStartsModelTest, ManyRangesAgreeWithARescan) {
  std::string text = random_text(6000);
  RowStarts rows(text);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::size_t> bounds(2 * (1 + below(8)));
    for (std::size_t& bound : bounds) bound = below(text.size() + 1);
    std::sort(bounds.begin(), bounds.end());
    std::vector<CharRange> ranges;
    for (std::size_t i = 0; i < bounds.size(); i += 2) {
      std::size_t end = bounds[i];
      if (below(3) == 0) {
        end = below(6) == 0 ? bounds[i + 1] : std::min(bounds[i + 1], bounds[i] + below(4));
      }
      ranges.push_back({bounds[i], end});
    }
    const std::string inserted = below(8) == 0 ? random_text(400) : random_text(2);
    text = replaced(text, ranges, inserted);
    rows.replace(ranges, row_starts_of(inserted), inserted.size());
    ASSERT_NO_FATAL_FAILURE(expect_agrees(rows, text, probes(text.size())));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RowStartsModelTest, ::testing::Values(1, 2, 3, 7, 42, 1234));

// Edits of many ranges at once on a text of rows of every length, three blocks long, each
// followed by a keystroke so that what the edit left is edited in turn.
TEST(RowStartsTest, ManyRangesInOneEditAgreeWithARescan) {
  std::string base;
  for (int i = 0; i < 600; ++i) base += std::string(i % 7, 'a') + "\n";
  const std::size_t end = base.size();
  std::vector<CharRange> everywhere;
  for (std::size_t at = 0; at < end; at += 97) everywhere.push_back({at, at});
  std::vector<CharRange> crowded;
  for (std::size_t at = 0; at < 40; at += 4) crowded.push_back({at, at});
  std::vector<CharRange> line_breaks;
  for (std::size_t at = 0; at < base.size(); ++at) {
    if (base[at] == '\n' && line_breaks.size() < 80) line_breaks.push_back({at, at + 1});
  }
  const struct {
    const char* name;
    std::vector<CharRange> ranges;
    std::string inserted;
  } cases[] = {
      {"typing at places in one block", {{1, 1}, {3, 3}, {5, 5}}, "x"},
      {"typing in every block", everywhere, "x"},
      {"line breaks typed at one offset", {{10, 10}, {10, 10}}, "y\n"},
      {"line breaks removed in one block", {{2, 4}, {6, 9}}, ""},
      {"a range across blocks and one right after", {{300, 900}, {905, 910}}, "z"},
      {"ranges touching", {{100, 103}, {103, 106}}, "\n\n"},
      {"at the start and at the end", {{0, 0}, {end, end}}, "q\n"},
      {"everything", {{0, end}}, "a\nb"},
      {"pastes overflowing a block", crowded, std::string(20, '\n')},
      {"deletes of whole blocks", {{10, 2000}, {2001, 2002}}, ""},
      {"many rows joined", line_breaks, ""},
  };
  const auto every_offset = [](const std::string& text) {
    std::vector<std::size_t> offsets(text.size() + 1);
    for (std::size_t offset = 0; offset < offsets.size(); ++offset) offsets[offset] = offset;
    return offsets;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RowStarts rows(base);
    std::string text = replaced(base, c.ranges, c.inserted);
    rows.replace(c.ranges, row_starts_of(c.inserted), c.inserted.size());
    ASSERT_NO_FATAL_FAILURE(expect_agrees(rows, text, every_offset(text)));
    const std::size_t middle = text.size() / 2;
    const CharRange at_middle[] = {{middle, middle}};
    rows.replace(at_middle, row_starts_of("\n"), 1);
    text.insert(middle, "\n");
    ASSERT_NO_FATAL_FAILURE(expect_agrees(rows, text, every_offset(text)));
  }
}

}  // namespace
}  // namespace vorn::editor
