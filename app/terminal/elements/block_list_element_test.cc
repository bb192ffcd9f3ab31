/*
 * Checks the block list element end to end, by rendering a frame and reading the painted scene, or
 * by sending it input and reading the actions that come back. Each test fills the fixture's model
 * with finished commands, adjusts context or settings, and calls frame(make()). Events then go to
 * the element of that last frame, so a change to context needs a new frame before it shows.
 * Expected pixels come from line counts at 16 px a line, with a short list resting on the window's
 * bottom edge.
 */
#include "app/terminal/elements/block_list_element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/model/grid/test_points.h"
#include "ui/elements/element_test_support.h"

namespace vorn::terminal {
namespace {

using testing::actions_of;
using testing::cells;
using testing::InstalledFonts;
using testing::terminal_actions;
using vuvodo::Vector2F;
namespace ev = vuvodo::event;
namespace ta = terminal_action;

constexpr Vector2F kWindow{320, 160};  // 10 lines of 16 px

// Commands run through the fixture are numbered from 1, so the third run() is BlockIndex{3}.
// Members are destroyed in reverse order: the harness goes before the layout channel, the settings
// and the model that its element was built from.
class BlockListElementTest : public ::testing::Test {
 protected:
  BlockListElementTest() : context(testing::forty_by_ten_context(/*focused=*/true)) {}

  BlockListElement make() {
    // Both label and bookmark builders are null here, so layout has to cope with their absence.
    return BlockListElement(fixture.model, context, {}, settings, nullptr, nullptr,
                            layouts.sender());
  }
  vuvodo::SharedScene frame(BlockListElement element) {
    // keep() leaves a pointer to the element in element_, through which tests query the laid-out
    // element after it has been moved into the frame. The next call points it at a new element.
    return harness.frame(vuvodo::testing::keep(std::move(element), element_), kWindow);
  }
  vuvodo::EventDispatchResult send(vuvodo::DispatchedEvent event) {
    return harness.send(std::move(event));
  }
  float total_lines() {
    // The height is in lines, not pixels; callers multiply by 16.
    return fixture.model->lock()->block_list().block_heights().summary().height;
  }
  // The rectangles of the block list's layer whose border is drawn.
  std::vector<vuvodo::scene::Rect> bordered(const vuvodo::Scene& scene) {
    std::vector<vuvodo::scene::Rect> out;
    for (const auto& layer : scene.layers()) {
      for (const auto& rect : layer.rects) {
        // Tests compare the number of results with the number of selected blocks, so another
        // decoration with a border would upset those counts.
        if (rect.border.width > 0) out.push_back(rect);
      }
    }
    return out;
  }
  std::vector<vuvodo::RectF> rects_filled(const vuvodo::Scene& scene, base::ColorU color) {
    std::vector<vuvodo::RectF> out;
    for (const auto& layer : scene.layers()) {
      for (const auto& rect : layer.rects) {
        // The comparison includes alpha, which is how the opaque red failure bar (255) is told
        // apart from the faint overlay of the same red (25).
        if (rect.background == vuvodo::Fill::solid(color)) out.push_back(rect.bounds);
      }
    }
    return out;
  }

