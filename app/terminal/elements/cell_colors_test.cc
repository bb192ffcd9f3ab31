/*
 * Checks how a cell's colour and flags resolve to an RGB value through the palette and its
 * overrides. The parameterised test runs each table row with no overrides set, and a second test
 * covers overrides for foregrounds and for the plain colour lookup. Both start from the same test
 * palette.
 */
#include "app/terminal/elements/cell_colors.h"

#include <gtest/gtest.h>

#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/model/grid/cell.h"

namespace vorn::terminal::grid_renderer {
namespace {

using namespace cell_flags;

struct FgCase {
  const char* name;
  Color fg;
  uint16_t flags;
  // The palette slot the colour comes from, or a direct value.
  std::optional<size_t> slot;
  // Read only when slot is empty; the rows that name a slot leave it as {}.
  Rgba rgb;
};
// gtest prints the parameter through this, so a failure shows the case name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const FgCase& c) { return out << c.name; }

class ComputeFgTest : public ::testing::TestWithParam<FgCase> {};

TEST_P(ComputeFgTest, FollowsTheDimRulesAndIgnoresBold) {
  const Palette colors(testing::distinct_colors());
  const PaletteOverrides overrides;
  const FgCase& c = GetParam();
  const Rgba expected = c.slot ? colors[*c.slot] : c.rgb;
  // The dim and bright variants really differ from the normal colours.
  ASSERT_NE(colors[NamedColor::Red], colors[NamedColor::DimRed]);
  ASSERT_NE(colors[NamedColor::Red], colors[NamedColor::BrightRed]);
  EXPECT_EQ(compute_fg_rgb(colors, overrides, c.fg, c.flags), expected) << c.name;
}

constexpr size_t slot(NamedColor named) { return static_cast<size_t>(named); }

// Bold cancels dimming for red and for indexed 3, but not for the foreground or a direct colour.
// Dim turns indexed 9 into slot 1 and indexed 3 into slot 262, and leaves 100 alone. Direct
// colours are scaled by 0.66 with alpha kept: 200, 100, 50 gives 132, 66, 33.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputeFgTest,
    ::testing::Values(
        FgCase{"bold red", NamedColor::Red, kBold, slot(NamedColor::Red), {}},
        FgCase{"dim red", NamedColor::Red, kDim, slot(NamedColor::DimRed), {}},
        FgCase{"dim bold red", NamedColor::Red, kDim | kBold, slot(NamedColor::Red), {}},
        FgCase{"dim bright red", NamedColor::BrightRed, kDim, slot(NamedColor::Red), {}},
        FgCase{"dim foreground", NamedColor::Foreground, kDim, slot(NamedColor::DimForeground), {}},
        FgCase{"dim bold foreground",
               NamedColor::Foreground,
               kDim | kBold,
               slot(NamedColor::DimForeground),
               {}},
        FgCase{"dim bright foreground",
               NamedColor::BrightForeground,
               kDim,
               slot(NamedColor::Foreground),
               {}},
        FgCase{"dim indexed 9", Color::indexed(9), kDim, 1, {}},
        FgCase{"dim indexed 3", Color::indexed(3), kDim, 262, {}},
        FgCase{"dim indexed 100", Color::indexed(100), kDim, 100, {}},
        FgCase{"dim bold indexed 3", Color::indexed(3), kDim | kBold, 3, {}},
        FgCase{
            "dim spec", Color::spec({200, 100, 50, 255}), kDim, std::nullopt, {132, 66, 33, 255}},
        FgCase{"dim bold spec",
               Color::spec({200, 100, 50, 255}),
               kDim | kBold,
               std::nullopt,
               {132, 66, 33, 255}},
        FgCase{"bold spec",
               Color::spec({200, 100, 50, 255}),
               kBold,
               std::nullopt,
               {200, 100, 50, 255}}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in these names, so "dim bold red"
      // becomes dim_bold_red; the names must also stay unique within the table.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(CellColorsTest, ASetOverrideWinsForForegroundsAndBackgrounds) {
  const Palette colors(testing::distinct_colors());
  PaletteOverrides overrides;
  const Rgba pink{255, 0, 128, 255};
  // The override sits on the dim slot, so it shows only if dimming picks the slot before overrides
  // are looked up.
  overrides.set(slot(NamedColor::DimRed), pink);
  overrides.set(42, pink);
  EXPECT_EQ(compute_fg_rgb(colors, overrides, NamedColor::Red, kDim), pink);
  EXPECT_EQ(resolve_color(colors, overrides, Color::indexed(42)), pink);
  // Red itself has no override and so still comes from the palette.
  EXPECT_EQ(resolve_color(colors, overrides, NamedColor::Red), colors[slot(NamedColor::Red)]);
}

}  // namespace
}  // namespace vorn::terminal::grid_renderer
