/*
 * Checks which characters indenting and unindenting add or remove, the edits reported for them,
 * and the errors for rows past the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_test_support.h"

namespace vorn::editor::testing {
namespace {

TEST(IndentTest, IndentsEveryRowOfTheRange) {
  EditorModels models("ab\ncd");
  models.update_buffer([](Buffer& buffer, vuvodo::ModelContext<Buffer>& cx) {
    ASSERT_TRUE(buffer.indent(0, 2, &cx));
    // Two rows allow an end of 2 at most; this failing call must add no event to the one counted
    // below.
    EXPECT_EQ(buffer.indent(0, 3, &cx).error().message(), "row range invalid");
  });
  EXPECT_EQ(models.text(), "    ab\n    cd");
  ASSERT_EQ(models.events.size(), 1u);
  EXPECT_TRUE(models.events[0].forwarded_flag);
  // The second old range is in the old text, its new range in the new one, moved 4 along by the
  // first row's spaces.
  EXPECT_EQ(models.events[0].edits, (std::vector<Edit>{{{0, 0}, {0, 4}}, {{3, 3}, {7, 11}}}));
}

TEST(IndentTest, Unindent) {
  struct Case {
    std::string text;
    std::vector<Buffer::RowRange> rows;
    std::string result;
  };
  const Case cases[] = {
      {"      x", {{0, 1}}, "  x"},
      {"\tx\n  y", {{0, 2}}, "x\ny"},
      // The count stops at the row's end: the line break stays.
      {"  \nz", {{0, 1}}, "\nz"},
      {"\n\n", {{0, 3}}, "\n\n"},
  };
  for (const Case& c : cases) {
    Buffer buffer(0, c.text);
    ASSERT_TRUE(buffer.unindent(c.rows));
    EXPECT_EQ(text_of(buffer), c.result);
  }
  Buffer two_rows(0, "a\nb");
  const Buffer::RowRange beyond[] = {{5, 6}};
  EXPECT_EQ(two_rows.unindent(beyond).error().message(), "invalid row: 5");
}

}  // namespace
}  // namespace vorn::editor::testing
