/*
 * Draws a bar at several fractions and compares its two rects with the expected bounds and fills,
 * then checks that leaving out a required field stops the program.
 */
#include "ui/ui_components/progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/ui_component.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_rects;
using testing::ComponentHarness;

static_assert(UiComponent<ProgressBar>);

constexpr base::ColorU kDone{0, 200, 0, 255};
constexpr base::ColorU kLeft{60, 60, 60, 255};

// Sets the four required fields and nothing else. The width of 200 keeps the expected numbers
// round.
const UiComponentStyles kBar{
    .background = Fill::solid(kLeft), .foreground = Fill::solid(kDone), .width = 200, .height = 4};

TEST(ProgressBarTest, TheFilledPartIsTheClampedFractionOfTheWidth) {
  struct Case {
    float progress;
    float filled;
  };
  // The last three lie outside 0 to 1: 1.5 gives a full bar, -0.5 and NaN an empty one.
  const Case cases[] = {{0.25f, 50}, {0, 0}, {1, 200}, {1.5f, 200}, {-0.5f, 0}, {NAN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    ComponentHarness harness;
    auto rects = all_rects(
        *harness.frame(boxed(ProgressBar{.style = kBar, .progress = c.progress}.build())));
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].bounds, (RectF{{0, 0}, {c.filled, 4}}));
    EXPECT_EQ(rects[0].background, Fill::solid(kDone));
    // The second pair of a RectF is the far corner, not a size: at 0.25 the rest runs from x 50 to
    // x 200.
    EXPECT_EQ(rects[1].bounds, (RectF{{c.filled, 0}, {200, 4}}));
    EXPECT_EQ(rects[1].background, Fill::solid(kLeft));
  }
}

TEST(ProgressBarDeathTest, EveryRequiredFieldMustBeSet) {
  // Each copy lacks one field, so each check is tried with the other three satisfied.
  UiComponentStyles no_width = kBar, no_height = kBar, no_foreground = kBar, no_background = kBar;
  no_width.width.reset();
  no_height.height.reset();
  no_foreground.foreground.reset();
  no_background.background.reset();
  for (const UiComponentStyles& style : {no_width, no_height, no_foreground, no_background}) {
    // A lambda, because the commas in the initialiser would otherwise split the macro's arguments.
    auto build = [&] { (void)ProgressBar{.style = style, .progress = 0.5f}.build(); };
    EXPECT_DEATH(build(), "needs a width, a height, a foreground and a background");
  }
}

}  // namespace
}  // namespace vuvodo::ui_components
