/*
 * Paints the terminal's alternate screen and turns keyboard, mouse and drop events into typed
 * terminal actions. Layout fixes the size, after_layout publishes the height, and paint records
 * the bounds and z-index that event handling relies on, so an event before the first paint is
 * fatal. Mouse input goes two ways: to the program when it has asked for mouse reports, otherwise
 * to selection and scrolling. The model is shared and locked: paint holds the lock throughout,
 * while event handling takes it briefly for each mode or grid lookup.
 */
#include "app/terminal/elements/alt_screen_element.h"

#include <algorithm>

#include "app/terminal/elements/cursor_renderer.h"
#include "app/terminal/elements/grid_renderer.h"
#include "app/terminal/elements/mouse_side.h"
#include "app/terminal/elements/saturating_cast.h"
#include "app/terminal/elements/span_highlight.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/model/grid/terminal_mode.h"
#include "app/terminal/model/input/key_encoding.h"
#include "base/fatal.h"
#include "ui/elements/event_context.h"
#include "ui/elements/paint_context.h"

namespace vorn::terminal {
namespace {

using vuvodo::RectF;
using vuvodo::Vector2F;
namespace ev = vuvodo::event;

// Alpha 0x66 is 102 of 255, about 40%, because paint adds the selection after the grid's text.
constexpr Rgba kSelectionColor{0x76, 0xA7, 0xFA, 0x66};
// Either bit is enough for a drag to be reported.
constexpr uint32_t kMotionReports =
    term_mode::kReportCellMouseMotion | term_mode::kReportAllMouseMotion;

// A link located elsewhere gives nothing, since its coordinates would mark unrelated cells on this
// screen.
std::optional<PointRange> alt_screen_link(const std::optional<WithinModel<PointRange>>& link) {
  if (!link) return std::nullopt;
  const auto* alt = std::get_if<WithinModel<PointRange>::AltScreen>(&link->location);
  if (!alt) return std::nullopt;
  return alt->inner;
}

// Counts of 0 and 1 both select simply, 2 selects semantically, and 3 or more select lines.
SelectionType selection_type_for(uint32_t click_count) {
  if (click_count <= 1) return SelectionType::Simple;
  return click_count == 2 ? SelectionType::Semantic : SelectionType::Lines;
}

template <typename A>
void dispatch(vuvodo::EventContext& cx, A action) {
  cx.dispatch_typed_action(TerminalAction{std::move(action)});
}

}  // namespace

// Focus, selection and link state are copied from the context here, so they stay as they were at
// construction; the model is shared and read afresh under its lock.
AltScreenElement::AltScreenElement(SharedModel model, const TerminalViewRenderContext& context,
                                   const settings::Settings& settings,
                                   ScreenLayoutChannel::Sender screen_layout_sender)
    : model_(std::move(model)),
      size_info_(context.size_info),
      grid_params_(GridRenderParams::from(settings, context.size_info)),
      accent_(settings.theme.accent.into_solid()),
      highlighted_link_(alt_screen_link(context.highlighted_link)),
      tooltip_link_(alt_screen_link(context.tooltip_link)),
      is_focused_(context.is_focused),
      is_selecting_(context.is_selecting),
      pane_inactive_(context.pane_inactive),
      line_shell_(context.line_shell),
      screen_layout_sender_(std::move(screen_layout_sender)) {}

// Returning false for an unfocused element or a key without text leaves the event unhandled.
bool AltScreenElement::key_down(bool is_focused, std::string_view chars, vuvodo::EventContext& cx) {
  if (!is_focused || chars.empty()) return false;
  dispatch(cx, terminal_action::KeyDown{std::string(chars)});
  return true;
}

// Takes all the room offered, whatever the grid's own size.
Vector2F AltScreenElement::layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext&,
                                  const vuvodo::AppContext&) {
  size_ = constraint.max;
  return *size_;
}

