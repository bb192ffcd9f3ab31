// Panes under load: one or four panes of a headless pane group, each with its own bash on its
// own PTY, all running `cat` of an 8 MiB file at once. Reports the main thread's time per turn
// of the loop (a frame: the throttled wakeups, layout and paint of every pane, and the drawing
// of the newest scene's changes offscreen through the real renderer on Mesa's software
// rasteriser) and the total time until every pane is back at its prompt; for one pane of
// 200 x 50 also how long the PTY thread held the terminal model and the main thread waited for
// it; and the main thread's time to close a pane.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/pane_group/pane_group.h"
#include "app/workspace/pane_group/pane_group_bindings.h"
#include "base/lock_timing.h"
#include "base/test_temp_dir.h"
#include "bench/bash_panes.h"
#include "bench/eight_mib_file.h"
#include "bench/software_target.h"
#include "ui/core/action_registry.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace {

namespace fs = std::filesystem;
namespace pg = vorn::pane_group;
using Clock = std::chrono::steady_clock;

constexpr vuvodo::Vector2F kWindowSize{1600, 1000};

struct BenchHarness : vorn::widget_testing::WidgetHarness {
  virtual ~BenchHarness() = default;
};

class PanesBench : public BenchHarness {
 public:
  explicit PanesBench(int panes) {
    vorn::terminal::tty::testing::isolate_shell_environment(home.path());
    std::ofstream(home.path() / ".bashrc") << "PS1='$ '\n";
    make_target();
    pg::PaneGroupResources resources = app.update([&](vuvodo::MutableAppContext& store) {
      return pg::PaneGroupResources{
          .settings = settings.receiver,
          .settings_sender = settings.sender,
          .lifecycle = lifecycle.receiver,
          .history = store.add_model<vorn::terminal::History>(
              [](auto&) { return vorn::terminal::History(std::nullopt); }),
          .server_api = std::make_shared<vorn::server::ServerApi>(),
          .model_event_sender = std::nullopt,
          .banner_state =
              store.add_model<pg::ShellBannerState>([](auto&) { return pg::ShellBannerState{}; }),
          .user_defaults = nullptr,
          .shell_launcher = std::make_shared<bench::BashLauncher>(home.path()),
          .bootstrap_directory = home.path()};
    });
    pg::PaneGroupArgs args{.resources = std::move(resources)};
    open_host<pg::PaneGroup, vorn::widget_testing::Pick>(
        [&](auto& cx) {
          auto view =
              cx.template add_typed_action_view<pg::PaneGroup>([&](pg::PaneGroup::Cx& group_cx) {
                return pg::PaneGroup::create(std::move(args), group_cx);
              });
          group_view.emplace(view);
          return view;
        },
        kWindowSize);
    for (int i = 1; i < panes; ++i) {
      act(pg::pane_group_action::Add{i % 2 == 1 ? pg::Direction::Right : pg::Direction::Down});
    }
    pump_until([&] { return all_at_prompt(0); });
    // A command given before a session is known to the history is dropped: the timed runs come
    // after one that every pane ran.
    for (int tries = 0; tries < 20 && !all_at_prompt(1, "true"); ++tries) {
      execute_everywhere("true");
      pump_until([&] { return all_at_prompt(1, "true"); }, nullptr, std::chrono::seconds(2));
    }
  }

  const fs::path& file() const { return eight_mib; }
  // Resizes the window until its one pane has `columns` and `lines`; false when it cannot.
  bool fit_pane(size_t columns, size_t lines) {
    for (int tries = 0; tries < 4; ++tries) {
      const vorn::terminal::SizeInfo size = pane_size();
      if (size.columns == columns && size.lines == lines) {
        make_target();
        pump_until([&] { return all_at_prompt(1, "true"); });
        return true;
      }
      window_size.x +=
          (static_cast<float>(columns) - static_cast<float>(size.columns)) * size.cell_width;
      window_size.y +=
          (static_cast<float>(lines) - static_cast<float>(size.lines)) * size.cell_height;
      headless(*window).resize(window_size, 1);
      pump_until(
          [&] { return pane_size().columns != size.columns || pane_size().lines != size.lines; },
          nullptr, std::chrono::seconds(5));
    }
    return false;
  }
  const pg::PaneGroup& group() {
    return *app.update([&](vuvodo::MutableAppContext& store) { return &store.view(*group_view); });
  }
  void act(pg::PaneGroupAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      group_view->update(store, [&](pg::PaneGroup& group, pg::PaneGroup::Cx& cx) {
        group.handle_action(action, cx);
      });
    });
    platform->run_until_idle();
  }
  bool all_at_prompt(size_t runs, std::string_view command = "cat ") {
    return bench::all_at_prompt(group(), command, runs);
  }
  void execute_everywhere(const std::string& command) {
    app.update([&](vuvodo::MutableAppContext& store) {
      bench::execute_everywhere(store, store.view(*group_view), command);
    });
  }
  // Draws the window's newest scene, as the platform does once per turn of its loop; false when
  // nothing changed.
  bool draw_pending_frame() {
    auto& headless_window = headless(*window);
    if (!headless_window.has_pending_scene()) return false;
    // The target keeps the last picture, as a window's back buffer does: only what changed is
    // drawn into it.
    (void)renderer->draw_scene_retained(headless_window.last_scene(), target->drawable_size(),
                                        *picture);
    glFinish();
    headless_window.draw_frame();
    return true;
  }
  // Turns the main loop until `done`; the time of each turn that drew a frame goes to `turns`.
  template <typename Done>
  void pump_until(Done done, std::vector<double>* turns = nullptr,
                  std::chrono::seconds limit = std::chrono::seconds(120)) {
    bench::pump_until(*platform, done, turns, limit, [&] { return draw_pending_frame(); });
  }

  // Draws at the window's size from now on; the renderer's resources belong to the target.
  void make_target() {
    picture.reset();
    renderer.reset();
    target.reset();
    target = *bench::software_target(
        {static_cast<int32_t>(window_size.x), static_cast<int32_t>(window_size.y)});
    renderer.emplace(app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; }),
                     vuvodo::fonts::ThinStrokes::Never);
    picture.emplace(target->framebuffer());
  }
  vorn::terminal::SizeInfo pane_size() {
    const auto& [pane, session] = *group().sessions().begin();
    return session.model->lock()->block_list().size();
  }

  ::base::TempDir home;
  const fs::path eight_mib = bench::write_eight_mib_file(home);
  vuvodo::Vector2F window_size = kWindowSize;
  std::unique_ptr<vuvodo::linux_platform::OffscreenTarget> target;
  std::optional<vuvodo::linux_platform::Renderer> renderer;
  // As a window does: only what changed since the last frame is redrawn.
  std::optional<vuvodo::linux_platform::RetainedFrame> picture;
  vorn::watch::Channel<vorn::settings::Lifecycle> lifecycle =
      vorn::watch::channel(vorn::settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<pg::PaneGroup>> group_view;
};