  testing::ModelFixture fixture;
  TerminalViewRenderContext context;
  settings::Settings settings = testing::test_settings();
  ScreenLayoutChannel layouts;
  vuvodo::testing::FrameHarness harness{nullptr, InstalledFonts::get().cache};
  BlockListElement* element_ = nullptr;
};

TEST_F(BlockListElementTest, AShortListSitsOnTheBottomEdgeAndTheSpaceAboveHitsNothing) {
  fixture.run("echo hi", "hi\r\n");
  // The list starts (10 - total) lines down: with a total of 4 it would begin at y = 96 and leave
  // the 96 px above it empty.
  const float total = total_lines();
  ASSERT_LT(total, 10);
  auto scene = frame(make());
  // The first glyph (the command) lies in the last `total` lines.
  float first_glyph_y = 1e9f;
  for (const auto& layer : scene->layers()) {
    for (const auto& glyph : layer.glyphs)
      first_glyph_y = std::min(first_glyph_y, glyph.position.y);
  }
  EXPECT_GT(first_glyph_y, (10 - total) * 16);

  // y = 5 lies in the empty space above the list, so there is no block to select and the click
  // clears the selection instead.
  auto result = send(ev::LeftMouseDown{{50, 5}, false, false, 1});
  EXPECT_EQ(actions_of<ta::BlockSelect>(result),
            (std::vector<ta::BlockSelect>{{block_select::ClearAllBlocks{}}}));
  EXPECT_TRUE(actions_of<ta::BlockTextSelect>(result).empty());

  // A click on the block's text selects it and starts a text selection.
  result = send(ev::LeftMouseDown{{50, 158}, false, false, 1});
  ASSERT_EQ(actions_of<ta::BlockSelect>(result).size(), 1u);
  EXPECT_TRUE(std::holds_alternative<block_select::MouseDown>(
      actions_of<ta::BlockSelect>(result)[0].action));
  EXPECT_EQ(actions_of<ta::BlockTextSelect>(result).size(), 1u);
}

TEST_F(BlockListElementTest, AnItemStartingExactlyAtTheBottomEdgeIsVisible) {
  for (int i = 0; i < 6; ++i) fixture.run("echo x", "x\r\n");
  // The view is ten lines high, so scrolling to second_top - 10 puts its bottom edge at
  // second_top. Block 2 then shows no pixel yet, but still has to count as visible.
  const float second_top = fixture.model->lock()->block_list().block_top(BlockIndex{2});
  // Scrolled so that block 2 begins exactly at the bottom edge.
  context.scroll_position = second_top - 10;
  frame(make());
  ASSERT_TRUE(element_->visible_block_range());
  // The end of the range is exclusive: 3 means that block 2 is the last one in it.
  EXPECT_EQ(element_->visible_block_range()->end, BlockIndex{3});
  // Layout also reports the visible range through the channel, and the report must agree with what
  // the element itself answers.
  auto layout = layouts.take();
  ASSERT_TRUE(layout);
  const auto& screen = std::get<BlockListScreen>(layout->screen);
  EXPECT_EQ(screen.height, kWindow.y);
  EXPECT_EQ(screen.visible_block_range, element_->visible_block_range());
}

TEST_F(BlockListElementTest, SelectionBordersByPlaceInTheSelection) {
  for (int i = 0; i < 3; ++i) fixture.run("echo x", "x\r\n");
  const base::ColorU accent = settings.theme.accent.into_solid();
  {
    // A range of one block is its own active block, but it gets a width of 2 instead of the 3 used
    // in a longer selection.
    context.selected_ranges = {{BlockIndex{2}, BlockIndex{2}}};
    auto rects = bordered(*frame(make()));
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].border, vuvodo::Border::all(2, vuvodo::Fill::solid(accent)));
  }
  {
    // Blocks 1 to 3, block 3 active: 1.5, then the block above the active one without its
    // bottom border, then 3 on all sides.
    context.selected_ranges = {{BlockIndex{1}, BlockIndex{3}}};
    auto rects = bordered(*frame(make()));
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].border.width, 1.5f);
    EXPECT_TRUE(rects[0].border.top);
    EXPECT_TRUE(rects[0].border.bottom);
    // Neighbours never both draw their shared edge: block 1 draws the one between 1 and 2, and
    // block 3 the one between 2 and 3, which leaves block 2 with its sides only.
    EXPECT_EQ(rects[1].border.width, 1.5f);
    EXPECT_FALSE(rects[1].border.top);
    EXPECT_FALSE(rects[1].border.bottom);
    EXPECT_EQ(rects[2].border, vuvodo::Border::all(3, vuvodo::Fill::solid(accent)));
  }
}

