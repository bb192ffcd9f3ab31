#pragma once

#include <cstdint>

namespace vuvodo::fonts {

// When glyphs are rasterised with thinner strokes.
enum class ThinStrokes : uint8_t {
  Never = 0,
  OnLowDpiDisplays = 1,
  OnHighDpiDisplays = 2,
  Always = 3,
};

// A NaN scale counts as neither low nor high density.
constexpr bool uses_thin_strokes(ThinStrokes setting, float scale_x) {
  switch (setting) {
    case ThinStrokes::Never:
      return false;
    case ThinStrokes::OnLowDpiDisplays:
      return scale_x < 1.5f;
    case ThinStrokes::OnHighDpiDisplays:
      return scale_x >= 1.5f;
    case ThinStrokes::Always:
      return true;
  }
  return false;
}

}  // namespace vuvodo::fonts
