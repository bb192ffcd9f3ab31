#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "base/color.h"

namespace vorn::terminal {

using Rgba = base::ColorU;

// A palette slot by name; the value is the slot's index in the terminal palette.
enum class NamedColor : uint16_t {
  Black = 0, Red, Green, Yellow, Blue, Magenta, Cyan, White,
  BrightBlack, BrightRed, BrightGreen, BrightYellow, BrightBlue, BrightMagenta, BrightCyan,
  BrightWhite,
  Foreground = 256, Background, Cursor,
  DimBlack, DimRed, DimGreen, DimYellow, DimBlue, DimMagenta, DimCyan, DimWhite,
  BrightForeground, DimForeground,
};

std::string_view named_color_name(NamedColor color);

// A cell colour: a named slot, an RGB value (alpha always 255) or one of the 256 indexed
// colours. Packed into four bytes so that a cell stays small.
class Color {
 public:
  enum class Kind : uint8_t { Named, Spec, Indexed };

  constexpr Color() : Color(NamedColor::Foreground) {}
  constexpr Color(NamedColor named)  // NOLINT: a named slot is a colour
      : kind_(Kind::Named),
        b0_(static_cast<uint8_t>(static_cast<uint16_t>(named) & 0xff)),
        b1_(static_cast<uint8_t>(static_cast<uint16_t>(named) >> 8)) {}
  static constexpr Color spec(Rgba rgb) { return Color(Kind::Spec, rgb.r, rgb.g, rgb.b); }
  static constexpr Color indexed(uint8_t index) { return Color(Kind::Indexed, index, 0, 0); }

  constexpr Kind kind() const { return kind_; }
  constexpr NamedColor named() const {
    return static_cast<NamedColor>(static_cast<uint16_t>(b0_ | (b1_ << 8)));
  }
  constexpr Rgba rgb() const { return Rgba{b0_, b1_, b2_, 255}; }
  constexpr uint8_t index() const { return b0_; }

  friend constexpr bool operator==(const Color&, const Color&) = default;

 private:
  constexpr Color(Kind kind, uint8_t b0, uint8_t b1, uint8_t b2)
      : kind_(kind), b0_(b0), b1_(b1), b2_(b2) {}

  Kind kind_;
  uint8_t b0_ = 0;
  uint8_t b1_ = 0;
  uint8_t b2_ = 0;
};
static_assert(sizeof(Color) == 4);

// Debug forms: "Named(Red)", "Spec(Rgba { r: 1, g: 2, b: 3, a: 255 })", "Indexed(200)".
std::string to_string(const Color& color);
std::string to_string(const Rgba& rgba);

}  // namespace vorn::terminal

template <>
struct fmt::formatter<vorn::terminal::Color> : fmt::formatter<std::string> {
  auto format(const vorn::terminal::Color& c, format_context& ctx) const {
    return fmt::formatter<std::string>::format(vorn::terminal::to_string(c), ctx);
  }
};
