// Switching tabs in a headless workspace of two tabs, each of four panes whose bash has printed
// 10,000 lines: from the key-down of cmd-1 or cmd-2 to the next frame drawn. The time covers the
// key dispatch through the key bindings, the activation, the scene built, laid out and painted
// for the new tab's panes, and that scene drawn offscreen on Mesa's software rasteriser.

#include <benchmark/benchmark.h>

#include "bench/headless_workspace.h"

namespace {

void BM_SwitchTabKeyToFrameDrawn(benchmark::State& state) {
  bench::HeadlessWorkspace workspace;
  if (!workspace.every_tab_split()) state.SkipWithError("a tab has not four panes");
  bench::WorkspaceFrames frames(workspace);
  if (frames.error()) {
    state.SkipWithError(frames.error()->c_str());
    return;
  }
  double to_scene_ms = 0;
  double draw_ms = 0;
  for (auto _ : state) {
    const size_t next = 1 - workspace.ws().active_tab_index();
    const auto frame = frames.key_to_frame_drawn(next == 0 ? "cmd-1" : "cmd-2");
    if (!frame) {
      state.SkipWithError("no frame after the key");
      break;
    }
    state.SetIterationTime(frame->total_seconds());
    to_scene_ms += frame->to_scene_ms;
    draw_ms += frame->drawn_ms;
    if (workspace.ws().active_tab_index() != next) {
      state.SkipWithError("the key did not switch the tab");
      break;
    }
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["key_to_scene_ms"] = to_scene_ms / iterations;
  state.counters["scene_drawn_ms"] = draw_ms / iterations;
}
BENCHMARK(BM_SwitchTabKeyToFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
