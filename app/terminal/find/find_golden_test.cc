/*
 * Draws the find bar once per golden theme and compares the frame with the stored image
 * "find_bar". The test puts the bar in a state that shows the counter, a selected toggle, a
 * hovered toggle and a tooltip together.
 */
#include <gtest/gtest.h>

#include "app/terminal/find/find_test_support.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::terminal::find {
namespace {

class FindGoldenTest : public testing::FindFixture<widget_testing::WidgetGoldenTest> {};

// At 3/7 with "Aa" on and the regular-expression toggle hovered, showing its tooltip.
TEST_P(FindGoldenTest, BarWithAnOptionOnAndAToggleHovered) {
  use_theme();
  open_bar({520, 100});
  type("needle");
  set_matches(7, 2);
  act(FindAction::ToggleCaseSensitivity);
  const auto regex = saved_position("regex_toggle_icon");
  ASSERT_TRUE(regex);
  // Aims at the centre of the regex label; the run until idle then lets the hover be drawn before
  // the frame is compared.
  window->dispatch_event(vuvodo::event::MouseMoved{(regex->min + regex->max) * 0.5f});
  platform->run_until_idle();
  expect_frame("terminal/find", "find_bar");
}

INSTANTIATE_TEST_SUITE_P(Themes, FindGoldenTest, ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::terminal::find
