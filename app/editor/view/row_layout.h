#pragma once

// Display rows laid out only where a frame needs them. A long row is laid out in spans around
// what is shown and around given columns, each glyph at the x the whole row gives it, so that
// the cost of a frame (and the memory it holds) does not grow with the row.

#include <cstdint>
#include <optional>
#include <span>

#include "app/editor/view/editor_element.h"
#include "base/error.h"

namespace vorn::editor {

// A stretch of a row in x, from the row's start.
struct XRange {
  float left = 0;
  float right = 0;
};

class RowLayouter {
 public:
  RowLayouter(const EditorView& view, const EditorMetrics& metrics,
              vuvodo::text_layout::LayoutCache& layout_cache, vuvodo::fonts::Cache& fonts,
              const vuvodo::AppContext& app);

  // A row laid out over `shown` and within `reach` of each of `columns`: its glyphs carry the
  // row's display columns as indices and their x from the row's start, and its width is the
  // whole row's. A short row is laid out whole.
  base::Result<SharedLine> layout(std::uint32_t row, XRange shown,
                                  std::span<const std::uint32_t> columns, float reach);
  // The whole row's width.
  base::Result<float> width(std::uint32_t row);

 private:
  // Display columns [first, end) of a row as one line: x from 0, indices from 0.
  base::Result<SharedLine> layout_columns(std::uint32_t row, std::uint32_t first,
                                          std::uint32_t end);
  // The advance of a row of printable ASCII and tabs, per column, when the font gives every
  // such character the same one.
  base::Result<std::optional<float>> ascii_advance(std::uint32_t row);

  const EditorView& view_;
  const EditorMetrics& metrics_;
  vuvodo::text_layout::LayoutCache& layout_cache_;
  vuvodo::fonts::Cache& fonts_;
  const vuvodo::AppContext& app_;
  std::optional<std::optional<float>> advance_;
};

}  // namespace vorn::editor
