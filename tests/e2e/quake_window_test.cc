// The hotkey window on a real X server (Xvfb), driven by xdotool: the hotkey opens the panel at
// the top of the screen, focusing another X client hides it, the hotkey shows it again, and once
// the panel has been closed the hotkey opens a new one.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/workspace/quake_mode/quake_mode_actions.h"
#include "app/workspace/quake_mode/quake_mode_window.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "base/subprocess.h"
#include "tests/e2e/window_scenario.h"
#include "ui/elements/empty.h"
#include "ui/platform/linux/desktop/linux_platform.h"
#include "ui/platform/linux/window/gl_driver_for_tests.h"
#include "ui/platform/linux/window/sdl_window.h"

extern char** environ;

namespace vorn::quake_mode {
namespace {

using namespace std::chrono_literals;
using e2e::check;

// The panel's content: any view does while the workspace is not in it.
struct PanelContent {
  using Event = int;
  static std::string_view ui_name() { return "PanelContent"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return std::make_unique<vuvodo::Empty>();
  }
};

// What the main thread sees at one moment.
struct Snapshot {
  size_t state_index = 0;  // the QuakeModeState alternative
  std::optional<vuvodo::WindowId> window_id;
  bool shown = false;
  vuvodo::RectF frame;
  size_t panels_opened = 0;
};

class Scenario {
 public:
  Scenario(vuvodo::App app, std::shared_ptr<vuvodo::linux_platform::LinuxPlatform> platform)
      : app_(std::move(app)),
        platform_(std::move(platform)),
        settings_(watch::channel(settings::Settings::create(
            {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
            user_config::VornConfig{}))) {}

  // What start-up does for the hotkey window: its actions, the platform's callbacks, the hotkey.
  void install() {
    register_quake_mode_actions(
        app_,
        [this](vuvodo::MutableAppContext& store, vuvodo::RectF bounds,
               const GlobalResourceHandles&) -> std::optional<vuvodo::WindowId> {
          auto added = store.add_window<PanelContent>(
              vuvodo::platform::WindowStyle::Pinned, bounds,
              [](vuvodo::ViewContext<PanelContent>&) { return PanelContent{}; });
          if (!added.platform_window) return std::nullopt;
          panels_[added.window_id] = added.platform_window;
          ++panels_opened_;
          return added.window_id;
        });
    platform_->on_global_shortcut([app = app_](const vuvodo::Keystroke& keystroke) {
      app.on_global_shortcut_triggered(keystroke);
    });
    platform_->on_active_window_changed([this] {
      app_.dispatch_global_action(
          "root_view:update_quake_mode_state",
          QuakeModeActiveWindowChange{settings_, platform_->active_window_id()});
    });
    GlobalResourceHandles handles = vorn::testing::global_resource_handles(app_, settings_);
    app_.update([&](vuvodo::MutableAppContext& store) {
      store.register_global_shortcut(vuvodo::Keystroke{.ctrl = true, .alt = true, .key = "q"},
                                     "root_view:toggle_quake_mode_window", handles);
    });
  }

  // From the driver thread: runs `f` on the main thread and waits for it.
  template <typename F>
  auto on_main(F f) {
    return e2e::on_main_thread(*platform_, std::move(f));
  }

  Snapshot snapshot() {
    return on_main([this] {
      Snapshot s;
      const quake_mode::QuakeModeState state = quake_mode::quake_mode_state();
      s.state_index = state.index();
      s.window_id = quake_mode::quake_mode_window_id(state);
      s.panels_opened = panels_opened_;
      if (s.window_id) {
        if (auto panel = panels_.find(*s.window_id); panel != panels_.end()) {
          auto& window = static_cast<vuvodo::linux_platform::SdlWindow&>(*panel->second);
          s.shown = (SDL_GetWindowFlags(window.sdl_window()) & SDL_WINDOW_SHOWN) != 0;
          s.frame = vuvodo::RectF::from_origin_and_size(window.origin(), window.size());
        }
      }
      return s;
    });
  }

  // Closes the panel as its window's close does: the store forgets the window, the native
  // window goes, and the state keeps the id.
  void close_panel(vuvodo::WindowId window_id) {
    on_main([&] {
      app_.update([&](vuvodo::MutableAppContext& store) { store.clear_window_state(window_id); });
      return panels_.erase(window_id);
    });
  }
  bool is_open(vuvodo::WindowId window_id) {
    return on_main([&] { return app_.is_window_open(window_id); });
  }

  void terminate() {
    platform_->run_on_main_thread([this] {
      panels_.clear();
      platform_->app().terminate();
    });
  }

 private:
  vuvodo::App app_;
  std::shared_ptr<vuvodo::linux_platform::LinuxPlatform> platform_;
  watch::Channel<settings::Settings> settings_;
  std::map<vuvodo::WindowId, std::shared_ptr<vuvodo::platform::Window>> panels_;
  size_t panels_opened_ = 0;
};

std::string xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  auto ran = base::run_process(arguments);
  check(ran && ran->succeeded(), "xdotool " + arguments[1]);
  return ran ? ran->stdout_bytes : "";
}

constexpr size_t kOpen = 0;
constexpr size_t kHidden = 2;

template <typename P>
Snapshot wait_for(Scenario& scenario, P holds, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  Snapshot s = scenario.snapshot();
  while (!holds(s) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
    s = scenario.snapshot();
  }
  check(holds(s), fmt::format("{} (state {}, shown {}, panels {})", what, s.state_index, s.shown,
                              s.panels_opened));
  return s;
}

void drive(Scenario& scenario) {
  xdotool({"key", "ctrl+alt+q"});
  Snapshot first = wait_for(
      scenario, [](const Snapshot& s) { return s.state_index == kOpen && s.shown; },
      "the hotkey opens the panel, which takes the focus");
  // The screen is 1280 x 800; the default is 100 % x 30 % at the top.
  check(first.frame == vuvodo::RectF{{0, 0}, {1280, 240}}, "the panel lies along the top");

  // Another X client takes the focus.
  pid_t other = -1;
  const char* argv[] = {"xmessage", "-geometry", "+300+500", "another client", nullptr};
  check(posix_spawnp(&other, "xmessage", nullptr, nullptr, const_cast<char**>(argv), environ) == 0,
        "xmessage starts");
  std::string found = xdotool({"search", "--sync", "--class", "Xmessage"});
  std::string xid = found.substr(0, found.find('\n'));
  xdotool({"windowfocus", "--sync", xid});
  wait_for(
      scenario, [](const Snapshot& s) { return s.state_index == kHidden && !s.shown; },
      "focusing another client hides the panel");

  xdotool({"key", "ctrl+alt+q"});
  Snapshot again = wait_for(
      scenario, [](const Snapshot& s) { return s.state_index == kOpen && s.shown; },
      "the hotkey shows the panel again");
  check(again.window_id == first.window_id && again.panels_opened == 1, "the same panel");

  scenario.close_panel(*first.window_id);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (scenario.is_open(*first.window_id) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  // With no window manager here to pass the focus on, the grab would find no focus to fire in.
  xdotool({"windowfocus", "--sync", xid});
  xdotool({"key", "ctrl+alt+q"});
  Snapshot fresh = wait_for(
      scenario,
      [](const Snapshot& s) { return s.panels_opened == 2 && s.state_index == kOpen && s.shown; },
      "after the panel was closed the hotkey opens a new one");
  check(fresh.window_id != first.window_id, "a new window");

  if (other > 0) {
    ::kill(other, SIGTERM);
    ::waitpid(other, nullptr, 0);
  }
}

[[noreturn]] void run_scenario() {
  e2e::run_window_scenario(
      "Vorn quake",
      [](vuvodo::App& app, std::shared_ptr<vuvodo::linux_platform::LinuxPlatform>& platform) {
        return std::make_unique<Scenario>(app, platform);
      },
      [](Scenario& scenario) {
        scenario.install();
        return [&scenario] {
          drive(scenario);
          scenario.terminate();
        };
      });
}

TEST(QuakeWindowScenario, HotkeyShowsHidesAndReopensThePanelUnderXvfb) {
  e2e::expect_scenario_passes_under_xvfb(run_scenario);
}

}  // namespace
}  // namespace vorn::quake_mode
