/*
 * Works out how many cells a character takes from the Unicode data of utf8proc. The data is
 * condensed once into sorted ranges, which fill a flat table for low code points and serve a
 * binary search for the rest.
 */
#include "app/terminal/model/grid/char_width.h"

#include <utf8proc.h>

#include <algorithm>
#include <vector>

namespace vorn::terminal {
namespace {

struct WidthRange {
  char32_t first;
  char32_t last;
  int8_t width;
};

int width_from_unicode_data(char32_t c) {
  auto cp = static_cast<utf8proc_int32_t>(c);
  // Hangul medial and final jamo combine with the preceding syllable.
  if ((c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FF)) return 0;
  switch (utf8proc_category(cp)) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_CF:
      return 0;
    default:
      break;
  }
  // Whatever is neither zero-width by the rules above nor double-width counts as 1, even if the
  // library reports 0.
  return utf8proc_charwidth(cp) == 2 ? 2 : 1;
}

// Ranges of characters whose width is not 1, built once from the Unicode data.
const std::vector<WidthRange>& width_table() {
  static const std::vector<WidthRange> table = [] {
    std::vector<WidthRange> ranges;
    // Going upwards leaves the ranges sorted and disjoint, which the binary search in `char_width`
    // relies on.
    for (char32_t c = 0xA0; c <= 0x10FFFF; ++c) {
      int w = width_from_unicode_data(c);
      if (w == 1) continue;
      if (!ranges.empty() && ranges.back().last + 1 == c && ranges.back().width == w) {
        ranges.back().last = c;
      } else {
        ranges.push_back({c, c, static_cast<int8_t>(w)});
      }
    }
    return ranges;
  }();
  return table;
}

}  // namespace

const int8_t* direct_widths() {
  static const std::vector<int8_t> widths = [] {
    std::vector<int8_t> w(kDirectWidthLimit, 1);
    // The ranges start at 0xA0, so ASCII and the controls, 0x7F to 0x9F included, are filled in
    // here.
    for (char32_t c = 0; c < 0xA0; ++c) w[c] = (c >= 0x20 && c < 0x7F) ? 1 : -1;
    for (const WidthRange& r : width_table()) {
      for (char32_t c = r.first; c <= r.last && c < kDirectWidthLimit; ++c) w[c] = r.width;
    }
    return w;
  }();
  return widths.data();
}

int char_width(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return 1;
  if (c < kDirectWidthLimit) return direct_widths()[c];
  const auto& table = width_table();
  // Finds the first range starting after `c`; the one before it is the only one that can hold `c`.
  auto it = std::upper_bound(table.begin(), table.end(), c,
                             [](char32_t v, const WidthRange& r) { return v < r.first; });
  if (it == table.begin()) return 1;
  --it;
  return c <= it->last ? it->width : 1;
}

}  // namespace vorn::terminal
