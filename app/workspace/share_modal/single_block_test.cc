/*
 * Drives the preview alone, without the modal around it, through a component harness. Each test
 * runs a command in a model fixture, builds the arguments for its block, frames the preview in the
 * window's top left corner, and then inspects the painted glyphs or the actions raised by an
 * event. The preview keeps no position of its own, so a test sets scroll_top in the arguments and
 * compares the position in the dispatched action. Events need a frame first, since layout and
 * paint supply the size and origin they are checked against.
 */
#include "app/workspace/share_modal/single_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/terminal/elements/view_test_support.h"
#include "app/workspace/share_modal/share_modal_action.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/stack.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::share_modal {
namespace {

using vuvodo::ui_components::testing::all_glyphs;
using vuvodo::ui_components::testing::ComponentHarness;

// Cells of 8 by 16 pixels.
constexpr float kPreviewLineHeight = 16;
constexpr vuvodo::Vector2F kPreviewWindow{400, 400};

std::string preview_output_lines(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "line " + std::to_string(i) + "\r\n";
  return out;
}

class SingleBlockTest : public ::testing::Test {
 protected:
  // The block is chosen when this is called, so a test can take the arguments first and clear the
  // list afterwards. An unknown command fails the expectation but still returns arguments with an
  // empty choice.
  SingleBlockArgs args(const std::string& command, float scroll_top) {
    auto chosen =
        choose_block(terminal.model->lock()->block_list(), terminal.block_running(command));
    EXPECT_TRUE(chosen);
    terminal::PaneSizeInfo size;
    size.cell_width = 8;
    size.cell_height = kPreviewLineHeight;
    return SingleBlockArgs{.model = terminal.model,
                           .block = chosen.value_or(ChosenBlock{}),
                           .colors = terminal::Palette(terminal::testing::distinct_colors()),
                           .size_info = size,
                           .background = vuvodo::Fill::solid({10, 20, 30, 255}),
                           .font_family = ComponentHarness::family(),
                           .font_size = 13,
                           .line_height_ratio = 1.2f,
                           .scroll_top = scroll_top};
  }

  // Frames the preview, at most `max_height` high, under an optional cover over its top.
  void frame(SingleBlockArgs preview_args, float max_height, bool covered_top = false) {
    // The width is fixed at 300, while the height may be anything from 0 to max_height, so a short
    // block shows its own height. Alignment to the top left makes window coordinates equal to
    // preview coordinates.
    auto stack = vuvodo::Stack().with_child(
        vuvodo::Align(vuvodo::ConstrainedBox({{300, 0}, {300, max_height}},
                                             vuvodo::boxed(SingleBlock(std::move(preview_args)))),
                      {-1, -1}));
    if (covered_top) {
      // Added after the preview, so it is stacked above it. It covers y from 0 to 40 and leaves
      // the rest of the preview open to the wheel.
      stack.add_child(vuvodo::boxed(
          vuvodo::Align(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({300, 40}),
                                               vuvodo::Container(vuvodo::boxed(vuvodo::Stack()))),
                        {-1, -1})));
    }
    scene = harness.frame(vuvodo::boxed(std::move(stack)), kPreviewWindow);
  }

  // The share-modal actions a wheel event at `at` raised.
  std::vector<ShareModalAction> wheel(vuvodo::Vector2F at, float delta, bool precise) {
    auto result = harness.send(vuvodo::event::ScrollWheel{at, {0, delta}, precise});
    std::vector<ShareModalAction> actions;
    for (const auto& dispatched : result.dispatched_actions) {
      if (const auto* typed = std::get_if<vuvodo::TypedAction>(&dispatched.action)) {
        // Typed actions of other kinds are skipped. An empty result thus means that the preview
        // did not react to the wheel.
        if (const auto* action = typed->action->as_any().downcast<ShareModalAction>()) {
          actions.push_back(*action);
        }
      }
    }
    return actions;
  }
  static std::vector<ShareModalAction> scrolled_to(float line) {
    return {ShareModalAction{share_modal_action::Scroll{line}}};
  }

  // The numbers must agree: 40 cells of 8 pixels make 320, and 40 cells of 16 pixels make 640. The
  // cell size also matches the one given to the preview.
  terminal::testing::ModelFixture terminal{terminal::SizeInfo{8, 16, 40, 40, 320, 640}};
  ComponentHarness harness;
  vuvodo::SharedScene scene;
};

