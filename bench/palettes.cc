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
  using vorn::palette::testing::PaletteFixture::command_rows;
  using vorn::palette::testing::PaletteFixture::session_rows;
  using vorn::palette::testing::PaletteFixture::set_query;
  using vorn::palette::testing::PaletteFixture::show;
};

void BM_CommandPaletteKeystroke400Bindings(benchmark::State& state) {
  PaletteBench bench(400, 0);
  bench.show(PaletteMode::Command);
  bool longer = false;
  for (auto _ : state) {
    bench.set_query(longer ? "split pa" : "split p");
    longer = !longer;
  }
  if (bench.command_rows().empty()) state.SkipWithError("nothing matched");
}
BENCHMARK(BM_CommandPaletteKeystroke400Bindings)->Unit(benchmark::kMicrosecond);

void BM_NavigationPaletteKeystroke100Sessions(benchmark::State& state) {
  PaletteBench bench(0, 100);
  bench.show(PaletteMode::Navigation);
  bool longer = false;
  for (auto _ : state) {
    bench.set_query(longer ? "@service-4 git" : "@service-4 gi");
    longer = !longer;
  }
  if (bench.session_rows().empty()) state.SkipWithError("nothing matched");
}
BENCHMARK(BM_NavigationPaletteKeystroke100Sessions)->Unit(benchmark::kMicrosecond);

}  // namespace
