/*
 * Drives an editor view through a fixture and checks what each action leaves behind: text,
 * selections, events, clipboard content and cursor visibility. A table covers actions whose
 * outcome is just a text and its selections, and separate tests cover sequences, options and
 * timing. Selections are (tail, head) byte offsets. Events pile up in the fixture for the length
 * of a test, so a count covers everything done so far. Time moves only by hand, and a paste lands
 * after the action returns, so its result has to be waited for.
 */
#include "app/editor/view/editor_view.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/editor/view/editor_view_test_support.h"

namespace vorn::editor {
namespace {

using testing::EditorViewFixture;
using testing::EditorViewOptions;
using Kind = EditorActionKind;
using namespace std::chrono_literals;

// Every action the user can take, on a small text, and what it leaves.
struct ActionCase {
  // Becomes the suffix of the generated test's name, so it has to be unique in the table and made
  // of characters that googletest accepts in a name.
  const char* name;
  std::string text;
  std::vector<std::pair<std::size_t, std::size_t>> select;  // (tail, head); none: cursor at 0
  // A bare action kind converts to an action, which lets most rows name just the kind; rows with a
  // payload, such as typed text or a point, use a factory function.
  EditorAction action;
  std::string expected_text;
  // Offsets into the text as it is after the action, not into the text the case began with.
  std::vector<std::pair<std::size_t, std::size_t>> expected_selections;
};

class EditorViewActionsTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(EditorViewActionsTest, TheActionReachesTheModel) {
  const ActionCase& c = GetParam();
  EditorViewFixture f({.text = c.text});
  // With nothing to select, the call is skipped and the view keeps the cursor at 0 that it was
  // opened with.
  if (!c.select.empty()) {
    std::vector<std::pair<std::size_t, std::size_t>> bytes;
    for (auto [tail, head] : c.select) bytes.emplace_back(tail, head);
    f.update([&](EditorView& view, EditorView::Cx& cx) { view.select_byte_ranges(bytes, cx); });
  }
  f.act(c.action);
  EXPECT_EQ(f.text(), c.expected_text);
  EXPECT_EQ(f.selections(), c.expected_selections);
}

// Offsets shift with the edit. In TabIndentsTheRowsOfOneSelection the selection 2..5 covers "b"
// and "c"; each row gains four spaces, so the start moves by 4 to 6 and the end by 8 to 13. In
// ClearLines, 3..10 begins on r1 and ends inside r3, so those three rows shrink to one empty row
// and the cursor stays at 3. CmdDown merges two cursors into one at the end, and Escape turns two
// selections into a single cursor at 0.
INSTANTIATE_TEST_SUITE_P(
    Actions, EditorViewActionsTest,
    ::testing::Values(
        ActionCase{"Typing", "ab", {{2, 2}}, EditorAction::user_insert("c"), "abc", {{3, 3}}},
        ActionCase{"TypingReplacesTheSelection",
                   "abcd",
                   {{1, 3}},
                   EditorAction::user_insert("x"),
                   "axd",
                   {{2, 2}}},
        ActionCase{"Backspace", "abc", {{2, 2}}, Kind::Backspace, "ac", {{1, 1}}},
        ActionCase{"Delete", "abc", {{1, 1}}, Kind::Delete, "ac", {{1, 1}}},
        ActionCase{"DeleteAtTheEndDoesNothing", "abc", {{3, 3}}, Kind::Delete, "abc", {{3, 3}}},
        ActionCase{"NewlineInsertsALineFeed", "ab", {{1, 1}}, Kind::Newline, "a\nb", {{2, 2}}},
        ActionCase{"TabInsertsFourSpaces", "ab", {{1, 1}}, Kind::Tab, "a    b", {{5, 5}}},
        ActionCase{"TabIndentsTheRowsOfOneSelection",
                   "a\nb\nc",
                   {{2, 5}},
                   Kind::Tab,
                   "a\n    b\n    c",
                   {{6, 13}}},
        ActionCase{"ShiftTabUnindents", "    a", {{5, 5}}, Kind::ShiftTab, "a", {{1, 1}}},
        ActionCase{"DeleteWordLeft", "one two", {{7, 7}}, Kind::DeleteWordLeft, "one ", {{4, 4}}},
        ActionCase{"DeleteAllLeft", "one\ntwo", {{6, 6}}, Kind::DeleteAllLeft, "one\no", {{4, 4}}},
        ActionCase{"DeleteAllRightWithTabs",
                   "a\tb\tc\nd",
                   {{1, 1}},
                   Kind::DeleteAllRight,
                   "a\nd",
                   {{1, 1}}},
        ActionCase{
            "ClearLines", "r0\nr1\nr2\nr3\nr4", {{3, 10}}, Kind::ClearLines, "r0\n\nr4", {{3, 3}}},
        ActionCase{"ClearBuffer", "abc", {{1, 1}}, Kind::ClearBuffer, "", {{0, 0}}},
        ActionCase{"LeftMoves", "abc", {{2, 2}}, Kind::Left, "abc", {{1, 1}}},
        ActionCase{"RightMoves", "abc", {{1, 1}}, Kind::Right, "abc", {{2, 2}}},
        ActionCase{"SelectAll", "abc", {{1, 1}}, Kind::SelectAll, "abc", {{0, 3}}},
        ActionCase{"HomeGoesToTheFirstNonBlank", "  ab", {{4, 4}}, Kind::Home, "  ab", {{2, 2}}},
        ActionCase{"HomeAgainGoesToColumnZero", "  ab", {{2, 2}}, Kind::Home, "  ab", {{0, 0}}},
        ActionCase{
            "CmdDownGoesToTheEnd", "a\nbc", {{0, 0}, {1, 1}}, Kind::CmdDown, "a\nbc", {{4, 4}}},
        ActionCase{"CmdUpGoesToTheStart", "abcdef", {{5, 5}}, Kind::CmdUp, "abcdef", {{0, 0}}},
        ActionCase{"EscapeKeepsTheFirstSelection",
                   "abcdef",
                   {{0, 1}, {3, 4}},
                   Kind::Escape,
                   "abcdef",
                   {{0, 0}}},
        ActionCase{"SelectWordAtAPoint",
                   "one two",
                   {},
                   EditorAction::at_point(Kind::SelectWord, display_point(0, 5)),
                   "one two",
                   {{4, 7}}},
        ActionCase{"SelectLineAtAPoint",
                   "one\ntwo\n",
                   {},
                   EditorAction::at_point(Kind::SelectLine, display_point(1, 1)),
                   "one\ntwo\n",
                   {{4, 7}}},
        ActionCase{"PageDownChangesNothing", "a\nb", {{1, 1}}, Kind::PageDown, "a\nb", {{1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorViewTest, UndoAndRedoRunTheModelsHistory) {
  EditorViewFixture f({.text = "ab"});
  f.act(EditorAction::user_insert("x"));
  // Time passes between the two insertions, and the one Undo below takes back just the "y", so
  // each insertion is its own undo step.
  f.platform->advance_clock(1s);
  f.act(EditorAction::user_insert("y"));
  ASSERT_EQ(f.text(), "xyab");
  f.act(Kind::Undo);
  EXPECT_EQ(f.text(), "xab");
  f.act(Kind::Redo);
  EXPECT_EQ(f.text(), "xyab");
}

TEST(EditorViewTest, ANonEditableViewIgnoresEveryEditAndMove) {
  EditorViewFixture f({.text = "abc"});
  f.update([](EditorView& view, EditorView::Cx&) { view.editable = false; });
  // SelectAll comes before Copy on purpose for the checks below: if both got through, the
  // clipboard would be written; if Copy alone did, it would raise an event for having nothing
  // selected.
  for (EditorAction action :
       {EditorAction::user_insert("x"), EditorAction(Kind::Backspace), EditorAction(Kind::Right),
        EditorAction(Kind::SelectAll), EditorAction(Kind::Copy), EditorAction(Kind::Enter),
        EditorAction(Kind::ClearBuffer), EditorAction(Kind::Paste)}) {
    f.act(action);
  }
  EXPECT_EQ(f.text(), "abc");
  EXPECT_EQ(f.selections(), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}}));
  // No event of any kind is expected, which covers Enter too, since its effect would show in
  // neither the text nor the selections.
  EXPECT_TRUE(f.events->empty());
  EXPECT_EQ(f.platform->clipboard_writes(), 0u);
}

// Escape, CmdUp and Copy raise their events here because there is nothing else for them to do: a
// single cursor, already at the start, with nothing selected. In the table above, CmdUp from
// offset 5 moves the cursor instead, and Escape with two selections reduces them.
TEST(EditorViewTest, EventsReachTheEmbedder) {
  EditorViewFixture f({.text = "abc"});
  f.act(Kind::Enter);
  f.act(Kind::CmdEnter);
  f.act(Kind::Escape);  // one cursor
  f.act(Kind::CmdUp);   // at (0, 0)
  f.act(Kind::Copy);    // nothing selected
  f.act(EditorAction::unhandled_modifier_key("ctrl-q"));
  f.act(Kind::ClearParentSelections);
  EXPECT_EQ(f.count_events<view_event::Enter>(), 1u);
  EXPECT_EQ(f.count_events<view_event::CmdEnter>(), 1u);
  EXPECT_EQ(f.count_events<view_event::Escape>(), 1u);
  EXPECT_EQ(f.count_events<view_event::CmdUp>(), 1u);
  EXPECT_EQ(f.count_events<view_event::EmptyCopy>(), 1u);
  EXPECT_EQ(f.count_events<view_event::ClearParentSelections>(), 1u);
  // Has to stop the test on failure, because the loop below would pass without comparing anything
  // if the event were missing.
  ASSERT_EQ(f.count_events<view_event::UnhandledModifierKey>(), 1u);
  for (const auto& event : *f.events) {
    if (const auto* key = std::get_if<view_event::UnhandledModifierKey>(&event)) {
      EXPECT_EQ(*key->keystroke, "ctrl-q");
    }
  }
}

// With navigation_as_events set, the four keys are handed to the embedder in place of their usual
// effect. The final text check matters for Tab, which would otherwise insert four spaces.
TEST(EditorViewTest, NavigationKeysBecomeEventsWhenAsked) {
  EditorViewFixture f({.text = "a\nb", .navigation_as_events = true});
  f.act(Kind::Tab);
  f.act(Kind::ShiftTab);
  f.act(Kind::Up);
  f.act(Kind::Down);
  std::vector<NavigationKey> keys;
  for (const auto& event : *f.events) {
    if (const auto* navigate = std::get_if<view_event::Navigate>(&event))
      keys.push_back(navigate->key);
  }
  // Compares the whole sequence, so a missing, repeated or reordered key fails as well as a wrong
  // one.
  EXPECT_EQ(keys, (std::vector{NavigationKey::Tab, NavigationKey::ShiftTab, NavigationKey::Up,
                               NavigationKey::Down}));
  EXPECT_EQ(f.text(), "a\nb");
}

TEST(EditorViewTest, ASingleLineViewRaisesNewlineAndIgnoresVerticalMoves) {
  // The text holds two rows even though the view is single-line, so Down has a row to go to and
  // the unmoved cursor shows that the move was ignored.
  EditorViewFixture f({.text = "a\nb", .single_line = true});
  f.act(Kind::Down);
  f.act(Kind::SelectDown);
  f.act(Kind::Newline);
  EXPECT_EQ(f.text(), "a\nb");
  EXPECT_EQ(f.selections(), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}}));
  EXPECT_EQ(f.count_events<view_event::Newline>(), 1u);
}

