#include "app/workspace/palettes/launch_config_row.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/palettes/palette_row.h"
#include "base/char_positions.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::launch_config_palette {
namespace {

constexpr float kRowHeight = 40;
constexpr float kPillHeight = 24;
constexpr float kLineHeightRatio = 1.2f;

std::string counted(size_t n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

}  // namespace

std::string window_count_text(const launch_config::LaunchConfig& config) {
  return counted(config.windows.size(), " window ", " windows");
}

std::string tab_count_text(const launch_config::LaunchConfig& config) {
  size_t tabs = 0;
  for (const launch_config::WindowTemplate& window : config.windows) tabs += window.tabs.size();
  return counted(tabs, " tab ", " tabs");
}

vuvodo::ElementBox render_string_with_pill_styling(std::string text,
                                                   const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      {{0, kPillHeight}, {vuvodo::kUnbounded, kPillHeight}},
      vuvodo::Container(
          vuvodo::Align(
              vuvodo::Text(std::move(text), settings.ui_font_family, settings.ui_font_size)
                  .with_color(theme.hint_text_color(theme.background).into_solid())
                  .with_soft_wrap(false),
              {0, 0}))
          .with_padding({.left = 6, .right = 6})
          .with_background(theme::to_element_fill(theme.background))
          .with_corner_radius(vuvodo::CornerRadius::pixels(4))));
}

vuvodo::ElementBox render_launch_config(const launch_config::LaunchConfig& config,
                                        const settings::Settings& settings,
                                        palette::PaletteItemSelectionState state,
                                        const std::vector<size_t>& match_indices) {
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill behind = palette::background_color(state, theme);
  const base::ColorU main = theme.main_text_color(behind).into_solid();
  vuvodo::Text name =
      vuvodo::Text(config.name, settings.ui_font_family, settings.ui_large_font_size)
          .with_color(main)
          .with_line_height_ratio(kLineHeightRatio)
          .with_soft_wrap(false);
  if (!match_indices.empty()) {
    name = std::move(name).with_highlights(
        {{{.properties = {.weight = vuvodo::fonts::Weight::Bold},
           .text_style = {main, std::nullopt}},
          base::character_positions(config.name, match_indices)}});
  }
  vuvodo::Flex row =
      vuvodo::Flex::row()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
          .with_child(vuvodo::Expanded(
              1.0f,
              vuvodo::Container(vuvodo::Align(std::move(name), {-1, 0})).with_margin({.left = 24})))
          .with_child(vuvodo::Container(
                          render_string_with_pill_styling(window_count_text(config), settings))
                          .with_margin({.left = 3}))
          .with_child(
              vuvodo::Container(render_string_with_pill_styling(tab_count_text(config), settings))
                  .with_margin({.left = 3, .right = 16}));
  return palette::with_row_background(
      vuvodo::boxed(vuvodo::ConstrainedBox({{0, kRowHeight}, {vuvodo::kUnbounded, kRowHeight}}, std::move(row))),
      state, theme);
}

}  // namespace vorn::launch_config_palette
