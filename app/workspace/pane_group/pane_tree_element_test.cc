/*
 * Draws a small pane tree through the real element code and checks the resulting rectangles,
 * colours, cursors and press actions. PaneTreeFrames owns the tree, the theme and a frame harness;
 * its actions record presses, and a mouse drag feeds the recorded border to drag_border_to, which
 * changes the tree. A drag reads the positions saved by the last frame, so a test draws a frame
 * before it sends mouse events and another before it checks what a drag did.
 */
#include "app/workspace/pane_group/pane_tree_element.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/workspace/pane_group/divider_drag.h"
#include "ui/elements/container.h"
#include "ui/elements/element_test_support.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/rect.h"
#include "ui/elements/stack.h"

namespace vorn::pane_group {
namespace {

using vuvodo::RectF;
using vuvodo::Vector2F;

// One vertical divider of 4 pixels leaves 600 of the 604 for the panes, which keeps the expected
// widths whole numbers.
constexpr Vector2F kWindow{604, 200};
constexpr base::ColorU kPaneColor{10, 20, 30, 255};

// A pane group in miniature: the tree drawn through its element, each pane a view that fills
// its space, and a handler around the whole tree that lets a started drag follow the mouse.
class PaneTreeFrames {
 public:
  PaneTreeFrames() { theme.foreground = {200, 100, 50, 255}; }

  // Marks the root and the listed panes as updated, so that their elements are built again from
  // the current tree and theme, then lays out and paints the window. The root node must be a
  // branch, as root.branch() is dereferenced unchecked.
  vuvodo::SharedScene frame() {
    vuvodo::WindowInvalidation invalidation;
    invalidation.updated.insert(harness.root_id);
    for (PaneId pane : root.branch()->get_children()) invalidation.updated.insert(pane);
    harness.presenter.invalidate(
        std::move(invalidation), [&](vuvodo::EntityId id) -> base::Result<vuvodo::ElementBox> {
          if (id != harness.root_id) {
            // Padding that does not shrink, as a terminal view's fixed insets.
            return vuvodo::boxed(
                vuvodo::Container(vuvodo::Rect().with_background(vuvodo::Fill::solid(kPaneColor)))
                    .with_padding({.left = pane_content_min_width}));
          }
          // Saved positions are kept inside a stack, as the pane group draws its layers.
          return vuvodo::boxed(vuvodo::Stack().with_child(
              vuvodo::EventHandler(render_pane_branch(*root.branch(), theme, actions))
                  .on_left_mouse_dragged(
                      [this](vuvodo::EventContext&, const vuvodo::AppContext&, Vector2F mouse) {
                        // Until a divider has been pressed there is no border to move, so drags
                        // that start elsewhere leave the tree alone.
                        if (!dragged) return;
                        drag_border_to(*dragged, mouse, root, [this](const std::string& id) {
                          return harness.presenter.saved_position(id);
                        });
                      })));
        });
    return harness.presenter.build_scene(kWindow, 1, vuvodo::fonts::ThinStrokes::Never,
                                         harness.root_id, harness.app);
  }

  // What the last frame saved for a pane.
  RectF pane_rect(PaneId pane) const {
    // A pane with no saved position yields an empty rectangle, so a comparison fails instead of
    // the test crashing.
    return harness.presenter.saved_position(pane_position_id(pane)).value_or(RectF{});
  }

  // Every rectangle drawn in the divider's colour.
  std::vector<RectF> divider_rects(const vuvodo::Scene& scene) const {
    // This is the fixture's foreground with its alpha of 255 taken at the default 20 percent, 51.
    // With another opacity in the theme the search finds nothing.
    const base::ColorU divider_color{200, 100, 50, 51};
    std::vector<RectF> found;
    for (const auto& layer : scene.layers()) {
      for (const auto& rect : layer.rects) {
        if (rect.background == vuvodo::Fill::solid(divider_color)) found.push_back(rect.bounds);
      }
    }
    return found;
  }

