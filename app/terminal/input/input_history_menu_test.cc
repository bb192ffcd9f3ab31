/*
 * Tests the history menu through key presses on a whole input, checking the editor's text, the
 * listed entries and whether the mode is History. Past commands come either from the list given to
 * bootstrap or from run, which submits them one at a time. Entries are listed oldest first, so the
 * menu opens with its last one recalled and Up goes back in time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/terminal/input/input_test_support.h"

namespace vorn::terminal::input {
namespace {

using Strings = std::vector<std::string>;
using ::testing::IsEmpty;

class InputHistoryMenuTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  // Bootstrapping is left to each test, as one of them presses Up before it.
  InputHistoryMenuTest() { open_input(); }

  // Submits a command and finishes its prompt cycle. The buffer is emptied before typing so that
  // leftover text does not join the command, and again afterwards so that a following Up searches
  // with an empty prefix.
  void run(std::string_view command) {
    edit(
        [](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
    type(command);
    press("enter");
    run_prompt_cycle();
    edit(
        [](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
    sent();
  }
  bool menu_open() {
    return read([](const Input& view, const vuvodo::AppContext&) {
      return std::holds_alternative<suggestions_mode::History>(view.suggestions_mode);
    });
  }
  Strings items() {
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      Strings out;
      for (const SuggestionItem& item : cx.view(view.input_suggestions).items()) {
        out.push_back(item.text);
      }
      return out;
    });
  }
  // Dereferences the optional point, so it needs an editor with a single cursor.
  editor::Point cursor() {
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      return *cx.view(view.editor).model(cx).single_cursor_to_point(cx);
    });
  }
};

TEST_F(InputHistoryMenuTest, RepeatedCommandIsListedOnceAtItsNewestPlace) {
  bootstrap(tty::Shell::Zsh, "5.8");
  run("ls");
  run("pwd");
  run("ls");
  press("up");
  EXPECT_TRUE(menu_open());
  // Three runs give two entries: the first "ls" gives way to the later one, which stands after
  // "pwd".
  EXPECT_EQ(items(), (Strings{"pwd", "ls"}));
  EXPECT_EQ(text(), "ls");
  press("up");
  EXPECT_EQ(text(), "pwd");
  // The oldest entry stays put.
  press("up");
  EXPECT_EQ(text(), "pwd");
  EXPECT_TRUE(menu_open());
}

TEST_F(InputHistoryMenuTest, DownPastTheNewestRestoresTheTypedText) {
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"git status", "make", "git stash"});
  type("git");
  press("up");
  // The typed "git" is the prefix, which leaves out "make".
  EXPECT_EQ(items(), (Strings{"git status", "git stash"}));
  EXPECT_EQ(text(), "git stash");
  press("down");
  EXPECT_FALSE(menu_open());
  EXPECT_EQ(text(), "git");
}

TEST_F(InputHistoryMenuTest, EscapeRestoresTextAndCursor) {
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"ls -la"});
  type("l");
  // Moves the cursor in front of the "l", away from where typing left it, so the final check shows
  // that the saved point came back and not just the text.
  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) {
    view.move_cursor_to_point({0, 0}, cx);
  });
  press("up");
  EXPECT_EQ(text(), "ls -la");
  press("escape");
  EXPECT_FALSE(menu_open());
  EXPECT_EQ(text(), "l");
  EXPECT_EQ(cursor(), (editor::Point{0, 0}));
}

// No entry matches "x", so Down finds an empty list and takes the path that restores the text and
// closes.
TEST_F(InputHistoryMenuTest, EmptyHistoryOpensAnEmptyMenuThatDownCloses) {
  bootstrap(tty::Shell::Zsh, "5.8");
  type("x");
  press("up");
  EXPECT_TRUE(menu_open());
  EXPECT_THAT(items(), IsEmpty());
  press("down");
  EXPECT_FALSE(menu_open());
  EXPECT_EQ(text(), "x");
}

// The menu is said to open once, whatever moves in it afterwards.
TEST_F(InputHistoryMenuTest, OpeningTheMenuIsAnnouncedOnce) {
  bootstrap(tty::Shell::Zsh, "5.8");
  run("echo one");
  run("echo two");
  // Counts over all the announcements the platform holds, so the number adds up across openings: 1
  // after the first, 2 after the second.
  const auto opened = [&] {
    int count = 0;
    for (const auto& content : platform->accessibility_contents()) {
      count += content.text == "Command suggestions.";
    }
    return count;
  };
  press("up");
  press("up");
  ASSERT_TRUE(menu_open());
  EXPECT_EQ(opened(), 1);
  // Escape brings the mode back to Closed, so the next Up counts as a fresh opening.
  press("escape");
  press("up");
  EXPECT_EQ(opened(), 2);
}

TEST_F(InputHistoryMenuTest, TypingAwayFromTheRecalledCommandClosesTheMenu) {
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"make"});
  press("up");
  EXPECT_EQ(text(), "make");
  // The recalled command is ordinary buffer text, so typing goes on from its end.
  type(" all");
  EXPECT_FALSE(menu_open());
  EXPECT_EQ(text(), "make all");
}

// The cursor is on row 1 before both presses, so ending on row 0 shows that the key reached the
// editor.
TEST_F(InputHistoryMenuTest, UpOnALowerLineOrBeforeBootstrapOnlyMovesTheCursor) {
  type("one\ntwo");
  press("up");
  EXPECT_FALSE(menu_open());
  EXPECT_EQ(cursor().row, 0u);
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"make"});
  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) {
    view.move_cursor_to_point({1, 1}, cx);
  });
  press("up");
  EXPECT_FALSE(menu_open());
  EXPECT_EQ(cursor().row, 0u);
}

TEST_F(InputHistoryMenuTest, CtrlROpensAFuzzySearchAndThenMovesUp) {
  // Without the panel's history feature ctrl-r opens the menu.
  const features::testing::ScopedFlag panel_history(features::FeatureFlag::VoltronCtrlR, false);
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"git status", "make", "grep st"});
  type("gst");
  press("ctrl-r");
  EXPECT_TRUE(menu_open());
  // The letters g, s, t occur in that order in both entries but not in "make". The order of the
  // matches is left open.
  EXPECT_THAT(items(), ::testing::UnorderedElementsAre("git status", "grep st"));
  const std::string newest = text();
  press("ctrl-r");
  EXPECT_NE(text(), newest);
}

}  // namespace
}  // namespace vorn::terminal::input
