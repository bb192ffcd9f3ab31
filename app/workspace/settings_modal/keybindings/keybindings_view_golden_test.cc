/*
 * Draws the Keyboard shortcuts page under each golden theme and compares the frame with the stored
 * one. The test registers four commands, opens the page in a host and selects it so that the rows
 * exist, then opens a row and records a key through the view's own actions. The frame is taken
 * after the platform has run until idle, so it shows the settled page.
 */
#include <gtest/gtest.h>

#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/settings_modal/keybindings/keybindings_view.h"
#include "base/test_temp_dir.h"

namespace vorn::settings_modal::keybindings {
namespace {

using widget_testing::Pick;
using KeybindingsHost = widget_testing::Host<KeybindingsView, Pick>;

class KeybindingsViewGoldenTest : public widget_testing::WidgetGoldenTest {};

// Plain, zebra and dimmed rows around the open edit form of a row whose new key conflicts.
TEST_P(KeybindingsViewGoldenTest, ThePageWithARowRecordingAConflictingKey) {
  use_theme();
  app.register_actions({
      vuvodo::RegisteredAction::make("a:split", "Split pane right", Pick{"split"})
          .with_key_binding("ctrl-d"),
      vuvodo::RegisteredAction::make("a:tab", "New tab", Pick{"tab"}).with_key_binding("ctrl-t"),
      vuvodo::RegisteredAction::make("a:find", "Find", Pick{"find"}).with_key_binding("ctrl-f"),
      vuvodo::RegisteredAction::make("a:close", "Close tab", Pick{"close"}),
  });
  base::TempDir dir;
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<KeybindingsView>> page;
  open_host<KeybindingsView, Pick>(
      [&](vuvodo::ViewContext<KeybindingsHost>& cx) {
        // The handle is kept outside the builder because the later steps drive the view through
        // it, not through pointer or key events.
        page = cx.add_typed_action_view<KeybindingsView>([&](KeybindingsView::Cx& vcx) {
          return KeybindingsView::create(settings.receiver, lifecycle.receiver,
                                         std::make_shared<server::ServerApi>(),
                                         keyboard::KeybindingsFile(dir.path()), vcx);
        });
        return *page;
      },
      {640, 360}, {12, 12, 12, 12});
  auto act = [&](KeybindingsViewAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      page->update(store, [&](KeybindingsView& view, KeybindingsView::Cx& cx) {
        view.handle_action(action, cx);
      });
    });
  };
  // The page has no rows until it is selected, so the actions below would find no row to act on
  // before this.
  app.update([&](vuvodo::MutableAppContext& store) {
    page->update(store,
                 [](KeybindingsView& view, KeybindingsView::Cx& cx) { view.on_page_selected(cx); });
  });
  // Rows: Close tab, Find, New tab, Split pane right.
  act(keybindings_action::KeybindingRowClicked{2});
  // Row 2 is New tab, bound to ctrl-t. Pressing ctrl-f, which Find already holds, makes two
  // commands on that key, so the form is drawn with the conflict although nothing has been saved.
  act(keybindings_action::KeystrokeDefined{2, *vuvodo::Keystroke::parse("ctrl-f")});
  platform->run_until_idle();
  expect_frame("workspace/settings_modal/keybindings", "keybindings_page");
}

INSTANTIATE_TEST_SUITE_P(Themes, KeybindingsViewGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::settings_modal::keybindings
