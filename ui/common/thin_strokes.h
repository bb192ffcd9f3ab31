#pragma once

#include <cstdint>

namespace vuvodo {

// When glyphs are rasterised with thinner strokes.
enum class ThinStrokes : uint8_t { Never, OnLowDpiDisplays, OnHighDpiDisplays, Always };

}  // namespace vuvodo
