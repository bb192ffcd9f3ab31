#pragma once

// For the widget kit's pictures: the widget harness, whose window frames are drawn offscreen
// with the real renderer and compared with goldens beside the test.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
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

// For the tests of what a widget's window shows: its frames drawn offscreen with the real
// renderer.
class WidgetFrameTest : public vuvodo::linux_platform::GlTest, public WidgetHarness {
 protected:
  // The window's last frame as the renderer draws it.
  vuvodo::Bitmap drawn_frame() {
    const vuvodo::Vector2F size = headless(*window).size();
    use_target({static_cast<int>(size.x), static_cast<int>(size.y)});
    vuvodo::linux_platform::Renderer renderer(
        app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; }),
        vuvodo::fonts::ThinStrokes::OnLowDpiDisplays);
    return draw(renderer, last_frame());
  }

  // The fill a toast of `flavor` is drawn on in the current theme.
  std::optional<vuvodo::Fill> toast_background(ui_builder::ToastFlavor flavor) const {
    const vuvodo::ui_components::Toast toast =
        settings.receiver.read()->ui_builder.toast("", flavor);
    return toast.highlighted && toast.highlight_style.background ? toast.highlight_style.background
                                                                 : toast.style.background;
  }

  // Compares the newest toast of `flavor` in the window's last frame, cut out of the drawn
  // frame, with <module>/testdata/<name>.png; fails when the frame shows no such toast.
  void expect_toast(const std::string& module, const std::string& name,
                    ui_builder::ToastFlavor flavor) {
    const std::optional<vuvodo::Fill> background = toast_background(flavor);
    std::optional<vuvodo::RectF> toast;
    for (const auto& layer : last_frame().layers()) {
      for (const auto& rect : layer.rects) {
        if (background && rect.background == *background) toast = rect.bounds;
      }
    }
    ASSERT_TRUE(toast) << name << ": no toast in the window's last frame";
    const vuvodo::Bitmap frame = drawn_frame();
    const int left = std::max(0, static_cast<int>(toast->min.x));
    const int top = std::max(0, static_cast<int>(toast->min.y));
    const int right = std::min(frame.size.x, static_cast<int>(std::ceil(toast->max.x)));
    const int bottom = std::min(frame.size.y, static_cast<int>(std::ceil(toast->max.y)));
    ASSERT_TRUE(left < right && top < bottom) << name << ": the toast lies outside the window";
    vuvodo::Bitmap cut{{right - left, bottom - top}, {}};
    for (int y = top; y < bottom; ++y) {
      const auto row =
          frame.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * frame.size.x + left) * 4;
      cut.rgba.insert(cut.rgba.end(), row, row + (right - left) * 4);
    }
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "app" / module / "testdata", cut, name);
  }
};

class WidgetGoldenTest : public WidgetFrameTest,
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
    const std::string theme_name = GetParam() == theme::ThemeKind::Dark ? "dark" : "light";
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "app" / module / "testdata", drawn_frame(),
        name + "-" + theme_name);
  }
};

inline std::string theme_param_name(
    const ::testing::TestParamInfo<theme::ThemeKind::Variant>& info) {
  return info.param == theme::ThemeKind::Dark ? "Dark" : "Light";
}

}  // namespace vorn::widget_testing
