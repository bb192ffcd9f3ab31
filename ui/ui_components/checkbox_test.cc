/*
 * Checks the checkbox's geometry, its look in each state, its label and its clicks. A shared
 * helper makes a 16 point checkbox with a border of 1, and the tests then adjust its flags, label
 * or mouse state before building it. Since the halo and the box are both rectangles in the scene,
 * they are told apart by border and by background colour.
 */
#include "ui/ui_components/checkbox.h"

#include <gtest/gtest.h>

#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/control_fills.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_glyphs;
using testing::all_icons;
using testing::all_rects;
using testing::ComponentHarness;
using testing::set_mouse_state;

// The fill is the same in the default and checked styles, so the edge colour is what tells the
// styles apart.
constexpr base::ColorU kFill{0, 120, 255, 255};
constexpr base::ColorU kEdge{90, 90, 90, 255};
constexpr base::ColorU kCheckedEdge{0, 60, 200, 255};
constexpr base::ColorU kDisabledEdge{200, 200, 200, 255};

// The default style has a background even though an unchecked box must not show it, and the
// disabled style has none. Both facts matter for the backgrounds expected in the table of states.
Checkbox box(bool checked) {
  return Checkbox{.default_style = {.background = Fill::solid(kFill),
                                    .border_color = Fill::solid(kEdge),
                                    .border_width = 1,
                                    .font_size = 16},
                  .checked_style = UiComponentStyles{.background = Fill::solid(kFill),
                                                     .border_color = Fill::solid(kCheckedEdge),
                                                     .border_width = 1,
                                                     .font_size = 16},
                  .disabled_style = UiComponentStyles{.border_color = Fill::solid(kDisabledEdge),
                                                      .border_width = 1,
                                                      .font_size = 16},
                  .check_icon = {"check.svg", {255, 255, 255, 255}},
                  .checked = checked};
}

// The rectangle with a border is the box itself.
scene::Rect box_rect(const Scene& scene) {
  // The halo and the empty rectangle of an unchecked box have no border, so the search passes over
  // them.
  for (const auto& rect : all_rects(scene)) {
    if (rect.border.width != 0) return rect;
  }
  ADD_FAILURE() << "no box drawn";
  return {};
}

TEST(CheckboxTest, ASixteenPointBoxWithABorderOfOne) {
  Checkbox checkbox = box(true);
  // Hovered, so that the halo is part of the scene.
  set_mouse_state(checkbox.mouse_state, true, false);
  ComponentHarness harness;
  Hoverable* built = nullptr;
  auto scene = harness.frame([&] {
    // The raw pointer is taken before ownership passes to the frame, and is used below to read the
    // laid out size.
    auto element = std::make_unique<Hoverable>(std::move(checkbox).build());
    built = element.get();
    return element;
  }());

  EXPECT_EQ(*built->size(), (Vector2F{32, 32})) << "a margin of 8 on every side";
  // The margin of 8 puts the box at 8, and its side of 16 ends it at 24.
  EXPECT_EQ(box_rect(*scene).bounds, (RectF{{8, 8}, {24, 24}}));
  auto icons = all_icons(*scene);
  ASSERT_EQ(icons.size(), 1u);
  // Inside the border the square runs from 9 to 23. The 11 wide mark leaves 3 over, 1.5 on each
  // side, which gives 10.5 to 21.5.
  EXPECT_EQ(icons[0].bounds, (RectF{{10.5f, 10.5f}, {21.5f, 21.5f}}))
      << "an 11 x 11 mark centred in the inner 14 x 14";
  const scene::Rect* halo = nullptr;
  // Kept in a variable because halo points into this vector.
  auto rects = all_rects(*scene);
  for (const auto& rect : rects) {
    if (rect.background == HOVER_BACKGROUND_COLOR) halo = &rect;
  }
  ASSERT_NE(halo, nullptr);
  // Twice the side of 16 is 32, so the halo fills the element exactly, margin included.
  EXPECT_EQ(halo->bounds, (RectF{{0, 0}, {32, 32}}));
  EXPECT_EQ(halo->corner_radius, CornerRadius::percentage(50));
}

// Fill, edge, mark and halo follow different conditions, so each row states all four.
TEST(CheckboxTest, OnlyACheckedBoxIsFilledAndAPressAlreadyLooksChecked) {
  struct Case {
    const char* name;
    bool checked;
    bool hovered;
    bool clicked;
    bool disabled;
    Fill background;
    base::ColorU edge;
    bool mark;
    bool halo;
  };
  // The pressed row has the checked edge but neither fill nor mark, as the value has not changed
  // yet. The disabled row keeps its mark and loses the fill, because the disabled style has no
  // background.
  const Case cases[] = {
      {"idle", false, false, false, false, Fill::none(), kEdge, false, false},
      {"hovered", false, true, false, false, Fill::none(), kEdge, false, true},
      {"pressed, unchecked", false, true, true, false, Fill::none(), kCheckedEdge, false, true},
      {"checked", true, false, false, false, Fill::solid(kFill), kCheckedEdge, true, false},
      {"disabled and checked", true, false, false, true, Fill::none(), kDisabledEdge, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Checkbox checkbox = box(c.checked);
    checkbox.disabled = c.disabled;
    set_mouse_state(checkbox.mouse_state, c.hovered, c.clicked);
    ComponentHarness harness;
    auto scene = harness.frame(boxed(std::move(checkbox).build()));
    scene::Rect rect = box_rect(*scene);
    EXPECT_EQ(rect.background, c.background);
    EXPECT_EQ(rect.border.fill, Fill::solid(c.edge));
    EXPECT_EQ(all_icons(*scene).size(), c.mark ? 1u : 0u);
    bool halo = false;
    for (const auto& r : all_rects(*scene)) halo |= r.background == HOVER_BACKGROUND_COLOR;
    EXPECT_EQ(halo, c.halo);
  }
}

TEST(CheckboxTest, TheLabelStandsToTheRightOfTheBox) {
  Checkbox checkbox = box(false);
  checkbox.label =
      CheckboxLabel{"Wrap lines", {.font_family_id = ComponentHarness::family(), .font_size = 12}};
  ComponentHarness harness;
  auto glyphs = all_glyphs(*harness.frame(boxed(std::move(checkbox).build())));
  ASSERT_FALSE(glyphs.empty());
  // The box with its margins takes 32 and the label's padding 4, so the text cannot begin before x
  // = 36.
  EXPECT_GE(glyphs[0].position.x, 32 + 4);
}

TEST(CheckboxTest, OnlyAnEnabledBoxTakesTheClick) {
  for (bool disabled : {false, true}) {
    SCOPED_TRACE(disabled ? "disabled" : "enabled");
    Checkbox checkbox = box(false);
    checkbox.disabled = disabled;
    int toggles = 0;
    ComponentHarness harness;
    harness.frame(boxed(std::move(checkbox).build().on_click(
        [&](EventContext&, const AppContext&, Vector2F) { ++toggles; })));
    // The centre of the 32 x 32 element, well inside the box itself.
    harness.send(event::LeftMouseDown{{16, 16}, false, false, 1});
    harness.send(event::LeftMouseUp{{16, 16}, false, false});
    EXPECT_EQ(toggles, disabled ? 0 : 1);
  }
}

}  // namespace
}  // namespace vuvodo::ui_components
