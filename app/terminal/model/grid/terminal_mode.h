/*
 * Defines one-bit masks that are combined in a `uint32_t` mode set, plus two masks built from
 * them.
 */
#pragma once

#include <cstdint>

namespace vorn::terminal {

// The bits of a grid handler's terminal mode set, named after the modes that set them.
namespace term_mode {
inline constexpr uint32_t kShowCursor = 0x00001;
inline constexpr uint32_t kCursorKeys = 0x00002;
inline constexpr uint32_t kKeypadApplication = 0x00004;
inline constexpr uint32_t kReportMouseClicks = 0x00008;
inline constexpr uint32_t kBracketedPaste = 0x00010;
inline constexpr uint32_t kSgrMouse = 0x00020;
inline constexpr uint32_t kReportAllMouseMotion = 0x00040;
inline constexpr uint32_t kLineWrap = 0x00080;
inline constexpr uint32_t kLineFeedNewLine = 0x00100;
inline constexpr uint32_t kOrigin = 0x00200;
inline constexpr uint32_t kInsert = 0x00400;
inline constexpr uint32_t kReportFocusInOut = 0x00800;
inline constexpr uint32_t kReportCellMouseMotion = 0x02000;
inline constexpr uint32_t kUtf8Mouse = 0x04000;
inline constexpr uint32_t kAlternateScroll = 0x08000;
inline constexpr uint32_t kUrgencyHints = 0x20000;

// Works out to 0x28081, with the other bits clear.
inline constexpr uint32_t kInitial = kShowCursor | kLineWrap | kAlternateScroll | kUrgencyHints;
// ANDed with a mode set, this is nonzero if at least one of the three reporting modes is on. The
// encoding bits `kSgrMouse` and `kUtf8Mouse` are outside it, so they alone do not count as
// reporting.
inline constexpr uint32_t kAnyMouseReport =
    kReportMouseClicks | kReportCellMouseMotion | kReportAllMouseMotion;
}  // namespace term_mode

}  // namespace vorn::terminal
