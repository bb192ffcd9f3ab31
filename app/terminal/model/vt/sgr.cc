#include "app/terminal/model/vt/sgr.h"

namespace vorn::terminal {
namespace {

using Kind = Attr::Kind;

bool set(Attr& attr, Attr value) {
  attr = value;
  return true;
}
bool set_kind(Attr& attr, Kind kind) {
  attr.kind = kind;
  return true;
}

// 38/48 followed by its selector and components as separate groups. Every group read is
// consumed, also when the result is no colour.
bool extended_color_from_groups(Params::Reader& reader, Color& color) {
  if (reader.done()) {
    return false;
  }
  uint16_t selector = reader.next_group()[0];
  if (selector == 5) {
    if (reader.done()) {
      return false;
    }
    uint16_t index = reader.next_group()[0];
    if (index > 255) {
      return false;
    }
    color = Color::indexed(static_cast<uint8_t>(index));
    return true;
  }
  if (selector == 2) {
    uint8_t rgb[3];
    for (auto& channel : rgb) {
      if (reader.done()) {
        return false;
      }
      uint16_t value = reader.next_group()[0];
      if (value > 255) {
        return false;
      }
      channel = static_cast<uint8_t>(value);
    }
    color = Color::spec({rgb[0], rgb[1], rgb[2], 255});
    return true;
  }
  return false;
}

// 38:... / 48:... with the colour in the sub-parameters (after the leading 38 or 48).
bool extended_color_from_subparams(std::span<const uint16_t> subs, Color& color) {
  if (subs.empty()) {
    return false;
  }
  uint16_t selector = subs[0];
  // With five or more sub-parameters the one after the selector is a colour-space id.
  auto components = subs.subspan(subs.size() <= 4 ? 1 : 2);
  if (selector == 5 && !components.empty() && components[0] <= 255) {
    color = Color::indexed(static_cast<uint8_t>(components[0]));
    return true;
  }
  if (selector == 2 && components.size() >= 3 && components[0] <= 255 && components[1] <= 255 &&
      components[2] <= 255) {
    color = Color::spec({static_cast<uint8_t>(components[0]), static_cast<uint8_t>(components[1]),
                         static_cast<uint8_t>(components[2]), 255});
    return true;
  }
  return false;
}

bool simple_attr(uint16_t v, Params::Reader& reader, Attr& attr) {
  switch (v) {
    case 0:
      return set(attr, Attr{Kind::Reset});
    case 1:
      return set(attr, Attr{Kind::Bold});
    case 2:
      return set(attr, Attr{Kind::Dim});
    case 3:
      return set(attr, Attr{Kind::Italic});
    case 4:
      return set(attr, Attr{Kind::Underline});
    case 5:
      return set(attr, Attr{Kind::BlinkSlow});
    case 6:
      return set(attr, Attr{Kind::BlinkFast});
    case 7:
      return set(attr, Attr{Kind::Reverse});
    case 8:
      return set(attr, Attr{Kind::Hidden});
    case 9:
      return set(attr, Attr{Kind::Strike});
    case 21:
      return set(attr, Attr{Kind::CancelBold});
    case 22:
      return set(attr, Attr{Kind::CancelBoldDim});
    case 23:
      return set(attr, Attr{Kind::CancelItalic});
    case 24:
      return set(attr, Attr{Kind::CancelUnderline});
    case 25:
      return set(attr, Attr{Kind::CancelBlink});
    case 27:
      return set(attr, Attr{Kind::CancelReverse});
    case 28:
      return set(attr, Attr{Kind::CancelHidden});
    case 29:
      return set(attr, Attr{Kind::CancelStrike});
    case 38:
      return extended_color_from_groups(reader, attr.color) && set_kind(attr, Kind::Foreground);
    case 39:
      return set(attr, Attr::foreground(NamedColor::Foreground));
    case 48:
      return extended_color_from_groups(reader, attr.color) && set_kind(attr, Kind::Background);
    case 49:
      return set(attr, Attr::background(NamedColor::Background));
    default:
      break;
  }
  if (v >= 30 && v <= 37) return set(attr, Attr::foreground(static_cast<NamedColor>(v - 30)));
  if (v >= 40 && v <= 47) return set(attr, Attr::background(static_cast<NamedColor>(v - 40)));
  if (v >= 90 && v <= 97) return set(attr, Attr::foreground(static_cast<NamedColor>(v - 82)));
  if (v >= 100 && v <= 107) return set(attr, Attr::background(static_cast<NamedColor>(v - 92)));
  return false;
}

bool attr_with_subparams(std::span<const uint16_t> group, Attr& attr) {
  auto subs = group.subspan(1);
  switch (group[0]) {
    case 4:
      if (subs.size() == 1) {
        if (subs[0] == 0) return set(attr, Attr{Kind::CancelUnderline});
        if (subs[0] == 2) return set(attr, Attr{Kind::DoubleUnderline});
        if (subs[0] == 3) return set(attr, Attr{Kind::CurlyUnderline});
      }
      return set(attr, Attr{Kind::Underline});
    case 38:
      return extended_color_from_subparams(subs, attr.color) && set_kind(attr, Kind::Foreground);
    case 48:
      return extended_color_from_subparams(subs, attr.color) && set_kind(attr, Kind::Background);
    default:
      return false;
  }
}

}  // namespace

bool next_sgr_attr(Params::Reader& reader, Attr& attr) {
  auto group = reader.next_group();
  return group.size() == 1 ? simple_attr(group[0], reader, attr) : attr_with_subparams(group, attr);
}

}  // namespace vorn::terminal
