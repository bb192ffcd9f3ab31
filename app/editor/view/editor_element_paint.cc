// Painting one frame of an editor: selections, the text, the ghost text, then the cursors.

#include <fmt/format.h>

#include <boost/container/small_vector.hpp>
#include <cmath>

#include "app/editor/view/editor_element.h"
#include "app/editor/view/editor_view.h"
#include "app/settings/theme/element_fill.h"
#include "base/logging.h"
#include "ui/core/app_context.h"
#include "ui/elements/paint_context.h"

namespace vorn::editor {

namespace {

using vuvodo::RectF;
using vuvodo::Vector2F;
using vuvodo::text_layout::Line;

// Alpha 102 of 255 gives 40 percent opacity. The tests hold their own copy of this value and find
// highlights by exact match, so both must change together.
constexpr base::ColorU kSelectionColor{118, 167, 250, 102};
// A percentage: the ghost rows below the text get a quarter of the main text colour's alpha.
constexpr std::uint8_t kGhostLinesOpacity = 25;

}  // namespace

// Needs a finished layout, and draws nothing without one or when the view is not found. One pass
// over the selections both draws the highlights and collects the cursor positions, which are kept
// until the text is down.
void EditorElement::paint(Vector2F origin, vuvodo::PaintContext& cx,
                          const vuvodo::AppContext& app) {
  if (!layout_state_) return;
  static const auto logger = base::logger("vorn::editor::element");
  const EditorLayoutState& layout = *layout_state_;
  const EditorView* found = editor_view(app);
  if (!found) return;
  const EditorView& view = *found;
  const EditorMetrics& metrics = layout.metrics;
  const RectF bounds = RectF::from_origin_and_size(origin, layout.size);
  paint_state_ = EditorPaintState{bounds, origin, cx.z_index()};

  const float line_height = metrics.line_height;
  const Vector2F scroll = view.scroll_state()->scroll_position();
  const std::uint32_t first_row = layout.first_row;
  // Exclusive bound with one row to spare: a height of 150, rows of 15.6 and scroll.y 2.5 give
  // ceil(12.1) + 1 = 14. It can lie past the last row laid out, so the lookups below check for
  // that.
  const std::uint32_t end_row = static_cast<std::uint32_t>(
      std::ceil((bounds.size().y + scroll.y * line_height) / line_height) + 1);
  // Vertically only the fraction of a row is shifted, because the layouts already start at
  // first_row: scroll.y 2.5 moves them up by 7.8 when a row is 15.6 high. Horizontally the whole
  // scroll counts, in em widths.
  const Vector2F content_origin =
      origin -
      Vector2F{scroll.x * metrics.em_width, (scroll.y - std::trunc(scroll.y)) * line_height};
  // row must not be below first_row, as the subtraction is unsigned.
  const auto row_top = [&](std::uint32_t row) {
    return content_origin.y + static_cast<float>(row - first_row) * line_height;
  };

  const Vector2F cursor_size{3, 1.2f * metrics.font_size};
  const float baseline = std::round(0.8f * metrics.font_size * metrics.line_height_ratio);
  // With font size 13 and ratio 1.2 the baseline is round(12.48) = 12, the difference is -0.48 and
  // the offset is held at 0. With ratio 2 it is 21 - 12.48 = 8.52, which moves the cursor down
  // with the text in the taller row.
  const float cursor_offset = std::max(baseline - 0.8f * 1.2f * metrics.font_size, 0.0f);
  const std::string cursor_key = fmt::format("editor:cursor_{}", view.view_id());
  boost::container::small_vector<Vector2F, 32> cursors;

  const EditorModel& model = view.model(app);
  for (const auto& [tail, head] : model.selections_intersecting_range(
           app, display_point(first_row, 0), display_point(end_row, 0))) {
    if (head.row() >= first_row && head.row() < end_row) {
      const std::size_t index = head.row() - first_row;
      if (index >= layout.line_layouts.size()) {
        logger->warn("Attempting to access line {}, but there's only {} lines in the layout.",
                     index, layout.line_layouts.size());
      } else {
        const float x = x_for_column(*layout.line_layouts[index], head.column());
        const Vector2F at =
            content_origin + Vector2F{x, static_cast<float>(index) * line_height + cursor_offset};
        cursors.push_back(at);
        // Each head in view writes this same key, even in a frame where the cursors are not drawn.
        cx.stack_context().cache_position(cursor_key, RectF::from_origin_and_size(at, cursor_size));
      }
    }
    // An empty selection is just a cursor, so this test has to come after the head is recorded.
    if (tail == head) continue;
    // Clamped to the rows in view: with first_row 2 and end_row 14, a selection from row 0 to row
    // 20 becomes (2, 0) to (14, 0). last_row is then 13, since nothing on row 14 itself is
    // covered.
    const DisplayPoint start = std::max(std::min(tail, head), display_point(first_row, 0));
    const DisplayPoint end = std::min(std::max(tail, head), display_point(end_row, 0));
    const std::uint32_t last_row = end == display_point(end_row, 0) ? end_row - 1 : end.row();
    for (std::uint32_t row = start.row(); row <= last_row && row >= start.row(); ++row) {
      const Line* line = layout.line_for_row(row);
      if (line == nullptr) continue;
      // Rows between the first and the last are highlighted from 0 to the line's own width, not to
      // the editor's edge.
      const float x0 = row == start.row() ? x_for_column(*line, start.column()) : 0;
      const float x1 = row == end.row() ? x_for_column(*line, end.column()) : line->width;
      cx.scene()
          .draw_rect(RectF::from_origin_and_size({content_origin.x + x0, row_top(row)},
                                                 {x1 - x0, line_height}))
          .background = vuvodo::Fill::solid(kSelectionColor);
    }
  }

  const theme::VornTheme& theme = settings_->theme;
  const std::string x_ray_key = fmt::format("editor:command_x_ray_{}", view.view_id());
  std::optional<DisplayPoint> x_ray_point;
  if (view.command_x_ray()) {
    x_ray_point = model.display_point_at_byte_offset(app, view.command_x_ray()->byte_range.first);
  } else {
    cx.stack_context().remove_position(x_ray_key);
  }
  const base::ColorU text_color = (view.editable ? theme.main_text_color(theme.background)
                                                 : theme.disabled_text_color(theme.background))
                                      .into_solid();
  // Declared outside the loop because the first ghost line continues from the last row's origin.
  Vector2F row_origin = content_origin;
  for (std::size_t i = 0; i < layout.line_layouts.size(); ++i) {
    row_origin = content_origin + Vector2F{0, static_cast<float>(i) * line_height};
    const Line& line = *layout.line_layouts[i];
    if (x_ray_point && x_ray_point->row() == first_row + i) {
      cx.stack_context().cache_position(
          x_ray_key, RectF::from_origin_and_size(
                         row_origin + Vector2F{x_for_column(line, x_ray_point->column()), 5}, {}));
    }
    line.paint(row_origin, text_color, cx.scene());
  }

  if (!layout.line_layouts.empty() && !layout.autosuggestion_layouts.empty()) {
    layout.autosuggestion_layouts.front()->paint(
        row_origin + Vector2F{layout.line_layouts.back()->width, 0},
        theme.hint_text_color(theme.background).into_solid(), cx.scene());
    const base::ColorU faded =
        theme.main_text_color(theme.background).with_opacity(kGhostLinesOpacity).into_solid();
    // k counts ghost lines from 1, so the second goes right below the text: with one text row, k =
    // 2 lands on row 1 and k = 3 on row 2.
    for (std::size_t k = 2; k <= layout.autosuggestion_layouts.size(); ++k) {
      layout.autosuggestion_layouts[k - 1]->paint(
          content_origin +
              Vector2F{0, static_cast<float>(layout.line_layouts.size() + k - 2) * line_height},
          faded, cx.scene());
    }
  }

  // Only the drawing of cursors depends on these conditions; highlights, text and the cached
  // cursor position do not.
  if (view.cursors_visible() && view.lifecycle_active_here() && view.is_focused() &&
      view.editable) {
    const vuvodo::Fill fill = theme::to_element_fill(theme.accent.on_background(theme.background));
    for (const Vector2F& at : cursors) {
      vuvodo::scene::Rect& rect =
          cx.scene().draw_rect(RectF::from_origin_and_size(at, cursor_size));
      rect.background = fill;
      rect.corner_radius = vuvodo::CornerRadius::percentage(50);
    }
  }
}

}  // namespace vorn::editor
