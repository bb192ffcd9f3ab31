#include "app/terminal/model/vt/tracing_handler.h"

#include <gtest/gtest.h>

#include "app/terminal/model/grid/test_terminal.h"
#include "app/terminal/model/vt/processor.h"

namespace vorn::terminal {
namespace {

using V = std::vector<std::string>;

// Two screens: operations that every screen follows reach both, the others the first.
struct TwoScreens final : Handler {
  void on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) override {
    perform(shown);
    if (op == ScreenOp::EveryScreen) perform(hidden);
  }
  std::shared_ptr<testing::RecordingEvents> events = std::make_shared<testing::RecordingEvents>();
  GridHandler shown{SizeInfo{10, 20, 4, 10}, {}, events};
  GridHandler hidden{SizeInfo{10, 20, 4, 10}, {}, events};
};

TEST(TracingHandler, ReportsEachOperationOnceAndPassesItOn) {
  TwoScreens screens;
  V calls;
  TracingHandler traced(screens, [&](const std::string& call) { calls.push_back(call); });
  Processor processor;
  testing::CollectingWriter replies;
  processor.advance(traced, replies, std::string_view("\x1b[1mab\x1b[6n\x1b]2;t\x07"));
  EXPECT_EQ(calls, (V{"terminal_attribute(Bold)", "input(U+0061)", "input(U+0062)",
                      "device_status(6)", "set_title(Some(\"t\"))"}));
  // Both screens took the pen, the shown one the text, and the query was answered.
  EXPECT_TRUE(screens.hidden.grid().cursor.template_cell.has(cell_flags::kBold));
  EXPECT_EQ(screens.shown.grid().visible_row(VisibleLine(0))[1].c, U'b');
  EXPECT_EQ(screens.hidden.grid().visible_row(VisibleLine(0))[0].c, U' ');
  EXPECT_EQ(replies.bytes, "\x1b[1;3R");
}

}  // namespace
}  // namespace vorn::terminal
