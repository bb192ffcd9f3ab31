#pragma once

#include <optional>
#include <string_view>

#include "app/settings/settings.h"
#include "app/terminal/elements/grid_render_params.h"
#include "app/terminal/elements/screen_layout.h"
#include "app/terminal/elements/terminal_view_render_context.h"
#include "ui/elements/element.h"

namespace vorn::terminal {

// Shows the alternate screen of a full-screen program: paints its grid, cursor and selection,
// and turns keys into terminal bytes and the mouse into reports or the terminal's own
// selection, as the program's mouse mode says. Built afresh for every frame.
class AltScreenElement final : public vuvodo::Element {
 public:
  AltScreenElement(SharedModel model, const TerminalViewRenderContext& context,
                   const settings::Settings& settings,
                   ScreenLayoutChannel::Sender screen_layout_sender);

  // Any typed characters go to the terminal while focused.
  static bool key_down(bool is_focused, std::string_view chars, vuvodo::EventContext& cx);

  vuvodo::Vector2F layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                          const vuvodo::AppContext& app) override;
  void after_layout(vuvodo::AfterLayoutContext& cx, const vuvodo::AppContext& app) override;
  void paint(vuvodo::Vector2F origin, vuvodo::PaintContext& cx,
             const vuvodo::AppContext& app) override;
  std::optional<vuvodo::Vector2F> size() const override { return size_; }
  std::optional<vuvodo::ElementOrigin> origin() const override;
  bool dispatch_event(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx,
                      const vuvodo::AppContext& app) override;

 private:
  // The cell under a window position, clamped to the screen; none on an empty screen.
  std::optional<Point> grid_point(vuvodo::Vector2F position) const;
  // The mode bits of the grid that receives the program's output.
  uint32_t output_mode() const;
  bool handle_mouse(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx);
  bool handle_key(const vuvodo::event::KeyDown& key, vuvodo::EventContext& cx);

  SharedModel model_;
  PaneSizeInfo size_info_;
  GridRenderParams grid_params_;
  base::ColorU accent_;
  std::optional<PointRange> highlighted_link_;
  std::optional<PointRange> tooltip_link_;
  bool is_focused_ = false;
  bool is_selecting_ = false;
  bool pane_inactive_ = false;
  base::ShellKind line_shell_ = base::ShellKind::Bash;
  ScreenLayoutChannel::Sender screen_layout_sender_;
  std::optional<vuvodo::Vector2F> size_;
  std::optional<vuvodo::RectF> bounds_;
  std::optional<vuvodo::Vector2F> origin_;
  std::optional<uint16_t> z_index_;
};

}  // namespace vorn::terminal
