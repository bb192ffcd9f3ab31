#pragma once

// For the widget kit's pictures: the widget harness, whose window frames are drawn offscreen
// with the real renderer and compared with goldens beside the test.

#include <filesystem>
#include <string>

#include "app/settings/theme/element_fill.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/widgets/testing/widget_fixture.h"
#include "base/test_source_dir.h"
#include "ui/platform/linux/renderer/gl_test_fixture.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace vorn::widget_testing {

// A dark and a light built-in theme.
inline constexpr theme::ThemeKind::Variant kGoldenThemes[] = {theme::ThemeKind::Dark,
                                                              theme::ThemeKind::Light};

class WidgetGoldenTest : public vuvodo::linux_platform::GlTest,
                         public WidgetHarness,
                         public ::testing::WithParamInterface<theme::ThemeKind::Variant> {
 protected:
  // Settings in the theme of the test's parameter; the next host paints its background.
  void use_theme() {
    const theme::VornTheme chosen = theme::built_in_theme(GetParam());
    settings.sender.update([&](settings::Settings& s) { s.replace_theme(chosen); });
    host_background = theme::to_element_fill(chosen.background);
  }

  // Draws the window's last frame and compares it with <module>/testdata/<name>-<theme>.png.
  void expect_frame(const std::string& module, const std::string& name) {
    const vuvodo::Vector2F size = headless(*window).size();
    use_target({static_cast<int>(size.x), static_cast<int>(size.y)});
    vuvodo::linux_platform::Renderer renderer(
        app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; }),
        vuvodo::fonts::ThinStrokes::OnLowDpiDisplays);
    const std::string theme_name = GetParam() == theme::ThemeKind::Dark ? "dark" : "light";
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "app" / module / "testdata",
        draw(renderer, last_frame()), name + "-" + theme_name);
  }
};

inline std::string theme_param_name(
    const ::testing::TestParamInfo<theme::ThemeKind::Variant>& info) {
  return info.param == theme::ThemeKind::Dark ? "Dark" : "Light";
}

}  // namespace vorn::widget_testing
