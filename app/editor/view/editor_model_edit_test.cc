// Insertion, deletion and auto-closing pairs on a real buffer.

#include <gtest/gtest.h>

#include "app/editor/buffer_test_support.h"
#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_test_support.h"
#include "base/test_log_capture.h"

namespace vorn::editor::testing {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

// Drives an EditorModel on a real buffer through a fixture and compares text, selections, events
// and announcements with exact expected values. Typing and erasing are wrapped in edit_model with
// the matching edit kind, while other tests call the model's methods directly inside an update.
// Table cases build a fresh fixture each, so no pending pair leaks from one to the next. The
// sequence tests keep one fixture, because what they check is how earlier keystrokes affect later
// ones.
void type(EditorFixture& editor, std::string_view text) {
  editor.update([&](EditorModel& model, EditorModel::Cx& cx) {
    EditorModel::EditSteps steps;
    steps.change = [&](EditorModel& m, EditorModel::Cx& cx) {
      m.insert_and_maybe_autocomplete_symbols(cx, text);
    };
    steps.kind = EditKind::UserInsert;
    model.edit_model(cx, std::move(steps));
  });
}

// Calls the pair-aware deletion, so the result depends on what was typed before. On a fresh
// fixture no pair is pending and it comes down to a plain backspace or forward delete.
void erase(EditorFixture& editor, bool forward) {
  editor.update([&](EditorModel& model, EditorModel::Cx& cx) {
    EditorModel::EditSteps steps;
    steps.change = [&](EditorModel& m, EditorModel::Cx& cx) {
      m.delete_with_autoclosed_pairs(cx, forward);
    };
    steps.kind = forward ? EditKind::Delete : EditKind::Backspace;
    model.edit_model(cx, std::move(steps));
  });
}

// The rows cover the ways a typed symbol can end: stepped over, inserted alone, wrapped around
// selections or closed as a pair.
TEST(EditorInsertTest, AutoclosingPairs) {
  struct Case {
    const char* name;
    std::string text;
    Ranges selections;
    std::string typed;
    std::string result;
    // Ranges run from low to high even when the selection was given backwards, as with 8 to 5.
    Ranges after;
  };
  // In the mixed row, typing first gives "(abc (" with cursors at 1 and 6. The closing symbol
  // added at 1 then pushes the second cursor to 7.
  const Case cases[] = {
      {"a pair around the cursor", "", {{0, 0}}, "(", "()", {{1, 1}}},
      {"typing over the closing symbol", "()", {{1, 1}}, ")", "()", {{2, 2}}},
      {"over only when every cursor has it",
       "a)b)",
       {{1, 1}, {3, 3}},
       ")",
       "a)b)",
       {{2, 2}, {4, 4}}},
      {"else every cursor inserts", "a)b", {{1, 1}, {3, 3}}, ")", "a))b)", {{2, 2}, {5, 5}}},
      {"a quote after a letter stays single", "ab", {{2, 2}}, "'", "ab'", {{3, 3}}},
      {"a quote between spaces pairs", "a  b", {{2, 2}}, "'", "a '' b", {{3, 3}}},
      {"a bracket after a letter still pairs", "ab", {{2, 2}}, "(", "ab()", {{3, 3}}},
      {"a cursor and a selection: replaced, closed",
       "abc def",
       {{0, 0}, {4, 7}},
       "(",
       "()abc ()",
       {{1, 1}, {7, 7}}},
      {"wraps one selection", "0123456789abcdef", {{5, 8}}, "(", "01234(567)89abcdef", {{6, 9}}},
      {"wraps a reversed selection", "0123456789", {{8, 5}}, "[", "01234[567]89", {{6, 9}}},
      {"wraps two selections",
       "0123456789abcdef",
       {{5, 8}, {10, 12}},
       "{",
       "01234{567}89{ab}cdef",
       {{6, 9}, {13, 15}}},
      {"no pair for other text", "ab", {{2, 2}}, "x", "abx", {{3, 3}}},
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    editor.select(c.selections);
    type(editor, c.typed);
    EXPECT_EQ(editor.text(), c.result) << c.name;
    EXPECT_EQ(editor.selections(), c.after) << c.name;
  }
}

// Checks the offsets handed to the buffer, which the final text alone would not reveal.
TEST(EditorInsertTest, WrappingEditsInsertAtTheOffsetsOfEachStep) {
  EditorFixture editor("0123456789abcdef");
  editor.select({{5, 8}, {10, 12}});
  // Clears what the setup recorded, so the counts below cover the typing alone.
  editor.buffer_events.clear();
  editor.events.clear();
  type(editor, "(");
  // An assertion rather than an expectation, because the loops below index both events.
  ASSERT_EQ(editor.buffer_events.size(), 2u);
  std::vector<std::size_t> openings;
  std::vector<std::size_t> closings;
  for (const Edit& edit : editor.buffer_events[0].edits) openings.push_back(edit.old_range.start);
  for (const Edit& edit : editor.buffer_events[1].edits) closings.push_back(edit.old_range.start);
  EXPECT_EQ(openings, (std::vector<std::size_t>{5, 10}));
  // These are offsets in the text that already holds the opening symbols: 8 + 1 and 12 + 2. In the
  // original text they would be 8 and 12.
  EXPECT_EQ(closings, (std::vector<std::size_t>{9, 14}));
  // Both halves of a wrap count as typed.
  EXPECT_EQ(editor.events, (std::vector<EditorModelEvent>{Edited{true}, Edited{true}}));
}

TEST(EditorInsertTest, AnAutoclosedPairIsTypedThenAdded) {
  EditorFixture editor("");
  editor.select({{0, 0}});
  editor.events.clear();
  type(editor, "(");
  // The first edit is the user's "(", the second the editor's ")". The exact list also shows that
  // no SelectionsChanged accompanies them, though the cursor has moved.
  EXPECT_EQ(editor.events, (std::vector<EditorModelEvent>{Edited{true}, Edited{false}}));
  EXPECT_EQ(editor.read([](const EditorModel& m, const vuvodo::AppContext&) {
    return m.autoclosed_pairs();
  }),
            1u);
}

TEST(EditorInsertTest, BackspaceTakesBackAutoclosedPairsUntilTheCursorMoves) {
  EditorFixture editor("");
  type(editor, "(");
  type(editor, "(");
  EXPECT_EQ(editor.text(), "(())");
  // Two pairs are pending and the cursor is at 2 in "(())". The first erase removes 1..3 and
  // leaves "()", the second removes the rest.
  erase(editor, false);
  erase(editor, false);
  EXPECT_EQ(editor.text(), "");

  type(editor, "(");
  type(editor, "x");  // an insertion that closes no pair forgets the pending ones
  // With the pending pair forgotten, only "x" goes and the brackets around the cursor stay.
  erase(editor, false);
  EXPECT_EQ(editor.text(), "()");

  type(editor, "[");
  // Moving left and back returns the cursor to 2 in "([])", between the same brackets. The pair is
  // forgotten all the same, so the forward delete takes just "]".
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.move_left(cx); });
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.move_right(cx); });
  erase(editor, true);
  EXPECT_EQ(editor.text(), "([)");
}