TEST(EditorViewTest, CopyCutPasteAndTheKillBuffer) {
  EditorViewFixture f({.text = "one two"});
  std::vector<std::pair<std::size_t, std::size_t>> two_words{{0, 3}, {4, 7}};
  f.update([&](EditorView& view, EditorView::Cx& cx) { view.select_byte_ranges(two_words, cx); });
  // Several selections are copied as one text with a line feed between them: 0..3 and 4..7 give
  // "one" and "two", without the space that separates them in the buffer.
  f.act(Kind::Copy);
  EXPECT_EQ(f.platform->read_from_clipboard().value(),
            vuvodo::platform::ClipboardContent(vuvodo::platform::PlainText{"one\ntwo"}));

  // Cut-all-right goes to the kill buffer, never to the clipboard; yank brings it back.
  f.act(Kind::CmdUp);
  // CmdUp has replaced the two selections with one cursor at 0, so the cut takes the whole row.
  f.act(Kind::CutAllRight);
  EXPECT_EQ(f.text(), "");
  EXPECT_EQ(f.read([](const EditorView& view, const auto&) { return view.kill_buffer(); }),
            "one two");
  f.act(Kind::Yank);
  // A second yank inserts the same text again, because yanking doesn't empty the kill buffer.
  f.act(Kind::Yank);
  EXPECT_EQ(f.text(), "one twoone two");

  // Paste reads the clipboard; copied files paste as escaped paths.
  f.platform->set_clipboard(vuvodo::platform::Paths{{"/tmp/a b", "/tmp/c"}});
  f.act(Kind::Paste);
  // The pasted text arrives later, hence the wait. The space inside the first path is escaped with
  // a backslash, while the space between the two paths is a plain separator.
  EXPECT_EQ(f.text_becomes("one twoone two/tmp/a\\ b /tmp/c"), "one twoone two/tmp/a\\ b /tmp/c");
}

