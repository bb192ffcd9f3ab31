/*
 * Checks the input's panel and inserted workflows from both ends: some tests press keys as a user
 * would, others hand an event to the input or call it directly. Results are read from the editor's
 * text and selection, the input's own state, the recorded usage events and the tips model. The
 * feature flags are on before the input is made, and each test that needs a session bootstraps it
 * first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/terminal/input/input_test_support.h"
#include "app/terminal/workflows/workflows_test_support.h"

namespace vorn::terminal::input {
namespace {

// The panel's features are fixed when the input is made: these tests make it with both on.
struct InputVoltronFlags {
  features::testing::ScopedFlag ctrl_r{features::FeatureFlag::VoltronCtrlR, true};
  features::testing::ScopedFlag workflows{features::FeatureFlag::Workflows, true};
  features::testing::ScopedFlag open_ai{features::FeatureFlag::OpenAI, true};
};

// Bases are constructed in the order listed, so the flags are set before InputFixture registers
// its bindings, and they are put back after the input is gone.
class InputVoltronTest : private InputVoltronFlags,
                         public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  // The input is moved 480 down in a window 600 high, which leaves the space above it to the
  // panel.
  InputVoltronTest() { open_input({760, 600}, 480); }

  bool panel_open() {
    return read([](const Input& view, const vuvodo::AppContext&) { return view.voltron_open; });
  }
  // The selection's cursor, which stands at the end of the selected argument.
  std::size_t selection_cursor() {
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      return cx.view(view.editor).model(cx).start_byte_index_of_first_selection(cx);
    });
  }
  std::size_t selected_argument() {
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      // Reads workflows_state without a check, so it may be called just while a workflow is
      // inserted.
      return cx.view(view.workflows_state->more_info_view).selected_argument;
    });
  }
  // Hands the event straight to the handler, so the panel need not be open.
  void choose(workflows::Workflow workflow) {
    update([&](Input& view, Input::Cx& cx) {
      view.handle_workflows_event(
          workflows::view::event::WorkflowSelected{std::move(workflow),
                                                   workflows::view::WorkflowSource::Local},
          cx);
    });
  }
};

TEST_F(InputVoltronTest, CtrlROpensTheHistorySearchWithTheTypedTextAndEnterFillsTheInput) {
  // The letters g, s and t occur in this order in "git status" and in "grep st" but not in "make".
  // The last check accepts either match, so it does not depend on how the two are ranked.
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"git status", "make", "grep st"});
  type("gst");
  press("ctrl-r");
  ASSERT_TRUE(panel_open());
  EXPECT_EQ(read([](const Input& view, const vuvodo::AppContext& cx) {
              return cx.view(view.history_search_view).query;
            }),
            "gst");
  EXPECT_EQ(read([](const Input& view, const vuvodo::AppContext& cx) {
              return view.keymap_context(cx).set.count("VoltronActive");
            }),
            1u);
  // Enter both replaces the typed "gst" and closes the panel.
  press("enter");
  EXPECT_FALSE(panel_open());
  EXPECT_TRUE(text() == "git status" || text() == "grep st") << text();
}

TEST_F(InputVoltronTest, AChosenWorkflowIsInsertedAndShiftTabWalksItsArguments) {
  bootstrap(tty::Shell::Zsh, "5.8");
  // dir has the default "."; the other two have none and are filled in with their own names.
  choose(workflows::view::testing::test_workflow("Archive",
                                                 "tar -czf {{archive}} {{dir}} {{files}}", {},
                                                 {{"archive", std::nullopt, std::nullopt},
                                                  {"dir", std::nullopt, "."},
                                                  {"files", std::nullopt, std::nullopt}}));
  EXPECT_EQ(text(), "tar -czf archive . files");
  // "tar -czf " is 9 bytes and "archive" 7, so the first argument ends at 16.
  EXPECT_EQ(selection_cursor(), 16u) << "the first argument is selected";
  // The ends of "." and "files", then the first argument again as the walk wraps. The selected
  // index goes 1, 2, 0 alongside.
  const std::vector<std::size_t> expected_cursors = {18, 24, 16};
  for (std::size_t i = 0; i < expected_cursors.size(); ++i) {
    press("shift-tab");
    EXPECT_EQ(selection_cursor(), expected_cursors[i]) << i;
    EXPECT_EQ(selected_argument(), (i + 1) % 3);
  }
  // Emptying the editor drops the workflow.
  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) { view.clear_buffer(cx); });
  EXPECT_FALSE(read([](const Input& view, const vuvodo::AppContext&) {
    return view.workflows_state.has_value();
  }));
}

// Enter on a chosen workflow counts it by its tags and source, whether the shell took the
// command or had not shown its first prompt yet (the command then waits for it); the input
// lets the workflow go either way.
class InputVoltronWorkflowEnterTest : public InputVoltronTest,
                                      public ::testing::WithParamInterface<bool> {};

TEST_P(InputVoltronWorkflowEnterTest, EnterOnAChosenWorkflowRecordsItsTagsAndSource) {
  const bool first_prompt = GetParam();
  bootstrap(tty::Shell::Zsh, "5.8", {}, {}, first_prompt);
  // Events recorded up to here are thrown away, so the look-ups below find what this workflow
  // causes.
  vuvodo::telemetry::flush_events();
  choose(workflows::view::testing::test_workflow("Archive", "tar -czf {{archive}} .",
                                                 {"tar", "archive"},
                                                 {{"archive", std::nullopt, std::nullopt}}));
  press("enter");
  // Before the first prompt the early Enter leaves its own usage event, besides the one for the
  // workflow.
  if (!first_prompt) {
    EXPECT_TRUE(usage_event_recorded("Tried to Execute Before Precmd"));
  }
  // The whole payload is compared, so a field holding the command's text would fail the test.
  EXPECT_EQ(recorded_usage_event("Workflow Executed"),
            nlohmann::json::parse(
                R"({"workflow_categories":["tar","archive"],"workflow_source":"Local"})"));
  EXPECT_FALSE(read([](const Input& view, const vuvodo::AppContext&) {
    return view.workflows_state.has_value();
  }));
  // A plain command after it is no workflow run.
  run_prompt_cycle();
  // The prompt cycle before this ends the running block and brings a new prompt, so that "ls" is
  // an ordinary run.
  type("ls");
  press("enter");
  // The earlier event was removed when it was found, so it cannot be taken for a second one.
  // Finding nothing means waiting until the look-up's deadline.
  EXPECT_FALSE(recorded_usage_event("Workflow Executed"));
}

// Bool() runs the test with false and with true, the value that becomes first_prompt.
INSTANTIATE_TEST_SUITE_P(AtAPromptAndBeforeTheFirst, InputVoltronWorkflowEnterTest,
                         ::testing::Bool());

TEST_F(InputVoltronTest, WithoutAWorkflowShiftTabUnindentsTheLine) {
  bootstrap(tty::Shell::Zsh, "5.8");
  // Six spaces lose four at the first press and the remaining two at the second; the third finds
  // no indent and changes nothing.
  type("      echo hi");
  press("shift-tab");
  EXPECT_EQ(text(), "  echo hi");
  press("shift-tab");
  EXPECT_EQ(text(), "echo hi");
  press("shift-tab");
  EXPECT_EQ(text(), "echo hi");
}

// The application's tips model behind the marking action, as start-up wires it.
class InputVoltronTipsTest : public InputVoltronTest {
 protected:
  InputVoltronTipsTest() {
    // Runs after the base constructor has opened the input. The model starts with no tips used,
    // and registering it is what lets mark_feature_used reach it.
    app.update([&](vuvodo::MutableAppContext& store) {
      tips_model =
          store.add_model<tips::TipsCompleted>([](vuvodo::ModelContext<tips::TipsCompleted>&) {
            return tips::TipsCompleted::from_stored(std::nullopt, false, false, nullptr);
          });
      tips::register_mark_feature_used(store, *tips_model);
    });
  }

  std::unordered_set<tips::Tip> tips_used() {
    return read([&](const Input&, const vuvodo::AppContext& cx) {
      return cx.model(*tips_model).features_used();
    });
  }

  // Optional because the handle exists once the constructor's body has added the model.
  std::optional<vuvodo::ModelHandle<tips::TipsCompleted>> tips_model;
};

TEST_F(InputVoltronTipsTest, EachFeatureThePanelOpensMarksItsTipUnlessTheResourceCenterIsInUse) {
  struct Case {
    VoltronItem item;
    tips::TipAction tip;
  };
  const Case cases[] = {
      {VoltronItem::History, tips::TipAction::HistorySearch},
      {VoltronItem::Workflows, tips::TipAction::Workflows},
      {VoltronItem::AiCommands, tips::TipAction::AICommandSearch},
  };
  bootstrap(tty::Shell::Zsh, "5.8");
  features::testing::ScopedFlag resource_center(features::FeatureFlag::ResourceCenter);
  // Grows by one tip per case, so each comparison also shows that the earlier tips are still
  // marked.
  std::unordered_set<tips::Tip> expected;
  for (const Case& c : cases) {
    // The flag has to be on for the first opening: once the tip is marked, an unchanged set would
    // no longer show that the resource center held it back.
    resource_center.set(true);
    update([&](Input& view, Input::Cx& cx) { view.select_and_refresh_voltron(c.item, cx); });
    EXPECT_EQ(tips_used(), expected) << debug_text(c.item) << " with the resource center";

    resource_center.set(false);
    // The same feature is opened again, now with the panel already open, and this time exactly its
    // own tip is added.
    update([&](Input& view, Input::Cx& cx) { view.select_and_refresh_voltron(c.item, cx); });
    expected.insert(tips::Tip::action(c.tip));
    EXPECT_EQ(tips_used(), expected) << debug_text(c.item);
  }
}

}  // namespace
}  // namespace vorn::terminal::input
