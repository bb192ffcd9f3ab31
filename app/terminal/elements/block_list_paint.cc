/*
 * Paints the visible items of the block list from top to bottom, then the text selection over
 * them. paint works out where the first item starts and fills a PaintState, whose running y each
 * item moves down by its own height; blocks go through paint_block, which does that step itself.
 * The size and the visible items must be set beforehand, and the items are used up by one paint.
 * The model stays locked throughout because the state refers into it. The bounds and sticky header
 * stored on the way are what hit testing later reads.
 */
#include <algorithm>
#include <set>

#include "app/config/flag_states.h"
#include "app/terminal/elements/block_grid_renderer.h"
#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/elements/cursor_renderer.h"
#include "app/terminal/elements/span_highlight.h"
#include "app/terminal/elements/theme_opacities.h"
#include "app/terminal/model/grid/terminal_mode.h"
#include "base/fatal.h"
#include "base/sum_tree/cursor.h"

namespace vorn::terminal {
namespace {

using vuvodo::RectF;
using vuvodo::Vector2F;
namespace fonts = vuvodo::fonts;

constexpr Rgba kSelectionColor{0x76, 0xA7, 0xFA, 0x66};
// 204 of 255 is 80 percent, so output looks slightly fainter than the command, which is drawn at
// 255.
constexpr uint8_t kOutputTextAlpha = 204;
constexpr float kFailureBarWidth = 5;

// Interrupted (130) and broken-pipe (141) endings are how pagers and ctrl-C end, not failures.
bool is_failed(const Block& block) {
  // The state test comes first so that a block still running is not marked, whatever its exit code
  // holds.
  const uint64_t code = block.exit_code();
  return block.state() == BlockState::DoneWithExecution && code != 0 && code != 130 && code != 141;
}

// Restored blocks keep the stage they were made in.
bool is_restored(const Block& block) {
  return block.bootstrap_stage() == BootstrapStage::RestoreBlocks;
}

// The link range when the link lies in this grid of this block.
std::optional<PointRange> link_in(const std::optional<WithinModel<PointRange>>& link,
                                  BlockIndex block, GridType grid) {
  if (!link) return std::nullopt;
  // A link whose location is not inside a block gives null here and so no range.
  const auto* within = std::get_if<WithinBlock<PointRange>>(&link->location);
  if (!within || within->block_index != block || within->grid != grid) return std::nullopt;
  return within->inner;
}

// Gathers the find matches for one grid of a block. The focused match is filled in only when it
// lies in this same block and grid, so the other grid does not highlight an unrelated match with
// the same index.
grid_renderer::GridMatches matches_of(const TerminalModel& model, BlockIndex block, bool output) {
  const BlockMatches* matches = model.find_state().matches().get(block.value);
  if (!matches) return {};
  grid_renderer::GridMatches result{output ? matches->output_matches : matches->command_matches,
                                    std::nullopt};
  const auto& focused = model.find_state().focused_match();
  if (focused && focused->block_index == block.value && focused->is_output == output) {
    result.focused_match = focused->match_index;
  }
  return result;
}

void fill_rect(vuvodo::Scene& scene, const RectF& rect, base::ColorU color) {
  scene.draw_rect(rect).background = vuvodo::Fill::solid(color);
}

}  // namespace

// Values shared by the items of one paint. It keeps references to the model and the item list, so
// it must not outlive paint's lock or its local items.
struct BlockListElement::PaintState {
  PaintState(const TerminalModel& model, const std::vector<VisibleItem>& items,
             const Palette& colors, const PaletteOverrides& overrides)
      : model(model), items(items), colors(colors), overrides(overrides) {}

