// The editor model's selection list, its queries and the selection-change frame.

#include "app/editor/view/editor_model.h"

#include <gtest/gtest.h>

#include "app/editor/view/editor_test_support.h"

namespace vorn::editor::testing {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

// The undo stack is never empty at the start: its first item holds the initial text and cursor,
// which is the state that undoing the first edit goes back to.
TEST(EditorModelTest, StartsWithACursorAtTheStartAndOneSnapshot) {
  EditorFixture editor("abc\ndef");
  EXPECT_EQ(editor.selections(), (Ranges{{0, 0}}));
  editor.read([](const EditorModel& model, const vuvodo::AppContext&) {
    ASSERT_EQ(model.undo_stack().items().size(), 1u);
    const ModelSnapshot& snapshot = model.undo_stack().items().front();
    EXPECT_EQ(snapshot.selections, (Ranges{{0, 0}}));
    ASSERT_EQ(snapshot.styled_text.size(), 1u);
    EXPECT_EQ(snapshot.styled_text[0].text, "abc\ndef");
    EXPECT_EQ(model.undo_stack().last_edit_kind(), EditKind::Fresh);
  });
}

// Touching ends are enough to merge, as 1..3 and 3..5 do, while 1..2 and 4..5 stay apart because
// of the gap. In the last case the first drag runs backward from 3 to 1, so the union 1..5 is
// reversed too, with its tail at 5 and its head at 1.
TEST(EditorModelTest, MergingJoinsOverlappingTouchingAndDuplicateSelections) {
  struct Case {
    Ranges selected;  // (tail, head), each added to the others
    Ranges merged;
  };
  const Case cases[] = {
      {{{2, 2}, {2, 2}}, {{2, 2}}},
      {{{1, 3}, {3, 5}}, {{1, 5}}},
      {{{1, 4}, {2, 6}}, {{1, 6}}},
      {{{1, 2}, {4, 5}}, {{1, 2}, {4, 5}}},
      // The merged selection keeps the first one's direction.
      {{{3, 1}, {3, 5}}, {{5, 1}}},
  };
  for (const Case& c : cases) {
    EditorFixture editor("abcdefgh");
    editor.select(c.selected);
    EXPECT_EQ(editor.selections(), c.merged) << ::testing::PrintToString(c.selected);
  }
}

// The tail stays at 3 throughout. Note the two orders: to_offset gives (head, tail), while range
// gives the tail's point first, so neither is sorted by position.
TEST(EditorModelTest, SetHeadFlipsDirectionAroundTheTail) {
  EditorFixture editor("abcdef");
  editor.read([](const EditorModel& model, const vuvodo::AppContext& cx) {
    const Buffer& buffer = model.buffer(cx);
    Selection selection =
        Selection::cursor(*buffer.anchor_at(std::size_t{3}, base::sum_tree::Bias::Left));
    selection.set_head(buffer, *buffer.anchor_at(std::size_t{1}, base::sum_tree::Bias::Left));
    EXPECT_TRUE(selection.reversed);
    EXPECT_EQ(selection.to_offset(buffer), (std::pair<std::size_t, std::size_t>(1, 3)));
    EXPECT_EQ(selection.range(buffer), std::pair(Point{0, 3}, Point{0, 1}));
    selection.set_head(buffer, *buffer.anchor_at(std::size_t{5}, base::sum_tree::Bias::Left));
    EXPECT_FALSE(selection.reversed);
    EXPECT_EQ(selection.to_offset(buffer), (std::pair<std::size_t, std::size_t>(5, 3)));
    // With the head back on the tail the selection is empty, and an empty selection counts as not
    // reversed.
    selection.set_head(buffer, selection.tail());
    EXPECT_FALSE(selection.reversed);
    EXPECT_TRUE(selection.is_cursor_only(buffer));
  });
}

// The text has 7 characters including the line feed, so 0..6 falls one short and must not count as
// the whole buffer.
TEST(EditorModelTest, SpansEntireBufferInEitherDirection) {
  for (const Ranges& selected : {Ranges{{0, 7}}, Ranges{{7, 0}}, Ranges{{0, 6}}}) {
    EditorFixture editor("abc\ndef");
    editor.select(selected);
    editor.read([&](const EditorModel& model, const vuvodo::AppContext& cx) {
      const bool whole = selected != Ranges{{0, 6}};
      EXPECT_EQ(model.selections().front().spans_entire_buffer(model.buffer(cx)), whole);
    });
  }
}

// The later word is selected first, yet the result follows the order in the text, not the order of
// the drags.
TEST(EditorModelTest, SelectedTextJoinsSelectionsWithLineFeeds) {
  EditorFixture editor("ab cd");
  editor.select({{3, 5}, {0, 2}});
  editor.read([](const EditorModel& model, const vuvodo::AppContext& cx) {
    EXPECT_EQ(model.selected_text(cx), "ab\ncd");
  });
}

// Inside a selection the index is that selection's own. In a gap it is the index of the next one,
// as offset 4 gives 1, and past the last one it is the size of the list, as offset 8 gives 2.
TEST(EditorModelTest, InsertionIndexFindsTheSelectionHoldingAnAnchor) {
  EditorFixture editor("abcdefghij");
  editor.select({{1, 3}, {5, 7}});
  editor.read([](const EditorModel& model, const vuvodo::AppContext& cx) {
    const Buffer& buffer = model.buffer(cx);
    for (const auto& [offset, index] : std::vector<std::pair<std::size_t, std::size_t>>{
             {0, 0}, {1, 0}, {2, 0}, {4, 1}, {5, 1}, {6, 1}, {8, 2}}) {
      EXPECT_EQ(model.selection_insertion_index(
                    buffer, *buffer.anchor_at(offset, base::sum_tree::Bias::Left)),
                index)
          << offset;
    }
  });
}

// The rows have two characters each, so the offsets 0..1, 3..5 and 9..10 fall on rows 0, 1 and 3,
// and row 2 stays free for the drag.
TEST(EditorModelTest, IntersectingSelectionsCoverTheRowsAndAnAddingDrag) {
  EditorFixture editor("aa\nbb\ncc\ndd");
  editor.select({{0, 1}, {3, 5}, {9, 10}});
  // Asks for the span from the start of the first row to column 2 of the last, which is the end of
  // a row in this text.
  const auto rows = [&](std::uint32_t first, std::uint32_t last) {
    return editor.read([&](const EditorModel& model, const vuvodo::AppContext& cx) {
      return model.selections_intersecting_range(cx, display_point(first, 0),
                                                 display_point(last, 2));
    });
  };
  using Drawn = std::vector<std::pair<DisplayPoint, DisplayPoint>>;
  EXPECT_EQ(rows(1, 2), (Drawn{{display_point(1, 0), display_point(1, 2)}}));
  EXPECT_EQ(rows(0, 3).size(), 3u);
  // Rows past the text are looked up from its end, never past it.
  EXPECT_EQ(rows(7, 9), (Drawn{}));

  // A drag that adds to the selections is drawn with them; one that replaces them is not.
  editor.update([&](EditorModel& model, EditorModel::Cx& cx) {
    // No end follows, so the drag is still pending when the rows are asked for again.
    model.begin_selection(cx, display_point(2, 0), true);
    model.update_selection(cx, display_point(2, 1));
  });
  EXPECT_EQ(rows(1, 2), (Drawn{{display_point(1, 0), display_point(1, 2)},
                               {display_point(2, 0), display_point(2, 1)}}));
}

// A moved cursor announces the text between its old and new place: from 3 to 5 in "abcdefg" that
// is "de", with no help text. A grown or shrunk selection announces just the difference, so going
// from 0..7 to 0..3 in "foo bar" gives " bar" and ", unselected". Collapsing a selection to a
// cursor gives the fixed word "Unselected".
TEST(EditorModelTest, SelectionChangesAnnounceWhatTheyPassedOver) {
  struct Case {
    std::string text;
    Ranges before;
    std::size_t new_tail;
    std::size_t new_head;
    std::string announced;
    std::optional<std::string> help;
  };
  const Case cases[] = {
      {"abcdefg", {{3, 3}}, 5, 5, "de", std::nullopt},
      {"abcdefg", {{1, 4}}, 4, 4, "Unselected", std::nullopt},
      {"foo bar", {{0, 0}}, 0, 3, "foo", ", selected"},
      {"foo bar", {{0, 7}}, 0, 3, " bar", ", unselected"},
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    editor.select(c.before);
    editor.change([&](EditorModel& model, EditorModel::Cx& cx) {
      // The pair is passed as (tail, head), the order the fixture's ranges use too.
      const std::pair<std::size_t, std::size_t> range{c.new_tail, c.new_head};
      model.select_ranges_by_offset(cx, std::span(&range, 1));
    });
    // The setup drag is a selection change as well and may have announced something, so the last
    // entry is the one to check. The assertion keeps back() from being called on an empty list.
    ASSERT_FALSE(editor.platform->accessibility_contents().empty());
    const vuvodo::AccessibilityContent& said = editor.platform->accessibility_contents().back();
    EXPECT_EQ(said.text, c.announced) << c.text;
    EXPECT_EQ(said.help, c.help) << c.text;
    EXPECT_EQ(said.role, "Action");
  }
}

// The newest undo item must carry the new cursor, so that a later undo or redo to it puts the
// cursor where the user left it.
TEST(EditorModelTest, ASelectionChangeRecordsItselfAndEmitsOnce) {
  EditorFixture editor("abc");
  editor.events.clear();
  editor.change([](EditorModel& model, EditorModel::Cx& cx) { model.move_to_buffer_end(cx); });
  EXPECT_EQ(editor.events, (std::vector<EditorModelEvent>{SelectionsChanged{}}));
  editor.read([](const EditorModel& model, const vuvodo::AppContext&) {
    EXPECT_EQ(model.undo_stack().items().back().selections, (Ranges{{3, 3}}));
    EXPECT_EQ(model.undo_stack().last_edit_kind(), EditKind::SelectionChange);
  });
}

// The insert alone is reported as an edit and not as a selection change. A step that sets
// selections, before or after the insert, adds one SelectionsChanged, which comes ahead of Edited
// even when the selections were set after the text changed.
TEST(EditorModelTest, TheEditPathEmitsSelectionsChangedOnlyWhenSelectionsWereSet) {
  struct Case {
    bool select;
    bool after;
    bool selections_changed;
  };
  for (const Case& c :
       {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
    EditorFixture editor("abc");
    editor.events.clear();
    editor.update([&](EditorModel& model, EditorModel::Cx& cx) {
      // The select and after steps may be left unset; the first case runs with the change step
      // alone.
      EditorModel::EditSteps steps;
      if (c.select)
        steps.select = [](EditorModel& m, EditorModel::Cx& cx) { m.move_to_buffer_end(cx); };
      steps.change = [](EditorModel& m, EditorModel::Cx& cx) {
        m.insert_internal(cx, "x", std::nullopt, true, true);
      };
      if (c.after)
        steps.after = [](EditorModel& m, EditorModel::Cx& cx) {
          m.move_to_buffer_start(cx, false);
        };
      steps.kind = EditKind::UserInsert;
      model.edit_model(cx, std::move(steps));
    });
    std::vector<EditorModelEvent> expected;
    if (c.selections_changed) expected.push_back(SelectionsChanged{});
    expected.push_back(Edited{true});
    EXPECT_EQ(editor.events, expected) << c.select << c.after;
    // However many steps ran, the edit adds a single undo item to the initial one.
    EXPECT_EQ(editor.read([](const EditorModel& model, const vuvodo::AppContext&) {
      return model.undo_stack().items().size();
    }),
              2u);
  }
}

}  // namespace
}  // namespace vorn::editor::testing
