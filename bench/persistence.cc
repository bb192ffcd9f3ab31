// The writer's layout save: 10 windows of 10 tabs of 4 panes, each pane with 11 stored blocks,
// on a real database file.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "app/workspace/persistence/database.h"
#include "app/workspace/persistence/writer_transactions.h"
#include "base/test_temp_dir.h"

namespace {

using namespace vorn;
using app_state::Axis;
using app_state::PaneNodeSnapshot;

// The id is the key that ties the layout to its stored blocks: BM_SaveAppState formats the same
// "pane-{}-{}-{}" string when it saves them, so change both together. leaf(3, 4, 2) gives
// "pane-3-4-2", and the last field is true only for pane 0 of a tab.
PaneNodeSnapshot leaf(int window, int tab, int pane) {
  return {app_state::PaneLeafSnapshot{{fmt::format("pane-{}-{}-{}", window, tab, pane)},
                                      "/home/user/src/project", pane == 0}};
}

// Two vertical splits side by side.
PaneNodeSnapshot four_panes(int window, int tab) {
  // Takes `first` and the pane after it, so the calls with 0 and 2 cover panes 0 to 3 without
  // repeating an id.
  auto column = [&](int first) {
    return PaneNodeSnapshot{app_state::PaneBranchSnapshot{
        Axis::Vertical, {{0.5F, leaf(window, tab, first)}, {0.5F, leaf(window, tab, first + 1)}}}};
  };
  return {app_state::PaneBranchSnapshot{Axis::Horizontal, {{0.5F, column(0)}, {0.5F, column(2)}}}};
}

app_state::AppState big_state() {
  app_state::AppState state;
  for (int w = 0; w < 10; ++w) {
    app_state::WindowSnapshot window;
    // Both horizontal values move by 10 per window, which keeps them 1200 apart: window 3 gets 30
    // and 1230.
    window.bounds = app_state::WindowBounds{float(w * 10), 0, float(w * 10 + 1200), 800};
    for (int t = 0; t < 10; ++t) {
      window.tabs.push_back(app_state::TabSnapshot{
          .custom_title = fmt::format("tab {}", t), .root = four_panes(w, t), .color = {}});
    }
    state.windows.push_back(std::move(window));
  }
  // Must stay below the ten windows pushed above.
  state.active_window_index = 3;
  return state;
}

// Only the command differs with `i`; the output is 2000 bytes each time.
terminal::SerializedBlock block(int i) {
  terminal::SerializedBlock b;
  b.stylized_command = fmt::format("\x1b[1mls -la {}\x1b[0m", i);
  b.stylized_output = std::string(2000, 'x');
  b.pwd = "/home/user/src/project";
  b.git_branch = "main";
  b.did_execute = true;
  return b;
}

void BM_SaveAppState(benchmark::State& bench) {
  // Declared before the database, so the directory is destroyed after it.
  base::TempDir dir;
  auto db = sqlite::open_database(dir.path() / "vorn.sqlite").value();
  const auto state = big_state();
  // These counts mirror big_state(), giving 10 * 10 * 4 * 11 = 4400 blocks, stored before timing
  // starts.
  for (int w = 0; w < 10; ++w) {
    for (int t = 0; t < 10; ++t) {
      for (int p = 0; p < 4; ++p) {
        for (int b = 0; b < 11; ++b) {
          (void)sqlite::save_block(*db, {fmt::format("pane-{}-{}-{}", w, t, p)}, block(b));
        }
      }
    }
  }
  // From the second iteration on, the save meets the layout left by the one before.
  for (auto _ : bench) {
    if (!sqlite::save_app_state(*db, state)) {
      bench.SkipWithError("save failed");
    }
  }
}
BENCHMARK(BM_SaveAppState)->Unit(benchmark::kMillisecond);

void BM_SaveBlock(benchmark::State& bench) {
  base::TempDir dir;
  auto db = sqlite::open_database(dir.path() / "vorn.sqlite").value();
  // Built once outside the loop, so its formatting is not timed; each iteration saves it under the
  // same pane id.
  const auto b = block(0);
  for (auto _ : bench) {
    (void)sqlite::save_block(*db, {"pane"}, b);
  }
}
BENCHMARK(BM_SaveBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
