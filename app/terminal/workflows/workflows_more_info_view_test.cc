/*
 * Tests the info box of one workflow through a headless host window. A test opens the box on a
 * workflow, then reads or changes its public state inside an app update. The cases cover cycling
 * through the arguments, a workflow with no arguments, and the expanded state taken from the
 * settings.
 */
#include "app/terminal/workflows/workflows_more_info_view.h"

#include <gtest/gtest.h>

#include "app/terminal/workflows/workflows_test_support.h"
#include "app/widgets/testing/widget_fixture.h"

namespace vorn::workflows::view {
namespace {

class WorkflowsMoreInfoViewTest : public widget_testing::WidgetTest {
 protected:
  using View = WorkflowsMoreInfoView;
  using TestHost = widget_testing::Host<View, widget_testing::Pick>;

  // Fills the command first, because the box needs both the filled text and the ranges its
  // arguments take up in it. The builder captures this function's locals by reference, so it has
  // to run before open returns.
  void open(Workflow workflow) {
    const FilledCommand filled = fill_workflow_command(workflow);
    open_host<View, widget_testing::Pick>(
        [&](vuvodo::ViewContext<TestHost>& cx) {
          auto view = cx.add_typed_action_view<View>([&](View::Cx& view_cx) {
            return View::create(settings.receiver, workflow, WorkflowSource::Project, filled.text,
                                filled.argument_ranges, view_cx);
          });
          box.emplace(view);
          return view;
        },
        {700, 260});
  }
  // Hands back whatever f returns, so an expectation can wrap the call directly. It dereferences
  // box, so open must come first.
  template <typename F>
  decltype(auto) update(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return box->update(store, std::forward<F>(f));
    });
  }
  std::size_t next() {
    return update([](View& view, View::Cx&) {
      view.select_next_argument();
      return view.selected_argument;
    });
  }

  std::optional<vuvodo::ViewHandle<View>> box;
};

// Covers three shapes of argument: archive sets just its second field, dir just its third, and
// files neither.
Workflow three_arguments() {
  return testing::test_workflow("Archive a folder", "tar -czf {{archive}} {{dir}} {{files}}", {},
                                {{"archive", "The archive to write.", std::nullopt},
                                 {"dir", std::nullopt, "."},
                                 {"files", std::nullopt, std::nullopt}});
}

TEST_F(WorkflowsMoreInfoViewTest, ShiftTabCyclesTheArgumentsWhileThePlaceholdersAreIntact) {
  open(three_arguments());
  EXPECT_EQ(update([](View& view, View::Cx&) { return view.accessibility_description(); }),
            "Selected Workflow argument archive");
  EXPECT_EQ(next(), 1u);
  EXPECT_EQ(next(), 2u);
  EXPECT_EQ(next(), 0u);
  EXPECT_EQ(next(), 1u);
  // With the flag down the index stays at 1 instead of moving to 2, and there is no argument left
  // to describe.
  update([](View& view, View::Cx&) { view.highlight_selected = false; });
  EXPECT_EQ(next(), 1u) << "a broken placeholder stops the cycling";
  EXPECT_EQ(update([](View& view, View::Cx&) { return view.accessibility_description(); }),
            std::nullopt);
}

TEST_F(WorkflowsMoreInfoViewTest, WithoutArgumentsNothingIsSelected) {
  open(testing::test_workflow("List files", "ls -la"));
  EXPECT_EQ(next(), 0u);
  EXPECT_EQ(update([](View& view, View::Cx&) { return view.accessibility_description(); }),
            std::nullopt);
}

TEST_F(WorkflowsMoreInfoViewTest, StartsAsTheSettingSaysAndTheButtonFlipsIt) {
  settings.sender.update([](settings::Settings& s) { s.workflows_box_open = false; });
  open(three_arguments());
  EXPECT_FALSE(update([](View& view, View::Cx&) { return view.is_expanded; }));
  update([](View& view, View::Cx& cx) {
    view.handle_action(WorkflowsInfoBoxViewAction{info_box_action::CollapseOrExpand{}}, cx);
  });
  EXPECT_TRUE(update([](View& view, View::Cx&) { return view.is_expanded; }));
  // The flip changes is_expanded in the view alone; the stored setting still reads false.
  EXPECT_FALSE(settings.receiver.read()->workflows_box_open) << "the input stores it, not the box";
}

}  // namespace
}  // namespace vorn::workflows::view
