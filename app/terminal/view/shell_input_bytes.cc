/*
 * Builds the bytes sent to the shell for a paste and for wheel movement on the alternate screen.
 * Both functions are pure: the caller passes in the mode bits and the scroll remainder and keeps
 * the new remainder for the next event.
 */
#include "app/terminal/view/shell_input_bytes.h"

#include <algorithm>
#include <cmath>

#include "app/terminal/elements/saturating_cast.h"
#include "app/terminal/model/grid/terminal_mode.h"

namespace vorn::terminal {

namespace {
constexpr std::string_view kPasteStart = "\x1b[200~";
constexpr std::string_view kPasteEnd = "\x1b[201~";
constexpr std::string_view kCursorUp = "\x1bOA";
constexpr std::string_view kCursorDown = "\x1bOB";
}  // namespace

std::string paste_bytes(std::string_view text, uint32_t mode) {
  if ((mode & term_mode::kBracketedPaste) == 0) return std::string(text);
  std::string bytes(kPasteStart);
  std::copy_if(text.begin(), text.end(), std::back_inserter(bytes),
               [](char c) { return c != '\x1b'; });
  bytes += kPasteEnd;
  return bytes;
}

AltScrollBytes alt_scroll_bytes(float delta, float remainder, size_t max_repeats) {
  const float total = delta + remainder;
  const std::string_view unit = total > 0 ? kCursorUp : kCursorDown;
  const int32_t whole = saturating_cast<int32_t>(std::fabs(total));
  const size_t repeats = std::min(static_cast<size_t>(std::max(whole, 0)), max_repeats);
  AltScrollBytes result;
  // Keeps the sign, so -2.5 lines send two downs and leave -0.5. Whole lines beyond the cap are
  // dropped, not carried. An infinite or NaN total resets to 0, since a NaN remainder would spoil
  // every later sum.
  result.remainder = std::isfinite(total) ? total - std::trunc(total) : 0.0f;
  result.bytes.reserve(unit.size() * repeats);
  for (size_t i = 0; i < repeats; ++i) result.bytes += unit;
  return result;
}

}  // namespace vorn::terminal
