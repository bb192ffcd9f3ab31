// Opening the settings window over a headless workspace of two tabs of four panes, each of whose
// bash has printed 10,000 lines: from the key-down of cmd-, (or the menu's action for one page)
// to its first frame drawn offscreen on Mesa's software rasteriser. Each opening is closed
// again with Escape, outside the timing. The very first opening, which lays out the page for the
// first time, is reported apart.

#include <benchmark/benchmark.h>

#include <string>

#include "app/workspace/settings_modal.h"
#include "bench/headless_workspace.h"

namespace {

namespace wa = vorn::workspace::wa;

// The settings window's first frame after `open`, each time; the first opening's as a counter.
template <typename Open>
void open_settings(benchmark::State& state, Open open) {
  bench::HeadlessWorkspace workspace;
  bench::WorkspaceFrames frames(workspace);
  if (frames.error()) {
    state.SkipWithError(frames.error()->c_str());
    return;
  }
  std::optional<double> first_ms;
  double to_scene_ms = 0;
  double draw_ms = 0;
  for (auto _ : state) {
    const auto frame = frames.to_frame_drawn([&] { open(workspace); });
    if (!frame || !workspace.ws().panel_state().settings_modal_open) {
      state.SkipWithError("the settings window did not open");
      break;
    }
    state.SetIterationTime(frame->total_seconds());
    if (!first_ms) first_ms = frame->total_seconds() * 1000;
    to_scene_ms += frame->to_scene_ms;
    draw_ms += frame->drawn_ms;
    state.PauseTiming();
    if (!frames.key_to_frame_drawn("escape") || workspace.ws().panel_state().settings_modal_open) {
      state.SkipWithError("Escape did not close the settings window");
      break;
    }
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["first_opening_ms"] = first_ms.value_or(0);
  state.counters["key_to_scene_ms"] = to_scene_ms / iterations;
  state.counters["scene_drawn_ms"] = draw_ms / iterations;
}

void BM_OpenSettingsKeyToFrameDrawn(benchmark::State& state) {
  open_settings(state, [](bench::HeadlessWorkspace& workspace) { workspace.press("cmd-,"); });
}
BENCHMARK(BM_OpenSettingsKeyToFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each page opened by the menu's action, as "Keyboard shortcuts" is from its menu item.
void BM_OpenSettingsPageToFrameDrawn(benchmark::State& state, std::string page) {
  state.SetLabel(page);
  open_settings(state, [&](bench::HeadlessWorkspace& workspace) {
    workspace.act(wa::ShowSettingsPage{page});
  });
}
BENCHMARK_CAPTURE(BM_OpenSettingsPageToFrameDrawn, appearance, std::string("Appearance"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSettingsPageToFrameDrawn, features, std::string("Features"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSettingsPageToFrameDrawn, keyboard_shortcuts,
                  std::string("Keyboard shortcuts"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