// Auto-closed pairs nest each new fragment inside the one typed before it: thousands of them,
// with text typed inside and the closing symbols typed over, keep the buffer's ids short.
TEST(EditorInsertTest, NestedAutoclosedPairsKeepFragmentIdsShort) {
  EditorFixture editor("echo ");
  editor.select({{5, 5}});
  constexpr int kPairs = 2'000;
  for (int i = 0; i < kPairs; ++i) {
    type(editor, "(");
    // Typing inside every other pair mixes ordinary insertions into the nesting. It also drops the
    // pending count, which does not affect typing over later.
    if (i % 2 == 1) type(editor, "x");
  }
  // Each ")" has to step over an existing one. Had any been inserted instead, the text would hold
  // more than kPairs of them.
  for (int i = 0; i < kPairs; ++i) type(editor, ")");
  std::string expected = "echo ";
  for (int i = 0; i < kPairs; ++i) expected += i % 2 == 1 ? "(x" : "(";
  expected += std::string(kPairs, ')');
  EXPECT_EQ(editor.text(), expected);
  EXPECT_EQ(editor.selections(), editor.cursors_at({expected.size()}));
  const std::size_t longest = editor.read([](const EditorModel& m, const vuvodo::AppContext& cx) {
    std::size_t digits = 0;
    for (const std::vector<std::uint16_t>& id : fragment_ids(m.buffer(cx))) {
      // The length of an id is its number of 16-bit elements, and the longest one in the buffer
      // decides.
      digits = std::max(digits, id.size());
    }
    return digits;
  });
  // The bound is tiny beside 2,000 nested pairs, so an id that gained an element per level would
  // fail.
  EXPECT_LE(longest, 16u);
}