  vuvodo::testing::FrameHarness harness;
  theme::VornTheme theme;
  // The width below which a pane's view will not lay out.
  float pane_content_min_width = 0;
  PaneId a = vuvodo::EntityId::next();
  PaneId b = vuvodo::EntityId::next();
  PaneId c = vuvodo::EntityId::next();
  PaneNode root{PaneBranch(a, b, Direction::Right)};
  std::vector<PaneId> activated;
  std::optional<DraggedBorder> dragged;
  // The lambdas capture this, so a PaneTreeFrames has to stay at one address while its actions are
  // in use.
  std::shared_ptr<const PaneTreeActions> actions = std::make_shared<PaneTreeActions>(
      PaneTreeActions{[this](vuvodo::EventContext&, PaneId pane) { activated.push_back(pane); },
                      [this](vuvodo::EventContext&, DraggedBorder border) { dragged = border; }});
};

// Equal flexes split the 600 free pixels into 300 and 300, and the divider fills 300 to 304.
TEST(PaneTreeElementTest, ChildrenShareWhatTheFourPixelDividersLeaveByFlex) {
  PaneTreeFrames frames;
  auto scene = frames.frame();
  EXPECT_EQ(frames.pane_rect(frames.a), (RectF{{0, 0}, {300, 200}}));
  EXPECT_EQ(frames.pane_rect(frames.b), (RectF{{304, 0}, {604, 200}}));
  EXPECT_EQ(frames.divider_rects(*scene), (std::vector<RectF>{{{300, 0}, {304, 200}}}));

  // Horizontal [1.1 A, 0.9 Vertical [B, C]]: 600 pixels shared 330 and 270.
  ASSERT_TRUE(frames.root.branch()->split(frames.b, frames.c, Direction::Down));
  frames.root.branch()->children[0].flex = 1.1F;
  frames.root.branch()->children[1].flex = 0.9F;
  // The inner branch takes its 270 pixels as a single child. Down its height of 200, a 4 pixel
  // divider leaves 196, so B and C get 98 each with the divider from 98 to 102.
  scene = frames.frame();
  EXPECT_EQ(frames.pane_rect(frames.a), (RectF{{0, 0}, {330, 200}}));
  EXPECT_EQ(frames.pane_rect(frames.b), (RectF{{334, 0}, {604, 98}}));
  EXPECT_EQ(frames.pane_rect(frames.c), (RectF{{334, 102}, {604, 200}}));
  EXPECT_EQ(frames.divider_rects(*scene),
            (std::vector<RectF>{{{330, 0}, {334, 200}}, {{334, 98}, {604, 102}}}));
}

TEST(PaneTreeElementTest, CustomThemeDetailsSetTheDividerOpacity) {
  PaneTreeFrames frames;
  frames.theme.details = theme::CustomDetails{.split_pane_divider_opacity = 50};
  auto scene = frames.frame();
  std::vector<base::ColorU> colors;
  for (const auto& layer : scene->layers()) {
    for (const auto& rect : layer.rects) {
      // The divider is found by its width, since its colour is what the test is about; the panes
      // here are far wider than 4 pixels.
      if (rect.bounds.size().x == kDividerThickness) {
        colors.push_back(std::get<base::ColorU>(rect.background.value));
      }
    }
  }
  // Half of 255 is 127.5, and the expected alpha is that value rounded down.
  EXPECT_EQ(colors, (std::vector<base::ColorU>{{200, 100, 50, 127}}));
}

TEST(PaneTreeElementTest, DividersShowResizeCursorsAndPanesActivateOnPress) {
  PaneTreeFrames frames;
  ASSERT_TRUE(frames.root.branch()->split(frames.b, frames.c, Direction::Down));
  frames.frame();

  // Moves the mouse and returns the cursor that the move asked for, or nullopt when it asked for
  // none.
  auto cursor_at = [&](Vector2F position) {
    auto result = frames.harness.send(vuvodo::event::MouseMoved{position});
    auto* set = std::get_if<vuvodo::SetCursor>(&result.cursor_request);
    return set != nullptr ? std::optional(set->cursor) : std::nullopt;
  };
  // The first point lies on the divider beside A, the second on the one between B and C, which
  // covers y from 98 to 102.
  EXPECT_EQ(cursor_at({302, 50}), vuvodo::Cursor::ResizeLeftRight);
  EXPECT_EQ(cursor_at({450, 100}), vuvodo::Cursor::ResizeUpDown);

  frames.harness.send(vuvodo::event::LeftMouseDown{{100, 100}, false, false, 1});
  frames.harness.send(vuvodo::event::LeftMouseDown{{450, 150}, false, false, 1});
  EXPECT_EQ(frames.activated, (std::vector<PaneId>{frames.a, frames.c}));
  EXPECT_FALSE(frames.dragged.has_value());
}

TEST(PaneTreeElementTest, DividerDragFollowsTheMouseAndStopsAtFiftyPixels) {
  PaneTreeFrames frames;
  frames.frame();
  // The press lands in the middle of the divider, at 302, and later mouse positions count from
  // there: 402 is 100 further, so A grows from 300 to 400. The change in y from 100 to 120 has no
  // effect on a horizontal axis.
  frames.harness.send(vuvodo::event::LeftMouseDown{{302, 100}, false, false, 1});
  ASSERT_TRUE(frames.dragged.has_value());
  EXPECT_EQ(frames.dragged->border_id, frames.root.branch()->dividers[0].id);
  EXPECT_EQ(frames.dragged->direction, Axis::Horizontal);
  EXPECT_TRUE(frames.activated.empty());

  frames.harness.send(vuvodo::event::LeftMouseDragged{{402, 120}});
  frames.frame();
  EXPECT_EQ(frames.pane_rect(frames.a), (RectF{{0, 0}, {400, 200}}));
  EXPECT_EQ(frames.pane_rect(frames.b), (RectF{{404, 0}, {604, 200}}));

  // 150 more leaves B exactly 50 wide; further on it stays there.
  frames.harness.send(vuvodo::event::LeftMouseDragged{{552, 120}});
  frames.frame();
  EXPECT_FLOAT_EQ(frames.pane_rect(frames.b).size().x, 50);
  // One more pixel would leave B with 49, so the border has to stay where it was.
  frames.harness.send(vuvodo::event::LeftMouseDragged{{553, 120}});
  frames.frame();
  EXPECT_FLOAT_EQ(frames.pane_rect(frames.b).size().x, 50);
  EXPECT_FLOAT_EQ(frames.pane_rect(frames.a).size().x, 550);
}

// A view that lays out wider than its share neither pushes the divider and the next pane aside
// nor keeps a drag from reaching 50 pixels.
TEST(PaneTreeElementTest, APaneTakesExactlyItsShareWhenItsViewWantsMore) {
  PaneTreeFrames frames;
  // 60 is more than the 50 pixels a drag can shrink a pane to, so near the end B's view is wider
  // than B itself.
  frames.pane_content_min_width = 60;
  frames.frame();
  frames.harness.send(vuvodo::event::LeftMouseDown{{302, 100}, false, false, 1});
  ASSERT_TRUE(frames.dragged.has_value());
  // Every step draws a frame, so the next one measures the shares just laid out. The mouse passes
  // 552, where B is down to 50, and goes on to 560 to show that the border holds.
  for (float x = 302; x <= 560; x += 1) {
    frames.harness.send(vuvodo::event::LeftMouseDragged{{x, 120}});
    frames.frame();
  }
  // Many small steps leave float rounding behind.
  constexpr float kRounding = 1e-3F;
  EXPECT_NEAR(frames.pane_rect(frames.a).size().x, 550, kRounding);
  const RectF b = frames.pane_rect(frames.b);
  // B must start right after the divider, at 550 + 4, and end at the window's edge; a pane as wide
  // as its view would break one of the two.
  EXPECT_NEAR(b.min.x, 554, kRounding);
  EXPECT_NEAR(b.max.x, kWindow.x, kRounding);
  const std::vector<RectF> dividers = frames.divider_rects(*frames.frame());
  ASSERT_EQ(dividers.size(), 1u);
  EXPECT_NEAR(dividers[0].min.x, 550, kRounding);
}

}  // namespace
}  // namespace vorn::pane_group
