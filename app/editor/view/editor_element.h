#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/editor/display_point.h"
#include "app/editor/view/command_x_ray_mouse_state.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/handles.h"
#include "ui/elements/element.h"
#include "ui/text_layout/line.h"

namespace vuvodo::text_layout {
class LayoutCache;
}  // namespace vuvodo::text_layout

namespace vorn::editor {

class EditorView;
class RowLayouter;

using SharedLine = std::shared_ptr<const vuvodo::text_layout::Line>;

// The sizes one frame of an editor is drawn with.
struct EditorMetrics {
  float font_size = 0;
  float line_height_ratio = 0;
  float line_height = 0;
  float em_width = 0;
  vuvodo::fonts::FamilyId family{};

  static EditorMetrics of(const EditorView& view, const settings::Settings& settings,
                          vuvodo::fonts::Cache& fonts);
};

// The x of a column in a laid-out line: its glyph's, or the line's width past the last glyph.
float x_for_column(const vuvodo::text_layout::Line& line, std::uint32_t column);

// The visible rows of an editor laid out, one per display row from the first visible row on.
struct EditorLayoutState {
  vuvodo::Vector2F size;
  std::vector<SharedLine> line_layouts;
  std::vector<SharedLine> autosuggestion_layouts;
  float max_line_width = 0;
  bool autoscroll_horizontally = false;
  EditorMetrics metrics;
  std::uint32_t first_row = 0;
  std::uint32_t max_row = 0;

  // The width the text can scroll through: the widest row plus one em.
  float scroll_width = 0;
  float compute_scroll_width(const EditorView& view, RowLayouter& rows,
                             const vuvodo::AppContext& app) const;
  // How far the text can scroll at this size: (em widths, rows).
  vuvodo::Vector2F scroll_limits() const;
  // The laid-out line of a display row, when it is among the visible ones.
  const vuvodo::text_layout::Line* line_for_row(std::uint32_t row) const;
};

struct EditorPaintState {
  vuvodo::RectF bounds;
  vuvodo::Vector2F origin;
  std::uint16_t layer = 0;
};

// Where a pointer position falls in the text, and whether it lies past the text's end.
struct HitPoint {
  DisplayPoint point;
  bool beyond_text = false;
};

// What an editor view draws every frame: the visible rows, selections, ghost text and cursors.
// It changes the model only through the actions it dispatches; scrolling clamps and the
// autoscroll write the view's scroll position directly.
class EditorElement final : public vuvodo::Element {
 public:
  EditorElement(vuvodo::WeakViewHandle<EditorView> view,
                watch::Snapshot<settings::Settings> settings,
                std::shared_ptr<CommandXRayMouseStateHandle> x_ray_mouse_state);

  vuvodo::Vector2F layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                          const vuvodo::AppContext& app) override;
  void after_layout(vuvodo::AfterLayoutContext& cx, const vuvodo::AppContext& app) override;
  void paint(vuvodo::Vector2F origin, vuvodo::PaintContext& cx,
             const vuvodo::AppContext& app) override;
  bool dispatch_event(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx,
                      const vuvodo::AppContext& app) override;
  std::optional<vuvodo::Vector2F> size() const override;
  std::optional<vuvodo::ElementOrigin> origin() const override;

  const std::optional<EditorLayoutState>& layout_state() const { return layout_state_; }
  const std::optional<EditorPaintState>& paint_state() const { return paint_state_; }

  // The display point under a window position.
  HitPoint hit_test(vuvodo::Vector2F position, const EditorView& view,
                    const vuvodo::AppContext& app) const;
  // The scroll position a drag at the pointer asks for.
  vuvodo::Vector2F drag_scroll_position(vuvodo::Vector2F pointer, const EditorView& view) const;

 private:
  bool mouse_down(const vuvodo::event::LeftMouseDown& down, const EditorView& view,
                  vuvodo::EventContext& cx, const vuvodo::AppContext& app);
  bool mouse_moved(vuvodo::Vector2F position, const EditorView& view, vuvodo::EventContext& cx,
                   const vuvodo::AppContext& app);
  bool is_focused_in_window(const vuvodo::AppContext& app) const;
  // The view, or none once it has gone (a frame drawn before may still get an event).
  const EditorView* editor_view(const vuvodo::AppContext& app) const;

  // Weak: the presenter keeps this element until the view is released.
  vuvodo::WeakViewHandle<EditorView> view_;
  watch::Snapshot<settings::Settings> settings_;
  std::shared_ptr<CommandXRayMouseStateHandle> x_ray_mouse_state_;
  std::optional<EditorLayoutState> layout_state_;
  std::optional<EditorPaintState> paint_state_;
};

}  // namespace vorn::editor