// Calls the removal directly, so no auto-closed pair has to be pending for it to work.
TEST(EditorInsertTest, RemovingAroundCursorsTakesWhatIsThere) {
  struct Case {
    std::string text;
    Ranges selections;
    std::string result;
  };
  // With two cursors in "a[]b[]" the ranges become 1..3 and 4..6, leaving "ab".
  const Case cases[] = {
      {"a()b", {{2, 2}}, "ab"},
      {"ab", {{0, 0}}, "b"},  // nothing before the start
      {"ab", {{2, 2}}, "a"},  // nothing after the end
      {"a[]b[]", {{2, 2}, {5, 5}}, "ab"},
      {"abcd", {{1, 3}}, "ad"},  // a selection goes as it is
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    editor.select(c.selections);
    editor.update(
        [](EditorModel& m, EditorModel::Cx& cx) { m.remove_before_and_after_cursor(cx); });
    EXPECT_EQ(editor.text(), c.result) << c.text;
  }
}

// The ranges cover 2, 0 and 2 characters on purpose: a shift that ignored the replaced length
// would misplace the second and third results. The flag changes only the selections, never the
// text.
TEST(EditorInsertTest, InsertInternalPlacesCursorsOrSelectsTheInsertedText) {
  for (bool cursor_after : {true, false}) {
    EditorFixture editor("ab cd ef");
    editor.select({{0, 2}, {3, 3}, {6, 8}});
    editor.update([&](EditorModel& m, EditorModel::Cx& cx) {
      m.insert_internal(cx, "XYZ", std::nullopt, false, cursor_after);
    });
    EXPECT_EQ(editor.text(), "XYZ XYZcd XYZ");
    EXPECT_EQ(editor.selections(), cursor_after ? (Ranges{{3, 3}, {7, 7}, {13, 13}})
                                                : (Ranges{{0, 3}, {4, 7}, {10, 13}}));
  }
}

TEST(EditorInsertTest, BackspaceAndDelete) {
  struct Case {
    std::string text;
    Ranges selections;
    bool forward;
    std::string result;
    Ranges after;
    // The text that was about to be deleted, one line per cursor or selection, and empty when
    // there was nothing to take.
    std::string announced;
  };
  const Case cases[] = {
      {"ab", {{0, 0}}, false, "ab", {{0, 0}}, ""},
      {"ab", {{2, 2}}, true, "ab", {{2, 2}}, ""},
      {"abcd", {{1, 1}, {3, 3}}, false, "bd", {{0, 0}, {1, 1}}, "a\nc"},
      {"abcd", {{1, 1}, {3, 3}}, true, "ac", {{1, 1}, {2, 2}}, "b\nd"},
      {"abcd", {{3, 1}}, false, "ad", {{1, 1}}, "bc"},
      // Cursors whose deletions touch merge into one.
      {"abcd", {{1, 1}, {2, 2}}, false, "cd", {{0, 0}}, "a\nb"},
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    editor.select(c.selections);
    erase(editor, c.forward);
    EXPECT_EQ(editor.text(), c.result) << c.text << c.forward;
    EXPECT_EQ(editor.selections(), c.after) << c.text << c.forward;
    // Reads the latest announcement, which is made even when the deletion had no effect.
    const vuvodo::AccessibilityContent& said = editor.platform->accessibility_contents().back();
    EXPECT_EQ(said.text, c.announced);
    EXPECT_EQ(said.help, ", deleted");
  }
}

