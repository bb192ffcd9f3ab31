// The application's menus in a real window under Xvfb, driven by xdotool: a click on a title of
// the menu strip opens its menu, Escape closes it, and a click on an item runs it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/editor/view/editor_host_test_support.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/settings_actions.h"
#include "app/settings/test_user_defaults.h"
#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/app_menus/menu_strip.h"
#include "app/workspace/app_menus/menu_test_support.h"
#include "base/subprocess.h"
#include "tests/e2e/window_scenario.h"
#include "ui/platform/linux/desktop/linux_platform.h"
#include "ui/platform/linux/window/gl_driver_for_tests.h"
#include "ui/platform/linux/window/sdl_window.h"

// Last: Xlib's macros clash with gtest's names.
#include <SDL_syswm.h>

namespace vorn::app_menus {
namespace {

using namespace std::chrono_literals;
using e2e::check;
using StripHost = widget_testing::Host<MenuStrip, widget_testing::Pick>;

// The menu of the current layout that holds "Use Vorn's Prompt".
constexpr std::size_t kEditMenu = 2;

class Scenario {
 public:
  Scenario(vuvodo::App app, std::shared_ptr<vuvodo::linux_platform::LinuxPlatform> platform)
      : app_(std::move(app)), platform_(std::move(platform)) {}

  // Installs the menus and opens the window with the strip over a focused body; returns the X
  // window id.
  std::string open() {
    settings_.emplace(watch::channel(editor::testing::editor_settings(app_)));
    {
      testing::FlagsForTest flags({features::FeatureFlag::NewMacMenus});
      app_.set_menu_bar(
          menu_bar(app_, {*settings_, std::make_shared<testing::TestMenuHost>(), {}, false}),
          keyboard::trigger_to_keystroke);
    }
    auto added = app_.update([&](vuvodo::MutableAppContext& store) {
      store.add_typed_action<StripHost>();
      return store.add_window<StripHost>(
          vuvodo::platform::WindowStyle::Normal, vuvodo::RectF{{0, 0}, {600, 400}},
          [&](vuvodo::ViewContext<StripHost>& cx) {
            auto strip = cx.add_typed_action_view<MenuStrip>([&](MenuStrip::Cx& strip_cx) {
              return MenuStrip::create(settings_->receiver, strip_cx);
            });
            return StripHost{log_, {}, strip, {}};
          });
    });
    window_id_ = added.window_id;
    strip_.emplace(app_.update(
        [&](vuvodo::MutableAppContext& store) { return *store.view(added.root_view).widget; }));
    app_.update([&](vuvodo::MutableAppContext& store) {
      auto body = store.add_view<widget_testing::Plain>(
          window_id_, [&](vuvodo::ViewContext<widget_testing::Plain>&) {
            return widget_testing::Plain{"body", log_};
          });
      store.focus(window_id_, body.id());
      body_.emplace(std::move(body));
    });
    auto* window = dynamic_cast<vuvodo::linux_platform::SdlWindow*>(added.platform_window.get());
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window->sdl_window(), &info)) return "";
    window_ = added.platform_window;
    return std::to_string(info.info.x11.window);
  }

  // From the driver thread: runs `f` on the main thread and waits for it.
  template <typename F>
  auto on_main(F f) {
    return e2e::on_main_thread(*platform_, std::move(f));
  }

  std::optional<std::size_t> open_menu() {
    return on_main([this] {
      return app_.update(
          [&](vuvodo::MutableAppContext& store) { return store.view(*strip_).open_menu(); });
    });
  }
  bool honor_ps1() {
    return on_main([this] { return settings_->receiver.read()->honor_ps1; });
  }
  // The centre of what was last painted under `id`, in window coordinates.
  std::optional<std::pair<int, int>> centre_of(std::function<std::string(const MenuStrip&)> id) {
    return on_main([&]() -> std::optional<std::pair<int, int>> {
      const std::string key =
          app_.update([&](vuvodo::MutableAppContext& store) { return id(store.view(*strip_)); });
      auto rect = app_.presenter(window_id_)->borrow()->saved_position(key);
      if (!rect) return std::nullopt;
      const vuvodo::Vector2F centre = (rect->min + rect->max) * 0.5f;
      return std::pair(static_cast<int>(centre.x), static_cast<int>(centre.y));
    });
  }

