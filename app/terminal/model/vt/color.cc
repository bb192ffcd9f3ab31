/*
 * Turns terminal colours into debug text: a packed colour is printed according to its kind, with
 * named slots looked up in two fixed tables.
 */
#include "app/terminal/model/vt/color.h"

#include <array>

namespace vorn::terminal {

std::string_view named_color_name(NamedColor color) {
  static constexpr std::array<std::string_view, 16> kIndexed = {
      "Black",       "Red",       "Green",        "Yellow",     "Blue",        "Magenta",
      "Cyan",        "White",     "BrightBlack",  "BrightRed",  "BrightGreen", "BrightYellow",
      "BrightBlue",  "BrightMagenta", "BrightCyan", "BrightWhite"};
  static constexpr std::array<std::string_view, 13> kSpecial = {
      "Foreground", "Background", "Cursor",  "DimBlack",  "DimRed",
      "DimGreen",   "DimYellow",  "DimBlue", "DimMagenta", "DimCyan",
      "DimWhite",   "BrightForeground", "DimForeground"};
  // Slot values run 0-15 and then 256-268, so two tables cover them: Cursor is 258 and reads
  // kSpecial[2]. Both tables must keep the enum's order, or the names would shift.
  auto value = static_cast<uint16_t>(color);
  if (value < kIndexed.size()) {
    return kIndexed[value];
  }
  if (value >= 256 && value - 256u < kSpecial.size()) {
    return kSpecial[value - 256];
  }
  return "Unknown";
}

std::string to_string(const Rgba& rgba) {
  return fmt::format("Rgba {{ r: {}, g: {}, b: {}, a: {} }}", rgba.r, rgba.g, rgba.b, rgba.a);
}

std::string to_string(const Color& color) {
  switch (color.kind()) {
    case Color::Kind::Named:
      return fmt::format("Named({})", named_color_name(color.named()));
    case Color::Kind::Spec:
      return fmt::format("Spec({})", to_string(color.rgb()));
    case Color::Kind::Indexed:
      return fmt::format("Indexed({})", color.index());
  }
  // Reached only when the kind is none of the three enumerators, since each case returns.
  return {};
}

}  // namespace vorn::terminal