// What the user does while a paste is read lands after the pasted text, in the order done.
TEST(EditorViewTest, KeysPressedWhileAPasteIsReadComeAfterIt) {
  EditorViewFixture f({.text = ""});
  f.platform->set_clipboard(vuvodo::platform::PlainText{"echo pasted"});
  // All three actions go through in a single update, so the typing and the Enter are handled while
  // the paste is still pending.
  f.update([&](EditorView& view, EditorView::Cx& cx) {
    view.handle_action(EditorAction(Kind::Paste), cx);
    view.handle_action(EditorAction::user_insert(" typed"), cx);
    view.handle_action(EditorAction(Kind::Enter), cx);
  });
  // Checked before waiting for the text. Together with the count of 1 at the end it shows that
  // Enter is held back until the paste lands, not dropped.
  EXPECT_EQ(f.count_events<view_event::Enter>(), 0u) << "Enter ran before the paste landed";
  EXPECT_EQ(f.text_becomes("echo pasted typed"), "echo pasted typed");
  EXPECT_EQ(f.count_events<view_event::Enter>(), 1u);
}

// Without a selection, Cut acts like Backspace at each cursor: those at 1 and 3 remove "a" and "c"
// from "abcd". It reports an empty copy and keeps what the clipboard held.
TEST(EditorViewTest, CutWithOnlyCursorsDeletesBeforeEachAndLeavesTheClipboard) {
  EditorViewFixture f({.text = "abcd"});
  std::vector<std::pair<std::size_t, std::size_t>> cursors{{1, 1}, {3, 3}};
  f.update([&](EditorView& view, EditorView::Cx& cx) { view.select_byte_ranges(cursors, cx); });
  f.act(Kind::Cut);
  EXPECT_EQ(f.text(), "bd");
  EXPECT_EQ(f.count_events<view_event::EmptyCopy>(), 1u);
  EXPECT_EQ(f.platform->clipboard_writes(), 0u);
}

