#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/terminal/input/input_test_support.h"

namespace vorn::terminal::input {
namespace {

using Strings = std::vector<std::string>;
using ::testing::IsEmpty;

class InputEventsTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  InputEventsTest() {
    open_input();
    bootstrap(tty::Shell::Bash, "3.2.57");
  }
};

TEST_F(InputEventsTest, TrailingBackslashContinuesTheLine) {
  struct Case {
    std::string typed;
    std::string text_after_enter;
    bool runs;
  };
  const Case cases[] = {
      {"echo one \\", "echo one \\\n", false},
      {"echo one \\\\", "echo one \\\\", true},
      {"echo one \\\\\\", "echo one \\\\\\\n", false},
      {"echo one", "echo one", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    edit(
        [](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
    type(c.typed);
    sent();
    press("enter");
    EXPECT_EQ(text(), c.text_after_enter);
    EXPECT_EQ(!sent().empty(), c.runs);
    run_prompt_cycle();
  }
}

TEST_F(InputEventsTest, OneContinuedCursorInsertsALineBreakAtEveryCursor) {
  type("a\\b");
  // Cursors after "a" (none continuing) and after the backslash.
  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) {
    const std::pair<std::size_t, std::size_t> ranges[] = {{1, 1}, {2, 2}};
    view.select_byte_ranges(ranges, cx);
  });
  press("enter");
  EXPECT_EQ(text(), "a\n\\\nb");
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(InputEventsTest, ContinuedCommandRunsWhole) {
  type("echo one \\");
  press("enter");
  type("two");
  press("enter");
  EXPECT_EQ(sent(), (Strings{"\x10", "echo one \\\ntwo", "\n"}));
}

TEST_F(InputEventsTest, EditorEventsReachTheTerminalView) {
  EXPECT_EQ(logged([&] { press("cmd-up"); }), Strings{"event SelectLastBlock"});
}

class InputBeforePromptTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  InputBeforePromptTest() {
    open_input();
    bootstrap(tty::Shell::Bash, "3.2.57", {}, {}, /*first_prompt=*/false);
  }
};

TEST_F(InputBeforePromptTest, FirstTypingBeforeThePrecmdIsRecordedOnce) {
  update([](Input& view, Input::Cx& cx) { view.system_insert("x", cx); });
  EXPECT_FALSE(read([](const Input& view, const vuvodo::AppContext&) { return view.has_typed; }));
  type("l");
  EXPECT_TRUE(read([](const Input& view, const vuvodo::AppContext&) { return view.has_typed; }));
  EXPECT_TRUE(usage_event_recorded("Edited Input Before Precmd"));
  type("s");
  EXPECT_FALSE(usage_event_recorded("Edited Input Before Precmd"));
}

}  // namespace
}  // namespace vorn::terminal::input
