// Cursor movement and mouse selection on a real buffer and display map.

#include <gtest/gtest.h>

#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_test_support.h"
#include "base/test_log_capture.h"

namespace vorn::editor::testing {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;
using Move = void (*)(EditorModel&, EditorModel::Cx&);

void up(EditorModel& m, EditorModel::Cx& cx) { m.move_up(cx); }
void down(EditorModel& m, EditorModel::Cx& cx) { m.move_down(cx); }
void left(EditorModel& m, EditorModel::Cx& cx) { m.move_left(cx); }
void right(EditorModel& m, EditorModel::Cx& cx) { m.move_right(cx); }
void select_down(EditorModel& m, EditorModel::Cx& cx) { m.select_down(cx); }
void select_up(EditorModel& m, EditorModel::Cx& cx) { m.select_up(cx); }

// Runs the moves one selection change each and gives the cursor's (row, column) after each.
std::vector<DisplayPoint> walk(EditorFixture& editor, const std::vector<Move>& moves) {
  std::vector<DisplayPoint> points;
  for (Move move : moves) {
    editor.change(move);
    points.push_back(editor.read([](const EditorModel& model, const vuvodo::AppContext& cx) {
      return model.selections().front().display_range(model.display_map(cx), cx).second;
    }));
  }
  return points;
}

TEST(EditorMovementTest, VerticalMovesKeepTheGoalColumnAcrossShortRows) {
  struct Case {
    std::string text;
    std::size_t cursor;
    std::vector<Move> moves;
    std::vector<DisplayPoint> points;
  };
  const Case cases[] = {
      // Down over a short row lands at its end; the next long row gets the goal back.
      {"abcdef\nab\nabcdef",
       5,
       {down, down, up, up},
       {display_point(1, 2), display_point(2, 5), display_point(1, 2), display_point(0, 5)}},
      // Up from row 0 goes to (0, 0) and keeps the goal for the way back down.
      {"abc\nabcdef", 2, {up, down}, {display_point(0, 0), display_point(1, 2)}},
      // Down from the last row goes to the last point.
      {"abc\nabcdef", 5, {down, up}, {display_point(1, 6), display_point(0, 1)}},
      // Tabs count as their display width.
      {"\tx\nabcdefgh", 1, {down, up}, {display_point(1, 4), display_point(0, 4)}},
      // A horizontal move forgets the goal.
      {"abcdef\nab\nabcdef",
       5,
       {down, left, down},
       {display_point(1, 2), display_point(1, 1), display_point(2, 1)}},
      // Selecting down and up moves the head with the same goal.
      {"abcdef\nab\nabcdef",
       4,
       {select_down, select_down, select_up},
       {display_point(1, 2), display_point(2, 4), display_point(1, 2)}},
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    editor.select(editor.cursors_at({c.cursor}));
    EXPECT_EQ(walk(editor, c.moves), c.points) << c.text;
  }
}

TEST(EditorMovementTest, HorizontalMovesStopAtTheEndsAndCollapseSelections) {
  struct Case {
    Ranges before;
    Move move;
    Ranges after;
  };
  const Case cases[] = {
      {{{0, 0}}, left, {{0, 0}}},  {{{7, 7}}, right, {{7, 7}}},
      {{{4, 4}}, left, {{3, 3}}},   // from the start of row 1 to the end of row 0
      {{{3, 3}}, right, {{4, 4}}},  // and back
      {{{1, 5}}, left, {{1, 1}}},   // a selection collapses to its start...
      {{{5, 1}}, right, {{5, 5}}},  // ...or its end, whatever its direction
  };
  for (const Case& c : cases) {
    EditorFixture editor("abc\ndef");
    editor.select(c.before);
    editor.change(c.move);
    EXPECT_EQ(editor.selections(), c.after) << ::testing::PrintToString(c.before);
  }
}

TEST(EditorMovementTest, VerticalMovesOfSelectionsStartFromTheirEnds) {
  EditorFixture editor("abcd\nabcd\nabcd");
  editor.select({{7, 6}});
  editor.change(up);
  EXPECT_EQ(editor.selections(), (Ranges{{1, 1}}));
  editor.select({{6, 7}});
  editor.change(down);
  EXPECT_EQ(editor.selections(), (Ranges{{12, 12}}));
}

TEST(EditorMovementTest, LineParagraphAndBufferTargets) {
  using Op = void (*)(EditorModel&, EditorModel::Cx&);
  struct Case {
    const char* name;
    Ranges before;
    Op op;
    Ranges after;
  };
  // Rows: "ab" 0..2, "cde" 3..6, "f" 7..8.
  const Case cases[] = {
      {"paragraph end inside a row",
       {{4, 4}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.move_to_paragraph_end(cx, false); },
       {{6, 6}}},
      {"paragraph end at a row end",
       {{6, 6}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.move_to_paragraph_end(cx, false); },
       {{8, 8}}},
      {"paragraph end on the last row",
       {{8, 8}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.move_to_paragraph_end(cx, false); },
       {{8, 8}}},
      {"paragraph start at column 0",
       {{3, 3}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.move_to_paragraph_start(cx, false); },
       {{0, 0}}},
      {"paragraph start inside a row",
       {{5, 5}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.move_to_paragraph_start(cx, false); },
       {{3, 3}}},
      {"line end uses the end's row",
       {{1, 4}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.cursor_line_end(cx, false); },
       {{6, 6}}},
      {"line start uses the head's row",
       {{7, 4}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.cursor_line_start(cx, false); },
       {{3, 3}}},
      {"select to line start",
       {{5, 5}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.cursor_line_start(cx, true); },
       {{5, 3}}},
      {"buffer end",
       {{1, 1}, {4, 4}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.move_to_buffer_end(cx); },
       {{8, 8}}},
      {"escape keeps the first, at its tail",
       {{1, 2}, {4, 4}, {7, 7}},
       [](EditorModel& m, EditorModel::Cx& cx) { m.clear_selections(cx); },
       {{1, 1}}},
      {"cmd-up",
       {{4, 4}, {7, 7}},
       [](EditorModel& m, EditorModel::Cx& cx) {
         m.reset_selections_to_point(cx, {0, 0});
       },
       {{0, 0}}},
  };
  for (const Case& c : cases) {
    EditorFixture editor("ab\ncde\nf");
    editor.select(c.before);
    editor.change(c.op);
    EXPECT_EQ(editor.selections(), c.after) << c.name;
  }
}

TEST(EditorMovementTest, WordMovesAndWordAndLineSelection) {
  EditorFixture editor("foo bar.baz\nqux");
  editor.select(editor.cursors_at({1}));
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.cursor_forward_one_word(cx, false); });
  EXPECT_EQ(editor.selections(), (Ranges{{3, 3}}));
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.cursor_forward_one_word(cx, true); });
  EXPECT_EQ(editor.selections(), (Ranges{{3, 7}}));
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.cursor_backward_one_word(cx, false); });
  EXPECT_EQ(editor.selections(), (Ranges{{0, 0}}));

  editor.change(
      [&](EditorModel& m, EditorModel::Cx& cx) { m.select_word(cx, display_point(0, 9)); });
  EXPECT_EQ(editor.selections(), (Ranges{{8, 11}}));
  // A double click right after a word selects that word.
  editor.change(
      [&](EditorModel& m, EditorModel::Cx& cx) { m.select_word(cx, display_point(0, 3)); });
  EXPECT_EQ(editor.selections(), (Ranges{{0, 3}}));
  editor.change(
      [&](EditorModel& m, EditorModel::Cx& cx) { m.select_line(cx, display_point(1, 1)); });
  EXPECT_EQ(editor.selections(), (Ranges{{12, 15}}));
  {
    base::LogCapture log("vorn::editor::view");
    editor.change(
        [&](EditorModel& m, EditorModel::Cx& cx) { m.select_line(cx, display_point(5, 0)); });
    EXPECT_EQ(log.count("error: select_line is called with invalid position"), 1u);
    EXPECT_EQ(editor.selections(), (Ranges{{12, 15}}));
  }
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.select_all(cx); });
  EXPECT_EQ(editor.selections(), (Ranges{{0, 15}}));
}

