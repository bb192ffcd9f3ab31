#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/fonts/cache.h"

namespace vorn::terminal {

// The glyph (and the font that has it) for a character in a font, misses included, shared by
// every grid of one paint so that a frame asks the font cache once per character.
class GlyphCache {
 public:
  // The cached answer, asking the font cache (with fallback fonts) on a miss. The reference
  // stays good for the cache's life.
  const std::optional<vuvodo::fonts::GlyphAndFont>& glyph(vuvodo::fonts::Cache& fonts,
                                                          vuvodo::fonts::FontId font, char32_t c) {
    if (c < kAsciiEnd) {
      AsciiGlyphs& table = ascii_glyphs(font);
      if (!table.known[c]) {
        table.glyphs[c] = fonts.glyph_for_char(font, c, true);
        table.known[c] = true;
      }
      return table.glyphs[c];
    }
    auto [it, inserted] = others_.try_emplace(Key{c, font});
    if (inserted) it->second = fonts.glyph_for_char(font, c, true);
    return it->second;
  }

 private:
  static constexpr char32_t kAsciiEnd = 0x80;

  // Nearly every cell of a screen is ASCII in one of a few fonts: a table per font answers
  // those without hashing.
  struct AsciiGlyphs {
    vuvodo::fonts::FontId font{};
    std::bitset<kAsciiEnd> known;
    std::array<std::optional<vuvodo::fonts::GlyphAndFont>, kAsciiEnd> glyphs{};
  };

  AsciiGlyphs& ascii_glyphs(vuvodo::fonts::FontId font) {
    // Runs of cells share a font.
    if (last_ != nullptr && last_->font == font) return *last_;
    for (const std::unique_ptr<AsciiGlyphs>& table : ascii_) {
      if (table->font == font) return *(last_ = table.get());
    }
    ascii_.push_back(std::make_unique<AsciiGlyphs>());
    ascii_.back()->font = font;
    return *(last_ = ascii_.back().get());
  }

  struct Key {
    char32_t character = 0;
    vuvodo::fonts::FontId font{};
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const noexcept {
      return std::hash<size_t>()(static_cast<size_t>(key.font) * 0x9E3779B97F4A7C15ull ^
                                 key.character);
    }
  };

  // Each table on the heap, so that answers already handed out stay put as more are added.
  std::vector<std::unique_ptr<AsciiGlyphs>> ascii_;
  AsciiGlyphs* last_ = nullptr;
  std::unordered_map<Key, std::optional<vuvodo::fonts::GlyphAndFont>, KeyHash> others_;
};

}  // namespace vorn::terminal
