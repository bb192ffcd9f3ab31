#include <gtest/gtest.h>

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
    handles->user_defaults = defaults;
    auto host = open_host<SettingsModal, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<SettingsModal, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<SettingsModal>(
              [&](SettingsModal::Cx& mcx) { return SettingsModal::create(*handles, {}, {}, mcx); });
          view.update(cx,
                      [&](SettingsModal& modal, SettingsModal::Cx& mcx) { modal.open(page, mcx); });
          return view;
        },
        {750, 720});
    (void)host;
    platform->run_until_idle();
  }

  std::shared_ptr<settings_modal::RecordingUserDefaults> defaults =
      std::make_shared<settings_modal::RecordingUserDefaults>();
  std::optional<GlobalResourceHandles> handles;
};

TEST_P(SettingsModalGoldenTest, FeaturesPage) {
  open_on("Features");
  expect_frame("workspace", "settings_features");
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