TEST(EditorViewTest, WordCutsWriteTheClipboardEvenWhenEmpty) {
  EditorViewFixture f({.text = "one two"});
  // There is no word to the left of offset 0, yet the clipboard is still written once. This
  // differs from a plain Cut, which writes nothing when nothing is selected.
  f.act(Kind::CutWordLeft);  // at the start
  EXPECT_EQ(f.platform->clipboard_writes(), 1u);
  f.act(Kind::CmdDown);
  f.act(Kind::CutWordLeft);
  EXPECT_EQ(f.text(), "one ");
  EXPECT_EQ(f.platform->read_from_clipboard().value(),
            vuvodo::platform::ClipboardContent(vuvodo::platform::PlainText{"two"}));
}

// The steps build on one another: each offset below refers to the text left by the step before it,
// so changing one string shifts the numbers that follow.
TEST(EditorViewTest, EmbedderOperations) {
  EditorViewFixture f({.text = "abc"});
  using Cx = EditorView::Cx;
  f.update([](EditorView& view, Cx& cx) { view.set_buffer_text("git log", cx); });
  EXPECT_EQ(f.text(), "git log");
  // Setting the text puts the cursor at its end, 7 for "git log".
  EXPECT_EQ(f.selections(), (std::vector<std::pair<std::size_t, std::size_t>>{{7, 7}}));

  // Bytes 4..7 are "log", which the insertion replaces with "status".
  const std::vector<std::pair<std::size_t, std::size_t>> log{{4, 7}};
  f.update([&](EditorView& view, Cx& cx) { view.insert_at_byte_ranges(log, "status", cx); });
  EXPECT_EQ(f.text(), "git status");
  f.update([](EditorView& view, Cx& cx) { view.insert_and_select(" -s", cx); });
  // "git status" is 10 bytes and " -s" adds three, so the inserted text is selected as 10..13. The
  // next insertion relies on that selection and replaces it.
  EXPECT_EQ(f.selections(), (std::vector<std::pair<std::size_t, std::size_t>>{{10, 13}}));

  // Styled pieces come in order with plain gaps; clearing the styles keeps the text.
  const vuvodo::TextStyle red{base::ColorU{255, 0, 0, 255}, std::nullopt};
  // The range counts from the start of the inserted text, not of the buffer: 1..3 of " {{x}}" is
  // the opening pair of braces.
  const std::vector<std::pair<std::pair<std::size_t, std::size_t>, vuvodo::TextStyle>> styles{
      {{1, 3}, red}};
  f.update([&](EditorView& view, Cx& cx) {
    view.system_insert_with_styles(" {{x}}", styles, EditKind::SystemInsert, cx);
  });
  const auto runs = [&] {
    return f.read([](const EditorView& view, const vuvodo::AppContext& cx) {
      return view.model_snapshot(cx).styled_text.size();
    });
  };
  EXPECT_EQ(f.text(), "git status {{x}}");
  // The three runs are the plain "git status ", the red "{{" and the plain "x}}". The plain text
  // on either side of the insertion's first space joins into one run.
  EXPECT_EQ(runs(), 3u);
  f.update([](EditorView& view, Cx& cx) { view.clear_text_styles(cx); });
  EXPECT_EQ(f.text(), "git status {{x}}");
  EXPECT_EQ(runs(), 1u);

  // Silently replaced text is no undo step until the next edit; a reset history has none.
  f.update([](EditorView& view, Cx& cx) { view.replace_buffer_text_silently("pwd", cx); });
  // Moves time on before typing, and the Undo that follows removes the "!" alone, leaving the
  // silently set "pwd".
  f.platform->advance_clock(1s);
  f.act(EditorAction::user_insert("!"));
  f.act(Kind::Undo);
  EXPECT_EQ(f.text(), "pwd");
  f.update([](EditorView& view, Cx& cx) { view.clear_buffer_and_reset_undo(cx); });
  f.act(Kind::Undo);
  EXPECT_EQ(f.text(), "");
}

