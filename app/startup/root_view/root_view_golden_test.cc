// What a window looks like before its workspace: the drawn menus along the top, one of them open
// over the sign-in view.

#include <gtest/gtest.h>

#include <string>

#include "app/config/channel_state.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/startup/root_view/root_view.h"
#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/pane_group/no_shells_launcher.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "ui/menus/menu_bar.h"

namespace vorn::root_view {
namespace {

class RootViewGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  void TearDown() override {
    headless(*window).close();
    platform->run_until_idle();
    channel::ChannelState::set({});
  }

  // A window of two menus, "File" open.
  void open_with_file_menu_open() {
    use_theme();
    menu::init(app);
    auto none = [](vuvodo::platform::MenuItemProperties&) {};
    vuvodo::platform::MenuBar bar;
    bar.push_back({"File", {}});
    bar.back().items.push_back({vuvodo::platform::CustomMenuItem::create(
        "New Window", [] {}, none, vuvodo::Keystroke::parse("cmd-n").value())});
    bar.back().items.push_back({vuvodo::platform::CustomMenuItem::create(
        "New Tab", [] {}, none, vuvodo::Keystroke::parse("cmd-t").value())});
    bar.push_back({"Edit", {}});
    app.set_menu_bar(std::move(bar), keyboard::trigger_to_keystroke);

    GlobalResourceHandles handles = vorn::testing::global_resource_handles(app, settings);
    handles.shell_launcher = std::make_shared<pane_group::testing::NoShells>();
    auto added = app.update([&](vuvodo::MutableAppContext& store) {
      // As the window-opening actions do, inside an update.
      return store.add_window<RootView>(
          vuvodo::platform::WindowStyle::Normal, std::nullopt, [&](RootView::Cx& cx) {
            return RootView::create(handles, workspace::new_workspace_source::Empty{}, cx);
          });
    });
    window = added.platform_window;
    window_id = added.window_id;
    platform->run_until_idle();
    headless(*window).resize({480, 240}, 1);
    platform->run_until_idle();
    click_saved(app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(store.view(added.root_view).menu_strip()).title_position_id(0);
    }));
    platform->run_until_idle();
  }
};

TEST_P(RootViewGoldenTest, MenuOpenOverSignIn) {
  // A service is configured and nobody is signed in: the window shows sign-in.
  channel::ChannelState::Record record;
  record.server_root_url = "http://127.0.0.1:9";
  channel::ChannelState::set(record);
  open_with_file_menu_open();
  expect_frame("startup/root_view", "menu_open_over_sign_in");
}

// Without a service the window opens on its workspace, whose pane cannot start a shell here.
TEST_P(RootViewGoldenTest, MenuOpenOverWorkspace) {
  open_with_file_menu_open();
  expect_frame("startup/root_view", "menu_open_over_workspace");
}

INSTANTIATE_TEST_SUITE_P(Themes, RootViewGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::root_view