  const TerminalModel& model;
  const std::vector<VisibleItem>& items;
  Palette colors;
  PaletteOverrides overrides;
  // Shared by the grids of all blocks painted in this pass.
  GlyphCache glyphs;
  // Pixel y of the top of the next item to paint.
  float y = 0;
  // Pixel y at which the row top_line appears; paint_selection derives the position of row 0 from
  // the two.
  float content_top = 0;
  float top_line = 0;
  // Selected block indices, limited to the visible range.
  std::set<uint64_t> selected;
  bool single_selection = false;
  // The end of the last selected range, which gets the heavier border in a multiple selection.
  std::optional<BlockIndex> active;
  // The nearest block above the active one that has a real height; its bottom border gives way to
  // the active block's top border.
  std::optional<BlockIndex> above_active;
  bool previous_was_selected_block = false;
  base::ColorU outline;
  base::ColorU restored_overlay;
};

void BlockListElement::paint(Vector2F origin, vuvodo::PaintContext& cx,
                             const vuvodo::AppContext& app) {
  if (!size_) base::fatal("Size should be set before paint");
  vuvodo::Scene& scene = cx.scene();
  const RectF bounds = RectF::from_origin_and_size(origin, *size_);
  scene.start_layer(bounds);
  // Set before the early exit below, so hit testing has bounds even when the list is empty.
  bounds_ = bounds;
  origin_ = origin;
  z_index_ = cx.z_index();
  // Both exits must run this, or the layer started above stays open. It also raises z_index_ to
  // the index of the last layer in the scene, capped to fit 16 bits.
  auto finish = [&] {
    scene.stop_layer();
    z_index_ = static_cast<uint16_t>(std::min<size_t>(scene.layers().size() - 1, UINT16_MAX));
  };

  auto model = model_->lock();
  const BlockList& blocks = model->block_list();
  const float total = blocks.block_heights().summary().height;
  // Moving the items out leaves the member empty, so another paint without new items draws no
  // content. The local copy also keeps the reference in PaintState valid.
  std::optional<std::vector<VisibleItem>> items = std::exchange(visible_items_, std::nullopt);
  if (!(total > 0) || !items || items->empty()) {
    finish();
    return;
  }
  const float lh = line_height();
  const float top = top_line(blocks);
  const float v = visible_lines();

  const size_t first_item =
      std::visit([](const auto& item) { return item.item_index; }, items->front());
  base::sum_tree::Cursor<BlockHeightItem, TotalIndex, BlockHeight> cursor(blocks.block_heights());
  cursor.seek(TotalIndex{first_item}, base::sum_tree::Bias::Right);
  // Lines above the first visible item, read from the tree because that item may begin well above
  // the top edge.
  const float first_start = cursor.sum_position().value;
  // A list shorter than the element sits on its bottom edge.
  const float empty_above = v > total ? (v - total) * lh : 0;
  // The first item starts above the element by the part already scrolled past. With the origin at
  // 100, top 12.5, first_start 10 and 20 px lines, y0 is 100 - 50 = 50.
  float y0 = origin.y - (top - first_start) * lh + empty_above;

  PaintState state{*model, *items, model->colors(), model->color_overrides()};
  state.top_line = top;
  state.content_top = origin.y + empty_above;
  state.outline = at_opacity(theme_.foreground,
                             detail_opacity(theme_, &theme::CustomDetails::outline_opacity, 12));
  state.restored_overlay = at_opacity(
      theme_.foreground,
      detail_opacity(theme_, &theme::CustomDetails::restored_blocks_overlay_opacity, 10));
  if (visible_block_range_) {
    for (const SelectedBlockRange& range : selected_ranges_) {
      const uint64_t low = std::max(range.low().value, visible_block_range_->start.value);
      // Ranges include their end block while the visible range excludes its own, hence the + 1.
      // Selecting 2 to 500 with blocks 40 up to 50 visible inserts only 40 to 49, and a range out
      // of view leaves low at or past high and inserts nothing.
      const uint64_t high = std::min(range.high().value + 1, visible_block_range_->end.value);
      for (uint64_t i = low; i < high; ++i) state.selected.insert(i);
    }
  }
  state.single_selection = selected_ranges_.size() == 1 &&
                           selected_ranges_.front().start == selected_ranges_.front().end;
  if (!selected_ranges_.empty()) {
    state.active = selected_ranges_.back().end;
    // Testing before the decrement lets the unsigned index stop at 0 without wrapping: from active
    // block 3 it tries 2, 1 and 0. Blocks with almost no height are passed over because they take
    // no visible space.
    for (uint64_t i = state.active->value; i-- > 0;) {
      if (i < blocks.blocks().size() && blocks.blocks()[i]->height() >= kHeightEpsilon) {
        state.above_active = BlockIndex{i};
        break;
      }
    }
  }

  // A long-running command takes the place of the input box it replaces.
  if (const auto* last = std::get_if<visible_item::Block>(&items->back())) {
    // This also proves the index is in range for the access below.
    if (last->block_index.value + 1 == blocks.blocks().size()) {
      const Block& block = *blocks.blocks()[last->block_index.value];
      auto input_box = cx.stack_context().get_position(input_box_position_key_);
      if (block.is_active_and_long_running() && block.command_grid.finished &&
          block.output_grid.len() == 0 && input_box) {
        // The whole list moves by the difference in height. A 120 px input box and a block of 3
        // lines at 20 px shift it up by 60 px.
        y0 -= input_box->size().y - block.height() * lh;
      }
    }
  }

  state.y = y0;
  const float x = origin.x;
  const float w = bounds.size().x;
  for (size_t position = 0; position < items->size(); ++position) {
    const VisibleItem& item = (*items)[position];
    bool selected_block = false;
    if (const auto* separator = std::get_if<visible_item::Separator>(&item)) {
      fill_rect(scene, RectF::from_origin_and_size({x, state.y}, {w, 1}), state.outline);
      fill_rect(scene, RectF::from_origin_and_size({x, state.y}, {w, separator->height}),
                state.restored_overlay);
      // Centres a label taken to be 0.8 of a line high. In a 40 px separator with 20 px lines it
      // starts (40 - 16) / 2 = 12 px down.
      if (separator_label_) {
        (*separator_label_)
            ->paint({x + 20, state.y + (separator->height - 0.8f * lh) / 2}, cx, app);
      }
      state.y += separator->height;
    } else if (const auto* gap = std::get_if<visible_item::Gap>(&item)) {
      auto& divider = scene.draw_rect(RectF::from_origin_and_size({x, state.y}, {w, 1}));
      if (show_dividers_) divider.background = vuvodo::Fill::solid(state.outline);
      state.y += gap->height;
    } else if (const auto* banner = std::get_if<visible_item::InlineBanner>(&item)) {
      if (auto found = inline_banners_.find(banner->banner_id); found != inline_banners_.end()) {
        found->second->paint({x, state.y}, cx, app);
      }
      // The space is taken even when no element was found for the banner, which keeps the items
      // below in place.
      state.y += banner->height;
    } else if (const auto* block = std::get_if<visible_item::Block>(&item)) {
      if (block->block_index.value < blocks.blocks().size()) {
        // paint_block advances state.y itself, so nothing is added here.
        paint_block(*block, position, state, cx, app);
        selected_block = state.selected.contains(block->block_index.value);
      }
    }
    // Other kinds of item reset this to false, so a selected block below a gap or banner draws its
    // own top border.
    state.previous_was_selected_block = selected_block;
  }
  // Painted after the blocks; its colour is translucent, so the text stays readable.
  paint_selection(state, cx);
  finish();
}

// Paints one block at state.y and moves state.y past it. The caller must have checked the block
// index and set bounds_ and origin_. Fills and borders go down before the grids so that text lies
// on top of them.
void BlockListElement::paint_block(const visible_item::Block& item, size_t position,
                                   PaintState& state, vuvodo::PaintContext& cx,
                                   const vuvodo::AppContext& app) {
  vuvodo::Scene& scene = cx.scene();
  const Block& block = *state.model.block_list().blocks()[item.block_index.value];
  const BlockIndex index = item.block_index;
  const float lh = line_height();
  const float x = bounds_->min.x;
  const float y = state.y;
  const float w = bounds_->size().x;
  const float height_px = block.height() * lh;
  const bool selected = state.selected.contains(index.value);

  // The top block's header stays pinned while its output scrolls under it.
  std::optional<RectF> pinned;
  if (position == 0 && features::is_enabled(features::FeatureFlag::BlockBasedSnackbar)) {
    if (y < bounds_->min.y) {
      // The offset of the first output row is also the height of the header, meaning the prompt
      // and command with their padding.
      const float output_start =
          block.block_section_offset_from_top({BlockSection::Kind::OutputRow, 0});
      const float block_end =
          block.block_section_offset_from_top({BlockSection::Kind::BlockBottom, 0});
      // The header stays at the element's top until the end of the block pushes it out. With a
      // 20-line block, a 4-line header, 10 px lines and the element's top at 0, y = -50 gives
      // min(0, 110) = 0, while y = -180 gives min(0, -20) = -20.
      const float header_top = std::min(bounds_->min.y, y + (block_end - output_start) * lh);
      pinned = RectF::from_origin_and_size({x, header_top}, {w, output_start * lh});
      // Keeps the drawn rect together with the block's real top; coord_to_point needs both to undo
      // the shift.
      sticky_header_ = StickyHeader{*pinned, {x, y}, index};
    }
  }

  if (hovered_block_ == index) {
    if (overflow_button_) {
      (*overflow_button_)->paint({x + size_info_.width - 40, y + overlay_offset_}, cx, app);
    }
    if (add_workflow_button_) {
      (*add_workflow_button_)->paint({x + size_info_.width - 107, y + overlay_offset_}, cx, app);
    }
  }
  if (auto indicator = bookmark_indicators_.find(index); indicator != bookmark_indicators_.end()) {
    indicator->second->paint({x + size_info_.width - 71, y + overlay_offset_}, cx, app);
  }

  if (selected) {
    float bottom = y + height_px;
    if (pinned) bottom = std::max(bottom, pinned->max.y);
    auto& rect = scene.draw_rect({{x, y}, {x + w, bottom}});
    const base::ColorU accent = theme_.accent.into_solid();
    rect.background = vuvodo::Fill::solid(at_opacity(
        accent, detail_opacity(theme_, &theme::CustomDetails::block_selection_opacity, 10)));
    const bool is_active = state.active == index;
    // A lone selected block gets 2 px; among several, the active one gets 3 and the others 1.5.
    const float width = state.single_selection ? 2.0f : (is_active ? 3.0f : 1.5f);
    const bool next_is_block =
        position + 1 < state.items.size() &&
        std::holds_alternative<visible_item::Block>(state.items[position + 1]);
    // Neighbouring selected blocks share one line per edge. With 2, 3 and 4 selected and 3 active,
    // block 3 draws both its top and bottom, so 2 leaves out its bottom and 4 its top. If a gap
    // follows block 2, it keeps its bottom border.
    rect.border = vuvodo::Border{vuvodo::Fill::solid(accent),
                                 width,
                                 !state.previous_was_selected_block || is_active,
                                 true,
                                 !(state.above_active == index && next_is_block),
                                 true};
  }
  if (is_restored(block)) {
    fill_rect(scene, RectF::from_origin_and_size({x, y}, {w, height_px}), state.restored_overlay);
  }
  if (is_failed(block)) {
    Rgba red{theme_.terminal_colors.normal.red.r, theme_.terminal_colors.normal.red.g,
             theme_.terminal_colors.normal.red.b, 0xFF};
    fill_rect(scene, RectF::from_origin_and_size({x, y}, {w, height_px}), at_opacity(red, 10));
    // The selection border already occupies the left edge, so the bar is left out there.
    if (!selected) {
      fill_rect(scene, RectF::from_origin_and_size({x, y}, {kFailureBarWidth, height_px}), red);
    }
  }
  // The rect is added to the scene either way; only its fill depends on the setting.
  auto divider = [&](float divider_y) {
    auto& rect = scene.draw_rect(RectF::from_origin_and_size({x, divider_y}, {w, 1}));
    if (show_dividers_) rect.background = vuvodo::Fill::solid(state.outline);
  };
  if (!selected) divider(y);

  const Vector2F visible_origin = *origin_;
  auto draw = [&](const BlockGrid& grid, Vector2F grid_origin, const BlockGridPaint& paint) {
    draw_block_grid(grid, grid_origin, visible_origin, *bounds_, paint, grid_params_, state.colors,
                    state.overrides, state.glyphs, cx);
  };
  // Only the prompt and command follow the pinned position. The output is placed from y below, so
  // it keeps scrolling.
  const float header_y = pinned ? pinned->min.y : y;
  const Vector2F prompt_origin{x, header_y + block.padding_top() * lh};
  // A label element takes the place of the prompt grid, but the command below is still offset by
  // the prompt's height.
  if (auto label = block_labels_.find(index); label != block_labels_.end()) {
    label->second->paint(prompt_origin, cx, app);
  } else {
    draw(block.prompt_grid, prompt_origin, BlockGridPaint{});
  }
  const Vector2F command_origin{
      x, prompt_origin.y + (block.prompt_height() + block.command_padding_top()) * lh};
  draw(block.command_grid, command_origin,
       BlockGridPaint{255,
                      {link_in(highlighted_link_, index, GridType::Command),
                       link_in(tooltip_link_, index, GridType::Command)},
                      matches_of(state.model, index, false),
                      {fonts::Style::Normal, fonts::Weight::Bold}});
  const base::ColorU accent = theme_.accent.into_solid();
  auto draw_cursor = [&](const BlockGrid& grid, Vector2F grid_origin, fonts::Weight weight) {
    const Grid& cells = grid.grid();
    // The cursor's line counts from the visible screen, while grid_origin is where the grid's
    // first row is drawn, so the line is converted to an absolute row.
    grid_renderer::render_cursor(grid_params_,
                                 {cells.absolute_from_visible(cells.cursor.point.line).value,
                                  cells.cursor.point.col.value,
                                  grid_renderer::paint_shape(grid.grid_handler().cursor_shape()),
                                  grid_origin,
                                  size_info_.padding_x,
                                  accent,
                                  {fonts::Style::Normal, weight}},
                                 cx);
  };
  // The mode is read from the output grid for both cursors, including the one drawn in the command
  // grid.
  const bool shows_cursor = block.output_grid.grid_handler().has_mode(term_mode::kShowCursor);
  if (block.is_active_and_long_running() && block.state() == BlockState::BeforeExecution &&
      shows_cursor) {
    draw_cursor(block.command_grid, command_origin, fonts::Weight::Bold);
  }

  // Where the command would be without pinning. With y = -50, 20 px lines and 2 lines of padding
  // and prompt, that is -10, and the output is stacked below it.
  const float unpinned_command_y =
      y + (block.padding_top() + block.prompt_height() + block.command_padding_top()) * lh;
  if (pinned) {
    if (!selected) divider(pinned->max.y);
    // The output gets a layer of its own that begins at the header's foot, so rows scrolled past
    // that edge do not run over the header. The layer must stay open until the output cursor is
    // drawn, and is closed under the same condition.
    scene.start_layer(RectF{{bounds_->min.x, pinned->max.y}, bounds_->max});
  }
  const Vector2F output_origin{
      x, unpinned_command_y + (block.command_grid_height() + block.padding_middle()) * lh};
  draw(block.output_grid, output_origin,
       BlockGridPaint{kOutputTextAlpha,
                      {link_in(highlighted_link_, index, GridType::Output),
                       link_in(tooltip_link_, index, GridType::Output)},
                      matches_of(state.model, index, true),
                      {}});
  if (show_output_cursor_ && block.state() == BlockState::Executing && shows_cursor) {
    draw_cursor(block.output_grid, output_origin, fonts::Weight::Normal);
  }
  if (pinned) scene.stop_layer();
  state.y = y + height_px;
}

// Draws the text selection in list coordinates, independent of the block borders.
void BlockListElement::paint_selection(const PaintState& state, vuvodo::PaintContext& cx) {
  const auto range = state.model.block_list().selection_range();
  if (!range) return;
  const auto& [start, end] = *range;
  const size_t columns = state.model.block_list().size().columns;
  // Guards the columns - 1 below, which would wrap around for an unsigned zero.
  if (columns == 0) return;
  const float lh = line_height();
  // The origin is the pixel y of row 0, so the range's rows can be passed unchanged. With
  // content_top 100, top_line 12 and 20 px lines it is -140, and row 12 lands at 100 again.
  grid_renderer::render_background(
      {bounds_->min.x + size_info_.padding_x, state.content_top - state.top_line * lh},
      {start.column, start.row, end.column, end.row, kSelectionColor}, {size_info_.cell_width, lh},
      columns - 1, cx.scene());
}

}  // namespace vorn::terminal