TEST(EditorViewTest, GhostTextFollowsTheTypingAndIsAcceptedAtTheEnd) {
  EditorViewFixture f;
  // The suggestion is the whole line, not just the part still to be typed; the ghost text is what
  // remains of it after the current text.
  f.update([](EditorView& view, EditorView::Cx& cx) { view.set_autosuggestion("git status", cx); });
  const auto ghost = [&] {
    return f.read([](const EditorView& view, const auto&) {
      return view.autosuggestion_state()->ghost_text;
    });
  };
  f.act(EditorAction::user_insert("g"));
  EXPECT_EQ(ghost(), "it status");
  f.act(EditorAction::user_insert("x"));
  // The ghost text is hidden because "gx" is no prefix of the suggestion. The suggestion itself is
  // kept, which is why Backspace can bring the same ghost text back.
  EXPECT_EQ(ghost(), std::nullopt);
  f.act(Kind::Backspace);
  EXPECT_EQ(ghost(), "it status");

  // Takes "it " from the ghost text, including the space after the word, so the text becomes "git
  // " and "status" remains.
  f.act(Kind::MoveForwardOneWord);  // one word of the ghost text
  EXPECT_EQ(f.text(), "git ");
  EXPECT_EQ(ghost(), "status");
  f.act(Kind::End);  // the rest
  EXPECT_EQ(f.text(), "git status");
  ASSERT_EQ(f.count_events<view_event::AutosuggestionInserted>(), 2u);
  std::vector<std::size_t> before;
  for (const auto& event : *f.events) {
    if (const auto* inserted = std::get_if<view_event::AutosuggestionInserted>(&event)) {
      before.push_back(inserted->chars_before);
    }
  }
  // One character, "g", stood before the first acceptance, and four, "git ", before the second.
  EXPECT_EQ(before, (std::vector<std::size_t>{1, 4}));
}

