// What the user's own workflows cost the views that read the settings, with none and with
// 10,000 of them in the settings: a keystroke in the command input (the edit, the autosuggestion
// and the layout and paint of the prompt and the editor in a headless window), and a redraw of
// the workflows panel showing one built-in category (the local workflows, all of their own
// category, are not listed, so only reading the settings could make it grow). Both stay flat:
// views read a shared snapshot of the settings instead of copying them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/terminal/input/input_test_support.h"
#include "app/terminal/workflows/workflows_test_support.h"

namespace {

using vorn::workflows::Workflow;

std::vector<Workflow> local_workflows(int64_t count) {
  std::vector<Workflow> out;
  for (int64_t i = 0; i < count; ++i) {
    out.push_back(vorn::workflows::view::testing::test_workflow(
        "Restart the service number " + std::to_string(i),
        "systemctl --user restart service-" + std::to_string(i), {"bench"}));
  }
  return out;
}

// The fixtures' harness outside a test.
struct BenchHarness : vorn::widget_testing::WidgetHarness {
  virtual ~BenchHarness() = default;
  void give_local_workflows(int64_t count) {
    settings.sender.update([&](vorn::settings::Settings& next) {
      next.vorn_config.local_workflows = local_workflows(count);
    });
  }
  std::size_t frames() { return headless(*window).scene_count(); }
};

class InputBench : public vorn::terminal::input::testing::InputFixture<BenchHarness> {
 public:
  explicit InputBench(int64_t workflows) {
    give_local_workflows(workflows);
    open_input({800, 200});
    bootstrap(vorn::terminal::tty::Shell::Zsh, "5.8");
    type("git");
  }
  void keystroke() { type("~"); }
  void backspace() {
    edit([](vorn::editor::EditorView& view, vorn::editor::EditorView::Cx& cx) {
      view.backspace(cx);
    });
  }
};

void BM_InputKeystrokeWithLocalWorkflows(benchmark::State& state) {
  InputBench bench(state.range(0));
  const std::size_t frames_before = bench.frames();
  for (auto _ : state) {
    bench.keystroke();
    bench.backspace();
  }
  state.SetItemsProcessed(2 * state.iterations());
  state.counters["frames_per_keystroke"] = benchmark::Counter(
      static_cast<double>(bench.frames() - frames_before) / (2.0 * state.iterations()));
}
BENCHMARK(BM_InputKeystrokeWithLocalWorkflows)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

class WorkflowsPanelBench : public vorn::workflows::view::testing::WorkflowsFixture<BenchHarness> {
 public:
  explicit WorkflowsPanelBench(int64_t workflows) {
    give_local_workflows(workflows);
    open();
    update([](View& view, View::Cx& cx) {
      const auto dig = std::find(view.category_names.begin(), view.category_names.end(), "dig");
      view.set_focused_workflow_type(
          vorn::workflows::view::WorkflowType::category(
              static_cast<std::size_t>(dig - view.category_names.begin())),
          cx);
    });
  }
  void redraw() {
    update([](View&, View::Cx& cx) { cx.notify(); });
  }
  std::size_t listed() { return rows().size(); }
};

void BM_WorkflowsPanelRedrawWithLocalWorkflows(benchmark::State& state) {
  WorkflowsPanelBench bench(state.range(0));
  const std::size_t frames_before = bench.frames();
  for (auto _ : state) bench.redraw();
  if (bench.listed() != 1) state.SkipWithError("the panel should list the one dig workflow");
  state.counters["frames_per_redraw"] =
      benchmark::Counter(static_cast<double>(bench.frames() - frames_before) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WorkflowsPanelRedrawWithLocalWorkflows)
    ->Arg(0)
    ->Arg(10'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