void AltScreenElement::after_layout(vuvodo::AfterLayoutContext&, const vuvodo::AppContext&) {
  if (!size_) base::fatal("called `Option::unwrap()` on a `None` value");
  screen_layout_sender_.send(ScreenLayout{AltScreenLayout{size_->y}});
  // Only the outer size changes here; padding and cell size stay those of the context, which
  // grid_params_ was also built from.
  size_info_.width = size_->x;
  size_info_.height = size_->y;
}

// Empty until the first paint.
std::optional<vuvodo::ElementOrigin> AltScreenElement::origin() const {
  if (!origin_) return std::nullopt;
  return vuvodo::ElementOrigin{*origin_, z_index_.value_or(0)};
}

void AltScreenElement::paint(Vector2F origin, vuvodo::PaintContext& cx, const vuvodo::AppContext&) {
  if (!size_) base::fatal("Size should be set before paint");
  bounds_ = RectF::from_origin_and_size(origin, *size_);
  origin_ = origin;
  // Kept so that handle_mouse can tell whether something painted above covers the pointer.
  z_index_ = cx.z_index();

  // Held to the end of paint, because the grid, screen and selection references below point into
  // the model.
  auto model = model_->lock();
  const GridHandler& screen = model->alt_screen().grid_handler();
  const Grid& grid = screen.grid();
  const Palette colors = model->colors();
  const PaletteOverrides overrides = model->color_overrides();
  GlyphCache glyphs;
  // Row 0 of the painted window is the top screen line.
  const float history_px = static_cast<float>(grid.history_size()) * grid_params_.cell_size.y;
  // Rows are counted from the start of history, so the origin is raised by the history's height.
  // With 100 history rows of 20 px it moves up 2000 px, and row 100 lands at the element's top.
  grid_renderer::GridPaint paint{
      .start_row = grid.absolute_from_visible(VisibleLine(0)),
      .end_row = AbsoluteRow(grid.total_lines()),
      .colors = colors,
      .overrides = overrides,
      .font = {},
      .font_family = grid_params_.font_family,
      .font_size = grid_params_.font_size,
      .line_height_ratio = grid_params_.line_height_ratio,
      .padding_x = size_info_.padding_x,
      .cell_size = grid_params_.cell_size,
      .origin = {origin.x, origin.y - history_px},
      .text_alpha = 255,
      .links = {highlighted_link_, tooltip_link_},
      .matches = {},
      .enforce_minimum_contrast = grid_params_.enforce_minimum_contrast,
  };
  grid_renderer::render_grid(grid, paint, glyphs, cx);

  // The cursor's line is counted from the top of the screen, so it takes the unshifted origin.
  if (screen.has_mode(term_mode::kShowCursor)) {
    grid_renderer::render_cursor(grid_params_,
                                 {grid.cursor.point.line.value,
                                  grid.cursor.point.col.value,
                                  grid_renderer::paint_shape(screen.cursor_shape()),
                                  origin,
                                  size_info_.padding_x,
                                  accent_,
                                  {}},
                                 cx);
  }
  // An empty simple selection, such as a click without a drag, paints nothing. The column check
  // keeps columns() - 1 below from wrapping around.
  const auto& selection = screen.selection();
  if (selection && grid.columns() > 0 &&
      !(selection->selection_type == SelectionType::Simple && selection->is_empty_simple())) {
    if (auto range = selection->to_range(screen); range && range->start != range->end) {
      const auto hist = static_cast<float>(grid.history_size());
      grid_renderer::render_background(
          {origin.x + size_info_.padding_x, origin.y},
          {range->start.col.value, static_cast<float>(range->start.row.value) - hist,
           range->end.col.value, static_cast<float>(range->end.row.value) - hist, kSelectionColor},
          grid_params_.cell_size, grid.columns() - 1, cx.scene());
    }
  }
}

