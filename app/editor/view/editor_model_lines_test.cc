// Row-wise edits and styled insertion through the editor model.

#include <gtest/gtest.h>

#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_test_support.h"

namespace vorn::editor::testing {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;
using Op = void (*)(EditorModel&, EditorModel::Cx&);

// Runs row-wise edits and a styled insertion on an editor model and checks the text, events,
// selections or style runs that come out. A test builds an EditorFixture from a text, sets the
// selections as pairs of offsets, runs the operation inside update and reads the state back.
// RowEdits and TabIndentsOnlyASingleSelection are tables that build a fresh fixture for each case,
// so no case sees the edits of another.
TEST(EditorLinesTest, RowEdits) {
  struct Case {
    const char* name;
    std::string text;
    // In the unindent case {1, 1} and {3, 9} both touch row 0. Its six spaces must drop to two;
    // unindenting once per selection would leave none.
    Ranges selections;
    Op op;
    std::string result;
  };
  // Rows of "r0\nr1\nr2\nr3\nr4" start at 0, 3, 6, 9 and 12.
  const Case cases[] = {
      {"indent every row of the selection",
       "r0\nr1\nr2\nr3\nr4",
       {{7, 10}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.indent_selected_rows(cx); },
       "r0\nr1\n    r2\n    r3\nr4"},
      {"unindent rows shared by two selections once",
       "      a\n\tb\nc",
       {{1, 1}, {3, 9}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.unindent_selected_rows(cx); },
       "  a\nb\nc"},
      {"clear lines keeps one empty row per run",
       "r0\nr1\nr2\nr3\nr4",
       {{4, 10}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.clear_lines(cx); },
       "r0\n\nr4"},
      {"clear lines on the last row",
       "r0\nr1",
       {{4, 4}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.clear_lines(cx); },
       "r0\n"},
      {"clear and copy empties only each first row",
       "r0\nr1\nr2\nr3\nr4",
       {{4, 10}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.clear_and_copy_lines(cx); },
       "r0\n\nr2\nr3\nr4"},
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    editor.select(c.selections);
    editor.update(c.op);
    EXPECT_EQ(editor.text(), c.result) << c.name;
  }
}

TEST(EditorLinesTest, ClearAndCopyReportsTheRowsText) {
  EditorFixture editor("r0\nr1\nr2");
  // The pairs are given out of text order: {4, 7} starts in row 1 and ends in row 2, {1, 1} sits
  // in row 0. Rows 1 and 0 are emptied, row 2 stays, and the event still lists the cut rows from
  // top to bottom.
  editor.select({{4, 7}, {1, 1}});
  // Drops what was recorded before the edit, so that front() below is the first event of the edit
  // itself.
  editor.events.clear();
  editor.update([](EditorModel& m, EditorModel::Cx& cx) { m.clear_and_copy_lines(cx); });
  EXPECT_EQ(editor.text(), "\n\nr2");
  EXPECT_EQ(editor.events.front(), EditorModelEvent(ShellCut{"r0\nr1"}));
}

TEST(EditorLinesTest, TabIndentsOnlyASingleSelection) {
  struct Case {
    Ranges selections;
    bool indents;
  };
  // A bare cursor, one non-empty selection and two non-empty ones; tab indents for the middle case
  // alone.
  for (const Case& c :
       {Case{{{0, 0}}, false}, Case{{{0, 2}}, true}, Case{{{0, 1}, {3, 4}}, false}}) {
    EditorFixture editor("ab\ncd");
    editor.select(c.selections);
    EXPECT_EQ(editor.read([](const EditorModel& m, const vuvodo::AppContext& cx) {
      return m.tab_indents(cx);
    }),
              c.indents);
  }
}

TEST(EditorLinesTest, StyledProgramTextKeepsItsStylesAndPlainGaps) {
  EditorFixture editor("");
  const vuvodo::TextStyle argument{base::ColorU{0, 128, 255, 255}, std::nullopt};
  // Half-open offsets into the inserted string. {4, 8} is "{br}", but {9, 12} stops before the
  // closing brace at 12, so that brace has to come out in the plain run.
  const std::pair<std::pair<std::size_t, std::size_t>, vuvodo::TextStyle> styled[] = {
      {{4, 8}, argument}, {{9, 12}, argument}};
  editor.update([&](EditorModel& m, EditorModel::Cx& cx) {
    m.insert_with_styles(cx, "git {br} {to} now", styled);
  });
  EXPECT_EQ(editor.text(), "git {br} {to} now");
  EXPECT_EQ(editor.selections(), (Ranges{{17, 17}}));
  editor.read([&](const EditorModel& m, const vuvodo::AppContext& cx) {
    const ModelSnapshot snapshot = m.as_snapshot(cx);
    // An ASSERT, because the indexing below would read past the end of a shorter vector.
    ASSERT_EQ(snapshot.styled_text.size(), 5u);
    EXPECT_EQ(snapshot.styled_text[0], (StyledRun{"git ", vuvodo::TextStyle()}));
    EXPECT_EQ(snapshot.styled_text[1], (StyledRun{"{br}", argument}));
    EXPECT_EQ(snapshot.styled_text[2], (StyledRun{" ", vuvodo::TextStyle()}));
    EXPECT_EQ(snapshot.styled_text[3], (StyledRun{"{to", argument}));
    EXPECT_EQ(snapshot.styled_text[4], (StyledRun{"} now", vuvodo::TextStyle()}));
  });
}

}  // namespace
}  // namespace vorn::editor::testing
