#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/terminal/model/vt/color.h"

namespace vorn::terminal {

// A text attribute set by SGR; `color` is used by Foreground and Background only.
struct Attr {
  enum class Kind : uint8_t {
    Reset, Bold, Dim, Italic, Underline, DoubleUnderline, BlinkSlow, BlinkFast, Reverse, Hidden,
    Strike, CancelBold, CancelBoldDim, CancelItalic, CancelUnderline, CancelBlink, CancelReverse,
    CancelHidden, CancelStrike, Foreground, Background, CurlyUnderline,
  };
  Kind kind = Kind::Reset;
  Color color;

  constexpr Attr(Kind k = Kind::Reset, Color c = Color()) : kind(k), color(c) {}  // NOLINT
  static constexpr Attr foreground(Color c) { return {Kind::Foreground, c}; }
  static constexpr Attr background(Color c) { return {Kind::Background, c}; }
  friend bool operator==(const Attr&, const Attr&) = default;
};

// A terminal mode; the value is the mode's DEC or ANSI number.
enum class Mode : uint16_t {
  CursorKeys = 1, DECCOLM = 3, Insert = 4, Origin = 6, LineWrap = 7, BlinkingCursor = 12,
  LineFeedNewLine = 20, ShowCursor = 25, ReportMouseClicks = 1000, ReportCellMouseMotion = 1002,
  ReportAllMouseMotion = 1003, ReportFocusInOut = 1004, Utf8Mouse = 1005, SgrMouse = 1006,
  AlternateScroll = 1007, UrgencyHints = 1042, SwapScreenAndSetRestoreCursor = 1049,
  BracketedPaste = 2004,
};

// The mode CSI h / CSI l names by `number`, given the sequence's first intermediate.
std::optional<Mode> mode_from_primitive(std::optional<char> intermediate, uint16_t number);

enum class ClearMode : uint8_t { Below, Above, All, Saved, ResetAndClear };
enum class LineClearMode : uint8_t { Right, Left, All };
enum class TabulationClearMode : uint8_t { Current, All };
enum class CursorShape : uint8_t { Block, Underline, Beam };
struct CursorStyle {
  CursorShape shape = CursorShape::Block;
  bool blinking = false;
  friend bool operator==(const CursorStyle&, const CursorStyle&) = default;
};
enum class CharsetSlot : uint8_t { G0, G1, G2, G3 };
enum class CharsetKind : uint8_t { Ascii, SpecialCharacterAndLineDrawing };

// Debug forms, as log messages print them.
std::string to_string(const Attr& attr);
std::string_view to_string(Mode mode);
std::string_view to_string(ClearMode mode);
std::string_view to_string(LineClearMode mode);
std::string_view to_string(TabulationClearMode mode);
std::string_view to_string(CursorShape shape);
std::string_view to_string(CharsetSlot slot);
std::string_view to_string(CharsetKind kind);
std::string to_string(const CursorStyle& style);

}  // namespace vorn::terminal

// Every enumeration above formats as its debug form.
template <typename T>
  requires requires(const T& t) { vorn::terminal::to_string(t); } &&
           (!std::is_same_v<T, vorn::terminal::Color>) && (!std::is_same_v<T, vorn::terminal::Rgba>)
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
  auto format(const T& value, format_context& ctx) const {
    std::string text(vorn::terminal::to_string(value));
    return fmt::formatter<std::string_view>::format(text, ctx);
  }
};
