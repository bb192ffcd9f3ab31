#pragma once

#include <cstddef>
#include <cstdint>

namespace vuvodo::fonts {

// Handles of a font and of a font family, handed out in increasing order from 0 by the
// platform's font store; the only way the framework names fonts.
enum class FontId : std::size_t {};
enum class FamilyId : std::size_t {};

// A glyph's index inside its font.
using GlyphId = uint32_t;

}  // namespace vuvodo::fonts
