/*
 * Checks how font metrics, font size and line-height ratio become a cell size in whole units. The
 * fixture registers its fonts with a fake platform that the cache reads from, and the tests look
 * at the returned vector, width in x and height in y.
 */
#include "app/terminal/view/cell_dimensions.h"

#include <gtest/gtest.h>

#include "ui/fonts/fake_font_platform.h"

namespace vorn::terminal {
namespace {

using vuvodo::fonts::FontId;

// The fake store's fonts have 1000 units per em, ascent 800, descent -200, no line gap, and
// give the 'm' of font n an advance of 109 + n units.
class CellDimensionsTest : public ::testing::Test {
 protected:
  CellDimensionsTest() {
    for (FontId font : {kFont, kAdvance400, kAdvance750}) platform->fonts[font] = {U"m", {}};
    platform->fonts[kNoM] = {U"x", {}};
  }

  // The id sets the advance: 291 gives 400 units and 641 gives 750, so at size 10 the latter's 'm'
  // is 7.5 wide.
  static constexpr FontId kFont{0};
  static constexpr FontId kAdvance400{291};
  static constexpr FontId kAdvance750{641};
  static constexpr FontId kNoM{7};
  std::shared_ptr<vuvodo::fonts::FakeFontPlatform> platform =
      std::make_shared<vuvodo::fonts::FakeFontPlatform>();
  vuvodo::fonts::Cache cache{platform};
};

TEST_F(CellDimensionsTest, HeightFollowsTheLineHeightRatio) {
  const struct {
    float ratio;
    float height;
  } cases[] = {{1.2f, 10}, {1.8f, 15}, {1.6f, 14}, {1.0f, 9}};
  // The expected heights fit 10 * ratio / 1.2 rounded up: 1.6 gives 13.33, so 14, and 1.0 gives
  // 8.33, so 9.
  for (const auto& c : cases) {
    EXPECT_EQ(cell_dimensions(cache, kFont, 10, c.ratio).y, c.height) << c.ratio;
  }
}

TEST_F(CellDimensionsTest, WidthIsTheRoundedAdvanceOfM) {
  EXPECT_EQ(cell_dimensions(cache, kAdvance400, 1, 1.2f).x, 1.0f);   // 0.4, never below 1
  EXPECT_EQ(cell_dimensions(cache, kAdvance750, 10, 1.2f).x, 8.0f);  // 7.5
  EXPECT_EQ(cell_dimensions(cache, kAdvance750, 10, 1.8f).x, 8.0f);
}

TEST_F(CellDimensionsTest, AFailedAdvanceOrAMissingMGivesWidthOne) {
  platform->advance_error = "no advance";
  EXPECT_EQ(cell_dimensions(cache, kAdvance750, 10, 1.2f), (vuvodo::Vector2F{1, 10}));
  EXPECT_EQ(cell_dimensions(cache, kNoM, 10, 1.2f), (vuvodo::Vector2F{1, 10}));
}

}  // namespace
}  // namespace vorn::terminal