  void terminate() {
    platform_->run_on_main_thread([this] {
      strip_.reset();
      body_.reset();
      platform_->app().terminate();
    });
  }

 private:
  vuvodo::App app_;
  std::shared_ptr<vuvodo::linux_platform::LinuxPlatform> platform_;
  std::optional<watch::Channel<settings::Settings>> settings_;
  widget_testing::Log log_ = std::make_shared<std::vector<std::string>>();
  vuvodo::WindowId window_id_{0};
  std::optional<vuvodo::ViewHandle<MenuStrip>> strip_;
  std::optional<vuvodo::ViewHandle<widget_testing::Plain>> body_;
  std::shared_ptr<vuvodo::platform::Window> window_;
};

// Every failed check, printed by the child at its end.

void xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  auto ran = base::run_process(arguments);
  check(ran && ran->succeeded(), "xdotool " + arguments[1]);
  std::this_thread::sleep_for(150ms);
}

// Asks again until `holds` or two seconds have passed: the menus open a loop turn after the
// click, once their items are up to date.
bool eventually(const std::function<bool()>& holds) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (holds()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// Clicks the centre of what is painted under the id, once it is painted.
void click_at(Scenario& scenario, const std::string& xid,
              const std::function<std::string(const MenuStrip&)>& id, const std::string& what) {
  std::optional<std::pair<int, int>> at;
  check(eventually([&] { return (at = scenario.centre_of(id)).has_value(); }),
        what + " is painted");
  if (!at) return;
  xdotool({"mousemove", "--window", xid, std::to_string(at->first), std::to_string(at->second)});
  xdotool({"click", "1"});
}

void drive(Scenario& scenario, const std::string& xid) {
  xdotool({"windowfocus", "--sync", xid});
  auto edit_title = [](const MenuStrip& strip) { return strip.title_position_id(kEditMenu); };

  click_at(scenario, xid, edit_title, "the Edit title");
  check(eventually([&] { return scenario.open_menu() == kEditMenu; }), "a click opens Edit");
  xdotool({"key", "Escape"});
  check(eventually([&] { return !scenario.open_menu(); }), "Escape closes the menu");

  // HonorPS1 is off, so Vorn's own prompt is checked; choosing it turns HonorPS1 on.
  check(!scenario.honor_ps1(), "HonorPS1 starts off");
  click_at(scenario, xid, edit_title, "the Edit title");
  check(eventually([&] { return scenario.open_menu() == kEditMenu; }), "Edit opens again");
  click_at(
      scenario, xid, [](const MenuStrip&) { return std::string("✓ Use Vorn's Prompt"); },
      "the checked prompt item");
  check(eventually([&] { return scenario.honor_ps1(); }), "the item ran");
  check(!scenario.open_menu(), "the menu closed after the choice");
}

[[noreturn]] void run_scenario() {
  e2e::run_window_scenario(
      "Vorn menus",
      [](vuvodo::App& app, std::shared_ptr<vuvodo::linux_platform::LinuxPlatform>& platform) {
        menu::init(app);
        settings::register_settings_actions(app, std::make_shared<settings::TestUserDefaults>(),
                                            [] { return std::uint64_t{1}; });
        return std::make_unique<Scenario>(app, platform);
      },
      [](Scenario& scenario) { return e2e::drive_opened_window(scenario, drive); });
}

TEST(MenuStripWindowScenario, TheStripOpensEscapeClosesAndAClickRunsTheItemUnderXvfb) {
  e2e::expect_scenario_passes_under_xvfb(run_scenario);
}

}  // namespace
}  // namespace vorn::app_menus
