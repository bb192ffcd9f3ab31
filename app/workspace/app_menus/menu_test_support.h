#pragma once

// Shared by the menu tests: a window whose one view takes every custom action, a plain menu
// host, the feature flags of one case, and the menus written out as text.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/settings.h"
#include "app/workspace/app_menus/menu_bar.h"
#include "app/workspace/app_menus/menu_host.h"
#include "ui/core/action_registry.h"
#include "ui/core/test_fixture.h"
#include "ui/keymap/title_case.h"
#include "ui/menus/popup_menu.h"

namespace vorn::app_menus::testing {

using vuvodo::Keystroke;
using vuvodo::platform::MenuBar;
using vuvodo::platform::MenuItem;

// What the window's view receives for a custom action.
struct MenuAction {
  keyboard::CustomAction action;
};

// The one view of the test window: it records each custom action that reaches it.
struct Shell {
  using Event = int;
  using Action = MenuAction;
  static std::string_view ui_name() { return "Shell"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return std::make_unique<vuvodo::Empty>();
  }
  void handle_action(const MenuAction& action, vuvodo::ViewContext<Shell>&) {
    log->push_back(std::string(keyboard::custom_action_name(action.action)));
  }
  vuvodo::testing::Log log;
};

// The workspace's side, as plain fields.
struct TestMenuHost : MenuHost {
  vuvodo::AnyBox open_new_argument() const override {
    return vuvodo::AnyBox::make(std::string("handles"));
  }
  vuvodo::AnyBox open_launch_config_argument(
      const launch_config::LaunchConfig& config) const override {
    return vuvodo::AnyBox::make(config.name);
  }
  std::optional<vuvodo::AnyBox> save_app_argument() const override {
    if (!has_writer) return std::nullopt;
    return vuvodo::AnyBox::make(std::string("writer"));
  }
  std::size_t active_window_tab_count() const override { return tab_count; }
  std::optional<std::string> signed_in_user_email() const override { return email; }
  // Answers at once unless `hold_removal`; a held removal waits for `answer_held_removal`.
  void remove_stored_user(base::UniqueFunction<void(base::Result<void>)> done) override {
    ++removals;
    if (hold_removal) {
      pending_removal = std::move(done);
      return;
    }
    if (removal_error) {
      done(base::make_error(*removal_error));
    } else {
      done({});
    }
  }
  void show_error_toast(std::string_view message) override { toasts.emplace_back(message); }
  // Fails at once with `open_error`, or later, once `fail_late` is called, with its error.
  base::Result<void> open_url(std::string_view url,
                              vuvodo::platform::LateOpenFailure on_late_failure) override {
    opened.emplace_back(url);
    if (open_error) return base::make_error(*open_error);
    late_failure = std::move(on_late_failure);
    return {};
  }
  void fail_late(const std::string& error) {
    if (late_failure) std::exchange(late_failure, {})(base::Error(error));
  }

  bool has_writer = true;
  std::size_t tab_count = 1;
  std::optional<std::string> email;
  std::optional<std::string> removal_error;
  std::optional<std::string> open_error;
  int removals = 0;
  bool hold_removal = false;
  base::UniqueFunction<void(base::Result<void>)> pending_removal;
  // Taken out before it runs: the answer holds this host, which would otherwise hold it back.
  void answer_held_removal(base::Result<void> removed) {
    auto done = std::move(pending_removal);
    done(std::move(removed));
  }
  std::vector<std::string> toasts;
  std::vector<std::string> opened;
  vuvodo::platform::LateOpenFailure late_failure;
};

// Every flag the menus read, off unless listed; each is put back as it was afterwards.
class FlagsForTest {
 public:
  explicit FlagsForTest(std::vector<features::FeatureFlag> on) {
    for (std::size_t i = 0; i < features::kFeatureFlagCount; ++i) {
      const auto flag = static_cast<features::FeatureFlag>(i);
      flags_.emplace_back(flag, std::find(on.begin(), on.end(), flag) != on.end());
    }
  }

