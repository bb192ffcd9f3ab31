/*
 * Parses colour strings into opaque RGB. The prefix picks the form: "#" splits the digits into
 * three parts and keeps their leading digits, while "rgb:" scales each slash-separated part to
 * 0-255. One bad part refuses the whole string.
 */
#include "app/terminal/model/vt/color_spec.h"

#include <cstdint>

namespace vorn::terminal {
namespace {

std::optional<uint32_t> hex_value(std::string_view digits) {
  if (digits.empty()) {
    return std::nullopt;
  }
  uint32_t value = 0;
  for (char ch : digits) {
    uint32_t d;
    if (ch >= '0' && ch <= '9') d = ch - '0';
    else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
    else return std::nullopt;
    value = (value << 4) | d;
  }
  return value;
}

// "#" form: the first two hex digits of each part; a single digit h gives h * 16.
std::optional<Rgba> parse_legacy(std::string_view rest) {
  // Division rounds down and the last part takes the remainder: "#12345" splits into "1", "2" and
  // "345", which give 0x10, 0x20 and 0x34.
  size_t k = rest.size() / 3;
  std::string_view parts[3] = {rest.substr(0, k), rest.substr(k, k), rest.substr(2 * k)};
  uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    // Longer parts keep only their leading two digits, which is what the shift below keeps.
    std::string_view part = parts[i];
    // The whole part is checked, so a bad digit after the second is still refused.
    if (part.empty() || !hex_value(part)) {
      return std::nullopt;
    }
    auto leading = hex_value(part.substr(0, 2));
    channels[i] = static_cast<uint8_t>(part.size() == 1 ? *leading * 16 : *leading);
  }
  return Rgba{channels[0], channels[1], channels[2], 255};
}

std::optional<Rgba> parse_rgb(std::string_view rest) {
  uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    size_t slash = rest.find('/');
    std::string_view part = i < 2 ? rest.substr(0, slash) : rest;
    if ((i < 2 && slash == std::string_view::npos) || (i == 2 && part.find('/') != part.npos)) {
      return std::nullopt;
    }
    // At most four digits keeps the shift and the product with 255 below within 32 bits.
    if (part.size() > 4) {
      return std::nullopt;
    }
    auto value = hex_value(part);
    if (!value) {
      return std::nullopt;
    }
    // The largest value of that length maps to 255: "8" gives 8 * 255 / 15 = 136. An empty part
    // was refused above, so max is never zero.
    uint32_t max = (1u << (4 * part.size())) - 1;
    channels[i] = static_cast<uint8_t>(*value * 255 / max);
    if (i < 2) {
      rest.remove_prefix(slash + 1);
    }
  }
  return Rgba{channels[0], channels[1], channels[2], 255};
}

}  // namespace

std::optional<Rgba> xparse_color(std::string_view spec) {
  if (spec.starts_with('#')) {
    return parse_legacy(spec.substr(1));
  }
  if (spec.starts_with("rgb:")) {
    return parse_rgb(spec.substr(4));
  }
  return std::nullopt;
}

}  // namespace vorn::terminal
