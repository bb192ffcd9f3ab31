/*
 * Wraps the block list element for display: first in a scrollbar if the list is taller than the
 * view, then in a stack that lays bookmark indicators and hover previews over it. The stack is
 * built only when there are bookmarks. Hover is read from each bookmark's mouse state while
 * composing, so a preview appears or goes with the next composed frame.
 */
#include "app/terminal/view/block_list_composition.h"

#include <vector>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/view/bookmark_indicators.h"
#include "ui/elements/stack.h"

namespace vorn::terminal {

namespace {

constexpr float kScrollbarWidth = 10;
constexpr float kPreviewGap = 20;

// Places a child's top right corner against the parent's; the inset is negated because positive x
// runs to the right.
vuvodo::OffsetPositioning from_top_right(float right_inset, float top) {
  vuvodo::OffsetPositioning positioning;
  positioning.x = {std::nullopt, -right_inset, true, vuvodo::XAxisAnchor::Right,
                   vuvodo::XAxisAnchor::Right};
  positioning.y = {std::nullopt, top, true, vuvodo::YAxisAnchor::Top, vuvodo::YAxisAnchor::Top};
  return positioning;
}

vuvodo::ElementBox with_scrollbar(std::unique_ptr<BlockListElement> element,
                                  const BlockList& blocks, const BlockListFrame& frame,
                                  const settings::Settings& settings) {
  // Block heights are counted in lines, so the pixel height is converted first: 160 px with 16 px
  // cells is 10 lines, and a list of exactly 10 lines gets no scrollbar. A cell height of 0 counts
  // as no visible lines instead of dividing by zero.
  const float visible_lines = frame.cell_height > 0 ? frame.visible_height / frame.cell_height : 0;
  if (blocks.block_heights().summary().height <= visible_lines) return element;
  const theme::VornTheme& theme = settings.theme;
  const vuvodo::ScrollbarFills fills{
      theme::to_element_fill(theme.disabled_text_color(theme.background)),
      theme::to_element_fill(theme.main_text_color(theme.background)), vuvodo::Fill::none()};
  return vuvodo::boxed(
      vuvodo::Scrollable(frame.scroll_state, std::move(element), fills, kScrollbarWidth));
}

}  // namespace

vuvodo::ElementBox compose_block_list(std::unique_ptr<BlockListElement> element,
                                      const BlockList& blocks, const BlockListFrame& frame,
                                      const settings::Settings& settings) {
  vuvodo::ElementBox list = with_scrollbar(std::move(element), blocks, frame, settings);
  if (frame.bookmarks == nullptr || frame.bookmarks->empty()) return list;

  std::vector<float> lines_above;
  // `tops` is matched to the bookmarks by position, so this loop and the one below must walk the
  // entries in the same order.
  for (const auto& [index, state] : frame.bookmarks->entries()) {
    lines_above.push_back(blocks.block_top(index));
  }
  const std::vector<float> tops = bookmark_indicator_tops(
      frame.visible_height, blocks.block_heights().summary().height, lines_above);

  vuvodo::Stack stack;
  stack.add_child(std::move(list));
  size_t position = 0;
  for (const auto& [index, state] : frame.bookmarks->entries()) {
    const float top = tops[position++];
    // The flag is copied out and the lock ends with this statement, before the same state is
    // handed to the indicator.
    const bool hovered = state.lock()->is_hovered;
    stack.add_positioned_child(create_bookmark_indicator(index, state, settings),
                               from_top_right(0, top));
    // A bookmark whose index is past the list's end keeps its indicator but has no block to
    // preview.
    if (hovered && index.value < blocks.blocks().size()) {
      stack.add_positioned_child(render_bookmark_preview(*blocks.blocks()[index.value], settings),
                                 from_top_right(kPreviewGap, top));
    }
  }
  return vuvodo::boxed(std::move(stack));
}

}  // namespace vorn::terminal
