/*
 * Lays out, paints and scrolls the preview of one terminal block. Layout finds the block under the
 * model lock and derives the visible lines and the scroll limit; paint finds it again, because the
 * list may change between the two, and draws the rows in view. Event handling relies on what both
 * left behind: the size and limit from layout, the origin and layer from paint. A scroll only
 * dispatches an action with the new position, which comes back as scroll_top in the arguments of a
 * later render.
 */
#include "app/workspace/share_modal/single_block.h"

#include <algorithm>
#include <cmath>

#include "app/terminal/elements/glyph_cache.h"
#include "app/terminal/elements/grid_renderer.h"
#include "app/workspace/share_modal/share_modal_action.h"
#include "ui/elements/event_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"

namespace vorn::share_modal {
namespace {

namespace ev = vuvodo::event;

// A row bound of the preview: whole rows, never below 0.
size_t preview_row(float line) { return line <= 0 ? 0 : static_cast<size_t>(std::floor(line)); }

}  // namespace

// The height is the block's lines without the prompt times the line height, cut to the maximum and
// then raised to the minimum. With 30 lines of 16 pixels and a maximum of 160, the height is 160,
// 10 lines are visible and the last scroll position is 20. A missing block or a line height of 0
// clears the line counts, so no scroll data is reported.
vuvodo::Vector2F SingleBlock::layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext&,
                                     const vuvodo::AppContext&) {
  std::optional<float> lines;
  if (args_.model) {
    auto locked = args_.model->lock();
    const terminal::BlockList& blocks = locked->block_list();
    if (auto index = find_chosen_block(blocks, args_.block)) {
      lines = blocks.blocks()[index->value]->height_without_prompt();
    }
  }
  // Remembered for paint and dispatch_event, which use it without searching the list.
  block_gone_ = !lines;
  const float lh = line_height();
  float height = lines && lh > 0 ? *lines * lh : 0;
  height = std::max(std::min(height, constraint.max.y), constraint.min.y);
  if (lines && lh > 0) {
    visible_lines_ = height / lh;
    max_scroll_top_ = std::max(0.0f, *lines - *visible_lines_);
    total_lines_ = std::max(*lines, 0.0f);
  } else {
    visible_lines_.reset();
    total_lines_.reset();
    max_scroll_top_ = 0;
  }
  size_ = vuvodo::Vector2F{constraint.min.x, height};
  return *size_;
}

void SingleBlock::paint(vuvodo::Vector2F origin, vuvodo::PaintContext& cx,
                        const vuvodo::AppContext&) {
  const vuvodo::Vector2F size = size_.value_or(vuvodo::Vector2F{});
  const vuvodo::RectF bounds{origin, origin + size};
  cx.scene().start_layer(bounds);
  // Recorded even when nothing will be drawn, because dispatch_event ignores events until there is
  // an origin, and a vanished block closes the modal from there.
  origin_ = origin;
  layer_id_ = cx.z_index();
  if (block_gone_ || !args_.model) {
    cx.scene().stop_layer();
    return;
  }
  cx.scene().draw_rect(bounds).background = args_.background;
  {
    auto locked = args_.model->lock();
    const terminal::BlockList& blocks = locked->block_list();
    // The block may have left the list since layout. Then only the background is painted, and the
    // next layout marks it as gone.
    const auto index = find_chosen_block(blocks, args_.block);
    if (index) {
      const terminal::Block& block = *blocks.blocks()[index->value];
      const terminal::PaletteOverrides overrides = locked->color_overrides();
      const float lh = line_height();
      const float s = args_.scroll_top;
      const float command_top = block.padding_top();
      const float output_top = command_top + block.command_grid_height() + block.padding_middle();
      const float visible = visible_lines_.value_or(0);
      terminal::GlyphCache glyphs;
      auto draw = [&](const terminal::BlockGrid& grid, float top, size_t start, size_t end,
                      vuvodo::fonts::Weight weight) {
        // Also covers a grid scrolled wholly out of view above, whose first row is at or past its
        // end.
        if (start >= end) return;
        terminal::grid_renderer::GridPaint paint{
            .start_row = terminal::AbsoluteRow(start),
            .end_row = terminal::AbsoluteRow(end),
            .colors = args_.colors,
            .overrides = overrides,
            .font = {vuvodo::fonts::Style::Normal, weight},
            .font_family = args_.font_family,
            .font_size = args_.font_size,
            .line_height_ratio = args_.line_height_ratio,
            .padding_x = args_.size_info.padding_x,
            .cell_size = {args_.size_info.cell_width, lh},
            .origin = {origin.x, origin.y + (top - s) * lh},
            .text_alpha = 255,
            .links = {},
            .matches = {},
            .enforce_minimum_contrast = false,
        };
        terminal::grid_renderer::render_grid(grid.grid(), paint, glyphs, cx);
      };
      const auto command_rows = static_cast<size_t>(block.command_grid_height());
      const auto output_rows = static_cast<size_t>(block.output_grid_height());
      draw(block.command_grid, command_top, preview_row(s - command_top), command_rows,
           vuvodo::fonts::Weight::Bold);
      // The partly visible last row is painted too; the layer clips it.
      const float output_end =
          std::min(std::ceil(s + visible - output_top), static_cast<float>(output_rows));
      draw(block.output_grid, output_top, preview_row(s - output_top), preview_row(output_end),
           vuvodo::fonts::Weight::Normal);
    }
  }
  cx.scene().stop_layer();
}

