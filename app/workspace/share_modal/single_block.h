#pragma once

#include <cstdint>
#include <optional>

#include "app/terminal/elements/pane_size_info.h"
#include "app/terminal/event_loop/event_loop.h"
#include "app/terminal/model/session/palette.h"
#include "app/workspace/share_modal/chosen_block.h"
#include "ui/elements/scrollable_element.h"
#include "ui/fonts/font_id.h"
#include "ui/scene/styles.h"

namespace vorn::share_modal {

// What the preview is drawn from; the share modal fills it at every render.
struct SingleBlockArgs {
  terminal::SharedTerminalModel model;
  ChosenBlock block;
  terminal::Palette colors;
  terminal::PaneSizeInfo size_info;
  vuvodo::Fill background;
  vuvodo::fonts::FamilyId font_family{};
  float font_size = 13;
  float line_height_ratio = 1.2f;
  // Lines.
  float scroll_top = 0;
};

// The share modal's read-only preview of one block: its command and output grids (the prompt
// left out) on the theme background, scrolled by lines. It never moves itself: the wheel and
// the scroll bar dispatch the modal's Scroll action. Layout and paint read the block under the
// session's model lock; once the block has left the list the preview paints nothing and the
// next event closes the modal.
class SingleBlock final : public vuvodo::ScrollableElement {
 public:
  explicit SingleBlock(SingleBlockArgs args) : args_(std::move(args)) {}

  vuvodo::Vector2F layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                          const vuvodo::AppContext& app) override;
  void paint(vuvodo::Vector2F origin, vuvodo::PaintContext& cx,
             const vuvodo::AppContext& app) override;
  std::optional<vuvodo::Vector2F> size() const override { return size_; }
  std::optional<vuvodo::ElementOrigin> origin() const override;
  bool dispatch_event(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx,
                      const vuvodo::AppContext& app) override;
  std::optional<vuvodo::ScrollData> scroll_data() const override;
  void scroll_lines(float delta, vuvodo::EventContext& cx) override;

 private:
  float line_height() const { return args_.size_info.cell_height; }
  // The position `delta` lines up from the current one, kept inside the block.
  float clamped_scroll(float delta) const;

  SingleBlockArgs args_;
  std::optional<vuvodo::Vector2F> size_;
  std::optional<vuvodo::Vector2F> origin_;
  std::uint16_t layer_id_ = 0;
  float max_scroll_top_ = 0;
  std::optional<float> visible_lines_;
  std::optional<float> total_lines_;
  bool block_gone_ = false;
};

}  // namespace vorn::share_modal