 private:
  std::deque<features::testing::ScopedFlag> flags_;
};

// "Title [key]" for an item, "—" for a separator, "<Action>" for a standard item, and
// "Title > {…}" for a submenu.
inline std::string describe(const MenuItem& item) {
  if (std::holds_alternative<vuvodo::platform::Separator>(item.kind)) return "—";
  if (const auto* standard = std::get_if<vuvodo::StandardAction>(&item.kind)) {
    return fmt::format("<{}>", *standard);
  }
  const auto& custom = std::get<vuvodo::platform::CustomMenuItem>(item.kind);
  std::string text = custom.title;
  if (custom.keystroke) text += " [" + custom.keystroke->normalized() + "]";
  if (custom.submenu) {
    std::vector<std::string> inner;
    for (const MenuItem& child : *custom.submenu) inner.push_back(describe(child));
    text += fmt::format(" > {{{}}}", fmt::join(inner, ", "));
  }
  return text;
}

// Menu name to its items, in order.
using MenuDump = std::vector<std::pair<std::string, std::vector<std::string>>>;

inline MenuDump dump(const MenuBar& bar) {
  MenuDump out;
  for (const auto& menu : bar) {
    std::vector<std::string> items;
    for (const MenuItem& item : menu.items) items.push_back(describe(item));
    out.emplace_back(menu.name, std::move(items));
  }
  return out;
}

// A window with one focused `Shell`, active; the menus' bindings registered as the views will
// register them, each in the context `context`.
class MenuTest : public vuvodo::testing::StoreTest {
 protected:
  void SetUp() override {
    auto added = app.add_window<Shell>(vuvodo::platform::WindowStyle::Normal,
                                       [&](vuvodo::ViewContext<Shell>&) { return Shell{log}; });
    window_id = added.window_id;
    platform_window = added.platform_window;
    shell = added.root_view;
    app.update([&](vuvodo::MutableAppContext& store) {
      store.add_typed_action<Shell>();
      store.focus(window_id, shell->id());
    });
    platform->set_active_window(window_id);
  }
  void TearDown() override {
    if (platform_window) headless(*platform_window).close();
  }

  // The registration of every custom action that has one, as the table gives it.
  void register_menu_bindings(std::string_view context = "Shell") {
    std::vector<vuvodo::RegisteredAction> actions;
    std::vector<vuvodo::Binding> bindings;
    for (std::optional<keyboard::CustomAction> action = keyboard::CustomAction::NewTab; action;
         action = keyboard::next(*action)) {
      std::optional<keyboard::CustomActionRegistration> registration =
          keyboard::custom_action_registration(*action);
      if (!registration) continue;
      const auto tag = static_cast<uint64_t>(*action);
      if (!registration->action_name) {
        bindings.push_back(
            vuvodo::Binding::custom(tag, MenuAction{*action}, registration->description, context));
        continue;
      }
      vuvodo::BindingDescription description(vuvodo::title_case(registration->description));
      if (registration->menu_text) {
        description =
            std::move(description).with_custom_description("mac_menus", *registration->menu_text);
      }
      auto registered = vuvodo::RegisteredAction::make(*registration->action_name,
                                                       std::move(description), MenuAction{*action})
                            .with_context(context);
      registered.trigger = vuvodo::Trigger{vuvodo::Trigger::Custom{tag}};
      actions.push_back(std::move(registered));
    }
    app.register_actions(std::move(actions));
    app.add_bindings(std::move(bindings));
  }

  // A key-down through the window, as the platform delivers it.
  bool press(std::string_view keystroke) {
    Keystroke key = *Keystroke::parse(keystroke);
    return platform_window->dispatch_event(vuvodo::event::KeyDown{key, key.key, {}, false});
  }

  MenuBarSources sources() const { return {settings, host, launch_configs, show_sign_out}; }

  vuvodo::WindowId window_id{0};
  std::shared_ptr<vuvodo::platform::Window> platform_window;
  std::optional<vuvodo::ViewHandle<Shell>> shell;
  SettingsChannel settings = watch::channel(settings::Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{}));
  std::shared_ptr<TestMenuHost> host = std::make_shared<TestMenuHost>();
  std::vector<launch_config::LaunchConfig> launch_configs;
  bool show_sign_out = false;
};

}  // namespace vorn::app_menus::testing

template <>
struct fmt::formatter<vorn::app_menus::testing::MenuAction>
    : fmt::formatter<vorn::keyboard::CustomAction> {
  auto format(const vorn::app_menus::testing::MenuAction& menu_action,
              format_context& ctx) const {
    return fmt::formatter<vorn::keyboard::CustomAction>::format(menu_action.action, ctx);
  }
};
