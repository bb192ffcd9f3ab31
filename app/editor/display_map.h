#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "app/editor/anchor.h"
#include "app/editor/buffer.h"
#include "app/editor/display_point.h"
#include "app/editor/fold_map.h"
#include "base/sum_tree/bias.h"
#include "ui/core/handles.h"

namespace vuvodo {
class AppContext;
template <typename T>
class ModelContext;
}  // namespace vuvodo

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

// The buffer's text after folds and tab expansion, addressed by display points. A model beside
// its buffer: its fold map follows every edit through a subscription to the buffer's events.
// Columns of a row without tabs convert in logarithmic time; a row with tabs is walked from its
// start.
// Folding and unfolding are the owner's, through an update of this model. Every read takes the
// application context, in which it reads the buffer.
class DisplayMap {
 public:
  // It emits nothing (its owner observes the buffer itself); the store asks every model for one.
  using Event = std::monostate;

  // The building step of the model: subscribes to the buffer. A tab size of 0 is taken as 1.
  DisplayMap(vuvodo::ModelContext<DisplayMap>& cx, vuvodo::ModelHandle<Buffer> buffer,
             std::uint32_t tab_size);

  FoldMap& fold_map() { return fold_map_; }
  const FoldMap& fold_map() const { return fold_map_; }
  std::uint32_t tab_size() const { return tab_size_; }

  base::Result<std::string> line(const vuvodo::AppContext& cx, std::uint32_t row) const;
  base::Result<DisplayChars> chars_with_styles_at(const vuvodo::AppContext& cx,
                                                  DisplayPoint point) const;
  base::Result<std::uint32_t> line_len(const vuvodo::AppContext& cx, std::uint32_t row) const;
  DisplayPoint max_point(const vuvodo::AppContext& cx) const;

  // Where a display point lies in fold space (a column inside a tab goes to the tab with left
  // bias, past it with right bias), and the columns from the point to the tab's stop.
  base::Result<std::pair<DisplayPoint, std::uint32_t>> collapse_tabs(
      const vuvodo::AppContext& cx, DisplayPoint point, base::sum_tree::Bias bias) const;
  base::Result<Point> to_buffer_point(const vuvodo::AppContext& cx, DisplayPoint point,
                                      base::sum_tree::Bias bias) const;
  base::Result<std::size_t> to_char_offset(const vuvodo::AppContext& cx, DisplayPoint point,
                                           base::sum_tree::Bias bias) const;
  base::Result<Anchor> anchor_before(const vuvodo::AppContext& cx, DisplayPoint point,
                                     base::sum_tree::Bias bias) const;
  base::Result<Anchor> anchor_after(const vuvodo::AppContext& cx, DisplayPoint point,
                                    base::sum_tree::Bias bias) const;
  base::Result<DisplayPoint> to_display_point(const vuvodo::AppContext& cx, Point point) const;
  base::Result<DisplayPoint> to_display_point(const vuvodo::AppContext& cx,
                                              const Anchor& anchor) const;
  // Whether every character of a display row is printable ASCII or a tab.
  base::Result<bool> is_ascii_row(const vuvodo::AppContext& cx, std::uint32_t row) const;

 private:
  base::Result<FoldChars> row_chars(const Buffer& buffer, std::uint32_t row) const;
  // What the fold-space characters from a row's start measure, up to `columns` of them.
  base::Result<TextSummary> row_summary(const Buffer& buffer, std::uint32_t row,
                                        std::uint32_t columns) const;
  // The display column of fold column `columns` of a row.
  base::Result<std::uint32_t> expand_row(const Buffer& buffer, std::uint32_t row,
                                         std::uint32_t columns) const;

  vuvodo::ModelHandle<Buffer> buffer_;
  FoldMap fold_map_;
  std::uint32_t tab_size_;
};

}  // namespace vorn::editor
