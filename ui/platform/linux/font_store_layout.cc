/*
 * Turns styled text into positioned glyphs, on one line or wrapped into a frame. Shaping splits
 * the text into stretches of one font and one style run, passes each to HarfBuzz and places the
 * glyphs along a shared pen. Wrapping shapes the whole text once to measure its characters, picks
 * the line ranges, then shapes each line again on its own. Indices count characters of the decoded
 * text, and lines of a frame add their start so that glyphs point into the full text.
 */
#include <hb.h>
#include <utf8proc.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "ui/platform/linux/decoded_text.h"
#include "ui/platform/linux/font_store.h"
#include "ui/platform/linux/line_breaks.h"

namespace vuvodo::linux_platform {

using fonts::FontId;
using text_layout::ClipDirection;
using text_layout::StyleRun;

// Positions are scaled to the font size and measured from the start of the shaped line, with y
// pointing down.
struct ShapedGlyph {
  float x = 0;
  float y = 0;
  float advance = 0;
  // Into the shaped text.
  std::size_t index = 0;
  fonts::GlyphId id = 0;
};

struct ShapedRun {
  FontId font{};
  TextStyle style;
  std::vector<ShapedGlyph> glyphs;
  float width = 0;
};

// Ascent and descent are both positive distances from the baseline. Each vertical value is the
// largest among the line's fonts, so they may come from different fonts.
struct FontStore::ShapedLine {
  std::vector<ShapedRun> runs;
  float width = 0;
  float ascent = 0;
  float descent = 0;
  float leading = 0;
};

namespace {

constexpr std::size_t kNoRun = std::numeric_limits<std::size_t>::max();

// Characters that belong to the cluster before them and so take its font.
bool continues_cluster(char32_t c, char32_t previous) {
  // Whatever follows a zero width joiner belongs to the sequence before it, so a joined emoji
  // stays in one font and can become one glyph.
  if (previous == 0x200D) return true;
  // Variation selectors, then skin tone modifiers, then tag characters: all of them alter the
  // character before them.
  if ((c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) return true;
  if (c >= 0x1F3FB && c <= 0x1F3FF) return true;
  if (c >= 0xE0020 && c <= 0xE007F) return true;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_CF:
      return true;
    default:
      return false;
  }
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool is_space(char32_t c) {
  // Tab is named because Unicode classes it as a control character, not as a space separator.
  return c == U' ' || c == U'\t' || c == 0x3000 ||
         utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_ZS;
}

struct BufferFree {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// One buffer per thread is reused and emptied on each call. Glyph arrays read from it are valid
// only until the same thread asks again.
hb_buffer_t* thread_buffer() {
  thread_local std::unique_ptr<hb_buffer_t, BufferFree> buffer(hb_buffer_create());
  hb_buffer_clear_contents(buffer.get());
  return buffer.get();
}

// The runs of a text that starts `offset` characters into a longer one.
std::vector<StyleRun> shifted_runs(std::span<const StyleRun> runs, std::size_t offset) {
  std::vector<StyleRun> shifted;
  for (const StyleRun& run : runs) {
    // A run that ends exactly at the offset stays as an empty one, which shaping steps over. With
    // offset 5, a run [3, 9) becomes [0, 4).
    if (run.end < offset) continue;
    shifted.push_back({run.start > offset ? run.start - offset : 0, run.end - offset, run.style});
  }
  return shifted;
}

bool unlimited(float max_height) { return std::isnan(max_height) || max_height >= FLT_MAX; }

}  // namespace

// Works in two passes: first it groups characters into items of one font and one style run, then
// it shapes the items in order. The run index only moves forward, so runs must be sorted and must
// not overlap.
FontStore::ShapedLine FontStore::shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                       std::span<const StyleRun> runs, float font_size) {
  struct Item {
    std::size_t start;
    std::size_t end;
    FontId font;
    std::size_t run;
  };
  std::vector<Item> items;
  std::size_t run = 0;
  for (std::size_t i = begin; i < end; ++i) {
    while (run < runs.size() && runs[run].end <= i) ++run;
    const bool in_run = run < runs.size() && runs[run].start <= i;
    const std::size_t run_index = in_run ? run : kNoRun;
    FontId font;
    // A mark keeps the font of its base even if that font lacks it, but only inside the same style
    // run.
    if (!items.empty() && items.back().run == run_index &&
        continues_cluster(text[i], i > begin ? text[i - 1] : 0)) {
      font = items.back().font;
    } else {
      font = font_for_char(in_run ? runs[run].style.font_id : default_font(), text[i]);
    }
    if (!items.empty() && items.back().font == font && items.back().run == run_index) {
      items.back().end = i + 1;
    } else {
      items.push_back({i, i + 1, font, run_index});
    }
  }

  ShapedLine line;
  float pen = 0;
  for (const Item& item : items) {
    const FontFace* item_face = face(item.font);
    // Text whose font cannot be opened adds no glyphs, width or height.
    if (item_face == nullptr) continue;
    const fonts::FontMetrics& metrics = item_face->metrics();
    const float scale = font_size / static_cast<float>(metrics.units_per_em);
    line.ascent = std::max(line.ascent, metrics.ascent * scale);
    // Metrics count descent as negative below the baseline: -200 at 1000 units per em and size 20
    // becomes 4.
    line.descent = std::max(line.descent, -metrics.descent * scale);
    line.leading = std::max(line.leading, metrics.line_gap * scale);

    hb_buffer_t* buffer = thread_buffer();
    // HarfBuzz gets the whole text with the item marked inside it, so letters that join across an
    // item's edge see their neighbours, and cluster values are indices into the whole text.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(item.start),
                        static_cast<int>(item.end - item.start));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(item_face->hb_font(), buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

    ShapedRun shaped;
    shaped.font = item.font;
    if (item.run != kNoRun) shaped.style = runs[item.run].style.style;
    const float run_start = pen;
    for (unsigned int g = 0; g < count; ++g) {
      const std::size_t index = infos[g].cluster;
      // Control characters such as a newline take no space and draw nothing. Their run is still
      // added below, so a line holding only a newline has its font's height.
      if (is_control(text[index])) continue;
      const float advance = static_cast<float>(positions[g].x_advance) * scale;
      // HarfBuzz offsets point up and are negated. After shaping, the codepoint field holds a
      // glyph id.
      shaped.glyphs.push_back({pen + static_cast<float>(positions[g].x_offset) * scale,
                               -static_cast<float>(positions[g].y_offset) * scale, advance, index,
                               infos[g].codepoint});
      pen += advance;
    }
    shaped.width = pen - run_start;
    line.runs.push_back(std::move(shaped));
  }
  line.width = pen;
  return line;
}

text_layout::Line FontStore::layout_line_with_offset(std::string_view text,
                                                     std::span<const StyleRun> runs,
                                                     float font_size, float line_height_ratio,
                                                     float max_width, ClipDirection clip_direction,
                                                     std::size_t char_offset) {
  const DecodedText decoded(text);
  ShapedLine shaped = shape(decoded.chars, 0, decoded.chars.size(), runs, font_size);
  text_layout::Line line;
  line.font_size = font_size;
  line.line_height_ratio = line_height_ratio;
  line.width = shaped.width;
  line.height = shaped.ascent + shaped.descent + shaped.leading;
  if (shaped.runs.empty() && !runs.empty()) {
    // An empty line still has the height of its font.
    if (const FontFace* first = face(runs.front().style.font_id)) {
      const fonts::FontMetrics& metrics = first->metrics();
      const float scale = font_size / static_cast<float>(metrics.units_per_em);
      line.height = (metrics.ascent - metrics.descent + metrics.line_gap) * scale;
    }
  }
  std::optional<std::size_t> last_index;
  bool cut = false;
  for (ShapedRun& shaped_run : shaped.runs) {
    text_layout::Run run;
    run.font_id = shaped_run.font;
    run.width = shaped_run.width;
    run.style = shaped_run.style;
    for (const ShapedGlyph& glyph : shaped_run.glyphs) {
      // A glyph is kept if it starts within the width, even if it ends past it. With glyphs 10
      // wide and a width of 15, those at 0 and 10 stay, the one at 20 is cut and the line's width
      // is 20.
      if (glyph.x > max_width) {
        line.width = glyph.x;
        cut = true;
        break;
      }
      run.glyphs.push_back({{glyph.x, glyph.y}, char_offset + glyph.index, glyph.id});
      last_index = char_offset + glyph.index;
    }
    line.runs.push_back(std::move(run));
    if (cut) break;
  }
  // One past the character of the last placed glyph; a line without glyphs counts as one
  // character.
  line.char_end = last_index ? *last_index + 1 : char_offset + 1;
  if (cut) line.clip_direction = clip_direction;
  return line;
}

text_layout::Line FontStore::layout_line(std::string_view text, std::span<const StyleRun> runs,
                                         float font_size, float line_height_ratio, float max_width,
                                         ClipDirection clip_direction) {
  return layout_line_with_offset(text, runs, font_size, line_height_ratio, max_width,
                                 clip_direction, 0);
}

text_layout::TextFrame FontStore::layout_text(std::string_view text, std::span<const StyleRun> runs,
                                              float font_size, float line_height_ratio,
                                              float max_width, float max_height) {
  const DecodedText decoded(text);
  const std::u32string_view chars = decoded.chars;
  const std::size_t n = chars.size();
  text_layout::TextFrame frame;
  if (n == 0) return frame;

  // Each character's advance, from one shaping of the whole text; ligatures count for
  // their first character.
  std::vector<float> advances(n, 0);
  for (const ShapedRun& run : shape(chars, 0, n, runs, font_size).runs) {
    // Added up because one character can yield several glyphs.
    for (const ShapedGlyph& glyph : run.glyphs) advances[glyph.index] += glyph.advance;
  }
  const std::vector<BreakAfter> breaks = line_breaks(chars);

  // Greedy wrapping: a line ends at the last break opportunity that fits; spaces may hang past
  // the width; a word wider than the line is broken between characters.
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  // Each pass takes at least one character, so the loop ends even if the width is smaller than a
  // glyph. The ranges follow each other without gaps and cover the whole text.
  for (std::size_t start = 0; start < n;) {
    float width = 0;
    std::optional<std::size_t> last_break;
    std::size_t end = n;
    for (std::size_t i = start; i < n; ++i) {
      if (i > start && !is_space(chars[i]) && width + advances[i] > max_width) {
        // With advances of 10 and a width of 50, \"aaa bbb\" overflows at its second b; the break
        // after the space makes the first line \"aaa \".
        end = last_break ? *last_break + 1 : i;
        break;
      }
      width += advances[i];
      // A mandatory break stays in the line it ends, so a final newline does not add an empty
      // line.
      if (breaks[i] == BreakAfter::Must) {
        end = i + 1;
        break;
      }
      if (breaks[i] == BreakAfter::Allowed) last_break = i;
    }
    ranges.emplace_back(start, end);
    start = end;
  }

  auto line_of = [&](std::size_t start, std::size_t end) {
    // The end may equal the text's length, so the offsets need an entry past the last character.
    const std::size_t from = decoded.byte_offsets[start];
    const std::vector<StyleRun> shifted = shifted_runs(runs, start);
    return layout_line_with_offset(text.substr(from, decoded.byte_offsets[end] - from), shifted,
                                   font_size, line_height_ratio, max_width, ClipDirection::End,
                                   start);
  };

  float height = 0;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    text_layout::Line line = line_of(ranges[i].first, ranges[i].second);
    if (!unlimited(max_height) && height + line.height > max_height) {
      // The last line that fits takes the rest of the text, cut and faded, rather than any
      // of it being dropped; when not even the first fits, the first does.
      const std::size_t from = frame.lines.empty() ? ranges[i].first : ranges[i - 1].first;
      if (!frame.lines.empty()) frame.lines.pop_back();
      frame.lines.push_back(line_of(from, n));
      break;
    }
    height += line.height;
    frame.lines.push_back(std::move(line));
  }
  for (const text_layout::Line& line : frame.lines) {
    // NaN loses every comparison, so a width that starts as NaN has to be replaced explicitly.
    if (line.width > frame.width || std::isnan(frame.width)) frame.width = line.width;
  }
  return frame;
}

}  // namespace vuvodo::linux_platform