TEST_F(BlockListElementTest, InterruptedAndBrokenPipeAreNotFailures) {
  // Shells report death by signal as 128 plus the signal number: 130 is SIGINT (2) and 141 is
  // SIGPIPE (13). Of the four runs, just the third, with exit code 1, counts as failed.
  fixture.run("sleep 9", "^C\r\n", 130);
  fixture.run("yes | head", "y\r\n", 141);
  fixture.run("false", "", 1);
  fixture.run("true", "", 0);
  const auto& red = settings.theme.terminal_colors.normal.red;
  auto scene = frame(make());
  auto bars = rects_filled(*scene, {red.r, red.g, red.b, 255});
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].size().x, 5);
  const float top = fixture.model->lock()->block_list().block_top(BlockIndex{3});
  // block_top() counts lines from the start of the list, so the pixel position adds the list's own
  // offset in the window.
  const float list_top = (10 - total_lines()) * 16;
  EXPECT_FLOAT_EQ(bars[0].min.y, list_top + top * 16);

  // Selected, the failed block keeps its overlay but loses the bar.
  context.selected_ranges = {{BlockIndex{3}, BlockIndex{3}}};
  scene = frame(make());
  EXPECT_TRUE(rects_filled(*scene, {red.r, red.g, red.b, 255}).empty());
  EXPECT_EQ(rects_filled(*scene, {red.r, red.g, red.b, 25}).size(), 1u);
}

TEST_F(BlockListElementTest, CompactSpacingDrawsNoDividersAndRaisesTheHoverButtons) {
  fixture.run("echo x", "x\r\n");
  settings.set_spacing_mode(settings::SpacingMode::Compact);
  auto scene = frame(make().with_hovered_index(BlockIndex{1}));
  // The divider colour is the foreground at 12 percent of its alpha, in integer arithmetic: an
  // alpha of 255 gives 3060 / 100 = 30. The product is computed as int, so it doesn't wrap at 255.
  const base::ColorU outline{settings.theme.foreground.r, settings.theme.foreground.g,
                             settings.theme.foreground.b,
                             static_cast<uint8_t>(settings.theme.foreground.a * 12 / 100)};
  EXPECT_TRUE(rects_filled(*scene, outline).empty());
  const float block_top =
      (10 - total_lines()) * 16 + fixture.model->lock()->block_list().block_top(BlockIndex{1}) * 16;
  bool found_button = false;
  for (const auto& layer : scene->layers()) {
    for (const auto& rect : layer.rects) {
      // Buttons are recognised by their left edge, 40 px in from the window's right side. The flag
      // is needed because without a match the check on y would not run at all, and the test would
      // pass with no button.
      if (rect.bounds.min.x == 320 - 40) {
        EXPECT_EQ(rect.bounds.min.y, block_top + 6);
        found_button = true;
      }
    }
  }
  EXPECT_TRUE(found_button);

  settings.set_spacing_mode(settings::SpacingMode::Normal);
  // Normal spacing does paint this colour, which shows that the empty result above comes from
  // compact spacing and not from a wrong colour value.
  scene = frame(make());
  EXPECT_FALSE(rects_filled(*scene, outline).empty());
}

