#include <gtest/gtest.h>

#include "app/settings/test_user_defaults.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/theme_chooser/theme_chooser.h"

namespace vorn::workspace {
namespace {

using widget_testing::Pick;
using ChooserHost = widget_testing::Host<ThemeChooser, Pick>;

class ThemeChooserGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  // The chooser in a window of `size`, with nothing chosen yet.
  vuvodo::ViewHandle<ThemeChooser> open_chooser(vuvodo::Vector2F size) {
    std::optional<vuvodo::ViewHandle<ThemeChooser>> chooser;
    open_host<ThemeChooser, Pick>(
        [&](vuvodo::ViewContext<ChooserHost>& cx) {
          auto referral = cx.add_model<referral::ReferralThemeStatus>(
              [&](vuvodo::ModelContext<referral::ReferralThemeStatus>&) {
                return referral::ReferralThemeStatus::create(
                    std::make_shared<settings::TestUserDefaults>());
              });
          chooser = cx.add_typed_action_view<ThemeChooser>([&](ThemeChooser::Cx& vcx) {
            return ThemeChooser::create(settings, nullptr, std::make_shared<server::ServerApi>(),
                                        lifecycle.receiver, referral, vcx);
          });
          return *chooser;
        },
        size);
    return *chooser;
  }

  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
};

// The panel in dark-mode picking, with the second card (Light) selected under a search.
TEST_P(ThemeChooserGoldenTest, ThePanelWithASelectedCard) {
  use_theme();
  const vuvodo::ViewHandle<ThemeChooser> chooser = open_chooser({220, 420});
  app.update([&](vuvodo::MutableAppContext& store) {
    chooser.update(store, [](ThemeChooser& view, ThemeChooser::Cx& cx) {
      view.mode = ThemeChooserMode::SystemDark;
      // Applying would repaint the host in that theme; the row highlight is what is drawn here.
      view.handle_action(theme_chooser_action::Down{}, cx);
      view.handle_action(theme_chooser_action::Down{}, cx);
    });
  });
  // The applied theme is the one of the test again, so each golden keeps its own colours.
  use_theme();
  platform->run_until_idle();
  expect_frame("workspace/theme_chooser", "theme_chooser");
}

// A search that matches nothing.
TEST_P(ThemeChooserGoldenTest, NoMatchingThemes) {
  use_theme();
  const vuvodo::ViewHandle<ThemeChooser> chooser = open_chooser({220, 240});
  app.update([&](vuvodo::MutableAppContext& store) {
    chooser.update(store, [](ThemeChooser& view, ThemeChooser::Cx& cx) {
      cx.update_view(view.search_editor(),
                     [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
                       editor.set_buffer_text("zzz", ecx);
                     });
    });
  });
  platform->run_until_idle();
  expect_frame("workspace/theme_chooser", "theme_chooser_empty");
}

// A search with one match: the list still takes the panel's whole height, so the buttons stay
// at the bottom of the window and nothing shows below the panel.
TEST_P(ThemeChooserGoldenTest, OneMatchingThemeKeepsThePanelFullHeight) {
  use_theme();
  const vuvodo::ViewHandle<ThemeChooser> chooser = open_chooser({220, 420});
  app.update([&](vuvodo::MutableAppContext& store) {
    chooser.update(store, [](ThemeChooser& view, ThemeChooser::Cx& cx) {
      cx.update_view(view.search_editor(),
                     [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
                       editor.set_buffer_text("solar", ecx);
                     });
    });
  });
  platform->run_until_idle();
  expect_frame("workspace/theme_chooser", "theme_chooser_one_match");
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeChooserGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::workspace
