/*
 * Finds line-break opportunities with libunibreak, setting up its tables once even if threads
 * race. Results start as No and change just for mandatory and allowed breaks, so the library's
 * other classes stay No. Empty input returns before the library is called.
 */
#include "ui/platform/linux/line_breaks.h"

#include <linebreak.h>

#include <mutex>

namespace vuvodo::linux_platform {

std::vector<BreakAfter> line_breaks(std::u32string_view chars) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { init_linebreak(); });
  std::vector<char> raw(chars.size());
  std::vector<BreakAfter> breaks(chars.size(), BreakAfter::No);
  if (chars.empty()) return breaks;
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(chars.data()), chars.size(), "en",
                       raw.data());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (raw[i] == LINEBREAK_MUSTBREAK) breaks[i] = BreakAfter::Must;
    if (raw[i] == LINEBREAK_ALLOWBREAK) breaks[i] = BreakAfter::Allowed;
  }
  return breaks;
}

}  // namespace vuvodo::linux_platform
