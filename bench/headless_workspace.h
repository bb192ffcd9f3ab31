#pragma once

// A headless workspace of two tabs, each of four panes whose bash has printed 10,000 lines, for
// the benchmarks that time a key to the frame it gives: the key dispatch through the key
// bindings, the scene built, laid out and painted, and that scene drawn offscreen on Mesa's
// software rasteriser.

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/flag_states.h"
#include "app/settings/test_user_defaults.h"
#include "app/startup/startup_registrations.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/pane_group/pane_group.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/workspace.h"
#include "base/test_temp_dir.h"
#include "bench/bash_panes.h"
#include "bench/software_target.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace bench {

struct WorkspaceHarness : vorn::widget_testing::WidgetHarness {
  virtual ~WorkspaceHarness() = default;
};

class HeadlessWorkspace : public WorkspaceHarness {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr vuvodo::Vector2F kWindow{1600, 1000};
  static constexpr int kTabs = 2;

  HeadlessWorkspace() {
    namespace pg = vorn::pane_group;
    // The flags of the program's channel, as its start sets them.
    vorn::features::init_feature_flags();
    vorn::terminal::tty::testing::isolate_shell_environment(home.path());
    std::ofstream(home.path() / ".bashrc") << "PS1='$ '\n";
    vorn::startup::register_modules(app, platform, user_defaults);
    vorn::GlobalResourceHandles resources =
        vorn::testing::global_resource_handles(app, settings, lifecycle);
    resources.user_defaults = user_defaults;
    resources.shell_launcher = std::make_shared<BashLauncher>(home.path());
    resources.bootstrap_directory = home.path();
    vorn::workspace::WorkspaceArgs args{vorn::workspace::new_workspace_source::Empty{},
                                        std::move(resources), nullptr};
    using vorn::workspace::Workspace;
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
    act(vorn::workspace::wa::AddTab{});
    for (int tab = 0; tab < kTabs; ++tab) {
      for (pg::Direction direction :
           {pg::Direction::Right, pg::Direction::Down, pg::Direction::Down}) {
        split(tab, direction);
      }
    }
    pump_until(*platform, [&] { return every_tab_at_prompt(0); });
    for (int tab = 0; tab < kTabs; ++tab) {
      const auto pane_group = group(tab);
      app.update([&](vuvodo::MutableAppContext& store) {
        execute_everywhere(store, store.view(pane_group), "seq 1 10000");
      });
    }
    pump_until(*platform, [&] { return every_tab_at_prompt(1); });
  }

  const vorn::workspace::Workspace& ws() {
    return *app.update(
        [&](vuvodo::MutableAppContext& store) { return &store.view(*workspace_view); });
  }
  vuvodo::ViewHandle<vorn::pane_group::PaneGroup> group(int tab) {
    return ws().tabs().at(tab).pane_group;
  }
  void act(vorn::workspace::WorkspaceAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      workspace_view->update(
          store, [&](vorn::workspace::Workspace& workspace, vorn::workspace::Workspace::Cx& cx) {
            workspace.handle_action(action, cx);
          });
    });
    platform->run_until_idle();
  }
  size_t panes(int tab) {
    const auto pane_group = group(tab);
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(pane_group).sessions().size(); });
  }
  // Whether both tabs have their four panes.
  bool every_tab_split() {
    for (int tab = 0; tab < kTabs; ++tab) {
      if (panes(tab) != 4) return false;
    }
    return true;
  }

  // Does `cause` (a key pressed, an action dispatched) and turns the loop until the window is
  // given a frame; false without one.
  template <typename Cause>
  bool to_scene(Cause&& cause) {
    const size_t before = headless(*window).scene_count();
    cause();
    for (auto deadline = Clock::now() + std::chrono::seconds(5); Clock::now() < deadline;) {
      platform->run_until_idle();
      if (headless(*window).scene_count() > before) return true;
      platform->advance_clock(std::chrono::milliseconds(1));
    }
    return false;
  }

  ::base::TempDir home;
  std::shared_ptr<vorn::settings::TestUserDefaults> user_defaults =
      std::make_shared<vorn::settings::TestUserDefaults>();
  vorn::watch::Channel<vorn::settings::Lifecycle> lifecycle =
      vorn::watch::channel(vorn::settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<vorn::workspace::Workspace>> workspace_view;

 private:
  void split(int tab, vorn::pane_group::Direction direction) {
    const auto pane_group = group(tab);
    app.update([&](vuvodo::MutableAppContext& store) {
      pane_group.update(store,
                        [&](vorn::pane_group::PaneGroup& g, vorn::pane_group::PaneGroup::Cx& cx) {
                          g.handle_action(vorn::pane_group::pane_group_action::Add{direction}, cx);
                        });
    });
    platform->run_until_idle();
  }
  bool every_tab_at_prompt(size_t runs) {
    for (int tab = 0; tab < kTabs; ++tab) {
      const auto pane_group = group(tab);
      const bool ready = app.update([&](vuvodo::MutableAppContext& store) {
        return all_at_prompt(store.view(pane_group), "seq ", runs);
      });
      if (!ready) return false;
    }
    return true;
  }
};

// The time from a key or action to its frame: until the scene was given, and its drawing.
struct FrameTime {
  double to_scene_ms = 0;
  double drawn_ms = 0;
  double total_seconds() const { return (to_scene_ms + drawn_ms) / 1000; }
};

// Draws the workspace's frames offscreen at the window's size.
class WorkspaceFrames {
 public:
  explicit WorkspaceFrames(HeadlessWorkspace& workspace) : workspace_(workspace) {
    auto made = software_target({static_cast<int32_t>(HeadlessWorkspace::kWindow.x),
                                 static_cast<int32_t>(HeadlessWorkspace::kWindow.y)});
    if (!made) {
      error_ = "no offscreen target: " + made.error().to_string();
      return;
    }
    target_ = std::move(*made);
    renderer_.emplace(
        workspace.app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; }),
        vuvodo::fonts::ThinStrokes::Never);
    target_->bind();
    // Drawn once untimed, as the window has drawn the workspace before anything is opened over
    // it: its programs are compiled by then.
    renderer_->draw_scene(workspace.last_frame(), target_->drawable_size());
    glFinish();
  }
  const std::optional<std::string>& error() const { return error_; }

  // Presses the key and draws the frame it gives; nothing when no frame came.
  std::optional<FrameTime> key_to_frame_drawn(std::string_view keystroke) {
    return to_frame_drawn([&] { workspace_.press(keystroke); });
  }
  // Does `cause` and draws the frame it gives; nothing when no frame came.
  template <typename Cause>
  std::optional<FrameTime> to_frame_drawn(Cause&& cause) {
    using Clock = HeadlessWorkspace::Clock;
    const auto start = Clock::now();
    if (!workspace_.to_scene(cause)) return std::nullopt;
    const auto scene_built = Clock::now();
    renderer_->draw_scene(workspace_.last_frame(), target_->drawable_size());
    glFinish();
    const auto drawn = Clock::now();
    workspace_.headless(*workspace_.window).draw_frame();
    return FrameTime{std::chrono::duration<double, std::milli>(scene_built - start).count(),
                     std::chrono::duration<double, std::milli>(drawn - scene_built).count()};
  }

 private:
  HeadlessWorkspace& workspace_;
  std::unique_ptr<vuvodo::linux_platform::OffscreenTarget> target_;
  std::optional<vuvodo::linux_platform::Renderer> renderer_;
  std::optional<std::string> error_;
};

}  // namespace bench
