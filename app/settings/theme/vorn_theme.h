#pragma once

#include <optional>

#include "app/settings/theme/details.h"
#include "app/settings/theme/fill.h"
#include "app/settings/theme/image.h"
#include "app/settings/theme/terminal_colors.h"
#include "base/color.h"

namespace vorn::theme {

// A theme as a plain value, with the colours the interface derives from it.
struct VornTheme {
  Fill background = Fill::solid({0, 0, 0, 255});
  Fill accent = Fill::solid({0, 0, 0, 255});
  base::ColorU foreground;
  std::optional<Image> background_image;
  Details details = Darker{};
  TerminalColors terminal_colors;

  Fill snackbar_background_color() const;
  Fill snackbar_hover_background_color() const;
  Fill snackbar_active_background_color() const;
  Fill welcome_tips_completion_overlay() const;
  Fill button_click_opacity(const Fill& fill) const;

  // Text drawn on `background`: the theme colour that reads best there (black or white when
  // neither reads well), faded to the detail's percentage.
  Fill main_text_color(const Fill& background) const;
  Fill sub_text_color(const Fill& background) const;
  Fill hint_text_color(const Fill& background) const;
  Fill disabled_text_color(const Fill& background) const;

  // The custom value of `field`, or `fixed` when the details are not custom.
  uint8_t detail(uint8_t CustomDetails::*field, uint8_t fixed) const;

  friend bool operator==(const VornTheme&, const VornTheme&) = default;

 private:
  Fill text_color(const Fill& background, uint8_t percent) const;
};

}  // namespace vorn::theme
