// Byte-offset and cursor queries over text with multi-byte characters.

#include <gtest/gtest.h>

#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_test_support.h"

namespace vorn::editor::testing {
namespace {

// "h\u00e9llo w\u00f6rld\nx": the accents take two bytes each, so from the first one on byte
// offsets run ahead of characters.
constexpr const char* kText = "h\u00e9llo w\u00f6rld\nx";

// Checks both directions on the same text. The first row has 11 characters in 13 bytes, so its
// line feed is byte 13 and the "x" of the second row is byte 14.
TEST(EditorCursorQueriesTest, ConvertBetweenBytesAndDisplayPoints) {
  EditorFixture editor(kText);
  editor.read([](const EditorModel& m, const vuvodo::AppContext& cx) {
    EXPECT_EQ(m.byte_offset_at_point(cx, display_point(0, 6)), 7u);
    // Column 8 follows both accented letters, so its byte offset is two ahead.
    EXPECT_EQ(m.byte_offset_at_point(cx, display_point(0, 8)), 10u);
    // The text has only two rows, so row 4 has no buffer point.
    EXPECT_EQ(m.byte_offset_at_point(cx, display_point(4, 0)), std::nullopt);
    // Column 9 lies inside the second word, which starts at column 6, byte 7.
    EXPECT_EQ(m.start_byte_offset_at_point(cx, display_point(0, 9)), 7u);
    EXPECT_EQ(m.display_point_at_byte_offset(cx, 10), display_point(0, 8));
    EXPECT_EQ(m.display_point_at_byte_offset(cx, 14), display_point(1, 0));
    EXPECT_EQ(m.display_point_at_byte_offset(cx, 9), std::nullopt);  // inside a character
    EXPECT_EQ(m.display_point_at_byte_offset(cx, 99), std::nullopt);
  });
}

TEST(EditorCursorQueriesTest, SelectingByByteRangesSkipsRangesThatDoNotConvert) {
  EditorFixture editor(kText);
  // Given out of order on purpose: the selections must come back sorted by start.
  const std::pair<std::size_t, std::size_t> ranges[] = {{7, 13}, {2, 3}, {0, 1}};
  editor.change(
      [&](EditorModel& m, EditorModel::Cx& cx) { m.select_ranges_by_offset(cx, ranges); });
  // Bytes 7..13 are "w\u00f6rld"; 2..3 splits the first accent and is dropped.
  EXPECT_EQ(editor.selections(),
            (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {6, 11}}));
  editor.read([](const EditorModel& m, const vuvodo::AppContext& cx) {
    // The first selection covers bytes 0..1 and its head is at the end, hence 1 and not 0.
    EXPECT_EQ(m.start_byte_index_of_first_selection(cx), 1u);
    EXPECT_EQ(m.start_byte_index_of_last_selection(cx), 7u);
    // Two selections remain, so there is no single cursor to report.
    EXPECT_FALSE(m.single_cursor_to_point(cx));
  });
}

TEST(EditorCursorQueriesTest, TheSingleCursor) {
  EditorFixture editor(kText);
  const auto ask = [&] {
    return editor.read([](const EditorModel& m, const vuvodo::AppContext& cx) {
      return std::tuple(m.single_cursor_to_point(cx), m.single_cursor_at_buffer_end(cx),
                        m.single_cursor_on_first_row(cx));
    });
  };
  // A new model starts with one cursor at offset 0.
  EXPECT_EQ(ask(), std::tuple(std::optional(Point{0, 0}), false, true));
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.move_to_buffer_end(cx); });
  // The end is after the "x" on the second row, so the last two answers swap.
  EXPECT_EQ(ask(), std::tuple(std::optional(Point{1, 1}), true, false));
}

}  // namespace
}  // namespace vorn::editor::testing
