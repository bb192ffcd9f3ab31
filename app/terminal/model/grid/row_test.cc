#include "app/terminal/model/grid/row.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorn::terminal {
namespace {

// A row from text where each '+' puts a combining mark on the character before it.
Row row_of(std::u32string_view text, size_t columns) {
  Row row(columns);
  size_t col = 0;
  for (char32_t c : text) {
    if (c == U'+') {
      row.push_zero_width(col - 1, U'\u0301');
    } else {
      row.at_mut(col++).c = c;
    }
  }
  return row;
}

// The row back as text in the same form, trailing spaces dropped.
std::u32string text_of(const Row& row) {
  std::u32string text;
  for (size_t col = 0; col < row.size(); ++col) {
    text += row[col].c;
    text.append(row.zero_width(col).size(), U'+');
  }
  return text.substr(0, text.find_last_not_of(U' ') + 1);
}

TEST(RowZeroWidth, MarksStayWithTheirCellsWhenCellsMove) {
  struct Case {
    const char* name;
    void (*apply)(Row&);
    std::u32string_view expected;
  };
  const Case cases[] = {
      // The cells a shift leaves behind keep stale characters but never marks.
      {"shift right", [](Row& r) { r.shift_right(1, 2); }, U"a+bcbc+"},
      {"shift right pushes marks off the end", [](Row& r) { r.shift_right(0, 4); }, U"abcda+"},
      {"shift left", [](Row& r) { r.shift_left(0, 1); }, U"bc+de+e"},
      {"shift left drops the removed marks", [](Row& r) { r.shift_left(1, 2); }, U"a+de+de"},
      {"erase", [](Row& r) { r.erase(1, 3, NamedColor::Background); }, U"a+  de+"},
      {"reset", [](Row& r) { r.reset(Cell()); }, U""},
      {"write ascii",
       [](Row& r) {
         r.write_ascii(0, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("xy"), 2),
                       Cell());
       },
       U"xyc+de+"},
      {"pop back", [](Row& r) { r.pop_back(); }, U"a+bc+d"},
  };
  for (const Case& c : cases) {
    Row row = row_of(U"a+bc+de+", 5);
    c.apply(row);
    EXPECT_EQ(text_of(row), c.expected) << c.name;
  }
}

TEST(RowZeroWidth, PiecesCarryTheirMarks) {
  Row row = row_of(U"a+bc++d", 6);
  Row tail = row.split_off(2);
  EXPECT_EQ(text_of(row), U"a+b");
  EXPECT_EQ(text_of(tail), U"c++d");
  Row head = row_of(U"x+", 1);
  tail.prepend(std::move(head));
  EXPECT_EQ(text_of(tail), U"x+c++d");
  row.append(std::move(tail));
  EXPECT_EQ(text_of(row), U"a+bx+c++d");
}

TEST(RowZeroWidth, ShrinkKeepsATailThatHoldsOnlyAMark) {
  // A space with a combining mark is not empty: the tail survives.
  Row marked = row_of(U"ab +", 4);
  std::optional<Row> tail = marked.shrink(2);
  ASSERT_TRUE(tail.has_value());
  EXPECT_EQ(tail->size(), 1u);
  EXPECT_EQ(tail->zero_width(0).size(), 1u);
  EXPECT_TRUE(marked.zero_width(0).empty());
  EXPECT_EQ(marked.line_length(), 2u);

  Row plain = row_of(U"ab", 4);
  EXPECT_FALSE(plain.shrink(2).has_value());
}

TEST(RowZeroWidth, MarksArriveInOrderAndCompareWithTheRow) {
  Row row(3);
  // Out of column order too: a mark may land before the last marked cell.
  row.push_zero_width(2, U'\u0301');
  row.push_zero_width(0, U'\u0300');
  row.push_zero_width(2, U'\u0302');
  row.push_zero_width(1, U'\u0303');
  row.push_zero_width(0, U'\u0304');
  auto chars = [&row](size_t col) {
    auto marks = row.zero_width(col);
    return std::u32string(marks.begin(), marks.end());
  };
  EXPECT_EQ(chars(0), U"\u0300\u0304");
  EXPECT_EQ(chars(1), U"\u0303");
  EXPECT_EQ(chars(2), U"\u0301\u0302");
  row.clear_zero_width(1, 2);
  EXPECT_EQ(chars(1), U"");
  EXPECT_EQ(chars(2), U"\u0301\u0302");
  row.push_zero_width(2, U'\u0305');  // after removing a record in the middle
  EXPECT_EQ(chars(2), U"\u0301\u0302\u0305");
  EXPECT_EQ(row.occupied(), 3u);

  Row copy = row;
  EXPECT_EQ(copy, row);
  copy.clear_zero_width(2, 3);
  EXPECT_NE(copy, row);
  EXPECT_TRUE(copy.zero_width(2).empty());
  EXPECT_FALSE(row.zero_width(2).empty());  // the copy owns its own marks
}

