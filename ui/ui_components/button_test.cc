/*
 * Checks buttons by what they paint and how they react. Most tests build a button, render a single
 * frame through a ComponentHarness and look at the rectangles, icons and glyphs of the resulting
 * scene. Pointer states are either written into the button's mouse state before the frame or
 * produced by sending mouse events after it. Building moves the button away, so whatever a test
 * needs later, such as the state handle or a pointer to the element, is kept separately.
 */
#include "ui/ui_components/button.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/elements/element_test_support.h"
#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/ui_component.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_glyphs;
using testing::all_icons;
using testing::all_rects;
using testing::ComponentHarness;
using testing::set_mouse_state;

// Fails at compile time if Button stops meeting the UiComponent concept.
static_assert(UiComponent<Button>);

// Each state has its own grey, so the painted background alone tells which style was chosen.
constexpr base::ColorU kDefault{10, 10, 10, 255};
constexpr base::ColorU kHovered{20, 20, 20, 255};
constexpr base::ColorU kClicked{30, 30, 30, 255};
constexpr base::ColorU kDisabled{40, 40, 40, 255};

// Sets nothing but the background; the other style fields stay unset.
UiComponentStyles filled(base::ColorU color) { return {.background = Fill::solid(color)}; }

// The background of the button's box, the first rectangle painted.
Fill box_background(const Scene& scene) { return all_rects(scene).at(0).background; }