TEST_F(SingleBlockTest, AShortBlockIsExactlyItsHeightAndDoesNotScroll) {
  terminal.run("short", "one\r\ntwo\r\n");
  const SingleBlockArgs preview = args("short", 0);
  frame(preview, 300);
  // One command row and two output rows.
  EXPECT_EQ(wheel({20, 20}, -3, false), scrolled_to(0));
  EXPECT_EQ(wheel({20, 20}, 3, false), scrolled_to(0));
  // Below the preview's three lines the wheel is not the preview's.
  EXPECT_TRUE(wheel({20, 3 * kPreviewLineHeight + 5}, -3, false).empty());
}

TEST_F(SingleBlockTest, TheWheelMovesByLinesAndStopsAtBothEnds) {
  // 29 output rows and the command row make the 30 lines.
  terminal.run("long", preview_output_lines(29));
  struct WheelCase {
    float scroll_top;
    float delta;
    bool precise;
    float expected;
  };
  // 30 lines in a 10-line preview: the last position is 20.
  const WheelCase cases[] = {
      {0, -3, false, 3},   {0, -kPreviewLineHeight, true, 1},    {19, -5, false, 20},
      {1, 3, false, 0},    {5, 2 * kPreviewLineHeight, true, 3}, {0, 1, false, 0},
      {20, -1, false, 20},
  };
  // The preview is framed anew for each case because the starting position comes in with the
  // arguments. For example, 5 with 32 precise pixels moves 2 lines up to 3, and 19 with -5 lines
  // would reach 24 but stops at 20.
  for (const auto& c : cases) {
    frame(args("long", c.scroll_top), 10 * kPreviewLineHeight);
    EXPECT_EQ(wheel({20, 20}, c.delta, c.precise), scrolled_to(c.expected))
        << c.scroll_top << " by " << c.delta << (c.precise ? " px" : " lines");
  }
}

TEST_F(SingleBlockTest, RowsSitWhereTheBlockListPutsThem) {
  terminal.run("cmd", "out\r\n");
  frame(args("cmd", 0), 300);
  const auto glyphs = all_glyphs(*scene);
  ASSERT_FALSE(glyphs.empty());
  // Without paddings the command row is line 0 and the output row line 1.
  float command_top = 1e9f;
  float output_bottom = 0;
  for (const auto& glyph : glyphs) {
    command_top = std::min(command_top, glyph.position.y);
    output_bottom = std::max(output_bottom, glyph.position.y);
  }
  // The topmost glyph must be in the first 16 pixels and the lowest in the next 16, so a shift of
  // a whole row in either grid fails.
  EXPECT_LT(command_top, kPreviewLineHeight);
  EXPECT_GE(output_bottom, kPreviewLineHeight);
  EXPECT_LT(output_bottom, 2 * kPreviewLineHeight);

  // Scrolled down one line, the output row takes the top line.
  frame(args("cmd", 1), 300);
  float top = 1e9f;
  for (const auto& glyph : all_glyphs(*scene)) top = std::min(top, glyph.position.y);
  // At scroll 1 the command's first row equals its end, so it is not drawn at all. The output row
  // moves from y 16 to 0; a command row still painted above the preview would break the lower
  // bound.
  EXPECT_LT(top, kPreviewLineHeight);
  EXPECT_GE(top, 0);
}

TEST_F(SingleBlockTest, AWheelUnderAHigherLayerIsNotThePreviews) {
  terminal.run("long", preview_output_lines(29));
  frame(args("long", 0), 10 * kPreviewLineHeight, /*covered_top=*/true);
  // The same wheel is sent twice: y 20 lies under the 40-pixel cover, y 60 lies below it and
  // scrolls from 0 to 3.
  EXPECT_TRUE(wheel({20, 20}, -3, false).empty());
  EXPECT_EQ(wheel({20, 60}, -3, false), scrolled_to(3));
}

TEST_F(SingleBlockTest, ABlockThatLeftTheListPaintsNothingAndClosesTheModal) {
  terminal.run("gone", "bye\r\n");
  const SingleBlockArgs preview = args("gone", 0);
  // Cleared between taking the arguments and framing, so the preview holds a choice that layout
  // can no longer find.
  terminal.model->lock()->block_list_mut().reset_and_clear();
  frame(preview, 300);
  EXPECT_TRUE(all_glyphs(*scene).empty());
  // A plain mouse move is enough to show that closing does not wait for a wheel or a click.
  auto result = harness.send(vuvodo::event::MouseMoved{{20, 20}, false, false});
  bool closed = false;
  for (const auto& dispatched : result.dispatched_actions) {
    if (const auto* typed = std::get_if<vuvodo::TypedAction>(&dispatched.action)) {
      const auto* action = typed->action->as_any().downcast<ShareModalAction>();
      closed = closed || (action && std::holds_alternative<share_modal_action::Close>(*action));
    }
  }
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace vorn::share_modal