// Runs `cat` of the file in every pane once per iteration; the time of each drawn frame.
std::vector<double> cat_every_iteration(benchmark::State& state, PanesBench& bench) {
  std::vector<double> turns;
  size_t runs = 0;
  for (auto _ : state) {
    bench.execute_everywhere("cat " + bench.file().string());
    ++runs;
    bench.pump_until([&] { return bench.all_at_prompt(runs); }, &turns);
  }
  return turns;
}

void report_frames(benchmark::State& state, std::vector<double> turns) {
  std::sort(turns.begin(), turns.end());
  state.counters["frame_max_ms"] = turns.empty() ? 0 : turns.back();
  state.counters["frame_p50_ms"] = turns.empty() ? 0 : turns[turns.size() / 2];
  state.counters["frame_p99_ms"] = turns.empty() ? 0 : turns[turns.size() * 99 / 100];
  state.counters["frames_over_16_7ms"] =
      static_cast<double>(turns.end() - std::upper_bound(turns.begin(), turns.end(), 1000.0 / 60));
  state.counters["frames"] = static_cast<double>(turns.size());
}

void BM_CatEightMiB(benchmark::State& state) {
  PanesBench bench(static_cast<int>(state.range(0)));
  report_frames(state, cat_every_iteration(state, bench));
}
BENCHMARK(BM_CatEightMiB)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

double milliseconds(base::lock_timing::Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The largest, the 99th percentile and the median of `times`, into counters named `name`_max_ms,
// _p99_ms and _p50_ms.
void report_times(benchmark::State& state, const std::string& name,
                  std::vector<base::lock_timing::Clock::duration> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters[name + "_max_ms"] = milliseconds(times.back());
  state.counters[name + "_p50_ms"] = milliseconds(times[times.size() / 2]);
  state.counters[name + "_p99_ms"] = milliseconds(times[times.size() * 99 / 100]);
  state.counters[name + "_count"] = static_cast<double>(times.size());
}

// One pane of 200 x 50: besides the frames, how long the PTY thread held the terminal model at
// a time, and how long the main thread (the view, and this loop's own checks) waited for it and
// held it.
void BM_CatEightMiBInA200x50Pane(benchmark::State& state) {
  PanesBench bench(1);
  if (!bench.fit_pane(200, 50)) {
    state.SkipWithError("the pane never became 200 x 50");
    return;
  }
  base::lock_timing::start();
  std::vector<double> turns = cat_every_iteration(state, bench);
  const auto timings = base::lock_timing::stop();
  report_frames(state, std::move(turns));
  std::vector<base::lock_timing::Clock::duration> pty_holds, ui_waits, ui_holds;
  for (const auto& thread : timings) {
    if (thread.name == "PTY reader") {
      pty_holds.insert(pty_holds.end(), thread.holds.begin(), thread.holds.end());
    }
    if (thread.thread == std::this_thread::get_id()) {
      ui_waits = thread.waits;
      ui_holds = thread.holds;
    }
  }
  report_times(state, "pty_hold", std::move(pty_holds));
  report_times(state, "ui_wait", std::move(ui_waits));
  report_times(state, "ui_hold", std::move(ui_holds));
}
BENCHMARK(BM_CatEightMiBInA200x50Pane)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main thread's share of closing one of two panes: the session goes to the background.
void BM_ClosePane(benchmark::State& state) {
  PanesBench bench(1);
  for (auto _ : state) {
    state.PauseTiming();
    bench.act(pg::pane_group_action::Add{pg::Direction::Right});
    bench.pump_until([&] { return bench.all_at_prompt(0); });
    state.ResumeTiming();
    bench.act(pg::pane_group_action::RemoveActive{});
  }
}
BENCHMARK(BM_ClosePane)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
