/*
 * Text attributes are folded into the pen through a table of masks built at compile time, one
 * entry per kind. `apply_attributes` works on local copies of the flags and both colours, runs
 * each attribute's masks over them in order, and writes the results back once at the end.
 */
#include "app/terminal/model/grid/pen.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vorn::terminal {
namespace {

using Kind = Attr::Kind;
using namespace cell_flags;

// Both the `bit_cast` below and the `memcpy` back into the pen need a colour to be exactly one
// plain 32-bit word.
static_assert(std::is_trivially_copyable_v<Color> && sizeof(Color) == sizeof(uint32_t));
constexpr uint32_t bits(Color color) { return std::bit_cast<uint32_t>(color); }

// What an attribute does to the pen as masks, so that applying one takes no branch on its
// kind (random output mixes them): the flags kept and set, and for each colour the bits kept,
// taken from the attribute and set.
struct Effect {
  // The defaults change nothing: all bits are kept, none are taken or set. An entry therefore
  // names only what it alters.
  uint16_t keep_flags = 0xFFFF;
  uint16_t set_flags = 0;
  uint32_t keep_fg = ~0u;
  uint32_t take_fg = 0;
  uint32_t set_fg = 0;
  uint32_t keep_bg = ~0u;
  uint32_t take_bg = 0;
  uint32_t set_bg = 0;
  bool carried_out = true;
};

// The underline styles exclude one another, so setting one first clears all three.
constexpr uint16_t kAnyUnderline = kUnderline | kDoubleUnderline | kCurlyUnderline;

// Bits are cleared before others are set, so a flag named in both ends up set. The cast is needed
// because `~` yields an `int`, which may not narrow inside braces.
constexpr Effect flags(uint16_t cleared, uint16_t set) {
  return {.keep_flags = static_cast<uint16_t>(~cleared), .set_flags = set};
}

constexpr Effect effect_of(Kind kind) {
  switch (kind) {
    case Kind::Reset:
      return {.keep_flags = 0,
              .keep_fg = 0,
              .set_fg = bits(NamedColor::Foreground),
              .keep_bg = 0,
              .set_bg = bits(NamedColor::Background)};
    case Kind::Bold:
      return flags(0, kBold);
    case Kind::Dim:
      return flags(0, kDim);
    case Kind::Italic:
      return flags(0, kItalic);
    case Kind::Underline:
      return flags(kAnyUnderline, kUnderline);
    case Kind::DoubleUnderline:
      return flags(kAnyUnderline, kDoubleUnderline);
    case Kind::CurlyUnderline:
      return flags(kAnyUnderline, kCurlyUnderline);
    case Kind::Reverse:
      return flags(0, kReverse);
    case Kind::Hidden:
      return flags(0, kHidden);
    case Kind::Strike:
      return flags(0, kStrike);
    case Kind::CancelBold:
      return flags(kBold, 0);
    // Bold and dim are independent flags that can be set together; this clears both, whereas
    // `CancelBold` leaves dim alone.
    case Kind::CancelBoldDim:
      return flags(kBold | kDim, 0);
    case Kind::CancelItalic:
      return flags(kItalic, 0);
    case Kind::CancelUnderline:
      return flags(kAnyUnderline, 0);
    case Kind::CancelReverse:
      return flags(kReverse, 0);
    case Kind::CancelHidden:
      return flags(kHidden, 0);
    case Kind::CancelStrike:
      return flags(kStrike, 0);
    // The colour is not known when the table is built, so the entry only opens the mask that lets
    // the attribute's own colour through.
    case Kind::Foreground:
      return {.keep_fg = 0, .take_fg = ~0u};
    case Kind::Background:
      return {.keep_bg = 0, .take_bg = ~0u};
    // Blinking leaves the pen as it was and is only reported to the caller.
    case Kind::BlinkSlow:
    case Kind::BlinkFast:
    case Kind::CancelBlink:
      return {.carried_out = false};
  }
  return {.carried_out = false};
}

// This counts on `CurlyUnderline` being the last kind. The table is indexed without a check, so a
// kind added after it must move this bound.
constexpr size_t kKinds = static_cast<size_t>(Kind::CurlyUnderline) + 1;
constexpr std::array<Effect, kKinds> kEffects = [] {
  std::array<Effect, kKinds> effects;
  for (size_t k = 0; k < kKinds; ++k) effects[k] = effect_of(static_cast<Kind>(k));
  return effects;
}();

}  // namespace

bool apply_attributes(Cell& pen, std::span<const Attr> attrs) {
  uint16_t flags = pen.flags;
  uint32_t fg = bits(pen.fg);
  uint32_t bg = bits(pen.bg);
  bool carried_out = true;
  // Order matters: bold then reset ends without bold, reset then bold ends with it.
  for (const Attr& attr : attrs) {
    const Effect& e = kEffects[static_cast<size_t>(attr.kind)];
    // Read for every kind, since the take masks are zero where the colour does not apply.
    const uint32_t color = bits(attr.color);
    flags = (flags & e.keep_flags) | e.set_flags;
    fg = (fg & e.keep_fg) | (color & e.take_fg) | e.set_fg;
    bg = (bg & e.keep_bg) | (color & e.take_bg) | e.set_bg;
    // One unsupported attribute makes the result false for good, but the rest are still applied.
    carried_out &= e.carried_out;
  }
  pen.flags = flags;
  // Stored as words (a colour is trivially copyable): a bit_cast back to the colour class is
  // put together byte by byte.
  std::memcpy(static_cast<void*>(&pen.fg), &fg, sizeof fg);
  std::memcpy(static_cast<void*>(&pen.bg), &bg, sizeof bg);
  return carried_out;
}

}  // namespace vorn::terminal
