/*
 * Draws buttons, toasts and key caps offscreen and compares each picture with a stored golden. A
 * test sets the target size, makes a builder for a built-in theme, opens a scene on that theme's
 * background, places its elements, stops the layer, then draws and compares. Fonts, caches and the
 * app context come from the fixture base, so all placements in a test share them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/settings/theme/element_fill.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/settings/ui_builder/ui_builder.h"
#include "app/settings/ui_builder/widget_pictures_test_support.h"
#include "ui/elements/size_constraint.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace vorn::ui_builder {
namespace {

using vuvodo::Scene;

class UiBuilderPicturesTest : public testing::WidgetPicturesTest {
 protected:
  // A font that can't be loaded is reported by `family` as a test failure, and the builder then
  // carries on with a default family id.
  UiBuilder builder_for(theme::ThemeKind::Variant kind) {
    return {.theme = theme::built_in_theme(kind),
            .ui_font_family = family("Roboto"),
            .ui_font_size = 12.0f,
            .shortcut_font_size = 14.0f,
            .line_height_ratio = 1.2f};
  }

  // A scene with one layer on the theme's background.
  static Scene themed_scene(const UiBuilder& builder, vuvodo::Vector2F size) {
    Scene scene(1, vuvodo::fonts::ThinStrokes::OnLowDpiDisplays);
    // The layer is still open on return: the caller must call `stop_layer` after its last element
    // and before drawing.
    scene.start_layer(std::nullopt);
    // Painted first, so that it lies under every element placed later and shows through those
    // without a fill of their own.
    scene.draw_rect({{0, 0}, size}).background = theme::to_element_fill(builder.theme.background);
    return scene;
  }

  // Lays out six rows of variants by three columns of states. Cells start 98 by 37 apart and are
  // at most 94 by 34, so the last one starts at (204, 193) and ends by (298, 227), inside the 300
  // by 232 target.
  void expect_buttons_golden(theme::ThemeKind::Variant kind, const std::string& name) {
    constexpr vuvodo::Vector2I kSize{300, 232};
    use_target(kSize);
    const UiBuilder builder = builder_for(kind);
    // Indexed by the same number that is cast to `ButtonVariant`, so the order must follow that
    // enum or the captions name the wrong look.
    const char* labels[] = {"Basic", "Accent", "Outlined", "Warn", "Error", "Text"};
    struct State {
      bool hovered;
      bool clicked;
    };
    // The clicked column is hovered too, as a button is while the pointer presses it.
    const State states[] = {{false, false}, {true, false}, {true, true}};
    vuvodo::linux_platform::Renderer renderer(fonts, vuvodo::fonts::ThinStrokes::OnLowDpiDisplays);
    Scene scene = themed_scene(builder, {kSize.x, kSize.y});
    for (int variant = 0; variant < 6; ++variant) {
      for (int column = 0; column < 3; ++column) {
        vuvodo::ui_components::Button button =
            builder.button(static_cast<ButtonVariant>(variant), {});
        button.content = {vuvodo::ui_components::ButtonContent::Text{labels[variant]}};
        {
          // The inner block ends this access to the mouse state before the button is moved from
          // and built.
          auto state = button.mouse_state.lock();
          state->is_hovered = states[column].hovered;
          state->is_clicked = states[column].clicked;
        }
        vuvodo::Hoverable element = std::move(button).build();
        place(element, scene, {8 + 98.0f * column, 8 + 37.0f * variant}, {{0, 0}, {94, 34}});
      }
    }
    scene.stop_layer();
    expect_golden(draw(renderer, scene), name);
  }

  void expect_toasts_golden(theme::ThemeKind::Variant kind, const std::string& name) {
    constexpr vuvodo::Vector2I kSize{200, 180};
    use_target(kSize);
    const UiBuilder builder = builder_for(kind);
    vuvodo::linux_platform::Renderer renderer(fonts, vuvodo::fonts::ThinStrokes::OnLowDpiDisplays);
    Scene scene = themed_scene(builder, {kSize.x, kSize.y});
    // Each toast keeps its 28-point top margin above it.
    vuvodo::Container success = builder.toast("Link copied.", ToastFlavor::Success).build();
    place(success, scene, {10, 0}, {{0, 0}, {180, 90}});
    vuvodo::Container error = builder.toast("Link not copied.", ToastFlavor::Error).build();
    // Starts at 86, inside the first toast's limit of 90, so the picture relies on the first toast
    // staying shorter than its limit. The lower limit is 86 + 90 = 176, within the target's 180.
    place(error, scene, {10, 86}, {{0, 0}, {180, 90}});
    scene.stop_layer();
    expect_golden(draw(renderer, scene), name);
  }
};

TEST_F(UiBuilderPicturesTest, ButtonsOfEveryVariantAndStateInTheDarkTheme) {
  expect_buttons_golden(theme::ThemeKind::Dark, "buttons_dark");
}

TEST_F(UiBuilderPicturesTest, ButtonsOfEveryVariantAndStateInTheLightTheme) {
  expect_buttons_golden(theme::ThemeKind::Light, "buttons_light");
}

TEST_F(UiBuilderPicturesTest, SuccessAndErrorToastsInTheDarkTheme) {
  expect_toasts_golden(theme::ThemeKind::Dark, "toasts_dark");
}

TEST_F(UiBuilderPicturesTest, SuccessAndErrorToastsInTheLightTheme) {
  expect_toasts_golden(theme::ThemeKind::Light, "toasts_light");
}

TEST_F(UiBuilderPicturesTest, CmdShiftPAsKeyCaps) {
  constexpr vuvodo::Vector2I kSize{100, 40};
  use_target(kSize);
  const UiBuilder builder = builder_for(theme::ThemeKind::Light);
  vuvodo::linux_platform::Renderer renderer(fonts, vuvodo::fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene = themed_scene(builder, {kSize.x, kSize.y});
  // A darker strip under the caps, so that their light background shows.
  scene.draw_rect({{0, 0}, {kSize.x, kSize.y}}).background =
      vuvodo::Fill::solid({200, 200, 200, 255});
  vuvodo::Flex caps = builder.keyboard_shortcut(*vuvodo::Keystroke::parse("cmd-shift-p")).build();
  // Unbounded, so the caps' centring takes no more room than the caps.
  const vuvodo::Vector2F size =
      place(caps, scene, {5, 8}, {{0, 0}, {vuvodo::kUnbounded, vuvodo::kUnbounded}});
  // From y 8 the caps reach 32, which leaves 8 points of the strip visible below them in the
  // 40-point target.
  EXPECT_EQ(size.y, 24.0f);
  scene.stop_layer();
  expect_golden(draw(renderer, scene), "keycaps_cmd_shift_p");
}

}  // namespace
}  // namespace vorn::ui_builder
