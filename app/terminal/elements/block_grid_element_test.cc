/*
 * Paints a grid of three rows, holding a, b and c, and checks its size, the glyphs that reach the
 * scene, the grey colours and the handling of events. The fixture writes the rows through the
 * grid's handler, as terminal output would be, with 80 columns of 8 by 16 cells. Each frame wraps
 * a new element around that same grid.
 */
#include "app/terminal/elements/block_grid_element.h"

#include <gtest/gtest.h>

#include "app/terminal/elements/view_test_support.h"
#include "ui/elements/element_test_support.h"

namespace vorn::terminal {
namespace {

using testing::InstalledFonts;

class BlockGridElementTest : public ::testing::Test, public testing::ListenerFixture {
 protected:
  BlockGridElementTest() : grid(SizeInfo{8, 16, 3, 80, 640, 48}, 100, listener) {
    GridHandler& handler = grid.grid_handler_mut();
    for (char32_t c : {U'a', U'b', U'c'}) {
      handler.input(c);
      // No line break follows the last letter, so the grid ends at three rows, 48 pixels high.
      if (c != U'c') {
        handler.carriage_return();
        handler.linefeed();
      }
    }
    grid.started = true;
    grid.finished = true;
    size_info.cell_width = 8;
    size_info.cell_height = 16;
  }

  BlockGrid grid;
  PaneSizeInfo size_info;
  settings::Settings settings = testing::test_settings();
  vuvodo::testing::FrameHarness harness{nullptr, InstalledFonts::get().cache};
};

TEST_F(BlockGridElementTest, IsCutToTheRoomOfferedNeverScaled) {
  struct Case {
    vuvodo::Vector2F room;
    vuvodo::Vector2F size;
    size_t glyphs;
  };
  // A height of 20 covers row 0 and the top of row 1. Of the 28 pixels left over only one whole
  // row is hidden, so two glyphs remain.
  const Case cases[] = {
      {{1000, 1000}, {640, 48}, 3},
      {{500, 100}, {500, 48}, 3},
      // Rows wholly below the height are skipped; the rest is not clipped.
      {{1000, 20}, {640, 20}, 2},
  };
  for (const Case& c : cases) {
    BlockGridElement* element = nullptr;
    auto scene = harness.frame(
        vuvodo::testing::keep(BlockGridElement(grid, settings, size_info), element), c.room);
    EXPECT_EQ(element->size(), c.size);
    size_t glyphs = 0;
    for (const auto& layer : scene->layers()) glyphs += layer.glyphs.size();
    EXPECT_EQ(glyphs, c.glyphs) << c.room.y;
    // Row 2 would start at 2 * 16 = 32, so no glyph may lie there or lower.
    if (c.size.y < 48) {
      for (const auto& layer : scene->layers()) {
        for (const auto& glyph : layer.glyphs) EXPECT_LT(glyph.position.y, 32);
      }
    }
  }
}

TEST_F(BlockGridElementTest, GreyRampAndNoEventsHandled) {
  BlockGridElement* element = nullptr;
  harness.frame(vuvodo::testing::keep(BlockGridElement(grid, settings, size_info), element),
                {800, 100});
  // Entries 232 to 255 are the 24 greys of the 256-colour palette, rising from 8 in steps of 10 to
  // 238.
  for (size_t k = 0; k < 24; ++k) {
    const auto v = static_cast<uint8_t>(8 + 10 * k);
    EXPECT_EQ(element->colors()[232 + k], (Rgba{v, v, v, 255}));
  }
  vuvodo::RenderedViews views;
  vuvodo::StackContext stack;
  vuvodo::EventContext cx(nullptr, views, *InstalledFonts::get().cache, stack);
  // The events go straight to the element, and the click lies inside its bounds, so a false result
  // is not due to a miss.
  for (const vuvodo::DispatchedEvent& event :
       {vuvodo::DispatchedEvent(vuvodo::event::LeftMouseDown{{10, 10}}),
        vuvodo::DispatchedEvent(vuvodo::event::KeyDown{{}, "a", {}, false})}) {
    EXPECT_FALSE(element->dispatch_event(event, cx, harness.app));
  }
}

}  // namespace
}  // namespace vorn::terminal
