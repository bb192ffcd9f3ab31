// Switching tabs in a headless workspace of two tabs, each of four panes whose bash has printed
// 10,000 lines: from the key-down of cmd-1 or cmd-2 to the next frame drawn. The time covers the
// key dispatch through the key bindings, the activation, the scene built, laid out and painted
// for the new tab's panes, and that scene drawn offscreen on Mesa's software rasteriser.

#include "app/workspace/workspace.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "app/settings/test_user_defaults.h"
#include "app/startup/startup_registrations.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/pane_group/pane_group.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "base/test_temp_dir.h"
#include "bench/bash_panes.h"
#include "bench/software_target.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace {

namespace pg = vorn::pane_group;
namespace wa = vorn::workspace::wa;
using vorn::workspace::Workspace;
using Clock = std::chrono::steady_clock;

constexpr vuvodo::Vector2F kWindow{1600, 1000};
constexpr int kTabs = 2;
constexpr const char* kHistoryCommand = "seq 1 10000";

struct BenchHarness : vorn::widget_testing::WidgetHarness {
  virtual ~BenchHarness() = default;
};

class WorkspaceBench : public BenchHarness {
 public:
  WorkspaceBench() {
    vorn::terminal::tty::testing::isolate_shell_environment(home.path());
    std::ofstream(home.path() / ".bashrc") << "PS1='$ '\n";
    vorn::startup::register_modules(app, platform, user_defaults);
    vorn::GlobalResourceHandles resources =
        vorn::testing::global_resource_handles(app, settings, lifecycle);
    resources.user_defaults = user_defaults;
    resources.shell_launcher = std::make_shared<bench::BashLauncher>(home.path());
    resources.bootstrap_directory = home.path();
    vorn::workspace::WorkspaceArgs args{vorn::workspace::new_workspace_source::Empty{},
                                        std::move(resources), nullptr};
    open_host<Workspace, vorn::widget_testing::Pick>(
        [&](auto& cx) {
          auto view =
              cx.template add_typed_action_view<Workspace>([&](Workspace::Cx& workspace_cx) {
                return Workspace::create(std::move(args), workspace_cx);
              });
          workspace_view.emplace(view);
          return view;
        },
        kWindow);
    act(wa::AddTab{});
    for (int tab = 0; tab < kTabs; ++tab) {
      for (pg::Direction direction :
           {pg::Direction::Right, pg::Direction::Down, pg::Direction::Down}) {
        split(tab, direction);
      }
    }
    bench::pump_until(*platform, [&] { return every_tab_at_prompt(0); });
    for (int tab = 0; tab < kTabs; ++tab) {
      const auto pane_group = group(tab);
      app.update([&](vuvodo::MutableAppContext& store) {
        bench::execute_everywhere(store, store.view(pane_group), kHistoryCommand);
      });
    }
    bench::pump_until(*platform, [&] { return every_tab_at_prompt(1); });
  }

  const Workspace& ws() {
    return *app.update(
        [&](vuvodo::MutableAppContext& store) { return &store.view(*workspace_view); });
  }
  vuvodo::ViewHandle<pg::PaneGroup> group(int tab) { return ws().tabs().at(tab).pane_group; }
  void act(vorn::workspace::WorkspaceAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      workspace_view->update(store, [&](Workspace& workspace, Workspace::Cx& cx) {
        workspace.handle_action(action, cx);
      });
    });
    platform->run_until_idle();
  }
  void split(int tab, pg::Direction direction) {
    const auto pane_group = group(tab);
    app.update([&](vuvodo::MutableAppContext& store) {
      pane_group.update(store, [&](pg::PaneGroup& g, pg::PaneGroup::Cx& cx) {
        g.handle_action(pg::pane_group_action::Add{direction}, cx);
      });
    });
    platform->run_until_idle();
  }
  bool every_tab_at_prompt(size_t runs) {
    for (int tab = 0; tab < kTabs; ++tab) {
      const auto pane_group = group(tab);
      const bool ready = app.update([&](vuvodo::MutableAppContext& store) {
        return bench::all_at_prompt(store.view(pane_group), "seq ", runs);
      });
      if (!ready) return false;
    }
    return true;
  }
  size_t panes(int tab) {
    const auto pane_group = group(tab);
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(pane_group).sessions().size(); });
  }

  // Presses the key and turns the loop until the window is given a frame; false without one.
  bool key_to_scene(std::string_view keystroke) {
    const size_t before = headless(*window).scenes().size();
    press(keystroke);
    for (auto deadline = Clock::now() + std::chrono::seconds(5); Clock::now() < deadline;) {
      platform->run_until_idle();
      if (headless(*window).scenes().size() > before) return true;
      platform->advance_clock(std::chrono::milliseconds(1));
    }
    return false;
  }

  ::base::TempDir home;
  std::shared_ptr<vorn::settings::TestUserDefaults> user_defaults =
      std::make_shared<vorn::settings::TestUserDefaults>();
  vorn::watch::Channel<vorn::settings::Lifecycle> lifecycle =
      vorn::watch::channel(vorn::settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<Workspace>> workspace_view;
};

void BM_SwitchTabKeyToFrameDrawn(benchmark::State& state) {
  WorkspaceBench bench;
  for (int tab = 0; tab < kTabs; ++tab) {
    if (bench.panes(tab) != 4) state.SkipWithError("a tab has not four panes");
  }
  auto target =
      bench::software_target({static_cast<int32_t>(kWindow.x), static_cast<int32_t>(kWindow.y)});
  if (!target) {
    state.SkipWithError(("no offscreen target: " + target.error().to_string()).c_str());
    return;
  }
  auto fonts = bench.app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; });
  vuvodo::linux_platform::Renderer renderer(fonts, vuvodo::fonts::ThinStrokes::Never);
  (*target)->bind();

  size_t next = 0;
  double to_scene_ms = 0;
  double draw_ms = 0;
  for (auto _ : state) {
    next = 1 - bench.ws().active_tab_index();
    const auto start = Clock::now();
    if (!bench.key_to_scene(next == 0 ? "cmd-1" : "cmd-2")) {
      state.SkipWithError("no frame after the key");
      break;
    }
    const auto scene_built = Clock::now();
    renderer.draw_scene(bench.last_frame(), (*target)->drawable_size());
    glFinish();
    const auto drawn = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
    to_scene_ms += std::chrono::duration<double, std::milli>(scene_built - start).count();
    draw_ms += std::chrono::duration<double, std::milli>(drawn - scene_built).count();
    bench.headless(*bench.window).draw_frame();
    if (bench.ws().active_tab_index() != next) {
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
