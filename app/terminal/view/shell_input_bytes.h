#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn::terminal {

// The bytes the terminal view writes for keys that the bindings name directly.
inline constexpr std::string_view kCtrlD = "\x04";
inline constexpr std::string_view kEscapeKey = "\x1b";

// A paste as the program asked for it: with bracketed paste on (in `mode`, the active grid's
// mode bits) every ESC goes, so the text cannot end the paste early, and the text is wrapped in
// the paste markers; otherwise it goes unchanged.
std::string paste_bytes(std::string_view text, uint32_t mode);

// Wheel movement on the alternate screen of a program that reads no mouse reports: one cursor
// key per whole line, the fraction carried to the next event.
struct AltScrollBytes {
  std::string bytes;
  float remainder = 0;
};
// `delta` in lines, positive upwards; `remainder` is what the previous event left. The key is
// repeated at most `max_repeats` times (the screen's rows), so one huge delta cannot flood the
// program.
AltScrollBytes alt_scroll_bytes(float delta, float remainder, size_t max_repeats);

}  // namespace vorn::terminal
