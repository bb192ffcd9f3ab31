#include "app/terminal/model/session/palette.h"

#include <algorithm>

namespace vorn::terminal {
namespace {

uint8_t dim_channel(uint8_t v) {
  float product = static_cast<float>(v) * 0.66f;
  return static_cast<uint8_t>(std::clamp(product, 0.0f, 255.0f));
}

}  // namespace

Colors Colors::from(const theme::VornTheme& theme) {
  auto opaque = [](const theme::AnsiColors& colors) {
    std::array<Rgba, 8> out;
    const auto in_order = colors.in_order();
    for (size_t k = 0; k < 8; ++k) out[k] = Rgba{in_order[k].r, in_order[k].g, in_order[k].b, 255};
    return out;
  };
  return Colors{theme.foreground, theme.background.into_solid(),
                opaque(theme.terminal_colors.normal), opaque(theme.terminal_colors.bright)};
}

Rgba dim(Rgba c) { return Rgba{dim_channel(c.r), dim_channel(c.g), dim_channel(c.b), c.a}; }

Palette::Palette(const Colors& colors) {
  slots_.fill(Rgba{0, 0, 0, 255});
  fill_named(colors);
  fill_cube();
  fill_grey_ramp();
}

void Palette::fill_named(const Colors& colors) {
  for (size_t k = 0; k < 8; ++k) {
    slots_[k] = colors.normal[k];
    slots_[8 + k] = colors.bright[k];
    slots_[static_cast<size_t>(NamedColor::DimBlack) + k] = dim(colors.normal[k]);
  }
  slots_[static_cast<size_t>(NamedColor::Foreground)] = colors.foreground;
  slots_[static_cast<size_t>(NamedColor::Background)] = colors.background;
  slots_[static_cast<size_t>(NamedColor::BrightForeground)] = colors.foreground;
  slots_[static_cast<size_t>(NamedColor::DimForeground)] = dim(colors.foreground);
}

void Palette::fill_cube() {
  auto level = [](size_t n) { return static_cast<uint8_t>(n == 0 ? 0 : 55 + 40 * n); };
  for (size_t r = 0; r < 6; ++r) {
    for (size_t g = 0; g < 6; ++g) {
      for (size_t b = 0; b < 6; ++b) {
        slots_[16 + 36 * r + 6 * g + b] = Rgba{level(r), level(g), level(b), 255};
      }
    }
  }
}

void Palette::fill_grey_ramp() {
  for (size_t i = 0; i < 24; ++i) {
    auto v = static_cast<uint8_t>(8 + 10 * i);
    slots_[232 + i] = Rgba{v, v, v, 255};
  }
}

}  // namespace vorn::terminal
