/*
 * Checks the find bar by what it paints: the tests open it in a headless window, change its state
 * or move the pointer, then look for icons and rectangles in the last frame. Elements are found by
 * icon index, by saved position or by fill colour. Expected colours come from the same
 * FindBarColors that the rendering uses, so the tests do not depend on one theme's values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/find/find.h"
#include "app/terminal/find/find_bar_colors.h"
#include "app/terminal/find/find_test_support.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::terminal::find {
namespace {

using vuvodo::ui_components::testing::all_icons;
using vuvodo::ui_components::testing::all_rects;

// Icons in paint order: search, previous, next, find in block, close.
constexpr std::size_t kPreviousIcon = 1;
constexpr std::size_t kNextIcon = 2;
// Index 3 is the find in block toggle. The regex and case toggles draw text, so they take no index
// here.
constexpr std::size_t kCloseIcon = 4;

vuvodo::Vector2F center(const vuvodo::RectF& rect) { return (rect.min + rect.max) * 0.5f; }

// Opens the bar in the default 520 x 90 window before each test. The helpers run the platform
// until idle before they read a frame, so a change made just before is already painted.
class FindRenderTest : public testing::FindFixture<widget_testing::WidgetTest> {
 protected:
  FindRenderTest() { open_bar(); }

  // Read anew on each call, so a changed theme or setting is picked up.
  FindBarColors colors() { return FindBarColors::of(settings.receiver.read()->ui_builder); }
  std::vector<vuvodo::scene::Icon> icons() {
    platform->run_until_idle();
    return all_icons(last_frame());
  }
  std::vector<vuvodo::scene::Rect> rects() {
    platform->run_until_idle();
    return all_rects(last_frame());
  }
  void hover(vuvodo::Vector2F at) {
    window->dispatch_event(vuvodo::event::MouseMoved{at});
    platform->run_until_idle();
  }
  // The rectangles that hold `point`, filled with `fill`.
  std::size_t rects_with(vuvodo::Vector2F point, const theme::Fill& fill) {
    const auto all = rects();
    // A point can lie in several nested rectangles, such as the bar and a button; the fill picks
    // out the one that is meant.
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const auto& rect) {
      return rect.bounds.contains(point) && rect.background == theme::to_element_fill(fill);
    }));
  }
};

TEST_F(FindRenderTest, CounterShowsThePositionOfTheFocusedMatch) {
  struct Case {
    std::size_t count;
    std::optional<std::size_t> focused;
    const char* text;
  };
  // The second and third cases differ only in the count: without a focused match the position is 0
  // in both.
  const Case cases[] = {{7, 2, "3/7"}, {0, std::nullopt, "0/0"}, {5, std::nullopt, "0/5"}};
  for (const Case& c : cases) {
    set_matches(c.count, c.focused);
    EXPECT_EQ(read([](const Find& find) { return find.counter_text(); }), c.text);
  }
}

TEST_F(FindRenderTest, ArrowsAreDimAndIgnoreHoverWithoutMatches) {
  const FindBarColors look = colors();
  auto drawn = icons();
  // Guards the fixed indexes: another icon in the bar would shift them.
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[kPreviousIcon].color, look.dim_text.into_solid());
  EXPECT_EQ(drawn[kNextIcon].color, look.dim_text.into_solid());
  const vuvodo::Vector2F previous = center(drawn[kPreviousIcon].bounds);
  // Without matches the pointer over the arrow must leave no hover fill.
  hover(previous);
  EXPECT_EQ(rects_with(previous, look.hover_background), 0u);

  set_matches(7, 2);
  drawn = icons();
  EXPECT_EQ(drawn[kPreviousIcon].color, look.text.into_solid());
  EXPECT_EQ(drawn[kNextIcon].color, look.text.into_solid());
  // The pointer has not moved since the check above, so the arrow lights up merely because matches
  // now exist. Its position is still right, as the wider counter does not shift the buttons.
  EXPECT_EQ(rects_with(previous, look.hover_background), 1u);
}

TEST_F(FindRenderTest, LabelsAndDividerFollowTheFontSize) {
  settings.sender.update([](settings::Settings& s) { s.font_size = 10; });
  platform->run_until_idle();
  // These names mark the bare label squares, without button padding: 10 * 1.2 = 12 on each side.
  for (const char* label : {"regex_toggle_icon", "find_in_block_icon", "case_sensitive_icon"}) {
    const auto rect = saved_position(label);
    ASSERT_TRUE(rect) << label;
    EXPECT_EQ(rect->size(), (vuvodo::Vector2F{12, 12})) << label;
  }
  const auto drawn = icons();
  ASSERT_EQ(drawn.size(), 5u);
  for (const auto& icon : drawn) EXPECT_EQ(icon.bounds.size(), (vuvodo::Vector2F{12, 12}));
  const auto all = rects();
  // The divider is recognised by its size alone: 1 wide and 12 + 16 = 28 tall.
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const auto& rect) {
                            return rect.bounds.size() == vuvodo::Vector2F{1, 28};
                          }),
            1);
}

TEST_F(FindRenderTest, BarIsHeldInTheTopRightCorner) {
  const auto regex = saved_position("toggle_regex_button");
  ASSERT_TRUE(regex);
  const auto all = rects();
  // Takes the first painted rectangle with the bar's background fill.
  const auto bar = std::find_if(all.begin(), all.end(), [&](const auto& rect) {
    return rect.background == theme::to_element_fill(colors().background);
  });
  ASSERT_NE(bar, all.end());
  EXPECT_EQ(bar->bounds.min.y, 10);
  EXPECT_EQ(bar->bounds.max.x, 520 - 20);
  // Confirms that the rectangle found is the bar, since it has to hold the regex button.
  EXPECT_TRUE(bar->bounds.contains(center(*regex)));
}

TEST_F(FindRenderTest, AnOptionThatIsOnKeepsItsOutlineWhileHovered) {
  const FindBarColors look = colors();
  act(FindAction::ToggleRegexSearch);
  const auto label = saved_position("regex_toggle_icon");
  ASSERT_TRUE(label);
  // True if some rectangle around the label has the given background and also the selected colour
  // as its border. Each call reads a new frame, so it can be used before and after the hover.
  const auto box_with = [&](const theme::Fill& fill) {
    const auto all = rects();
    return std::find_if(all.begin(), all.end(), [&](const auto& rect) {
             return rect.bounds.contains(center(*label)) &&
                    rect.background == theme::to_element_fill(fill) &&
                    rect.border.fill == theme::to_element_fill(look.selected);
           }) != all.end();
  };
  EXPECT_TRUE(box_with(look.selected));
  hover(center(*label));
  EXPECT_TRUE(box_with(look.hover_background));
  // The hover fill replaces the selected fill; the two are not both drawn.
  EXPECT_FALSE(box_with(look.selected));
}

TEST_F(FindRenderTest, OnlyTogglesShowATooltipAndOnlyWhileHovered) {
  const auto label = saved_position("case_sensitive_icon");
  ASSERT_TRUE(label);
  // Counts rectangles by the tooltip's placement: top edge 10 below the label's bottom, and right
  // edge level with the label's.
  const auto tooltip_count = [&] {
    const auto all = rects();
    return std::count_if(all.begin(), all.end(), [&](const auto& rect) {
      return rect.bounds.min.y == label->max.y + 10 && rect.bounds.max.x == label->max.x;
    });
  };
  EXPECT_EQ(tooltip_count(), 0);
  hover(center(*label));
  EXPECT_EQ(tooltip_count(), 1);
  // A point near the window's left edge, outside the bar, so that no button is hovered.
  hover({2, 80});
  EXPECT_EQ(tooltip_count(), 0);

  // The close button gains its hover background and nothing more.
  const vuvodo::Vector2F close = center(icons()[kCloseIcon].bounds);
  // Counted while the pointer is away from the buttons, so no tooltip is included. An equal count
  // under hover then shows that the close button adds none.
  const std::size_t resting = rects().size();
  hover(close);
  EXPECT_EQ(rects_with(close, colors().hover_background), 1u);
  EXPECT_EQ(rects().size(), resting);
}

TEST_F(FindRenderTest, ClicksDispatchTheButtonsActions) {
  // Clicks land on the saved button slots, and the flags read below show that each action reached
  // the view.
  click_saved("toggle_regex_button");
  click_saved("find_in_block_button");
  click_saved("case_sensitive_button");
  platform->run_until_idle();
  EXPECT_TRUE(read(
      [](const Find& find) { return find.regex && find.find_in_block && find.case_sensitive; }));
  // Closing is checked through the log because the bar only emits the event; it is the owner that
  // acts on it.
  EXPECT_EQ(logged([&] {
              click(center(icons()[kCloseIcon].bounds));
              platform->run_until_idle();
            }),
            std::vector<std::string>{"event Close"});
}

}  // namespace
}  // namespace vorn::terminal::find