TEST_F(BlockListElementTest, DraggingNearTheEdgesScrollsByThePowerOfTheDistance) {
  for (int i = 0; i < 8; ++i) fixture.run("echo x", "x\r\n");
  // Must be set before the frame is built, because an element that is not selecting ignores drags.
  context.is_selecting = true;
  frame(make());
  struct Case {
    float y;
    float delta;
  };
  // The element spans y 0 to 160, and the lower scroll zone starts at 150. So -20 is 20 px above
  // the top, 155 is 5 px into the zone, and 150 itself still gives 0 because the comparison is
  // strict.
  const Case cases[] = {
      {-20, std::pow(20.0f, 1.5f) / 100}, {155, -std::pow(5.0f, 1.5f) / 100}, {80, 0}, {150, 0}};
  for (const Case& c : cases) {
    auto updates = actions_of<ta::BlockTextSelect>(send(ev::LeftMouseDragged{{40, c.y}}));
    ASSERT_EQ(updates.size(), 1u) << c.y;
    const auto& update = std::get<SelectUpdate<BlockListPoint>>(updates[0].action);
    EXPECT_NEAR(update.delta, c.delta, 1e-5) << c.y;
  }
  EXPECT_NEAR(std::pow(20.0f, 1.5f) / 100, 0.894f, 1e-3);
  EXPECT_NEAR(std::pow(5.0f, 1.5f) / 100, 0.112f, 1e-3);
  // With cmd or shift held the selection does not grow.
  EXPECT_TRUE(terminal_actions(send(ev::LeftMouseDragged{{40, 80}, false, true})).empty());
}

TEST_F(BlockListElementTest, WheelDeltasBecomeLines) {
  fixture.run("echo x", "x\r\n");
  frame(make());
  // A precise delta is in pixels, so 32 px at 16 px a line makes 2 lines. The other kind is in
  // lines already and passes unchanged.
  EXPECT_EQ(actions_of<ta::Scroll>(send(ev::ScrollWheel{{40, 150}, {0, 32}, true})),
            (std::vector<ta::Scroll>{{2}}));
  EXPECT_EQ(actions_of<ta::Scroll>(send(ev::ScrollWheel{{40, 150}, {0, 3}, false})),
            (std::vector<ta::Scroll>{{3}}));
  // x = 400 is outside the 320 px wide element, so the wheel event is left alone.
  EXPECT_TRUE(terminal_actions(send(ev::ScrollWheel{{400, 150}, {0, 3}, false})).empty());
}

TEST_F(BlockListElementTest, KeysTypedTextAndDroppedFiles) {
  frame(make());
  auto key = [](std::string chars, std::string name, bool ctrl = false) {
    vuvodo::Keystroke keystroke;
    keystroke.key = std::move(name);
    keystroke.ctrl = ctrl;
    return ev::KeyDown{keystroke, std::move(chars), {}, false};
  };
  EXPECT_EQ(actions_of<ta::KeyDown>(send(key("\x03", "c", true))),
            (std::vector<ta::KeyDown>{{"\x03"}}));
  EXPECT_TRUE(terminal_actions(send(key("a", "a"))).empty());
  // Ctrl-D has an action of its own and is not sent as a control byte like Ctrl-C.
  EXPECT_EQ(actions_of<ta::CtrlD>(send(key("\x04", "d", true))).size(), 1u);
  // Dropped paths arrive as one piece of text, each path quoted as a shell word and joined by a
  // space.
  EXPECT_EQ(actions_of<ta::TypedCharacters>(send(ev::DragAndDropFiles{{"/tmp/a b;c", "/x'y"}})),
            (std::vector<ta::TypedCharacters>{{"/tmp/a\\ b\\;c /x\\'y"}}));
  // Fish reads no $'...': a control byte in a name gets fish's own escape.
  context.line_shell = base::ShellKind::Fish;
  frame(make());
  // The b after the carriage return is itself a hex digit. Fish reads at most two digits after \x,
  // so \x0d ends before it and the name survives.
  EXPECT_EQ(actions_of<ta::TypedCharacters>(send(ev::DragAndDropFiles{{"/tmp/a\rb c"}})),
            (std::vector<ta::TypedCharacters>{{"/tmp/a\\x0db\\ c"}}));

  context.is_focused = false;
  frame(make());
  EXPECT_TRUE(terminal_actions(send(key("\x04", "d", true))).empty());
  EXPECT_TRUE(terminal_actions(send(key("\x03", "c", true))).empty());
}

