/*
 * Turns the parameters of an SGR sequence into attributes, one per call of `next_sgr_attr`. A
 * group without sub-parameters is looked up in a table built at compile time; if it opens a
 * colour, the following groups are read from the same reader. A group with sub-parameters is
 * complete in itself and is decoded without touching the reader again. The reader's position is
 * the only state carried from one call to the next, so what a failed colour has consumed decides
 * where the next attribute starts.
 */
#include "app/terminal/model/vt/sgr.h"

#include <array>

namespace vorn::terminal {
namespace {

using Kind = Attr::Kind;

// Returns true, as does `set_kind`, so that a case can store its result and report success in one
// return statement.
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
  // Checked before each read, since a sequence may end anywhere: "38" alone ends here, and
  // "38;2;1" ends in the loop below after one channel.
  if (reader.done()) {
    return false;
  }
  uint16_t selector = reader.next_group()[0];
  if (selector == 5) {
    if (reader.done()) {
      return false;
    }
    uint16_t index = reader.next_group()[0];
    // The index is already consumed when it is rejected, so "38;5;300" yields one failure and no
    // stray attribute for 300.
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
      // Stops at the first channel out of range and leaves the rest unread. In "38;2;300;1;1" the
      // 300 is consumed and fails, and the two remaining 1s are then read as Bold twice.
      if (value > 255) {
        return false;
      }
      channel = static_cast<uint8_t>(value);
    }
    color = Color::spec({rgb[0], rgb[1], rgb[2], 255});
    return true;
  }
  // An unknown selector is consumed alone; the groups after it are read as parameters of their
  // own.
  return false;
}

// 38:... / 48:... with the colour in the sub-parameters (after the leading 38 or 48).
bool extended_color_from_subparams(std::span<const uint16_t> subs, Color& color) {
  if (subs.empty()) {
    return false;
  }
  // Sizes are worked out without the leading 38 or 48. "38:2:1:2:3" leaves four values, so one is
  // skipped and the channels are 1, 2, 3; "38:2:0:1:2:3" leaves five, so the 0 is skipped as well
  // and the channels are the same.
  uint16_t selector = subs[0];
  // With five or more sub-parameters the one after the selector is a colour-space id.
  auto components = subs.subspan(subs.size() <= 4 ? 1 : 2);
  if (selector == 5 && !components.empty() && components[0] <= 255) {
    color = Color::indexed(static_cast<uint8_t>(components[0]));
    return true;
  }
  // The size test comes first because the short-circuit guards the three reads after it. Values
  // beyond the third component are ignored.
  if (selector == 2 && components.size() >= 3 && components[0] <= 255 && components[1] <= 255 &&
      components[2] <= 255) {
    color = Color::spec({static_cast<uint8_t>(components[0]), static_cast<uint8_t>(components[1]),
                         static_cast<uint8_t>(components[2]), 255});
    return true;
  }
  return false;
}

// What a parameter without sub-parameters means: an attribute, the start of a colour whose
// selector and components follow as groups of their own, or nothing.
enum class Form : uint8_t { None, Attribute, ColorFromGroups };
struct SimpleParam {
  Form form = Form::None;
  Attr attr;
};

// Runs at compile time to fill the table below, so it must stay constexpr along with the `Attr`
// constructors it uses.
constexpr SimpleParam simple_param(uint16_t v) {
  auto attribute = [](Attr attr) { return SimpleParam{Form::Attribute, attr}; };
  switch (v) {
    case 0:
      return attribute(Kind::Reset);
    case 1:
      return attribute(Kind::Bold);
    case 2:
      return attribute(Kind::Dim);
    case 3:
      return attribute(Kind::Italic);
    case 4:
      return attribute(Kind::Underline);
    case 5:
      return attribute(Kind::BlinkSlow);
    case 6:
      return attribute(Kind::BlinkFast);
    case 7:
      return attribute(Kind::Reverse);
    case 8:
      return attribute(Kind::Hidden);
    case 9:
      return attribute(Kind::Strike);
    case 21:
      return attribute(Kind::CancelBold);
    case 22:
      return attribute(Kind::CancelBoldDim);
    case 23:
      return attribute(Kind::CancelItalic);
    case 24:
      return attribute(Kind::CancelUnderline);
    case 25:
      return attribute(Kind::CancelBlink);
    case 27:
      return attribute(Kind::CancelReverse);
    case 28:
      return attribute(Kind::CancelHidden);
    case 29:
      return attribute(Kind::CancelStrike);
    case 38:
      // The attribute carries just the kind here; its colour is filled in by the caller once the
      // following groups are read.
      return {Form::ColorFromGroups, Attr{Kind::Foreground}};
    case 39:
      return attribute(Attr::foreground(NamedColor::Foreground));
    case 48:
      return {Form::ColorFromGroups, Attr{Kind::Background}};
    case 49:
      return attribute(Attr::background(NamedColor::Background));
    default:
      break;
  }
  if (v >= 30 && v <= 37) return attribute(Attr::foreground(static_cast<NamedColor>(v - 30)));
  if (v >= 40 && v <= 47) return attribute(Attr::background(static_cast<NamedColor>(v - 40)));
  // The bright colours continue after the eight normal ones: 90 - 82 = 8 and 97 - 82 = 15, and for
  // backgrounds 100 - 92 = 8 and 107 - 92 = 15. This relies on the numeric order of `NamedColor`.
  if (v >= 90 && v <= 97) return attribute(Attr::foreground(static_cast<NamedColor>(v - 82)));
  if (v >= 100 && v <= 107) return attribute(Attr::background(static_cast<NamedColor>(v - 92)));
  // Gaps such as 26 and 53 get `Form::None`, which the reader of the table reports as no
  // attribute.
  return {};
}

// Looked up rather than switched on: the parameters of random output are as random as their
// values. No parameter past 107 means anything alone.
constexpr size_t kSimpleParams = 108;
constexpr std::array<SimpleParam, kSimpleParams> kSimpleParamTable = [] {
  std::array<SimpleParam, kSimpleParams> table;
  for (size_t v = 0; v < kSimpleParams; ++v) table[v] = simple_param(static_cast<uint16_t>(v));
  return table;
}();

// Needs a group with at least its leading parameter, as it reads `group[0]` unchecked.
bool attr_with_subparams(std::span<const uint16_t> group, Attr& attr) {
  auto subs = group.subspan(1);
  switch (group[0]) {
    case 4:
      if (subs.size() == 1) {
        if (subs[0] == 0) return set(attr, Attr{Kind::CancelUnderline});
        if (subs[0] == 2) return set(attr, Attr{Kind::DoubleUnderline});
        if (subs[0] == 3) return set(attr, Attr{Kind::CurlyUnderline});
      }
      // Any other style, such as 4:4, and any longer list fall back to a plain underline instead
      // of being rejected.
      return set(attr, Attr{Kind::Underline});
    case 38:
      // The kind is set only after the colour has been decoded; a failed decode short-circuits and
      // leaves `attr` as it was.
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
  if (group.size() != 1) return attr_with_subparams(group, attr);
  // Guards the table index: 108 and above yield nothing.
  if (group[0] >= kSimpleParams) return false;
  const SimpleParam& param = kSimpleParamTable[group[0]];
  // Written before the outcome is known, so `attr` has a meaning only when the call returns true.
  // "38;5;300", for one, leaves it a Foreground whose colour was never read.
  attr = param.attr;
  if (param.form == Form::ColorFromGroups) return extended_color_from_groups(reader, attr.color);
  return param.form == Form::Attribute;
}

}  // namespace vorn::terminal
