#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "app/editor/anchor.h"
#include "app/editor/buffer.h"
#include "app/editor/buffer_event.h"
#include "app/editor/display_point.h"
#include "app/editor/fold_map.h"
#include "app/sum_tree/bias.h"

namespace vorn::editor {

// Display columns of the first `columns` fold-space characters: a tab runs to the next stop.
std::uint32_t expand_tabs(FoldChars chars, std::uint32_t columns, std::uint32_t tab_size);

// The display characters from a position: tabs become spaces up to the next stop.
class DisplayChars {
 public:
  DisplayChars(FoldChars fold_chars, std::uint32_t column, std::uint32_t pending_spaces,
               std::uint32_t tab_size);

  std::optional<StylizedChar> next();

 private:
  FoldChars fold_chars_;
  std::uint32_t column_;
  std::uint32_t pending_spaces_;
  std::uint32_t tab_size_;
};

// The buffer's text after folds and tab expansion, addressed by display points. Its fold map
// follows the buffer through `on_buffer_event`, which whatever owns both connects to the
// buffer's change event. Every operation reads the buffer it is given.
class DisplayMap {
 public:
  // A tab size of 0 is taken as 1.
  DisplayMap(const Buffer& buffer, std::uint32_t tab_size);

  void on_buffer_event(const Buffer& buffer, const Event& event);

  FoldMap& fold_map() { return fold_map_; }
  const FoldMap& fold_map() const { return fold_map_; }
  std::uint32_t tab_size() const { return tab_size_; }

  base::Result<std::string> line(const Buffer& buffer, std::uint32_t row) const;
  base::Result<DisplayChars> chars_with_styles_at(const Buffer& buffer, DisplayPoint point) const;
  base::Result<std::uint32_t> line_len(const Buffer& buffer, std::uint32_t row) const;
  DisplayPoint max_point(const Buffer& buffer) const;

  // Where a display point lies in fold space (a column inside a tab goes to the tab with left
  // bias, past it with right bias), and the columns from the point to the tab's stop.
  base::Result<std::pair<DisplayPoint, std::uint32_t>> collapse_tabs(const Buffer& buffer,
                                                                     DisplayPoint point,
                                                                     sum_tree::Bias bias) const;
  base::Result<Point> to_buffer_point(const Buffer& buffer, DisplayPoint point,
                                      sum_tree::Bias bias) const;
  base::Result<std::size_t> to_char_offset(const Buffer& buffer, DisplayPoint point,
                                           sum_tree::Bias bias) const;
  base::Result<Anchor> anchor_before(const Buffer& buffer, DisplayPoint point,
                                     sum_tree::Bias bias) const;
  base::Result<Anchor> anchor_after(const Buffer& buffer, DisplayPoint point,
                                    sum_tree::Bias bias) const;
  base::Result<DisplayPoint> to_display_point(const Buffer& buffer, Point point) const;
  base::Result<DisplayPoint> to_display_point(const Buffer& buffer, const Anchor& anchor) const;

 private:
  base::Result<FoldChars> row_chars(const Buffer& buffer, std::uint32_t row) const;

  FoldMap fold_map_;
  std::uint32_t tab_size_;
};

}  // namespace vorn::editor