TEST(EditorMovementTest, AddedCursorsRememberTheirGoal) {
  EditorFixture editor("abcdef\nab\nabcdef");
  editor.select(editor.cursors_at({5}));
  const auto add_below = [](EditorModel& m, EditorModel::Cx& cx) {
    m.add_cursor(cx, NewCursorDirection::Below);
  };
  editor.change(add_below);
  EXPECT_EQ(editor.selections(), (Ranges{{5, 5}, {9, 9}}));
  // The cursor on the short row aims at column 5 again on the long row; the others merge.
  editor.change(add_below);
  EXPECT_EQ(editor.selections(), (Ranges{{5, 5}, {9, 9}, {15, 15}}));
  // On the last row nothing more is added.
  editor.change(add_below);
  EXPECT_EQ(editor.selections(), (Ranges{{5, 5}, {9, 9}, {15, 15}}));
  editor.select(editor.cursors_at({12}));
  editor.change(
      [](EditorModel& m, EditorModel::Cx& cx) { m.add_cursor(cx, NewCursorDirection::Above); });
  EXPECT_EQ(editor.selections(), (Ranges{{9, 9}, {12, 12}}));
}

TEST(EditorMovementTest, MouseSelection) {
  EditorFixture editor("abcdefghij");
  // A drag without add ends as exactly the dragged selection.
  editor.select({{1, 2}, {4, 5}});
  editor.update([](EditorModel& m, EditorModel::Cx& cx) {
    m.begin_selection(cx, display_point(0, 8), false);
    m.update_selection(cx, display_point(0, 6));
    EXPECT_EQ(m.selections().size(), 1u);
    m.end_selection(cx);
  });
  EXPECT_EQ(editor.selections(), (Ranges{{8, 6}}));

  // A drag with add keeps the others and joins them at the end.
  editor.update([](EditorModel& m, EditorModel::Cx& cx) {
    m.begin_selection(cx, display_point(0, 1), true);
    m.update_selection(cx, display_point(0, 3));
    EXPECT_EQ(m.selections().size(), 1u);
    m.end_selection(cx);
  });
  EXPECT_EQ(editor.selections(), (Ranges{{1, 3}, {8, 6}}));

  // Shift-click keeps only the first selection, extended to the click.
  editor.update(
      [](EditorModel& m, EditorModel::Cx& cx) { m.extend_selection(cx, display_point(0, 9)); });
  EXPECT_EQ(editor.selections(), (Ranges{{1, 9}}));

  base::LogCapture log("vorn::editor::view");
  editor.update([](EditorModel& m, EditorModel::Cx& cx) {
    m.update_selection(cx, display_point(0, 2));
    m.end_selection(cx);
  });
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "error: update_selection dispatched with no pending selection",
                             "error: end_selection dispatched with no pending selection"}));
  EXPECT_EQ(editor.selections(), (Ranges{{1, 9}}));
}

TEST(EditorMovementTest, MovementFollowsFolds) {
  EditorFixture editor("ab\n    cd\n    ef\ngh");
  // Rows 1 and 2 folded behind one ellipsis at the end of row 0.
  editor.app.update([&](vuvodo::MutableAppContext& store) {
    const EditorModel& model = store.model(editor.editor);
    model.display_map_handle().update(
        store, [&](DisplayMap& map, vuvodo::ModelContext<DisplayMap>& cx) {
          ASSERT_TRUE(map.fold_map().fold(cx.model(editor.buffer), {{{0, 2}, {2, 6}}}));
        });
  });
  editor.select(editor.cursors_at({1}));
  EXPECT_EQ(
      walk(editor, {down, up, right, right, right}),
      (std::vector<DisplayPoint>{display_point(1, 1), display_point(0, 1), display_point(0, 2),
                                 display_point(0, 3), display_point(1, 0)}));
}

}  // namespace
}  // namespace vorn::editor::testing
