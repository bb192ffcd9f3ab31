/*
 * Checks adding the next occurrence of the selected text, folding by indentation, and the
 * measuring of line indents. The tests build an EditorFixture from a text, set selections by
 * simulated drags, run one operation and compare the result as character offsets or display rows.
 * Selections are written as (tail, head) offsets. The fixture's event list also holds what the
 * setup caused, so it is cleared just before the step whose events matter.
 */
#include <gtest/gtest.h>

#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_test_support.h"

namespace vorn::editor::testing {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

void add_next(EditorFixture& editor) {
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.add_next_occurrence(cx); });
}

// The cursor at 1 lies inside the first "foo", so the first call only grows it to 0..3, and the
// search for further matches starts with the second call.
TEST(AddNextOccurrenceTest, SelectsTheWordThenAddsEachMatchAndStops) {
  EditorFixture editor("foo bar foo");
  editor.select(editor.cursors_at({1}));
  add_next(editor);
  EXPECT_EQ(editor.selections(), (Ranges{{0, 3}}));
  add_next(editor);
  EXPECT_EQ(editor.selections(), (Ranges{{0, 3}, {8, 11}}));
  editor.events.clear();
  add_next(editor);
  EXPECT_EQ(editor.selections(), (Ranges{{0, 3}, {8, 11}}));
  // Nothing was added, and still the change is reported.
  EXPECT_EQ(editor.events, (std::vector<EditorModelEvent>{SelectionsChanged{}}));
}

// In "ab x ab x ab" the word stands at 0, 5 and 10. Results are listed in text order, so a match
// found by wrapping comes before the selection the search started from. The last case mixes a
// selection with a cursor: the cursor becomes its word and no occurrence is added in that call.
TEST(AddNextOccurrenceTest, Cases) {
  struct Case {
    const char* name;
    std::string text;
    Ranges before;
    Ranges after;
  };
  const Case cases[] = {
      {"wraps to the first occurrence", "ab x ab x ab", {{10, 12}}, {{0, 2}, {10, 12}}},
      {"goes on after the first selection", "ab x ab x ab", {{5, 7}}, {{5, 7}, {10, 12}}},
      {"after wrapping fills the gap between the selections",
       "ab x ab x ab",
       {{0, 2}, {10, 12}},
       {{0, 2}, {5, 7}, {10, 12}}},
      {"is case-sensitive and matches inside words", "Foo foo xfoox", {{4, 7}}, {{4, 7}, {9, 12}}},
      {"different texts change nothing", "ab cd ab", {{0, 2}, {3, 5}}, {{0, 2}, {3, 5}}},
      {"a cursor at a word's end takes that word", "foo bar", {{3, 3}}, {{0, 3}}},
      {"selections are kept while cursors become words",
       "ab cd ef",
       {{0, 1}, {4, 4}},
       {{0, 1}, {3, 5}}},
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    editor.select(c.before);
    add_next(editor);
    EXPECT_EQ(editor.selections(), c.after) << c.name;
  }
}

// The drag over 3..5 is begun and updated but not ended, so it is not yet in the selection list.
// The search must still treat it as taken and go on to 6..8.
TEST(AddNextOccurrenceTest, SkipsAnOccurrenceTheAddingDragCovers) {
  EditorFixture editor("ab ab ab");
  editor.select({{0, 2}});
  editor.update([](EditorModel& m, EditorModel::Cx& cx) {
    m.begin_selection(cx, display_point(0, 3), true);
    m.update_selection(cx, display_point(0, 5));
  });
  add_next(editor);
  EXPECT_EQ(editor.selections(), (Ranges{{0, 2}, {6, 8}}));
}

// A folded block shows as its head row with an ellipsis. In the second case offset 9 is in the
// indentation of "    c", and the block that folds is the one headed by "  b", not the outer one
// headed by "a".
TEST(FoldTest, FoldsIndentedBlocksAndUnfoldsThem) {
  struct Case {
    const char* name;
    std::string text;
    Ranges selection;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"a cursor on the head row", "a\n    b\n    c\nd", {{0, 0}}, {"a\u2026", "d"}},
      {"a cursor inside folds the innermost block",
       "a\n  b\n    c\n    d\n  e\nf",
       {{9, 9}},
       {"a", "  b\u2026", "  e", "f"}},
      {"blank rows inside and at the end fold with it",
       "a\n  b\n\n  c\n\nd",
       {{0, 0}},
       {"a\u2026", "d"}},
      {"a block reaching the last row ends at the text's end",
       "a\n  b\n  c",
       {{0, 0}},
       {"a\u2026"}},
      {"no deeper row: nothing", "a\nb\n  c", {{0, 0}}, {"a", "b", "  c"}},
      {"tabs count to the next stop", "a\n\tb\nc", {{0, 0}}, {"a\u2026", "c"}},
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    editor.select(c.selection);
    editor.update([](EditorModel& m, EditorModel::Cx& cx) { m.fold(cx); });
    // Reads the display map anew on each call, so the same helper serves before and after
    // unfolding.
    const auto rows = [&] {
      return editor.read([](const EditorModel& m, const vuvodo::AppContext& cx) {
        std::vector<std::string> lines;
        const DisplayMap& map = m.display_map(cx);
        for (std::uint32_t row = 0; row <= map.max_point(cx).row(); ++row) {
          lines.push_back(*map.line(cx, row));
        }
        return lines;
      });
    };
    EXPECT_EQ(rows(), c.rows) << c.name;
    editor.update([](EditorModel& m, EditorModel::Cx& cx) { m.unfold(cx); });
    // Unfolded, each text row is one display row again: "a\nb\n  c" has two line feeds and so
    // three rows, also where nothing was folded.
    const std::size_t row_count =
        static_cast<std::size_t>(std::count(c.text.begin(), c.text.end(), '\n')) + 1;
    EXPECT_EQ(rows().size(), row_count) << c.name;
  }
}

// Offset 7 is the end of the row "c", so the selection touches rows 0 to 2. Rows 0 and 2 head
// blocks and both fold, leaving "c" as display row 1.
TEST(FoldTest, ASelectionFoldsEveryBlockItsRowsHead) {
  EditorFixture editor("a\n  b\nc\n  d\ne");
  editor.select({{0, 7}});
  editor.update([](EditorModel& m, EditorModel::Cx& cx) { EXPECT_TRUE(m.fold(cx)); });
  EXPECT_EQ(editor.read([](const EditorModel& m, const vuvodo::AppContext& cx) {
    return *m.display_map(cx).line(cx, 0) + "|" + *m.display_map(cx).line(cx, 1);
  }),
            "a\u2026|c\u2026");
}

// With a tab size of 4, the tab in row 1 reaches column 4 and the space makes it 5. The line feed
// at the end opens a fourth, empty row. The flag marks rows without text, whose width still counts
// their spaces.
TEST(LineIndentTest, MeasuresDisplayColumnsAndBlankRows) {
  EditorFixture editor("  a\n\t b\n   \n", 4);
  const std::vector<std::pair<std::uint32_t, bool>> expected = {
      {2, false}, {5, false}, {3, true}, {0, true}};
  for (std::uint32_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(editor.read([&](const EditorModel& m, const vuvodo::AppContext& cx) {
      return *m.line_indent(cx, row);
    }),
              expected[row])
        << row;
  }
}

}  // namespace
}  // namespace vorn::editor::testing
