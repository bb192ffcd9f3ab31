/*
 * Builds switches and reads their pieces back from the drawn rects. The track is the first rect,
 * the thumb is known by its drop shadow and the halo by its translucent fill. The bounds are then
 * compared for both states, for the halo and for another height.
 */
#include "ui/ui_components/switch.h"

#include <gtest/gtest.h>

#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/control_fills.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_rects;
using testing::ComponentHarness;

constexpr base::ColorU kOn{0, 200, 100, 255};

// The thumb is the one piece of a switch that is given a drop shadow, so the first rect with a
// shadow is the thumb.
std::optional<scene::Rect> rect_with_shadow(const Scene& scene) {
  for (const auto& rect : all_rects(scene)) {
    if (rect.drop_shadow) return rect;
  }
  return std::nullopt;
}

TEST(SwitchTest, TheThumbSlidesFromTheLeftEndToTheRightEnd) {
  struct Case {
    const char* name;
    bool checked;
    RectF thumb;
    Fill track;
  };
  // No height is set, so the default of 18 applies: the track is 36 by 18, and the thumb starts at
  // 0 when off and at 18 when on.
  const Case cases[] = {
      {"off", false, {{0, 0}, {18, 18}}, TRACK_COLOR},
      {"on", true, {{18, 0}, {36, 18}}, Fill::solid(kOn)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Switch toggle{.checked = c.checked,
                  .checked_style = UiComponentStyles{.background = Fill::solid(kOn)}};
    ComponentHarness harness;
    auto scene = harness.frame(boxed(std::move(toggle).build()));
    auto rects = all_rects(*scene);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].bounds, (RectF{{0, 0}, {36, 18}})) << "the track";
    EXPECT_EQ(rects[0].background, c.track);
    EXPECT_EQ(rects[0].corner_radius, CornerRadius::percentage(50));
    auto thumb = rect_with_shadow(*scene);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->bounds, c.thumb);
    EXPECT_EQ(thumb->background, Fill::solid({255, 255, 255, 255}));
    EXPECT_EQ(thumb->drop_shadow, DROP_SHADOW);
  }
}

TEST(SwitchTest, AHoveredThumbHasAHaloOnlyWhenAsked) {
  struct Case {
    const char* name;
    std::optional<float> halo;
    bool hovered;
    std::optional<RectF> drawn;
  };
  // A halo of 8 makes a circle of 26, which reaches 4 beyond the thumb on each side: from -4 to
  // 22. It takes both the size and the pointer to draw one.
  const Case cases[] = {
      {"halo 8, hovered", 8.f, true, RectF{{-4, -4}, {22, 22}}},
      {"halo 8, not hovered", 8.f, false, std::nullopt},
      {"no halo", std::nullopt, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Switch toggle{.hover_halo = c.halo, .default_style = {.height = 18}};
    // The lock lasts for this statement alone, so it is free again when the thumb is built and
    // locks the same handle.
    toggle.mouse_state.lock()->is_hovered = c.hovered;
    ComponentHarness harness;
    auto scene = harness.frame(boxed(std::move(toggle).build()));
    std::optional<RectF> drawn;
    for (const auto& rect : all_rects(*scene)) {
      // The halo has the track's red, green and blue with an alpha of 100, which sets it apart
      // from the track itself.
      if (rect.background == Fill::solid({0xAA, 0xAA, 0xAA, 100})) drawn = rect.bounds;
    }
    EXPECT_EQ(drawn, c.drawn);
  }
}

TEST(SwitchTest, TheStylesHeightIsTheThumbsDiameter) {
  ComponentHarness harness;
  auto scene =
      harness.frame(boxed(Switch{.checked = true, .default_style = {.height = 10}}.build()));
  // A height of 10 gives a track of 20 by 10. The switch is checked but has no checked style, so
  // the default style's height still counts, and the thumb spans 10 to 20.
  EXPECT_EQ(all_rects(*scene).at(0).bounds, (RectF{{0, 0}, {20, 10}}));
  EXPECT_EQ(rect_with_shadow(*scene)->bounds, (RectF{{10, 0}, {20, 10}}));
}

}  // namespace
}  // namespace vuvodo::ui_components