TEST(EditorViewTest, RightWithHiddenGhostTextDiscardsItWithoutMoving) {
  EditorViewFixture f;
  f.update([](EditorView& view, EditorView::Cx& cx) { view.set_autosuggestion("ls", cx); });
  f.act(EditorAction::user_insert("x"));
  f.act(Kind::Right);
  // The whole suggestion state is gone, not just its ghost text: "x" had already hidden the ghost
  // text, and Right drops the suggestion so that deleting the "x" can't revive it.
  EXPECT_FALSE(f.read(
      [](const EditorView& view, const auto&) { return view.autosuggestion_state().has_value(); }));
  EXPECT_EQ(f.selections(), (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}}));
}

TEST(EditorViewTest, CmdIShowsThenHidesTheInspector) {
  EditorViewFixture f({.text = "ls -la"});
  f.act(Kind::CmdI);
  // The test plays the embedder's part here. CmdI only asks for the inspector, and the view takes
  // it as shown once an x-ray has been set; the second CmdI then asks to hide it.
  f.update([](EditorView& view, EditorView::Cx&) { view.set_command_x_ray(CommandXRay{{0, 2}}); });
  f.act(Kind::CmdI);
  // Exactly two events also means that setting the x-ray raised none.
  ASSERT_EQ(f.events->size(), 2u);
  EXPECT_TRUE(std::holds_alternative<view_event::TryToShowXRay>(f.events->at(0)));
  EXPECT_TRUE(std::holds_alternative<view_event::HideXRay>(f.events->at(1)));
}

TEST(EditorViewTest, KeymapContextMarksTheSingleCursorAtTheEnd) {
  EditorViewFixture f({.text = "ab"});
  const auto has_end_marker = [&] {
    return f.read([](const EditorView& view, const vuvodo::AppContext& cx) {
      return view.keymap_context(cx).set.contains("EditorView_SingleCursorBufferEnd");
    });
  };
  // The cursor starts at 0, before the "ab", so the marker is absent until CmdDown takes it to the
  // end.
  EXPECT_FALSE(has_end_marker());
  f.act(Kind::CmdDown);
  EXPECT_TRUE(has_end_marker());
}

TEST(EditorViewTest, Announcements) {
  EditorViewFixture f;
  f.platform->set_clipboard(vuvodo::platform::PlainText{"ls"});
  // Asks what would be announced without performing the action, so the text stays empty until the
  // real paste below. The view can answer with finished content, with a builder to be run on the
  // action, or with neither, which comes back as nullopt.
  const auto announce = [&](EditorAction action) {
    return f.update([&](EditorView& view, EditorView::Cx& cx) {
      auto content = view.action_accessibility_contents(action, cx);
      if (auto* ready = std::get_if<vuvodo::AccessibilityContent>(&content.value)) {
        return std::optional(ready->text);
      }
      // Described by the framework, which builds the content from the action.
      using Builder = vuvodo::ActionAccessibilityContent<EditorAction>::Builder;
      if (auto* build = std::get_if<Builder>(&content.value))
        return std::optional((*build)(action).text);
      return std::optional<std::string>();
    });
  };
  EXPECT_EQ(announce(EditorAction::user_insert("a")), "a");
  // A paste speaks once its text is here.
  EXPECT_EQ(announce(Kind::Paste), std::nullopt);
  f.act(Kind::Paste);
  EXPECT_EQ(f.text_becomes("ls"), "ls");
  // The paste's announcement is sent to the platform when the text lands, rather than returned in
  // answer to the action.
  EXPECT_EQ(f.platform->accessibility_contents().back().text, "Pasting: ls");
  EXPECT_EQ(announce(Kind::Escape), "Escape.");
  EXPECT_EQ(announce(Kind::Left), std::nullopt);
  EXPECT_EQ(announce(Kind::SelectLeftByWord), std::nullopt);
  EXPECT_EQ(announce(Kind::AddNextOccurrence), "AddNextOccurrence.");
}

// The blink runs on the main loop's clock, which the test moves by hand.
class EditorBlinkTest : public ::testing::Test {
 protected:
  bool visible() {
    return f.read([](const EditorView& view, const auto&) { return view.cursors_visible(); });
  }
  // Advancing the clock makes timers due; running until idle lets them fire. Both are needed
  // before the visibility is read.
  void wait(std::chrono::milliseconds time) {
    f.platform->advance_clock(time);
    f.platform->run_until_idle();
  }
  // googletest makes a new test object for each test, so the view, clock and events start fresh
  // every time.
  EditorViewFixture f{{.text = "abc"}};
};