TEST_F(BlockListElementTest, ClickCountsPickTheSelectionAndOnlyASingleClickSelectsTheBlock) {
  fixture.run("echo x", "x\r\n");
  struct Case {
    uint32_t clicks;
    bool link;
    bool selects_block;
    SelectionType type;
  };
  const Case cases[] = {{1, false, true, SelectionType::Simple},
                        {2, false, false, SelectionType::Semantic},
                        {3, false, false, SelectionType::Lines},
                        {1, true, false, SelectionType::Simple}};
  for (const Case& c : cases) {
    context.highlighted_link.reset();
    if (c.link) {
      // The link need not lie under the click: a press checks only whether some link is
      // highlighted, then starts a text selection without selecting the block.
      context.highlighted_link =
          WithinModel<PointRange>{WithinBlock<PointRange>{cells(0, 0, 0, 1), BlockIndex{1}}};
    }
    frame(make());
    auto result = send(ev::LeftMouseDown{{50, 158}, false, false, c.clicks});
    auto selects = actions_of<ta::BlockSelect>(result);
    // One block action goes out in each case; a press that doesn't select the block clears the
    // block selection instead.
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(std::holds_alternative<block_select::MouseDown>(selects[0].action), c.selects_block)
        << c.clicks;
    auto begins = actions_of<ta::BlockTextSelect>(result);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(std::get<SelectBegin<BlockListPoint>>(begins[0].action).selection_type, c.type);
  }
}

TEST_F(BlockListElementTest, ReleasingOutsideEndsTheSelectionWithoutSelectingABlock) {
  fixture.run("echo x", "x\r\n");
  context.is_selecting = true;
  frame(make());
  // y = 400 is below the window. The end of the selection must still be sent, or it would go on
  // following the pointer after the button is up.
  auto result = send(ev::LeftMouseUp{{50, 400}});
  EXPECT_EQ(actions_of<ta::BlockTextSelect>(result).size(), 1u);
  EXPECT_EQ(actions_of<ta::MaybeDismissToolTip>(result).size(), 1u);
  EXPECT_TRUE(actions_of<ta::BlockSelect>(result).empty());

  auto menu = actions_of<ta::BlockListContextMenu>(send(ev::RightMouseDown{{50, 158}}));
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<menu_source::BlockRightClick>(menu[0].state.source));
  EXPECT_EQ(menu[0].state.position, (Vector2F{50, 158}));
  menu = actions_of<ta::BlockListContextMenu>(send(ev::RightMouseDown{{50, 5}}));
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(menu[0].state.source, MenuSource(menu_source::OutsideBlockRightClick{}));
}

TEST_F(BlockListElementTest, PositionsPastTheLastColumnAddressTheLastColumn) {
  fixture.run("echo x", "x\r\n");
  frame(make());
  auto point = element_->coord_to_point({319, 159}, CoordMode::Strict);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->column, 39u);
  // y = 159 is 9.94 lines down, only 0.06 lines before the end of the list, yet the row is total -
  // 1, the start of the last line.
  EXPECT_FLOAT_EQ(point->row, total_lines() - 1);
  EXPECT_FALSE(element_->coord_to_point({321, 159}, CoordMode::Strict));
  EXPECT_TRUE(element_->coord_to_point({500, 400}, CoordMode::Lenient));
}

TEST_F(BlockListElementTest, NothingIsDrawnForAnEmptyPane) {
  context.size_info.cell_height = 0;
  context.size_info.cell_width = 0;
  auto scene = frame(make());
  EXPECT_FALSE(element_->coord_to_point({10, 10}, CoordMode::Lenient));
  // With no line height, 32 px can't be turned into lines. The event is still answered, with a
  // scroll of 0 instead of a division by zero.
  EXPECT_EQ(actions_of<ta::Scroll>(send(ev::ScrollWheel{{10, 10}, {0, 32}, true})),
            (std::vector<ta::Scroll>{{0}}));
  (void)scene;
}

}  // namespace
}  // namespace vorn::terminal
