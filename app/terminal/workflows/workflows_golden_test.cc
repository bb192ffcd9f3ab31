/*
 * Draws the workflows panel and the info box and compares the frames with stored images, once for
 * each golden theme. The panel tests type a query into the opened panel, while the info box tests
 * build the box directly through open_info_box.
 */
#include <gtest/gtest.h>

#include "app/terminal/workflows/workflows_more_info_view.h"
#include "app/terminal/workflows/workflows_test_support.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::workflows::view {
namespace {

class WorkflowsGoldenTest : public testing::WorkflowsFixture<widget_testing::WidgetGoldenTest> {
 protected:
  // The setting is stored before the box is built, because the box copies workflows_box_open into
  // is_expanded once, in its constructor. The filled text and its ranges come from one fill, so
  // the highlights fit the command.
  void open_info_box(const Workflow& workflow, bool expanded, vuvodo::Vector2F size) {
    settings.sender.update([&](settings::Settings& s) { s.workflows_box_open = expanded; });
    const FilledCommand filled = fill_workflow_command(workflow);
    using Box = WorkflowsMoreInfoView;
    open_host<Box, widget_testing::Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<Box, widget_testing::Pick>>& cx) {
          return cx.add_typed_action_view<Box>([&](Box::Cx& box_cx) {
            return Box::create(settings.receiver, workflow, WorkflowSource::BuiltIn, filled.text,
                               filled.argument_ranges, box_cx);
          });
        },
        size);
  }
};

// The sidebar with the first category shown, and "dig" matched in bold in the one row left.
TEST_P(WorkflowsGoldenTest, SidebarAndFilteredRows) {
  use_theme();
  open();
  type("dig");
  expect_frame("terminal/workflows", "workflows_filtered");
}

TEST_P(WorkflowsGoldenTest, NothingMatches) {
  use_theme();
  open();
  type("zzzz");
  expect_frame("terminal/workflows", "workflows_no_matches");
}

TEST_P(WorkflowsGoldenTest, InfoBoxExpandedAndCollapsed) {
  use_theme();
  Workflow workflow = testing::test_catalogue()[0];
  // A description gives the expanded box its details column something to show above the arguments.
  workflow.description = "Use dig to get the txt records for a domain.";
  open_info_box(workflow, true, {700, 220});
  expect_frame("terminal/workflows", "info_box_expanded");
  // Opens a new box rather than clicking the button, so this covers the collapsed drawing and not
  // the toggle.
  open_info_box(workflow, false, {700, 40});
  expect_frame("terminal/workflows", "info_box_collapsed");
}

INSTANTIATE_TEST_SUITE_P(Themes, WorkflowsGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::workflows::view
