// Undo through the editor model: snapshots, merging by kind and time, capacity and redo.

#include "app/editor/view/undo_stack.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_test_support.h"

namespace vorn::editor::testing {
namespace {

using namespace std::chrono_literals;
using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

// Goes through edit_model() with the given kind, so the step is recorded along the model's own
// path rather than by calling the stack directly.
void insert(EditorFixture& editor, std::string_view text, EditKind kind) {
  editor.update([&](EditorModel& model, EditorModel::Cx& cx) {
    EditorModel::EditSteps steps;
    steps.change = [&](EditorModel& m, EditorModel::Cx& cx) {
      m.insert_internal(cx, text, std::nullopt, true, true);
    };
    steps.kind = kind;
    model.edit_model(cx, std::move(steps));
  });
}

// EditKind::Delete removes forwards; with other kinds the character before the cursor goes.
void backspace(EditorFixture& editor, EditKind kind = EditKind::Backspace) {
  editor.update([&](EditorModel& model, EditorModel::Cx& cx) {
    EditorModel::EditSteps steps;
    steps.change = [&](EditorModel& m, EditorModel::Cx& cx) {
      kind == EditKind::Delete ? m.delete_forward(cx) : m.backspace(cx);
    };
    steps.kind = kind;
    model.edit_model(cx, std::move(steps));
  });
}

void undo(EditorFixture& editor) {
  editor.update([](EditorModel& m, EditorModel::Cx& cx) { m.undo(cx); });
}
void redo(EditorFixture& editor) {
  editor.update([](EditorModel& m, EditorModel::Cx& cx) { m.redo(cx); });
}

// How many undos it takes to get back to the empty text.
int undo_steps(EditorFixture& editor) {
  // The limit of 30 ends the loop when undo can't reach the empty text; it lies above the stack's
  // capacity of 20.
  int steps = 0;
  while (!editor.text().empty() && steps < 30) {
    undo(editor);
    ++steps;
  }
  return steps;
}

// A space has its own kind, so it breaks a run of letters into separate steps.
EditKind kind_of(char c) { return c == ' ' ? EditKind::UserInsertSpace : EditKind::UserInsert; }

TEST(UndoStackTest, EditsOfOneKindWithinHalfASecondMerge) {
  struct Case {
    const char* name;
    std::string typed;
    std::chrono::milliseconds pause;
    int steps;
  };
  // Time counts from the previous edit, not the first: at 499 ms the five letters merge although
  // they span 1996 ms. At exactly 500 ms the window is over, so each letter is a step. "ab cd"
  // gives three steps: "ab", the space, "cd".
  const Case cases[] = {
      {"five quick letters", "hello", 100ms, 1},
      {"five slow letters", "hello", 500ms, 5},
      {"just under the window", "hello", 499ms, 1},
      {"a word, a space, a word", "ab cd", 10ms, 3},
  };
  for (const Case& c : cases) {
    EditorFixture editor("");
    for (char letter : c.typed) {
      insert(editor, std::string(1, letter), kind_of(letter));
      // The clock is moved by hand, so the pauses are exact and the test doesn't wait.
      editor.platform->advance_clock(c.pause);
    }
    EXPECT_EQ(editor.text(), c.typed);
    EXPECT_EQ(undo_steps(editor), c.steps) << c.name;
  }
}

TEST(UndoStackTest, KindsAndSelectionChangesSeparateSteps) {
  // Two quick backspaces are one step; a backspace then a delete are two.
  EditorFixture deletions("abcdef");
  // The cursor stands after "abc", so two backspaces remove "c" and then "b".
  deletions.select(deletions.cursors_at({3}));
  backspace(deletions);
  backspace(deletions);
  EXPECT_EQ(deletions.text(), "adef");
  undo(deletions);
  EXPECT_EQ(deletions.text(), "abcdef");
  // Undo put the cursor back at 3: the backspace takes "c", leaving "abdef", and the forward
  // delete takes "d".
  backspace(deletions);
  backspace(deletions, EditKind::Delete);
  EXPECT_EQ(deletions.text(), "abef");
  undo(deletions);
  EXPECT_EQ(deletions.text(), "abdef");
  undo(deletions);
  EXPECT_EQ(deletions.text(), "abcdef");

  // A cursor movement between two quick letters makes them two steps.
  EditorFixture typing("");
  // The movement puts the cursor before "a", hence "ba". No time passes, so only the selection
  // change can separate the two letters.
  insert(typing, "a", EditKind::UserInsert);
  typing.change([](EditorModel& m, EditorModel::Cx& cx) { m.move_left(cx); });
  insert(typing, "b", EditKind::UserInsert);
  EXPECT_EQ(typing.text(), "ba");
  EXPECT_EQ(undo_steps(typing), 2);

  // Kinds that never merge are steps of their own however fast.
  EditorFixture pasting("");
  // Same kind and no pause: the two would merge if Paste were a merging kind.
  insert(pasting, "x", EditKind::Paste);
  insert(pasting, "y", EditKind::Paste);
  EXPECT_EQ(undo_steps(pasting), 2);
}

TEST(UndoStackTest, NeverMergingKindsAreTheMaskBits) {
  std::vector<int> never;
  // Kinds are walked by number, so inserting or reordering enumerators shifts the expected list,
  // and a kind above 25 needs a larger bound.
  for (int kind = 0; kind <= 25; ++kind) {
    if (never_merges(static_cast<EditKind>(kind))) never.push_back(kind);
  }
  EXPECT_EQ(never, (std::vector<int>{2, 5, 6, 7, 11, 12, 13, 15, 18, 19, 20, 21, 22, 23, 24}));
}

TEST(UndoStackTest, KeepsTheLastTwentyStates) {
  EditorFixture editor("");
  // With the initial empty text, 25 pastes make 26 states. Twenty are kept, so the empty text and
  // the states after the first five pastes drop out.
  for (int i = 0; i < 25; ++i)
    insert(editor, std::string(1, static_cast<char>('a' + i)), EditKind::Paste);
  EXPECT_EQ(editor.read([](const EditorModel& m, const vuvodo::AppContext&) {
    return m.undo_stack().items().size();
  }),
            20u);
  // More undos than there are states: those past the oldest item change nothing.
  for (int i = 0; i < 25; ++i) undo(editor);
  // The oldest reachable state is the one after the sixth edit.
  EXPECT_EQ(editor.text(), "abcdef");
}

TEST(UndoStackTest, RedoAndANewEditAfterUndo) {
  EditorFixture editor("");
  insert(editor, "a", EditKind::Paste);
  insert(editor, "b", EditKind::Paste);
  // Nothing has been undone yet, so this redo must leave the text alone.
  redo(editor);
  EXPECT_EQ(editor.text(), "ab");
  undo(editor);
  EXPECT_EQ(editor.text(), "a");
  redo(editor);
  EXPECT_EQ(editor.text(), "ab");
  undo(editor);
  insert(editor, "c", EditKind::Paste);
  // Pasting "c" after the undo discarded the "ab" state, which leaves nothing to redo.
  redo(editor);
  EXPECT_EQ(editor.text(), "ac");
  undo(editor);
  EXPECT_EQ(editor.text(), "a");
  undo(editor);
  // One undo more than needed, to show that the oldest state holds.
  undo(editor);
  EXPECT_EQ(editor.text(), "");
}

TEST(UndoStackTest, UndoRestoresSelectionsWhereTheyWereLastPlaced) {
  EditorFixture editor("");
  insert(editor, "hello world", EditKind::Paste);
  // Selecting "hello" rewrites the selections stored with the current state. Undoing the next
  // paste therefore brings back {5, 0}, not the cursor left by the first paste.
  editor.select({{5, 0}});
  insert(editor, "bye", EditKind::Paste);
  EXPECT_EQ(editor.text(), "bye world");
  undo(editor);
  EXPECT_EQ(editor.text(), "hello world");
  // Head before tail: the direction survives.
  EXPECT_EQ(editor.selections(), (Ranges{{5, 0}}));
}

TEST(UndoStackTest, PendingProgramTextIsDroppedByUndoAndPushedByTheNextEdit) {
  EditorFixture editor("");
  insert(editor, "ls", EditKind::Paste);
  // Changes the text without edit_model(), then marks the result as pending, so it isn't an undo
  // step yet.
  const auto set_silently = [&](std::string_view text) {
    editor.update([&](EditorModel& m, EditorModel::Cx& cx) {
      m.clear_buffer(cx);
      m.insert_internal(cx, text, std::nullopt, false, true);
      m.set_pending_snapshot(cx);
    });
  };
  set_silently("git status");
  undo(editor);
  EXPECT_EQ(editor.text(), "ls");
  // Item 0 is the empty text and item 1 is "ls": dropping the pending text moved no index.
  EXPECT_EQ(editor.read([](const EditorModel& m, const vuvodo::AppContext&) {
    return m.undo_stack().index();
  }),
            1u);

  set_silently("git log");
  // This edit pushes two states, "git log" and then "git log!", so two undos lead back to "ls".
  insert(editor, "!", EditKind::UserInsert);
  EXPECT_EQ(editor.text(), "git log!");
  undo(editor);
  EXPECT_EQ(editor.text(), "git log");
  undo(editor);
  EXPECT_EQ(editor.text(), "ls");
}

TEST(UndoStackTest, ResetStartsANewHistoryOverTheEmptyText) {
  EditorFixture editor("");
  insert(editor, "abc", EditKind::Paste);
  // The stack is reset between clearing and inserting, so the new history starts at the empty text
  // and "new" becomes its second state. "abc" can no longer be reached.
  editor.update([](EditorModel& m, EditorModel::Cx& cx) {
    EditorModel::EditSteps steps;
    steps.change = [](EditorModel& m, EditorModel::Cx& cx) {
      m.clear_buffer(cx);
      m.reset_undo_redo_stack(cx);
      m.insert_internal(cx, "new", std::nullopt, false, true);
    };
    steps.kind = EditKind::ClearBuffer;
    m.edit_model(cx, std::move(steps));
  });
  undo(editor);
  EXPECT_EQ(editor.text(), "");
  undo(editor);
  EXPECT_EQ(editor.text(), "");
  redo(editor);
  EXPECT_EQ(editor.text(), "new");
}

TEST(UndoStackTest, RestoringKeepsEachRunsStyle) {
  EditorFixture editor("");
  const vuvodo::TextStyle red{base::ColorU{255, 0, 0, 255}, std::nullopt};
  const vuvodo::TextStyle blue{base::ColorU{0, 0, 255, 255}, std::nullopt};
  // Two differently styled inserts are recorded once, so a single state holds both runs.
  editor.update([&](EditorModel& m, EditorModel::Cx& cx) {
    m.insert_internal(cx, "ab", red, false, true);
    m.insert_internal(cx, "c", blue, false, true);
    m.record_edit(cx, EditKind::Paste);
  });
  insert(editor, "d", EditKind::Paste);
  // Drops the events of the setup so that the count below covers the undo alone.
  editor.buffer_events.clear();
  undo(editor);
  EXPECT_EQ(editor.text(), "abc");
  // One clearing edit, then one edit per run at the running offset.
  ASSERT_EQ(editor.buffer_events.size(), 3u);
  // "ab" fills characters 0 to 2, so "c" has to start at 2.
  EXPECT_EQ(editor.buffer_events[1].edits.front().new_range, (CharRange{0, 2}));
  EXPECT_EQ(editor.buffer_events[2].edits.front().new_range, (CharRange{2, 3}));
  editor.read([&](const EditorModel& m, const vuvodo::AppContext& cx) {
    const ModelSnapshot snapshot = m.as_snapshot(cx);
    ASSERT_EQ(snapshot.styled_text.size(), 2u);
    EXPECT_EQ(snapshot.styled_text[0], (StyledRun{"ab", red}));
    EXPECT_EQ(snapshot.styled_text[1], (StyledRun{"c", blue}));
  });
}

}  // namespace
}  // namespace vorn::editor::testing
