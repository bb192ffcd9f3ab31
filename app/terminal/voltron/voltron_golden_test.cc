#include <gtest/gtest.h>

#include "app/terminal/voltron/voltron_test_support.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::voltron {
namespace {

class VoltronGoldenTest : public testing::VoltronFixture<widget_testing::WidgetGoldenTest> {};

// The workflows feature with its query and the dropdown button naming it.
TEST_P(VoltronGoldenTest, WorkflowsFeatureWithItsQueryRow) {
  use_theme();
  open();
  select(VoltronFeatureName::Workflows, "git");
  expect_frame("terminal/voltron", "voltron_workflows");
}

INSTANTIATE_TEST_SUITE_P(Themes, VoltronGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::voltron
