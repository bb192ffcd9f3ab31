/*
 * Compares rendered frames of the open panel with stored images, once per golden theme. Each case
 * opens the panel through the fixture, puts a feature and query in place with select, then checks
 * the frame. The natural-language case keeps one panel open and overwrites its query and stage at
 * each step, so its steps share state and run in order.
 */
#include <gtest/gtest.h>

#include <string>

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

// The natural-language search at each stage of a request, its prompt in the query row.
TEST_P(VoltronGoldenTest, NaturalLanguageSearchAtEachStage) {
  namespace nl = workflows::natural_language_search_view;
  const struct {
    nl::NaturalLanguageSearchStage stage;
    std::string query;
    std::string golden;
  } stages[] = {
      {nl::stage::Initial{}, "", "natural_language_initial"},
      {nl::stage::Generating{"archive myfolder with tar"}, "archive myfolder with tar",
       "natural_language_generating"},
      {nl::stage::Generated{"archive myfolder with tar", "tar -czf myfolder.tar.gz myfolder"},
       "archive myfolder with tar", "natural_language_generated"},
      {nl::stage::Error{"Request timed out. Please try again."}, "archive myfolder with tar",
       "natural_language_error"},
  };
  use_theme();
  open(/*with_natural_language=*/true);
  for (const auto& step : stages) {
    SCOPED_TRACE(step.golden);
    select(VoltronFeatureName::AiCommands, step.query);
    // The stage is written straight into the view, so no request is sent. It comes after select,
    // so the frame shows this step's stage whatever selecting does to the view; notify asks for
    // the redraw.
    update([&](Voltron&, Voltron::Cx& cx) {
      cx.update_view(*natural_language, [&](nl::NaturalLanguageSearchView& view, auto& view_cx) {
        view.stage = step.stage;
        view_cx.notify();
      });
    });
    expect_frame("terminal/voltron", step.golden);
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, VoltronGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::voltron
