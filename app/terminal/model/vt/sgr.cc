#include "app/terminal/model/vt/sgr.h"

namespace vorn::terminal {
namespace {

using Kind = Attr::Kind;

// 38/48 followed by its selector and components as separate groups. Every group read is
// consumed, also when the result is no colour.
std::optional<Color> extended_color_from_groups(Params::Reader& reader) {
  if (reader.done()) {
    return std::nullopt;
  }
  uint16_t selector = reader.next_group()[0];
  if (selector == 5) {
    if (reader.done()) {
      return std::nullopt;
    }
    uint16_t index = reader.next_group()[0];
    if (index > 255) {
      return std::nullopt;
    }
    return Color::indexed(static_cast<uint8_t>(index));
  }
  if (selector == 2) {
    uint8_t rgb[3];
    for (auto& channel : rgb) {
      if (reader.done()) {
        return std::nullopt;
      }
      uint16_t value = reader.next_group()[0];
      if (value > 255) {
        return std::nullopt;
      }
      channel = static_cast<uint8_t>(value);
    }
    return Color::spec({rgb[0], rgb[1], rgb[2], 255});
  }
  return std::nullopt;
}

// 38:... / 48:... with the colour in the sub-parameters (after the leading 38 or 48).
std::optional<Color> extended_color_from_subparams(std::span<const uint16_t> subs) {
  if (subs.empty()) {
    return std::nullopt;
  }
  uint16_t selector = subs[0];
  // With five or more sub-parameters the one after the selector is a colour-space id.
  auto components = subs.subspan(subs.size() <= 4 ? 1 : 2);
  if (selector == 5 && !components.empty() && components[0] <= 255) {
    return Color::indexed(static_cast<uint8_t>(components[0]));
  }
  if (selector == 2 && components.size() >= 3 && components[0] <= 255 &&
      components[1] <= 255 && components[2] <= 255) {
    return Color::spec({static_cast<uint8_t>(components[0]), static_cast<uint8_t>(components[1]),
                        static_cast<uint8_t>(components[2]), 255});
  }
  return std::nullopt;
}

std::optional<Attr> simple_attr(uint16_t v, Params::Reader& reader) {
  switch (v) {
    case 0: return Attr{Kind::Reset};
    case 1: return Attr{Kind::Bold};
    case 2: return Attr{Kind::Dim};
    case 3: return Attr{Kind::Italic};
    case 4: return Attr{Kind::Underline};
    case 5: return Attr{Kind::BlinkSlow};
    case 6: return Attr{Kind::BlinkFast};
    case 7: return Attr{Kind::Reverse};
    case 8: return Attr{Kind::Hidden};
    case 9: return Attr{Kind::Strike};
    case 21: return Attr{Kind::CancelBold};
    case 22: return Attr{Kind::CancelBoldDim};
    case 23: return Attr{Kind::CancelItalic};
    case 24: return Attr{Kind::CancelUnderline};
    case 25: return Attr{Kind::CancelBlink};
    case 27: return Attr{Kind::CancelReverse};
    case 28: return Attr{Kind::CancelHidden};
    case 29: return Attr{Kind::CancelStrike};
    case 38:
      if (auto c = extended_color_from_groups(reader)) return Attr::foreground(*c);
      return std::nullopt;
    case 39: return Attr::foreground(NamedColor::Foreground);
    case 48:
      if (auto c = extended_color_from_groups(reader)) return Attr::background(*c);
      return std::nullopt;
    case 49: return Attr::background(NamedColor::Background);
    default: break;
  }
  if (v >= 30 && v <= 37) return Attr::foreground(static_cast<NamedColor>(v - 30));
  if (v >= 40 && v <= 47) return Attr::background(static_cast<NamedColor>(v - 40));
  if (v >= 90 && v <= 97) return Attr::foreground(static_cast<NamedColor>(v - 82));
  if (v >= 100 && v <= 107) return Attr::background(static_cast<NamedColor>(v - 92));
  return std::nullopt;
}

std::optional<Attr> attr_with_subparams(std::span<const uint16_t> group) {
  auto subs = group.subspan(1);
  switch (group[0]) {
    case 4:
      if (subs.size() == 1) {
        if (subs[0] == 0) return Attr{Kind::CancelUnderline};
        if (subs[0] == 2) return Attr{Kind::DoubleUnderline};
      }
      return Attr{Kind::Underline};
    case 38:
      if (auto c = extended_color_from_subparams(subs)) return Attr::foreground(*c);
      return std::nullopt;
    case 48:
      if (auto c = extended_color_from_subparams(subs)) return Attr::background(*c);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Attr> next_sgr_attr(Params::Reader& reader) {
  auto group = reader.next_group();
  return group.size() == 1 ? simple_attr(group[0], reader) : attr_with_subparams(group);
}

}  // namespace vorn::terminal