TEST(EditorInsertTest, ShellCutReportsAndRemovesOnlySelectedText) {
  EditorFixture editor("abcd");
  // Two bare cursors select nothing, so the cut must neither emit an event nor fall through to a
  // backspace.
  editor.select({{1, 1}, {3, 3}});
  editor.events.clear();
  editor.update([](EditorModel& m, EditorModel::Cx& cx) { m.shell_cut(cx); });
  EXPECT_EQ(editor.text(), "abcd");
  EXPECT_TRUE(editor.events.empty());

  editor.select({{1, 3}});
  editor.events.clear();
  editor.update([](EditorModel& m, EditorModel::Cx& cx) { m.shell_cut(cx); });
  EXPECT_EQ(editor.text(), "ad");
  // The cut text is reported before the buffer's edit, and the edit does not count as typed.
  EXPECT_EQ(editor.events, (std::vector<EditorModelEvent>{ShellCut{"bc"}, Edited{false}}));
}

TEST(EditorInsertTest, DeleteAllReachesTheDisplayRowsBoundaries) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<PointRange> fold;
    std::size_t cursor;
    LineDirection direction;
    std::string result;
  };
  // At a row's start, going left reaches over the line break: from 3 in "ab\ncd" the range is
  // 2..3, which joins the rows.
  const Case cases[] = {
      {"to the end of a row with tabs", "a\tb\ncd", std::nullopt, 0, LineDirection::Right, "\ncd"},
      // Display row 1 is buffer row 3 here; buffer row 1 is one character long.
      {"to the end of a row below a fold", "ab\nc\nd\nwxyz", PointRange{{0, 2}, {2, 1}}, 7,
       LineDirection::Right, "ab\nc\nd\n"},
      {"to the start of a row", "ab\ncde", std::nullopt, 5, LineDirection::Left, "ab\ne"},
      {"at a row's start: joins it to the row above", "ab\ncd", std::nullopt, 3,
       LineDirection::Left, "abcd"},
      {"at the start of the text", "ab", std::nullopt, 0, LineDirection::Left, "ab"},
  };
  for (const Case& c : cases) {
    EditorFixture editor(c.text);
    // The fold is made before the cursor is placed, so the deletion finds its boundary in rows
    // that are already folded.
    if (c.fold) {
      editor.app.update([&](vuvodo::MutableAppContext& store) {
        const EditorModel& model = store.model(editor.editor);
        model.display_map_handle().update(
            store, [&](DisplayMap& map, vuvodo::ModelContext<DisplayMap>& cx) {
              // A failed ASSERT returns from this lambda alone, so the case still goes on to its
              // text comparison.
              ASSERT_TRUE(map.fold_map().fold(cx.model(editor.buffer), {*c.fold}));
            });
      });
    }
    editor.select(editor.cursors_at({c.cursor}));
    editor.update(
        [&](EditorModel& m, EditorModel::Cx& cx) { m.delete_all(cx, c.direction, false); });
    EXPECT_EQ(editor.text(), c.result) << c.name;
  }
}

TEST(EditorInsertTest, CutAllCutsToTheLineBoundary) {
  EditorFixture editor("ab\ncd");
  editor.select(editor.cursors_at({3}));
  editor.events.clear();
  editor.update(
      [](EditorModel& m, EditorModel::Cx& cx) { m.delete_all(cx, LineDirection::Left, true); });
  EXPECT_EQ(editor.text(), "abcd");
  // Only the first event is compared, because the deletion's own edit event follows it.
  EXPECT_EQ(editor.events.front(), EditorModelEvent(ShellCut{"\n"}));

  // At the end of the text the range to the right is empty, so nothing is cut or reported.
  editor.select(editor.cursors_at({4}));
  editor.events.clear();
  editor.update(
      [](EditorModel& m, EditorModel::Cx& cx) { m.delete_all(cx, LineDirection::Right, true); });
  EXPECT_EQ(editor.text(), "abcd");
  EXPECT_TRUE(editor.events.empty());
}

}  // namespace
}  // namespace vorn::editor::testing