TEST(RowWriteAscii, TakesTheTemplateAndKeepsTheFurthestCursorMark) {
  Row row(4);
  row.at_mut(1).flags = cell_flags::kMaxCursorMark | cell_flags::kUnderline;
  Cell pen;
  pen.fg = Color::indexed(3);
  pen.bg = Color::spec(Rgba{1, 2, 3, 255});
  pen.flags = cell_flags::kBold;
  const uint8_t text[] = {'h', 'i', '!'};
  row.write_ascii(0, text, pen);
  for (size_t col = 0; col < 3; ++col) {
    EXPECT_EQ(row[col].c, static_cast<char32_t>(text[col]));
    EXPECT_EQ(row[col].fg, pen.fg);
    EXPECT_EQ(row[col].bg, pen.bg);
  }
  EXPECT_EQ(row[0].flags, cell_flags::kBold);
  EXPECT_EQ(row[1].flags, cell_flags::kBold | cell_flags::kMaxCursorMark);
  EXPECT_EQ(row[3], Cell());
  EXPECT_EQ(row.occupied(), 3u);
}

// A row with text, a mark, a bold space and a coloured cell, then default cells to the edge.
Row row_to_compact() {
  Row row = row_of(U"ab+c", 12);
  row.at_mut(4).flags = cell_flags::kBold;
  row.at_mut(6).bg = Color::indexed(123);
  return row;
}

TEST(RowCompaction, ReadsTheSameCellsAndStoresOnlyTheUsedOnes) {
  const Row whole = row_to_compact();
  Row compact = whole;
  compact.compact();
  EXPECT_TRUE(compact.is_compact());
  EXPECT_EQ(compact.stored_cells(), 7u);
  EXPECT_EQ(compact.size(), whole.size());
  EXPECT_EQ(compact, whole);
  EXPECT_EQ(compact.line_length(), whole.line_length());
  EXPECT_EQ(compact.cells(), whole.cells());
  EXPECT_EQ(compact.back(), whole.back());
  for (size_t col = 0; col < whole.size(); ++col) {
    EXPECT_EQ(compact[col], whole[col]) << col;
    EXPECT_EQ(compact.is_empty(col), whole.is_empty(col)) << col;
  }
  // A row of default cells keeps none of them.
  Row blank(12);
  blank.compact();
  EXPECT_EQ(blank.stored_cells(), 0u);
  EXPECT_EQ(blank, Row(12));
  EXPECT_TRUE(blank.is_all_empty());
  // Same stored cells, different widths.
  Row narrower = row_to_compact();
  narrower.split_off(10);
  narrower.compact();
  EXPECT_NE(narrower, compact);
}

TEST(RowCompaction, EveryWriteWorksAsOnTheWholeRow) {
  struct Case {
    const char* name;
    void (*apply)(Row&);
  };
  const Case cases[] = {
      {"write past the stored cells", [](Row& r) { r.at_mut(10).c = U'z'; }},
      {"write the last cell", [](Row& r) { r.back_mut().flags = cell_flags::kWrapline; }},
      {"ascii over the edge of the stored cells",
       [](Row& r) {
         const uint8_t run[] = {'x', 'y', 'z'};
         r.write_ascii(6, run, Cell());
       }},
      {"mark past the stored cells", [](Row& r) { r.push_zero_width(9, U'\u0301'); }},
      {"reset to a coloured background", [](Row& r) { r.reset(Cell::blank(Color::indexed(99))); }},
      {"erase to the end", [](Row& r) { r.erase(1, 12, Color::indexed(44)); }},
      {"shift right", [](Row& r) { r.shift_right(0, 3); }},
      {"shift left", [](Row& r) { r.shift_left(1, 2); }},
      {"split off", [](Row& r) { EXPECT_EQ(r.split_off(5).size(), 7u); }},
      {"shrink", [](Row& r) { EXPECT_TRUE(r.shrink(5)); }},
      {"grow", [](Row& r) { r.grow(20); }},
      {"append", [](Row& r) { r.append(row_of(U"q", 3)); }},
      {"prepend", [](Row& r) { r.prepend(row_of(U"p", 2)); }},
      {"push and pop",
       [](Row& r) {
         r.push_back(Cell());
         r.pop_back();
         r.pop_back();
       }},
      {"keep wide characters whole", [](Row& r) { r.keep_wide_whole(8, 11); }},
  };
  for (const Case& c : cases) {
    Row whole = row_to_compact();
    Row compact = whole;
    compact.compact();
    c.apply(whole);
    c.apply(compact);
    EXPECT_EQ(compact, whole) << c.name;
    EXPECT_EQ(text_of(compact), text_of(whole)) << c.name;
    EXPECT_FALSE(compact.is_compact()) << c.name;
    EXPECT_EQ(compact.stored_cells(), whole.size()) << c.name;
  }
  // A compact row appended to another brings its unstored cells along.
  Row head = row_of(U"h", 4);
  Row tail = row_to_compact();
  tail.compact();
  head.append(std::move(tail));
  EXPECT_EQ(head.size(), 16u);
  EXPECT_EQ(text_of(head), U"h   ab+c");
}

// A row cleared to a coloured background and then widened holds that blank beside the default
// cells the widening added: a later clear and a compaction must each tell the two apart.
TEST(RowCompaction, KeepsAColouredClearApartFromTheCellsAWideningAdded) {
  const Color red = Color::indexed(1);
  Row row(4);
  row.reset(Cell::blank(red));
  row.grow(6);
  Row compact = row;
  compact.compact();
  EXPECT_EQ(compact, row);
  EXPECT_EQ(compact[3].bg, red);
  EXPECT_EQ(compact[4], kDefaultCell);
  row.reset(Cell());
  for (size_t col = 0; col < row.size(); ++col) EXPECT_EQ(row[col], kDefaultCell) << col;
}

}  // namespace
}  // namespace vorn::terminal
