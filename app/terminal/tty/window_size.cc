#include "app/terminal/tty/window_size.h"

#include <cmath>

namespace vorn::terminal::tty {
namespace {

unsigned short saturate_pixels(float pixels) {
  if (!(pixels > 0)) {  // also NaN
    return 0;
  }
  if (pixels >= 65535.0f) {
    return 65535;
  }
  return static_cast<unsigned short>(std::trunc(pixels));
}

}  // namespace

struct winsize window_size(const PtySize& size) {
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(size.rows);
  ws.ws_col = static_cast<unsigned short>(size.columns);
  ws.ws_xpixel = saturate_pixels(size.pixel_width);
  ws.ws_ypixel = saturate_pixels(size.pixel_height);
  return ws;
}

}  // namespace vorn::terminal::tty
