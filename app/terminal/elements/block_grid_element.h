#pragma once

#include <optional>

#include "app/settings/settings.h"
#include "app/terminal/elements/grid_render_params.h"
#include "app/terminal/model/blocks/block_grid.h"
#include "app/terminal/model/session/palette.h"
#include "ui/elements/element.h"

namespace vorn::terminal {

// Paints one block grid on its own, from a copy taken when built, so painting needs no lock
// on the terminal model (the shell's own prompt above the input).
class BlockGridElement final : public vuvodo::SizedElement {
 public:
  BlockGridElement(const BlockGrid& grid, const settings::Settings& settings,
                   const PaneSizeInfo& size_info);

  vuvodo::Vector2F layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                          const vuvodo::AppContext& app) override;
  void paint(vuvodo::Vector2F origin, vuvodo::PaintContext& cx,
             const vuvodo::AppContext& app) override;
  bool dispatch_event(const vuvodo::DispatchedEvent&, vuvodo::EventContext&,
                      const vuvodo::AppContext&) override {
    return false;
  }

  const Palette& colors() const { return colors_; }

 private:
  BlockGrid grid_;
  GridRenderParams params_;
  Palette colors_;
  PaletteOverrides overrides_;
};

}  // namespace vorn::terminal
