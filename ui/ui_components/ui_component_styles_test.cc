/*
 * Checks that merging swaps whole fields and that the kit's four sides reach the matching sides of
 * the container's insets.
 */
#include "ui/ui_components/ui_component_styles.h"

#include <gtest/gtest.h>

namespace vuvodo::ui_components {
namespace {

// Sets every field, so a field that merge drops makes the comparisons with this value fail.
const UiComponentStyles kFull{
    .background = Fill::solid({1, 2, 3, 255}),
    .foreground = Fill::solid({4, 5, 6, 255}),
    .border_color = Fill::solid({7, 8, 9, 255}),
    .font_family_id = fonts::FamilyId{2},
    .width = 10,
    .height = 11,
    .coords = Coords{1, 1, 1, 1},
    .border_width = 2,
    .border_radius = BorderRadius::percentage(50),
    .font_size = 13,
    .padding = Coords{1, 2, 3, 4},
    .margin = Coords{5, 6, 7, 8},
    .variant = StyleVariant::Third,
    .font_color = base::ColorU{9, 9, 9, 255},
    .font_weight = fonts::Weight::Bold,
};

TEST(UiComponentStylesTest, AnOverrideFieldReplacesTheWholeBaseField) {
  struct Case {
    const char* name;
    UiComponentStyles base;
    UiComponentStyles override_style;
    UiComponentStyles merged;
  };
  UiComponentStyles padded = kFull;
  // Only the left side is non-zero: over the base padding {1, 2, 3, 4} a side-by-side mix would
  // give {1, 2, 9, 4}, while the whole-field rule gives {0, 0, 9, 0}.
  padded.padding = Coords{0, 0, 9, 0};
  padded.background = Fill::gradient(Gradient::vertical({0, 0, 0, 255}, {255, 255, 255, 255}));
  const Case cases[] = {
      {"an empty override keeps the base", kFull, {}, kFull},
      {"an empty base takes the override", {}, kFull, kFull},
      {"four-sided and fill fields are not combined inside",
       kFull,
       {.background = padded.background, .padding = Coords{0, 0, 9, 0}},
       padded},
      {"only the set fields win",
       {.width = 10, .font_size = 12},
       {.height = 4, .font_size = 16},
       {.width = 10, .height = 4, .font_size = 16}},
  };
  for (const Case& c : cases) {
    // Names the failing case in the output, as one assertion serves them all.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UiComponentStyles::merge(c.base, c.override_style), c.merged);
  }
}

TEST(UiComponentStylesTest, KitSidesReachTheContainerByName) {
  // Four different values expose a swap: copied by position, the container's left would get 2 and
  // its bottom 3.
  Insets insets = Coords{.top = 1, .bottom = 2, .left = 3, .right = 4}.to_insets();
  EXPECT_EQ(insets.top, 1);
  EXPECT_EQ(insets.bottom, 2);
  EXPECT_EQ(insets.left, 3);
  EXPECT_EQ(insets.right, 4);
}

}  // namespace
}  // namespace vuvodo::ui_components
