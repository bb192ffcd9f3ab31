/*
 * Maps mode numbers to `Mode` values and gives the terminal's enumerations and small structs their
 * debug text. The names feed the fmt formatter declared in the header, so a change here alters log
 * and trace output as well as the strings tests compare. Densely numbered enumerations are named
 * by arrays indexed with the enumerator's value, which ties those arrays to the order of
 * declaration.
 */
#include "app/terminal/model/vt/terminal_types.h"

#include <array>

#include "base/logging.h"

namespace vorn::terminal {

// The same number can mean different things with and without the '?': a bare 4 is Insert, while ?4
// is not recognised. Unknown bare numbers and other intermediates give nullopt without a log
// entry.
std::optional<Mode> mode_from_primitive(std::optional<char> intermediate, uint16_t number) {
  if (!intermediate) {
    switch (number) {
      case 4: return Mode::Insert;
      case 20: return Mode::LineFeedNewLine;
      default: return std::nullopt;
    }
  }
  if (*intermediate != '?') {
    return std::nullopt;
  }
  switch (number) {
    case 1: case 3: case 6: case 7: case 12: case 25: case 1000: case 1002: case 1003:
    case 1004: case 1005: case 1006: case 1007: case 1042: case 1049: case 2004:
      // The cast is valid because the enumerators carry the mode numbers themselves, and the case
      // list admits just those that are declared. A new '?' mode needs an entry both in the
      // enumeration and here, or it ends up in the trace below.
      return static_cast<Mode>(number);
    default:
      static const auto log = base::logger("vorn::terminal::model::ansi");
      log->trace("[unimplemented] primitive mode: {}", number);
      return std::nullopt;
  }
}

std::string to_string(const Attr& attr) {
  // Same order as `Attr::Kind`, which is why CurlyUnderline stands at the end and not beside the
  // other underlines. A kind inserted in the middle of one list but not the other would shift the
  // names after it.
  static constexpr std::array<std::string_view, 22> kNames = {
      "Reset",          "Bold",          "Dim",           "Italic",        "Underline",
      "DoubleUnderline", "BlinkSlow",    "BlinkFast",     "Reverse",       "Hidden",
      "Strike",         "CancelBold",    "CancelBoldDim", "CancelItalic",  "CancelUnderline",
      "CancelBlink",    "CancelReverse", "CancelHidden",  "CancelStrike",  "Foreground",
      "Background",     "CurlyUnderline"};
  std::string name(kNames[static_cast<size_t>(attr.kind)]);
  // Only these two kinds use the colour, so a palette foreground prints as
  // "Foreground(Indexed(208))" and bold as just "Bold".
  if (attr.kind == Attr::Kind::Foreground || attr.kind == Attr::Kind::Background) {
    return name + "(" + to_string(attr.color) + ")";
  }
  return name;
}

// A switch and not an array, since the values are sparse and run from 1 to 2004.
std::string_view to_string(Mode mode) {
  switch (mode) {
    case Mode::CursorKeys: return "CursorKeys";
    case Mode::DECCOLM: return "DECCOLM";
    case Mode::Insert: return "Insert";
    case Mode::Origin: return "Origin";
    case Mode::LineWrap: return "LineWrap";
    case Mode::BlinkingCursor: return "BlinkingCursor";
    case Mode::LineFeedNewLine: return "LineFeedNewLine";
    case Mode::ShowCursor: return "ShowCursor";
    case Mode::ReportMouseClicks: return "ReportMouseClicks";
    case Mode::ReportCellMouseMotion: return "ReportCellMouseMotion";
    case Mode::ReportAllMouseMotion: return "ReportAllMouseMotion";
    case Mode::ReportFocusInOut: return "ReportFocusInOut";
    case Mode::Utf8Mouse: return "Utf8Mouse";
    case Mode::SgrMouse: return "SgrMouse";
    case Mode::AlternateScroll: return "AlternateScroll";
    case Mode::UrgencyHints: return "UrgencyHints";
    case Mode::SwapScreenAndSetRestoreCursor: return "SwapScreenAndSetRestoreCursor";
    case Mode::BracketedPaste: return "BracketedPaste";
  }
  // Reached only by a value that is no enumerator, which a cast can produce.
  return "Unknown";
}

std::string_view to_string(ClearMode mode) {
  static constexpr std::array<std::string_view, 5> kNames = {"Below", "Above", "All", "Saved",
                                                             "ResetAndClear"};
  // Indexed without a bounds check, as in the other arrays below: a new enumerator needs its name
  // added at the same position.
  return kNames[static_cast<size_t>(mode)];
}
std::string_view to_string(LineClearMode mode) {
  static constexpr std::array<std::string_view, 3> kNames = {"Right", "Left", "All"};
  return kNames[static_cast<size_t>(mode)];
}
std::string_view to_string(TabulationClearMode mode) {
  // Whatever is not Current prints as "All", so a third enumerator would need its own branch; the
  // same holds for `CharsetKind` below.
  return mode == TabulationClearMode::Current ? "Current" : "All";
}
std::string_view to_string(CursorShape shape) {
  static constexpr std::array<std::string_view, 3> kNames = {"Block", "Underline", "Beam"};
  return kNames[static_cast<size_t>(shape)];
}
std::string_view to_string(CharsetSlot slot) {
  static constexpr std::array<std::string_view, 4> kNames = {"G0", "G1", "G2", "G3"};
  return kNames[static_cast<size_t>(slot)];
}
std::string_view to_string(CharsetKind kind) {
  return kind == CharsetKind::Ascii ? "Ascii" : "SpecialCharacterAndLineDrawing";
}
std::string to_string(const CursorStyle& style) {
  // Doubled braces are fmt's escape for literal ones: the default style prints as "CursorStyle {
  // shape: Block, blinking: false }".
  return fmt::format("CursorStyle {{ shape: {}, blinking: {} }}", to_string(style.shape),
                     style.blinking);
}

}  // namespace vorn::terminal
