/*
 * Lays out the part of an editor that is on screen and settles where it is scrolled to. The layout
 * pass fixes the size, clamps the vertical position and serves a pending autoscroll, then shapes
 * the visible rows and the ghost text into an EditorLayoutState. The after-layout pass needs that
 * state, because the horizontal limit depends on row widths that are known only once the rows are
 * shaped. Both passes write the scroll position held by the view, which outlives the frame.
 * Vertical positions count rows and horizontal ones count em widths, so they are multiplied by the
 * metrics to get distances.
 */
#include "app/editor/view/editor_element.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/editor/utf8.h"
#include "app/editor/view/editor_scrolling.h"
#include "app/editor/view/editor_view.h"
#include "app/editor/view/resolved.h"
#include "app/editor/view/row_layout.h"
#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/app_context.h"
#include "ui/elements/layout_context.h"

namespace vorn::editor {

namespace {

using vuvodo::text_layout::Line;
using vuvodo::text_layout::StyleAndFont;
using vuvodo::text_layout::StyleRun;

constexpr float kDefaultLineHeightRatio = 1.2f;
constexpr float kUnlimitedWidth = std::numeric_limits<float>::max();

const std::shared_ptr<spdlog::logger>& element_logger() {
  static const auto logger = base::logger("vorn::editor::element");
  return logger;
}

// Turns a scroll position into the row it starts in, dropping the fraction: 3.7 gives 3. The
// negated test also sends NaN to row 0. The upper bound is compared as a double because a float
// cannot hold UINT32_MAX exactly and would round it up to a value outside the target type.
std::uint32_t row_of(float scroll_y) {
  if (!(scroll_y > 0)) return 0;
  return static_cast<std::uint32_t>(std::min<double>(scroll_y, UINT32_MAX));
}

std::uint32_t saturating_row(double row) {
  if (!(row > 0)) return 0;
  return static_cast<std::uint32_t>(std::min<double>(row, UINT32_MAX));
}

// Ghost text lines: a trailing line feed starts no line.
std::vector<std::string_view> ghost_lines(std::string_view text) {
  // The pieces are views into the given text, which has to outlive them. "a\n\nb" gives "a", ""
  // and "b", while "a\n" gives just "a" and an empty text gives nothing.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Display rows `first`..`end` (exclusive), one line per row.
base::Result<std::vector<SharedLine>> layout_lines(const EditorView& view, std::uint32_t first,
                                                   std::uint32_t end, XRange shown,
                                                   RowLayouter& rows,
                                                   const vuvodo::AppContext& app) {
  std::vector<SharedLine> lines;
  // Also guards the unsigned end - first below, which would wrap to a huge size.
  if (first >= end) return lines;
  lines.reserve(end - first);
  // Each row is laid out around what is shown and around the ends of its selections, so that
  // cursors, highlights and the horizontal autoscroll find their columns laid out.
  std::vector<std::vector<std::uint32_t>> columns(end - first);
  for (const auto& [tail, head] : view.model(app).selections_intersecting_range(
           app, display_point(first, 0), display_point(end, 0))) {
    for (const DisplayPoint& point : {tail, head}) {
      // A selection can start above or end below the range, so each end is tested before it is
      // used as an index. With rows 8 to 20 laid out, a selection from row 5 to row 9 adds its
      // head to entry 1 and leaves its tail out.
      if (point.row() >= first && point.row() < end) {
        columns[point.row() - first].push_back(point.column());
      }
    }
  }
  const float reach = shown.right - shown.left;
  for (std::uint32_t row = first; row < end; ++row) {
    base::Result<SharedLine> line = rows.layout(row, shown, columns[row - first], reach);
    // One failing row gives up the whole range, so a caller never gets a list with gaps that would
    // shift later rows.
    if (!line) return tl::unexpected(line.error());
    lines.push_back(std::move(*line));
  }
  return lines;
}

}  // namespace

EditorMetrics EditorMetrics::of(const EditorView& view, const settings::Settings& settings,
                                vuvodo::fonts::Cache& fonts) {
  EditorMetrics metrics;
  metrics.font_size = view.font_size_override().value_or(settings.font_size);
  metrics.line_height_ratio =
      view.uses_line_height_setting ? settings.line_height_ratio : kDefaultLineHeightRatio;
  metrics.line_height = metrics.line_height_ratio * metrics.font_size;
  metrics.family = settings.monospace_font_family;
  metrics.em_width = fonts.em_width(metrics.family, metrics.font_size);
  return metrics;
}

// Glyph indices are compared with the column directly, so both must count the same units. A long
// row may be laid out only in part, which is why the lowest index seen is remembered.
float x_for_column(const Line& line, std::uint32_t column) {
  const vuvodo::text_layout::Glyph* first = nullptr;
  for (const auto& run : line.runs) {
    for (const auto& glyph : run.glyphs) {
      if (glyph.index == column) return glyph.position.x;
      if (first == nullptr || glyph.index < first->index) first = &glyph;
    }
  }
  // A column before the laid-out part of a long row lies left of it, out of sight.
  if (first != nullptr && column < first->index) return first->position.x;
  return line.width;
}

// The height is divided by the line height to give visible rows: 240 at a line height of 12 is 20
// rows. The result is in the units of the scroll position and can be compared with it directly.
vuvodo::Vector2F EditorLayoutState::scroll_limits() const {
  return {scrolling::horizontal_limit(scroll_width, size.x, metrics.em_width),
          scrolling::vertical_limit(max_row, size.y / metrics.line_height)};
}

const Line* EditorLayoutState::line_for_row(std::uint32_t row) const {
  // Without this test the unsigned subtraction below would wrap for rows above the visible part.
  if (row < first_row) return nullptr;
  const std::size_t index = row - first_row;
  return index < line_layouts.size() ? line_layouts[index].get() : nullptr;
}

EditorElement::EditorElement(vuvodo::WeakViewHandle<EditorView> view,
                             watch::Snapshot<settings::Settings> settings,
                             std::shared_ptr<CommandXRayMouseStateHandle> x_ray_mouse_state)
    : view_(std::move(view)),
      settings_(std::move(settings)),
      x_ray_mouse_state_(std::move(x_ray_mouse_state)) {}

const EditorView* EditorElement::editor_view(const vuvodo::AppContext& app) const {
  const std::optional<vuvodo::ViewHandle<EditorView>> view = view_.upgrade(app);
  return view ? &app.view(*view) : nullptr;
}

std::optional<vuvodo::Vector2F> EditorElement::size() const {
  if (!layout_state_) return std::nullopt;
  return layout_state_->size;
}

std::optional<vuvodo::ElementOrigin> EditorElement::origin() const {
  if (!paint_state_) return std::nullopt;
  return vuvodo::ElementOrigin{paint_state_->origin, paint_state_->layer};
}

bool EditorElement::is_focused_in_window(const vuvodo::AppContext& app) const {
  auto window = app.windows.find(view_.window_id());
  return window != app.windows.end() && window->second.focused_view == view_.id();
}

vuvodo::Vector2F EditorElement::layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                                       const vuvodo::AppContext& app) {
  const EditorView* found = editor_view(app);
  if (!found) {
    // Dropping the old state makes after_layout and event handling return early once the view has
    // gone.
    layout_state_.reset();
    return constraint.min;
  }
  const EditorView& view = *found;
  const EditorMetrics metrics = EditorMetrics::of(view, *settings_, cx.font_cache());
  const DisplayMap& map = view.model(app).display_map(app);
  const std::uint32_t max_row = map.max_point(app).row();
  const vuvodo::Vector2F max = constraint.max;

  float height = max.y;
  if (std::isinf(max.y) || view.size_to_content) {
    const std::size_t ghost_rows = view.num_autosuggestion_lines();
    // The first ghost line continues the last text row, so only the further ones add height. With
    // max_row 2 and three ghost lines the content is 3 + 2 = 5 rows.
    const float rows =
        static_cast<float>(max_row) + 1 + static_cast<float>(ghost_rows > 0 ? ghost_rows - 1 : 0);
    const float content = metrics.line_height * rows;
    // Content may shrink the editor below the constraint but not grow it beyond; a NaN height
    // falls back to the constraint.
    height = std::isnan(content) ? max.y : std::min(max.y, content);
  }
  if (std::isinf(max.x)) {
    base::fatal(
        "not implemented: we don't yet handle an infinite width constraint on buffer elements");
  }
  const float width = max.x;

  const float visible_rows = height / metrics.line_height;
  // Runs as a lambda so that both locks are released before the scroll position is read again
  // below. The position lock is taken first and the request lock inside it; other code that needs
  // both has to keep that order to avoid a deadlock.
  const bool autoscrolled = [&] {
    ScrollState& scroll = *view.scroll_state();
    std::lock_guard position_lock(scroll.position_mutex);
    scroll.position.y = scrolling::clamp_to_text(scroll.position.y, max_row);
    std::lock_guard request_lock(scroll.request_mutex);
    if (!scroll.autoscroll_requested) return false;
    // The request is used up even when no new position comes out of it, so it acts on one frame
    // only.
    scroll.autoscroll_requested = false;
    const EditorModel& model = view.model(app);
    const auto head_row = [&](const Selection& selection) {
      base::Result<DisplayPoint> head = map.to_display_point(app, selection.head());
      if (!head) base::fatal("points should exist");
      return head->row();
    };
    const std::uint32_t top = head_row(model.selections().front());
    // The bottom is exclusive: heads on rows 4 and 9 ask for rows 4 to 10. Taking the first and
    // last selection relies on the model keeping them in text order and having at least one.
    const std::uint32_t bottom = head_row(model.selections().back()) + 1;
    std::optional<float> y =
        scrolling::autoscroll_vertically(scroll.position.y, top, bottom, visible_rows, max_row);
    if (!y) return false;
    scroll.position.y = *y;
    return true;
  }();

  const vuvodo::Vector2F scroll = view.scroll_state()->scroll_position();
  const float scroll_y = scroll.y;
  const std::uint32_t first_row = row_of(scroll_y);
  // Exclusive end of the visible rows, with one to spare. At scroll 2.5, line height 20 and height
  // 100, (50 + 100) / 20 = 7.5 rounds up to 8 and becomes 9, so rows 2 to 8 are laid out. The call
  // below cuts this off at the end of the text.
  const std::uint32_t end_row =
      saturating_row(std::ceil((static_cast<double>(scroll_y) * metrics.line_height + height) /
                               metrics.line_height) +
                     1);
  // What is shown and a width either side, which the clamp after layout may scroll into.
  const float shown_left = scroll.x * metrics.em_width;
  RowLayouter rows(view, metrics, cx.text_layout_cache(), cx.font_cache(), app);
  base::Result<std::vector<SharedLine>> lines =
      layout_lines(view, first_row, std::min(end_row, max_row + 1),
                   XRange{shown_left - width, shown_left + 2 * width}, rows, app);
  // The error is logged and the size still returned, while layout_state_ keeps what it held before
  // this call.
  if (!lines) {
    element_logger()->error("error laying out lines: {}", lines.error().to_string());
    return {width, height};
  }

  EditorLayoutState state;
  state.size = {width, height};
  state.metrics = metrics;
  state.first_row = first_row;
  state.max_row = max_row;
  state.autoscroll_horizontally = autoscrolled;
  state.line_layouts = std::move(*lines);
  for (const SharedLine& line : state.line_layouts) {
    state.max_line_width = std::max(state.max_line_width, line->width);
  }
  const auto& suggestion = view.autosuggestion_state();
  if (is_focused_in_window(app) && suggestion && suggestion->ghost_text) {
    const vuvodo::fonts::FontId font = cx.font_cache().select_font(metrics.family, {});
    for (std::string_view ghost : ghost_lines(*suggestion->ghost_text)) {
      // The style run is measured in characters, not bytes, so ghost text with multi-byte
      // characters is covered exactly.
      const std::size_t chars = char_count(ghost);
      const StyleRun run{0, chars, StyleAndFont{font, {}}};
      state.autosuggestion_layouts.push_back(cx.text_layout_cache().layout_line(
          ghost, std::span(&run, 1), metrics.font_size, metrics.line_height_ratio, kUnlimitedWidth,
          vuvodo::text_layout::ClipDirection::End));
    }
    // The first ghost line is drawn on from the end of the last row, so their widths add up: 300
    // and 120 make 420.
    if (!state.line_layouts.empty() && !state.autosuggestion_layouts.empty()) {
      state.max_line_width =
          std::max(state.max_line_width,
                   state.line_layouts.back()->width + state.autosuggestion_layouts.front()->width);
    }
  }
  // Comes after the ghost text, since it starts from max_line_width and would otherwise miss that
  // addition.
  state.scroll_width = state.compute_scroll_width(view, rows, app);
  layout_state_ = std::move(state);
  return {width, height};
}

void EditorElement::after_layout(vuvodo::AfterLayoutContext&, const vuvodo::AppContext& app) {
  if (!layout_state_) return;
  const EditorLayoutState& state = *layout_state_;
  const EditorView* found = editor_view(app);
  if (!found) return;
  const EditorView& view = *found;
  const EditorMetrics& metrics = state.metrics;
  ScrollState& scroll = *view.scroll_state();
  const float limit = state.scroll_limits().x;
  vuvodo::Vector2F position = scroll.scroll_position();
  // Clamping comes before the autoscroll, so a position left over from wider text is first brought
  // back into range. NaN is tested apart because a comparison with it is false and would let it
  // through.
  position.x = std::isnan(position.x) ? limit : std::min(position.x, limit);
  if (state.autoscroll_horizontally) {
    const DisplayMap& map = view.model(app).display_map(app);
    float target_left = std::numeric_limits<float>::infinity();
    float target_right = 0;
    for (const Selection& selection : view.model(app).selections()) {
      base::Result<DisplayPoint> head = map.to_display_point(app, selection.head());
      // A failed head lookup passes through and_then, so the one check on the length covers both
      // results.
      base::Result<std::uint32_t> length =
          head.and_then([&](DisplayPoint point) { return map.line_len(app, point.row()); });
      if (!length) base::fatal("points should exist");
      const Line* line = state.line_for_row(head->row());
      if (line == nullptr) continue;
      const std::uint32_t column = head->column();
      // Keeps three columns of context on either side of the head, within the row. For column 10
      // in a row of length 11 the targets are columns 7 and 11; for column 2 the left one is 0, as
      // the unsigned subtraction must not wrap.
      const float left = x_for_column(*line, column > 3 ? column - 3 : 0);
      const float right = x_for_column(*line, std::min(column + 3, *length)) + metrics.em_width;
      target_left = std::min(target_left, left);
      target_right = std::max(target_right, right);
    }
    target_right = std::min(target_right, state.scroll_width);
    if (std::optional<float> x = scrolling::autoscroll_horizontally(
            position.x, target_left, target_right, state.size.x, metrics.em_width)) {
      position.x = *x;
    }
  }
  // Only x is replaced; y was settled during layout and is read back as it stands.
  scroll.set_scroll_position({position.x, scroll.scroll_position().y});
}

// Combines the widest row laid out with the row that the fold map's summary reports as reaching
// furthest right, which may be off screen. Both are needed, because a row with fewer columns can
// still be wider when its glyphs are. A widest row of 300 with an em of 8 gives 308.
float EditorLayoutState::compute_scroll_width(const EditorView& view, RowLayouter& rows,
                                              const vuvodo::AppContext& app) const {
  const DisplayMap& map = view.model(app).display_map(app);
  const std::uint32_t longest_row =
      map.fold_map().transforms().summary().display.rightmost_point.row;
  base::Result<float> longest = rows.width(longest_row);
  if (!longest) base::fatal("the longest row should lay out");
  return std::max(max_line_width, *longest) + metrics.em_width;
}

}  // namespace vorn::editor