// Maps a window position to a cell, clamped to the grid's edges. With 10 by 20 px cells and 4 px
// padding, an offset of (47, 65) gives column 4, row 3; on 24 lines, an offset of 600 px down
// gives 30 and is clamped to 23.
std::optional<Point> AltScreenElement::grid_point(Vector2F position) const {
  if (!bounds_) return std::nullopt;
  auto model = model_->lock();
  const Grid& grid = model->alt_screen().grid_handler().grid();
  // An empty grid has no cell to return, and the unsigned size - 1 below would wrap around.
  if (grid.lines() == 0 || grid.columns() == 0) return std::nullopt;
  const Vector2F r = position - bounds_->min;
  const float ch = grid_params_.cell_size.y;
  const float cw = grid_params_.cell_size.x;
  // Negative offsets become 0 before the conversion to an unsigned type, and a cell without height
  // gives row 0 instead of a division by zero.
  const size_t row = ch > 0 ? saturating_cast<size_t>(std::max(r.y / ch, 0.0f)) : 0;
  const size_t col =
      cw > 0 ? saturating_cast<size_t>(std::max((r.x - size_info_.padding_x) / cw, 0.0f)) : 0;
  return Point{AbsoluteRow(std::min(row, grid.lines() - 1)),
               Column(std::min(col, grid.columns() - 1))};
}

// Read anew for each event, since the running program can change its modes at any time. The lock
// is released on return, so callers may go on to grid_point, which locks again.
uint32_t AltScreenElement::output_mode() const { return model_->lock()->input_grid_mode(); }

bool AltScreenElement::dispatch_event(const vuvodo::DispatchedEvent& event,
                                      vuvodo::EventContext& cx, const vuvodo::AppContext&) {
  if (!bounds_) base::fatal("Bounds should be set before event dispatching");
  if (const auto* key = std::get_if<ev::KeyDown>(&event)) return handle_key(*key, cx);
  if (const auto* typed = std::get_if<ev::TypedCharacters>(&event)) {
    if (is_focused_ && !typed->chars.empty()) {
      dispatch(cx, terminal_action::TypedCharacters{typed->chars});
    }
    return true;
  }
  if (const auto* dropped = std::get_if<ev::DragAndDropFiles>(&event)) {
    // The paths are quoted as words for the line's shell, then sent as if typed.
    if (is_focused_ && !dropped->paths.empty()) {
      dispatch(cx, terminal_action::TypedCharacters{
                       base::WordQuoting{line_shell_}.words(dropped->paths)});
    }
    return false;
  }
  return handle_mouse(event, cx);
}

bool AltScreenElement::handle_key(const ev::KeyDown& key, vuvodo::EventContext& cx) {
  // A key that is part of a composition is left alone; its text is not final yet.
  if (key.is_composing) return false;
  const KeyModifiers mods{key.keystroke.ctrl, key.keystroke.alt, key.keystroke.shift,
                          key.keystroke.meta};
  const std::string& name = key.keystroke.key;
  // The program's modes affect the encoding, so it is tried first; a key without one falls back to
  // its plain characters.
  if (auto bytes = keystroke_to_program_bytes(name, mods, output_mode())) {
    dispatch(cx, terminal_action::ControlSequence{std::move(*bytes)});
    return true;
  }
  return key_down(is_focused_, key.chars, cx);
}

