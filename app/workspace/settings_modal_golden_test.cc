/*
 * Draws the features and appearance pages of the settings window in each theme and compares them
 * with stored pictures; one further test compares frames with each other instead. `open_on` must
 * run first, since it creates the window that `update` and the tests then act on. Every step ends
 * by running the platform until it is idle, so that a frame taken afterwards shows its effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/settings_modal.h"
#include "app/workspace/settings_modal/page_rows/settings_page_test_support.h"

namespace vorn::workspace {
namespace {

using widget_testing::Pick;

class SettingsModalGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  void open_on(const std::string& page) {
    use_theme();
    handles.emplace(vorn::testing::global_resource_handles(app, settings));
    // Set before the window is created, so that its views are built with the recording defaults.
    handles->user_defaults = defaults;
    auto host = open_host<SettingsModal, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<SettingsModal, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<SettingsModal>(
              [&](SettingsModal::Cx& mcx) { return SettingsModal::create(*handles, {}, {}, mcx); });
          view.update(cx,
                      [&](SettingsModal& modal, SettingsModal::Cx& mcx) { modal.open(page, mcx); });
          // Kept so that `update` can reach the window after this builder has returned; before
          // that `modal` is empty and must not be dereferenced.
          modal = view;
          return view;
        },
        {750, 720});
    (void)host;
    platform->run_until_idle();
  }

  void update(const std::function<void(SettingsModal&, SettingsModal::Cx&)>& f) {
    app.update([&](vuvodo::MutableAppContext& store) { modal->update(store, f); });
    platform->run_until_idle();
  }

  std::optional<vuvodo::ViewHandle<SettingsModal>> modal;
  std::shared_ptr<settings_modal::RecordingUserDefaults> defaults =
      std::make_shared<settings_modal::RecordingUserDefaults>();
  std::optional<GlobalResourceHandles> handles;
};

TEST_P(SettingsModalGoldenTest, FeaturesPage) {
  open_on("Features");
  expect_frame("workspace", "settings_features");
}

// The note that an SSH wrapper change waits for new sessions is gone from the drawn page once
// the page is selected again.
TEST_P(SettingsModalGoldenTest, SelectingTheFeaturesPageAgainHidesTheSshNote) {
  namespace sa = settings_modal::settings_action;
  namespace fa = settings_modal::features_action;
  open_on("Features");
  // The reference for both comparisons below, taken before any toggle and thus without the note.
  const vuvodo::Bitmap plain = drawn_frame();
  // Twice: the switch is as it was, and only the note tells the two frames apart.
  for (int i = 0; i < 2; ++i) {
    update([](SettingsModal& view, SettingsModal::Cx& cx) {
      view.handle_action(sa::FeaturesPageToggle{fa::ToggleSshWrapper{}}, cx);
    });
  }
  // With the switch back at its first value, equal pixels here would mean that no note was drawn,
  // and the final check would prove nothing.
  EXPECT_NE(drawn_frame().rgba, plain.rgba) << "the note is not shown";
  // Going to another page first makes the next `open` a fresh selection of the features page,
  // which is what has to hide the note.
  update([](SettingsModal& view, SettingsModal::Cx& cx) { view.open("Account", cx); });
  update([](SettingsModal& view, SettingsModal::Cx& cx) { view.open("Features", cx); });
  const vuvodo::Bitmap back = drawn_frame();
  EXPECT_EQ(back.rgba, plain.rgba) << "the note is still shown";
}

TEST_P(SettingsModalGoldenTest, AppearancePage) {
  open_on("Appearance");
  expect_frame("workspace", "settings_appearance");
}

INSTANTIATE_TEST_SUITE_P(Themes, SettingsModalGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::workspace