std::optional<vuvodo::ElementOrigin> SingleBlock::origin() const {
  if (!origin_) return std::nullopt;
  return vuvodo::ElementOrigin{*origin_, layer_id_};
}

// A positive delta moves toward the top, so it is subtracted. From 19 with a delta of -5 the sum
// is 24, which a limit of 20 cuts to 20.
float SingleBlock::clamped_scroll(float delta) const {
  return std::min(max_scroll_top_, std::max(args_.scroll_top - delta, 0.0f));
}

bool SingleBlock::dispatch_event(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx,
                                 const vuvodo::AppContext&) {
  if (!origin_ || !size_) return false;
  // Checked before the kind of event, so any event closes the modal. The result is false, so the
  // event itself is not claimed.
  if (block_gone_) {
    cx.dispatch_typed_action(ShareModalAction{share_modal_action::Close{}});
    return false;
  }
  if (!ev::is_coverable(event)) return false;
  const auto position = ev::position(event);
  // A wheel over something on a higher layer at that point belongs to that element.
  if (position && cx.scene() != nullptr && cx.scene()->is_covered(*position, layer_id_)) {
    return false;
  }
  const auto* wheel = std::get_if<ev::ScrollWheel>(&event);
  if (wheel == nullptr) return false;
  const vuvodo::Vector2F min = *origin_;
  const vuvodo::Vector2F max = *origin_ + *size_;
  if (wheel->position.x < min.x || wheel->position.x > max.x || wheel->position.y < min.y ||
      wheel->position.y > max.y) {
    return false;
  }
  const float lh = line_height();
  float delta = wheel->delta.y;
  // Precise deltas are pixels and the others are lines already. With 16-pixel lines, 32 pixels
  // become 2 lines.
  if (wheel->precise) delta = lh > 0 ? delta / lh : 0;
  // Dispatched even when the position is already at its limit, so the wheel is still consumed
  // inside the preview.
  cx.dispatch_typed_action(ShareModalAction{share_modal_action::Scroll{clamped_scroll(delta)}});
  return true;
}

std::optional<vuvodo::ScrollData> SingleBlock::scroll_data() const {
  if (!visible_lines_ || !total_lines_) return std::nullopt;
  const float lh = line_height();
  // The scroll position is turned into pixels here, while the visible and total amounts stay in
  // lines.
  return vuvodo::ScrollData{args_.scroll_top * lh, lh, *visible_lines_, *total_lines_};
}

void SingleBlock::scroll_lines(float delta, vuvodo::EventContext& cx) {
  cx.dispatch_typed_action(ShareModalAction{share_modal_action::Scroll{clamped_scroll(delta)}});
}

}  // namespace vorn::share_modal