// Each row pairs a pointer state and the disabled flag with the background that must be painted. A
// press counts only while the pointer is inside, and a state without a style of its own falls back
// to the default.
TEST(ButtonTest, TheStyleFollowsThePointerAndDisabledWinsOverIt) {
  struct Case {
    const char* name;
    bool hovered;
    bool clicked;
    bool disabled;
    bool with_state_styles;
    base::ColorU expected;
  };
  // The last three rows leave the state styles unset, so the default has to show through even for
  // a disabled button.
  const Case cases[] = {
      {"idle", false, false, false, true, kDefault},
      {"hovered", true, false, false, true, kHovered},
      {"pressed inside", true, true, false, true, kClicked},
      {"pressed, pointer gone", false, true, false, true, kDefault},
      {"disabled whatever the mouse does", true, true, true, true, kDisabled},
      {"no hovered style", true, false, false, false, kDefault},
      {"no clicked style", true, true, false, false, kDefault},
      {"no disabled style", true, true, true, false, kDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button button{.content = {ButtonContent::Empty{}},
                  .default_style = filled(kDefault),
                  .disabled = c.disabled};
    if (c.with_state_styles) {
      button.hovered_style = filled(kHovered);
      button.clicked_style = filled(kClicked);
      button.disabled_style = filled(kDisabled);
    }
    // The state goes in through the handle the button already holds, so the very first frame is
    // drawn with it and no events are needed.
    set_mouse_state(button.mouse_state, c.hovered, c.clicked);
    // A new harness for each row keeps one row's presenter state out of the next.
    ComponentHarness harness;
    EXPECT_EQ(box_background(*harness.frame(boxed(std::move(button).build()))),
              Fill::solid(c.expected));
  }
}

// Starts with only the default and clicked styles set, to cover both paths of the merge: a missing
// style is created from the default, while an existing one keeps its own fields and takes just the
// overridden ones.
TEST(ButtonTest, WithStyleGivesEveryStateTheMergedStyle) {
  Button button{.content = {ButtonContent::Empty{}},
                .default_style = {.background = Fill::solid(kDefault), .border_width = 1},
                .clicked_style = filled(kClicked)};
  button = std::move(button).with_style({.border_width = 3});
  // Must be fatal, because the lines below dereference these optionals.
  ASSERT_TRUE(button.hovered_style && button.clicked_style && button.disabled_style);
  EXPECT_EQ(button.default_style.border_width, 3);
  EXPECT_EQ(*button.hovered_style, button.default_style) << "not the unmerged default";
  EXPECT_EQ(*button.disabled_style, button.default_style);
  // The override has no background, so the clicked style keeps its own while its border width
  // becomes 3.
  EXPECT_EQ(button.clicked_style->background, Fill::solid(kClicked));
  EXPECT_EQ(button.clicked_style->border_width, 3);

  // Hovering makes the frame use the hovered style, which did not exist before the merge.
  set_mouse_state(button.mouse_state, true, false);
  ComponentHarness harness;
  auto rects = all_rects(*harness.frame(boxed(std::move(button).build())));
  // No style here sets a border colour, so the border is 3 wide with an empty fill.
  EXPECT_EQ(rects.at(0).border, Border::all(3, Fill::none()));
}

// Uses a different number for every margin and padding side, so that swapped sides would show up
// in the painted bounds.
TEST(ButtonTest, TheBoxCarriesTheStylesDecoration) {
  Button button{.content = {ButtonContent::Empty{}},
                .default_style = {.background = Fill::solid(kDefault),
                                  .border_color = Fill::solid(kHovered),
                                  .width = 50,
                                  .height = 30,
                                  .border_width = 2,
                                  .border_radius = BorderRadius::percentage(20),
                                  .padding = Coords{.top = 1, .bottom = 2, .left = 3, .right = 4},
                                  .margin = Coords{.top = 5, .bottom = 6, .left = 7, .right = 8}}};
  ComponentHarness harness;
  auto rects = all_rects(*harness.frame(boxed(std::move(button).build())));
  ASSERT_FALSE(rects.empty());
  // Width and height include the margin. Horizontally the box runs from 7 to 50 - 8 = 42,
  // vertically from 5 to 30 - 6 = 24.
  EXPECT_EQ(rects[0].bounds, (RectF{{7, 5}, {50 - 8, 30 - 6}})) << "margin outside the box";
  EXPECT_EQ(rects[0].border, Border::all(2, Fill::solid(kHovered)));
  EXPECT_EQ(rects[0].corner_radius, CornerRadius::percentage(20));
}

// With a width but no height in the style, only the width is fixed.
TEST(ButtonTest, AFixedWidthLeavesTheHeightToTheContent) {
  // Set by keep to the built element, whose size can be read once the frame has been laid out.
  Hoverable* built = nullptr;
  ComponentHarness harness;
  harness.frame(
      vuvodo::testing::keep(Button{.content = {ButtonContent::Text{"Save"}},
                                   .default_style = {.font_family_id = ComponentHarness::family(),
                                                     .width = 120,
                                                     .font_size = 12}}
                                .build(),
                            built));
  EXPECT_EQ(built->size()->x, 120);
  EXPECT_GT(built->size()->y, 0);
  // The window is 200 high by default, so a button stretched to fill it would fail here.
  EXPECT_LT(built->size()->y, 30) << "as tall as the label, not the window";
}

// Covers two independent choices in one table: an icon is drawn in the style's font colour if
// there is one and otherwise in its own, and label_first decides which child is on the left.
TEST(ButtonTest, IconsTakeTheFontColourAndFollowTheLabelOrder) {
  const auto family = ComponentHarness::family();
  constexpr base::ColorU kOwn{1, 2, 3, 255};
  constexpr base::ColorU kFont{200, 100, 0, 255};
  struct Case {
    const char* name;
    bool label_first;
    std::optional<base::ColorU> font_color;
    base::ColorU icon_color;
  };
  const Case cases[] = {
      {"label first, own colour", true, std::nullopt, kOwn},
      {"icon first, font colour", false, kFont, kFont},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonContent::TextAndIcon content{.label = "Go",
                                       .icon = {"check.svg", kOwn},
                                       .icon_size = {16, 16},
                                       .gap = 10,
                                       .label_first = c.label_first};
    Button button{
        .content = {content},
        .default_style = {.font_family_id = family, .font_size = 12, .font_color = c.font_color}};
    ComponentHarness harness;
    auto scene = harness.frame(boxed(std::move(button).build()));
    auto icons = all_icons(*scene);
    auto glyphs = all_glyphs(*scene);
    ASSERT_EQ(icons.size(), 1u);
    // One glyph for each letter of "Go"; the positions below rely on this count.
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(icons[0].color, c.icon_color);
    if (c.label_first) {
      // The position of the last glyph is where it begins, so the icon must be further right than
      // that plus the gap of 10.
      EXPECT_GT(icons[0].bounds.min.x, glyphs[1].position.x + 10) << "icon after the gap";
    } else {
      // The icon takes 16 and the gap 10, so the label cannot begin before x = 26.
      EXPECT_GE(glyphs[0].position.x, 16 + 10) << "label after icon and gap";
    }
  }

  ComponentHarness harness;
  auto icon_only = harness.frame(boxed(Button{.content = {ButtonContent::Icon{{"check.svg", kOwn}}},
                                              .default_style = {.width = 20, .height = 20}}
                                           // no family needed without a label
                                           .build()));
  ASSERT_EQ(all_icons(*icon_only).size(), 1u);
  EXPECT_EQ(all_icons(*icon_only)[0].color, kOwn);
}

// The button is 100 wide, so its middle is at x = 50. A centred two-letter label must begin left
// of that, but no more than 15 away; a label aligned to the left edge would begin near 0 and fail.
TEST(ButtonTest, CenteredTextSitsInTheMiddleOfAFixedButton) {
  ComponentHarness harness;
  auto scene = harness.frame(boxed(Button{
      .content = {ButtonContent::CenteredText{"OK"}},
      .default_style = {
          .font_family_id = ComponentHarness::family(),
          .width = 100,
          .height = 40,
          .font_size = 12}}.build()));
  auto glyphs = all_glyphs(*scene);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_GT(glyphs[0].position.x, 35);
  EXPECT_LT(glyphs[0].position.x, 50);
}

// Runs the same click on an enabled and a disabled button, so the enabled pass proves that the
// events do reach the button.
TEST(ButtonTest, ADisabledButtonIgnoresClicks) {
  for (bool disabled : {false, true}) {
    SCOPED_TRACE(disabled ? "disabled" : "enabled");
    int clicks = 0;
    Button button{.content = {ButtonContent::Empty{}},
                  .default_style = {.width = 40, .height = 20},
                  .disabled = disabled};
    // This copy shares its state with the button's handle, so the press can still be observed
    // after the button has been moved into the frame.
    MouseStateHandle state = button.mouse_state;
    ComponentHarness harness;
    harness.frame(boxed(std::move(button).build().on_click(
        [&](EventContext&, const AppContext&, Vector2F) { ++clicks; })));
    // The point lies inside the 40 x 20 button. The press alone must mark an enabled button as
    // clicked; the callback is counted after the release.
    harness.send(event::LeftMouseDown{{10, 10}, false, false, 1});
    EXPECT_EQ(state.lock()->is_clicked, !disabled);
    harness.send(event::LeftMouseUp{{10, 10}, false, false});
    EXPECT_EQ(clicks, disabled ? 0 : 1);
  }
}

// A text label needs a font family in its style, and building one without it ends the process with
// this message instead of drawing nothing.
TEST(ButtonDeathTest, ALabelWithoutAFontFamilyStops) {
  auto build = [] { (void)Button{.content = {ButtonContent::Text{"x"}}}.build(); };
  EXPECT_DEATH(build(), "needs a font family");
}

}  // namespace
}  // namespace vuvodo::ui_components
