/*
 * Converts a measured text area to a winsize, wrapping large cell counts but clamping large pixel
 * sizes.
 */
#include "app/terminal/tty/window_size.h"

#include <algorithm>
#include <cmath>

namespace vorn::terminal::tty {
namespace {

unsigned short saturate_pixels(float pixels) {
  if (!(pixels > 0)) {  // also NaN
    return 0;
  }
  // Converting a float outside the target's range is undefined, so this comes before the cast.
  if (pixels >= 65535.0f) {
    return 65535;
  }
  return static_cast<unsigned short>(std::trunc(pixels));
}

}  // namespace

struct winsize window_size(const PtySize& size) {
  struct winsize ws {};
  // Truncation comes before the minimum: 65536 rows become 0, then 4. The other way round, 0 would
  // get through.
  ws.ws_row = std::max(static_cast<unsigned short>(size.rows),
                       static_cast<unsigned short>(kPtyMinimumRows));
  ws.ws_col = std::max(static_cast<unsigned short>(size.columns),
                       static_cast<unsigned short>(kPtyMinimumColumns));
  ws.ws_xpixel = saturate_pixels(size.pixel_width);
  ws.ws_ypixel = saturate_pixels(size.pixel_height);
  return ws;
}

}  // namespace vorn::terminal::tty