TEST_F(EditorBlinkTest, FocusInTheKeyWindowBlinksEvery500Milliseconds) {
  f.activate_window();
  f.focus();
  f.platform->run_until_idle();
  EXPECT_TRUE(visible());
  // Stops one millisecond short of the flip to pin down the exact interval: visible at 499, hidden
  // at 500, visible again at 1000.
  wait(499ms);
  EXPECT_TRUE(visible());
  wait(1ms);
  EXPECT_FALSE(visible());
  wait(500ms);
  EXPECT_TRUE(visible());
}

TEST_F(EditorBlinkTest, TypingKeepsTheCursorSolid) {
  f.activate_window();
  f.focus();
  // Five edits 200 ms apart span a full second, twice the blink interval, so the cursor can stay
  // visible only if each edit restarts the wait.
  for (int i = 0; i < 5; ++i) {
    wait(200ms);
    f.act(EditorAction::user_insert("x"));
    f.platform->run_until_idle();
    EXPECT_TRUE(visible());
  }
  // The interval is counted from the last edit, so the cursor hides 500 ms after it.
  wait(499ms);
  EXPECT_TRUE(visible());
  wait(1ms);
  EXPECT_FALSE(visible());
}

TEST_F(EditorBlinkTest, TheBlinkStopsShownTenSecondsAfterTheLastChange) {
  f.activate_window();
  f.focus();
  f.platform->run_until_idle();
  // Nineteen flips leave it hidden for the last half second; the twentieth shows it for good.
  // Each timer is set when the one before it fires, so the clock moves one flip at a time.
  for (int i = 0; i < 19; ++i) wait(500ms);
  EXPECT_FALSE(visible());
  wait(500ms);
  EXPECT_TRUE(visible());
  // Covers another ten seconds, checking after each interval, so a single stray flip would be
  // caught.
  for (int i = 0; i < 20; ++i) {
    wait(500ms);
    EXPECT_TRUE(visible()) << i;
  }
  // A change starts it again.
  f.act(EditorAction::user_insert("x"));
  f.platform->run_until_idle();
  wait(500ms);
  EXPECT_FALSE(visible());
}

// Focus alone isn't enough to show the cursor. Typing, which keeps it solid in a key window,
// doesn't show it here either.
TEST_F(EditorBlinkTest, OutsideTheKeyWindowTheCursorNeverShows) {
  f.focus();
  f.platform->run_until_idle();
  EXPECT_FALSE(visible());
  f.act(EditorAction::user_insert("x"));
  EXPECT_FALSE(visible());
}

// The command input takes the focus as the window opens, before the window manager makes the
// window key.
TEST_F(EditorBlinkTest, AViewFocusedBeforeItsWindowIsKeyShowsTheCursorOnceItIs) {
  f.focus();
  f.platform->run_until_idle();
  ASSERT_FALSE(visible());
  // Becoming key has to start the blink for a view that already has the focus, since no second
  // focus call follows.
  f.activate_window();
  f.platform->run_until_idle();
  EXPECT_TRUE(visible());
  wait(500ms);
  EXPECT_FALSE(visible());
  wait(500ms);
  EXPECT_TRUE(visible());
}

TEST_F(EditorBlinkTest, LosingKeyStatusLeavesTheCursorSolidAndBlurHidesIt) {
  f.activate_window();
  f.focus();
  // Brings the cursor to its hidden phase first, so that its appearance on deactivation is a
  // visible change.
  wait(500ms);
  ASSERT_FALSE(visible());
  f.deactivate_window();
  EXPECT_TRUE(visible());
  // Four blink intervals pass without hiding the cursor, so the blink has stopped and the cursor
  // isn't just in its visible phase.
  wait(2000ms);
  EXPECT_TRUE(visible());

  f.update([](EditorView& view, EditorView::Cx& cx) { view.on_blur(cx); });
  EXPECT_FALSE(visible());
  EXPECT_EQ(f.count_events<view_event::Blurred>(), 1u);
}

}  // namespace
}  // namespace vorn::editor
