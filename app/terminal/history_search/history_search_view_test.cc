/*
 * Drives the view through loading, typing, navigation, Enter, Escape and clicks, then checks the
 * selection, the order of emitted events and the accessibility announcements. The events are
 * compared as logged text, which names a chosen command's event without its content; the command
 * itself is checked through the "Inserted:" announcement.
 */
#include "app/terminal/history_search/history_search_view.h"

#include <gtest/gtest.h>

#include "app/terminal/history_search/history_search_test_support.h"

namespace vorn::terminal::history_search {
namespace {

namespace view_event = editor::view_event;

class HistorySearchViewTest : public testing::HistorySearchFixture<widget_testing::WidgetTest> {
 protected:
  // Gives an empty string when nothing has been announced, so a comparison fails instead of
  // reading past an empty list.
  std::string last_announcement() {
    const auto& announced = platform->accessibility_contents();
    return announced.empty() ? "" : announced.back().text;
  }
};

TEST_F(HistorySearchViewTest, LoadingSelectsTheNewestCommand) {
  open({"ls", "make", "git push"});
  EXPECT_EQ(selected(), 2u);
  EXPECT_EQ(selected_command(), "git push");
}

TEST_F(HistorySearchViewTest, SelectionStopsAtBothEndsAndTypingSelectsTheBestMatch) {
  open({"make test", "ls", "make"});
  // Loading has already selected the last row, index 2 of three, so Down has nowhere to go.
  editor_event(view_event::Navigate{editor::NavigationKey::Down});
  EXPECT_EQ(selected(), 2u);
  editor_event(view_event::Navigate{editor::NavigationKey::Up});
  // The second Up goes from row 1 to row 0, and the newly selected command is what gets announced.
  editor_event(view_event::Navigate{editor::NavigationKey::Up});
  EXPECT_EQ(selected(), 0u);
  EXPECT_EQ(last_announcement(), "make test");
  editor_event(view_event::Navigate{editor::NavigationKey::Up});
  EXPECT_EQ(selected(), 0u);

  // "ls" drops out and two matches remain. The exact "make" scores above "make test", so it sorts
  // last, at index 1.
  type("make");
  EXPECT_EQ(selected(), 1u);
  EXPECT_EQ(selected_command(), "make");
}

TEST_F(HistorySearchViewTest, EnterChoosesTheSelectedCommandThenCloses) {
  open({"ls", "echo hi"});
  const auto events = logged([&] { editor_event(view_event::Enter{}); });
  EXPECT_EQ(events, (std::vector<std::string>{"event CommandSelected", "event Close"}));
  EXPECT_EQ(last_announcement(), "Inserted: echo hi");
}

TEST_F(HistorySearchViewTest, WithoutMatchesEnterOnlyCloses) {
  open({"ls", "echo hi"});
  type("zzz");
  // Index 0 is also the resting value for an empty list, so it does not mean that a command is
  // selected.
  EXPECT_EQ(selected(), 0u);
  const auto events = logged([&] { editor_event(view_event::Enter{}); });
  EXPECT_EQ(events, (std::vector<std::string>{"event Close"}));
  // A stale click past the matches chooses nothing either.
  const auto clicked = logged([&] {
    // Sent directly to the view because no drawn row could produce index 5 here.
    update([](HistorySearchView& view, HistorySearchView::Cx& cx) {
      view.handle_action(HistorySearchAction{action::Click{5}}, cx);
    });
  });
  EXPECT_EQ(clicked, (std::vector<std::string>{"event Close"}));
}

// Covers both ways to leave without choosing: the field's Escape event and the Close action.
TEST_F(HistorySearchViewTest, EscapeAndCloseOnlyClose) {
  open({"ls"});
  EXPECT_EQ(logged([&] { editor_event(view_event::Escape{}); }),
            (std::vector<std::string>{"event Close"}));
  EXPECT_EQ(logged([&] {
              update([](HistorySearchView& view, HistorySearchView::Cx& cx) {
                view.handle_action(HistorySearchAction{action::Close{}}, cx);
              });
            }),
            (std::vector<std::string>{"event Close"}));
}

TEST_F(HistorySearchViewTest, ClickingARowChoosesIt) {
  open({"ls", "pwd"}, {420, 120});
  // Rows are drawn top first: "ls" is the first row under the 8-pixel padding.
  const auto events = logged([&] {
    // The row adds 4 pixels of top padding of its own, so its text starts at 12 and y = 16 lands
    // in the first row. "pwd" is the selected row, which shows that the clicked index decides and
    // not the selection.
    click({40, 16});
    platform->run_until_idle();
  });
  EXPECT_EQ(events, (std::vector<std::string>{"event CommandSelected", "event Close"}));
  EXPECT_EQ(last_announcement(), "Inserted: ls");
}

TEST_F(HistorySearchViewTest, AccessibilityContentsNameTheSelection) {
  open({"ls"});
  EXPECT_EQ(read([](const HistorySearchView& view) { return view.accessibility_contents().text; }),
            "Reverse history search. Selected: ls");
  // Nothing matches "qq", so the lookup of the selected command comes back empty and the label
  // loses its "Selected:" part.
  type("qq");
  EXPECT_EQ(read([](const HistorySearchView& view) { return view.accessibility_contents().text; }),
            "Reverse history search");
}

}  // namespace
}  // namespace vorn::terminal::history_search