bool AltScreenElement::handle_mouse(const vuvodo::DispatchedEvent& event,
                                    vuvodo::EventContext& cx) {
  using namespace terminal_action;
  auto position = ev::position(event);
  if (!position) return false;
  const bool inside = bounds_->contains(*position);
  const bool tested = !std::holds_alternative<ev::MiddleMouseDown>(event);
  // Moves outside the bounds pass, because they are what clears a link hover below.
  if (tested && !inside && !std::holds_alternative<ev::MouseMoved>(event)) return false;
  if (!std::holds_alternative<ev::MouseMoved>(event) && cx.scene() && z_index_ &&
      cx.scene()->is_covered(*position, *z_index_)) {
    return false;
  }
  const uint32_t mode = output_mode();
  const bool reporting = (mode & term_mode::kAnyMouseReport) != 0;
  const Vector2F r = *position - bounds_->min;
  // The point is looked up at the time of the report and is empty when the grid has no cells.
  auto report = [&](MouseButton button, MouseAction action) {
    dispatch(cx, AltMouseAction{MouseState{button, action, grid_point(*position)}});
  };

  if (const auto* wheel = std::get_if<ev::ScrollWheel>(&event)) {
    const float ch = grid_params_.cell_size.y;
    float delta = wheel->delta.y;
    // Precise deltas are in pixels and are turned into lines: 60 px over 20 px cells scrolls 3.
    if (wheel->precise) delta = ch > 0 ? delta / ch : 0;
    dispatch(cx, MaybeDismissToolTip{});
    if (reporting) {
      report(MouseButton::Wheel, {MouseAction::Kind::Scrolled, delta});
    } else {
      dispatch(cx, AltScroll{delta});
    }
    return true;
  }
  if (const auto* down = std::get_if<ev::LeftMouseDown>(&event)) {
    // Comes before Focus, so a press on an inactive pane dispatches nothing here.
    if (pane_inactive_) return false;
    dispatch(cx, Focus{});
    // A program that takes mouse reports gets the press; otherwise it begins a selection whose
    // kind follows the click count.
    if (reporting) {
      report(MouseButton::Left, {MouseAction::Kind::Pressed, 0});
    } else if (auto point = grid_point(*position)) {
      dispatch(cx, AltSelect{SelectBegin<Point>{*point, mouse_side(size_info_, r.x),
                                                selection_type_for(down->click_count), r}});
    }
    return true;
  }
  if (const auto* up = std::get_if<ev::LeftMouseUp>(&event)) {
    if (pane_inactive_) return false;
    // The link click is offered even while the program takes reports, ahead of the release itself.
    if (auto point = grid_point(*position)) {
      dispatch(cx, MaybeLinkClick{{WithinModel<Point>::AltScreen{*point}}, up->cmd});
    }
    if (reporting) {
      report(MouseButton::Left, {MouseAction::Kind::Released, 0});
    } else if (is_selecting_) {
      dispatch(cx, AltSelect{SelectEnd{}});
    }
    return true;
  }
  if (std::holds_alternative<ev::LeftMouseDragged>(event)) {
    if (pane_inactive_) return false;
    if (reporting) {
      // Only the motion modes (1002, 1003) ask for drags; clicks alone (1000) do not.
      if (mode & kMotionReports) report(MouseButton::LeftDrag, {MouseAction::Kind::Pressed, 0});
      // Handled even when no report was sent, so a drag does not turn into a selection while the
      // program owns the mouse.
      return true;
    }
    // Without a selection under way, a drag has nothing to extend.
    if (!is_selecting_) return false;
    if (auto point = grid_point(*position)) {
      dispatch(cx, AltSelect{SelectUpdate<Point>{*point, mouse_side(size_info_, r.x), 0, r}});
    }
    return true;
  }
  if (std::holds_alternative<ev::MiddleMouseDown>(event)) {
    if (auto point = grid_point(*position)) {
      dispatch(cx, MiddleClick{{WithinModel<Point>::AltScreen{*point}}});
    }
    return true;
  }
  if (std::holds_alternative<ev::MouseMoved>(event)) {
    if (!inside) {
      // An empty position tells the receiver that no link is under the pointer any more.
      dispatch(cx, MaybeLinkHover{std::nullopt, FromEditor::No});
      return true;
    }
    if (pane_inactive_) return false;
    std::optional<WithinModel<Point>> hovered;
    if (auto point = grid_point(*position)) hovered = {WithinModel<Point>::AltScreen{*point}};
    // The hover still goes out while the program takes reports, marked so that the receiver can
    // tell the two cases apart.
    dispatch(cx, MaybeLinkHover{hovered, reporting ? FromEditor::Yes : FromEditor::No});
    return true;
  }
  return false;
}

}  // namespace vorn::terminal
