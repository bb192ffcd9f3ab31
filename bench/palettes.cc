// One keystroke in the palette: the query editor's edit, the mode choice, the child's fuzzy
// filter and sort, and the redraw of the visible rows. The command palette lists 400 bindings
// of the focused view, the navigation palette 100 sessions.

#include <benchmark/benchmark.h>

#include <string>

#include "app/workspace/palettes/palette_test_support.h"

namespace {

namespace cc = vorn::terminal::command_context;
using vorn::palette::PaletteMode;

class PaletteBench : public vorn::palette::testing::PaletteFixture {
 public:
  PaletteBench(size_t bindings, size_t sessions_count) {
    std::vector<vuvodo::RegisteredAction> actions;
    const char* verbs[] = {"Split", "Toggle", "Open", "Close", "Move", "Select", "Copy", "Show"};
    const char* things[] = {"pane", "tab", "window", "block", "palette", "settings", "prompt"};
    for (size_t i = 0; i < bindings; ++i) {
      const std::string name = "bench:action_" + std::to_string(i);
      const std::string description =
          std::string(verbs[i % 8]) + " " + things[i % 7] + " number " + std::to_string(i);
      actions.push_back(
          vuvodo::RegisteredAction::make(name, description, vorn::widget_testing::Pick{name})
              .with_key_binding("ctrl-alt-" + std::string(1, 'a' + i % 26))
              .with_context("Host"));
    }
    app.register_actions(std::move(actions));
    for (size_t i = 0; i < sessions_count; ++i) {
      auto data = vorn::palette::testing::session(
          "~/projects/service-" + std::to_string(i),
          i % 3 == 0 ? vorn::terminal::CommandContext{cc::Running{"cargo run --release"}}
                     : vorn::terminal::CommandContext{cc::LastRun{"git status", int64_t(i)}},
          i + 1, static_cast<int>(i));
      sessions->push_back(std::move(data));
    }
    open();
  }
  void TestBody() override {}

  // One typed character after `typed`, in a field that starts empty each time (outside the
  // timing), as a user types a short query.
  void keystroke(benchmark::State& state, const std::string& typed, const std::string& next) {
    state.PauseTiming();
    update([&](vorn::palette::PaletteView& view, vorn::palette::PaletteView::Cx& cx) {
      view.clear_editor(cx);
      cx.update_view(view.editor(),
                     [&](auto& editor, auto& ecx) { editor.user_insert(typed, ecx); });
    });
    state.ResumeTiming();
    update([&](vorn::palette::PaletteView& view, vorn::palette::PaletteView::Cx& cx) {
      cx.update_view(view.editor(),
                     [&](auto& editor, auto& ecx) { editor.user_insert(next, ecx); });
    });
  }
  using vorn::palette::testing::PaletteFixture::command_rows;
  using vorn::palette::testing::PaletteFixture::session_rows;
  using vorn::palette::testing::PaletteFixture::show;
};

void BM_CommandPaletteKeystroke400Bindings(benchmark::State& state) {
  PaletteBench bench(400, 0);
  bench.show(PaletteMode::Command);
  for (auto _ : state) bench.keystroke(state, "split p", "a");
  if (bench.command_rows().empty()) state.SkipWithError("nothing matched");
}
BENCHMARK(BM_CommandPaletteKeystroke400Bindings)->Unit(benchmark::kMicrosecond);

void BM_NavigationPaletteKeystroke100Sessions(benchmark::State& state) {
  PaletteBench bench(0, 100);
  bench.show(PaletteMode::Navigation);
  for (auto _ : state) bench.keystroke(state, "@service-4 gi", "t");
  if (bench.session_rows().empty()) state.SkipWithError("nothing matched");
}
BENCHMARK(BM_NavigationPaletteKeystroke100Sessions)->Unit(benchmark::kMicrosecond);

}  // namespace
