#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/settings/settings.h"
#include "app/settings/theme/vorn_theme.h"
#include "app/terminal/elements/block_range.h"
#include "app/terminal/elements/grid_render_params.h"
#include "app/terminal/elements/screen_layout.h"
#include "app/terminal/elements/terminal_view_render_context.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable_element.h"

namespace vorn::terminal {

// Hover and click states of the block list's clickable parts; kept by the view across frames.
struct BlockListMouseStates {
  vuvodo::MouseStateHandle overflow_button;
  vuvodo::MouseStateHandle add_workflow_button;
  std::map<BlockIndex, vuvodo::MouseStateHandle> bookmark_indicators;
};

// One item of the block list that lies in view, as layout found it.
namespace visible_item {
struct Block {
  BlockIndex block_index;
  size_t item_index = 0;
};
struct Separator {
  float height = 0;  // pixels
  size_t item_index = 0;
};
struct Gap {
  float height = 0;
  size_t item_index = 0;
};
struct InlineBanner {
  float height = 0;
  size_t item_index = 0;
  uint64_t banner_id = 0;
};
}  // namespace visible_item
using VisibleItem = std::variant<visible_item::Block, visible_item::Separator, visible_item::Gap,
                                 visible_item::InlineBanner>;

// How strictly a window position must lie on the list to become a list position.
enum class CoordMode {
  Strict,   // inside the element and on the list
  Lenient,  // anywhere, for drags and releases outside the element
  Cells,    // on the text area: not in the padding
};

// The pinned header of the top block: its rectangle, the block's real top and the block.
struct StickyHeader {
  vuvodo::RectF rect;
  vuvodo::Vector2F block_top;
  BlockIndex block_index;
};

// Builds the labels that stand in for the prompt of blocks without the shell's own prompt.
using BlockLabelBuilder = std::function<std::vector<vuvodo::ElementBox>(
    const std::vector<BlockIndex>&, const BlockListMouseStates&, const TerminalModel&,
    const vuvodo::AppContext&)>;
// Builds the bookmark indicators of the visible blocks.
using BookmarkBuilder = std::function<std::vector<vuvodo::ElementBox>(
    const std::vector<BlockIndex>&, std::optional<BlockIndex> hovered,
    const BlockListMouseStates&)>;

// Shows a session's blocks while no full-screen program runs: lays out the visible items of
// the block list, paints them with their decorations, reports what is visible and turns input
// into terminal actions. Built afresh for every frame.
class BlockListElement final : public vuvodo::ScrollableElement {
 public:
  BlockListElement(SharedModel model, const TerminalViewRenderContext& context,
                   BlockListMouseStates mouse_states, const settings::Settings& settings,
                   BlockLabelBuilder label_builder, BookmarkBuilder bookmark_builder,
                   ScreenLayoutChannel::Sender screen_layout_sender);

  // Marks the hovered block and builds its hover buttons.
  BlockListElement with_hovered_index(BlockIndex index) &&;
  // The view's inline banner elements, by banner id.
  BlockListElement with_inline_banners(std::map<uint64_t, vuvodo::ElementBox> banners) &&;

  vuvodo::Vector2F layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                          const vuvodo::AppContext& app) override;
  void after_layout(vuvodo::AfterLayoutContext& cx, const vuvodo::AppContext& app) override;
  void paint(vuvodo::Vector2F origin, vuvodo::PaintContext& cx,
             const vuvodo::AppContext& app) override;
  std::optional<vuvodo::Vector2F> size() const override { return size_; }
  std::optional<vuvodo::ElementOrigin> origin() const override;
  bool dispatch_event(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx,
                      const vuvodo::AppContext& app) override;
  std::optional<vuvodo::ScrollData> scroll_data() const override;
  void scroll_lines(float delta, vuvodo::EventContext& cx) override;

  // A window position as a block-list position; none when it is not on the list.
  std::optional<BlockListPoint> coord_to_point(vuvodo::Vector2F position, CoordMode mode) const;
  // The block at a line of the list; none on gaps, banners and the separator.
  static std::optional<BlockIndex> block_index_from_point(const BlockList& blocks, float row);
  // The cell of a command or output grid at a list position.
  static std::optional<WithinBlock<Point>> block_list_point_to_grid_point(size_t column,
                                                                          const BlockList& blocks,
                                                                          float row);
  // Control characters typed while focused go to the terminal; ordinary text does not.
  static bool key_down(bool is_focused, std::string_view chars, vuvodo::EventContext& cx);

  const std::optional<BlockRange>& visible_block_range() const { return visible_block_range_; }
  const std::optional<StickyHeader>& sticky_header() const { return sticky_header_; }

 private:
  struct PaintState;

  // The line at the element's top edge.
  float top_line(const BlockList& blocks) const;
  float line_height() const { return size_info_.cell_height; }
  float visible_lines() const;
  void build_hover_buttons();
  void layout_item_children(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                            const vuvodo::AppContext& app);
  void paint_block(const visible_item::Block& item, size_t position, PaintState& state,
                   vuvodo::PaintContext& cx, const vuvodo::AppContext& app);
  void paint_selection(const PaintState& state, vuvodo::PaintContext& cx);
  bool dispatch_to_children(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx,
                            const vuvodo::AppContext& app, bool& label_handled);
  bool handle_own(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx);
  std::optional<WithinBlock<Point>> grid_point_at(vuvodo::Vector2F position) const;
  std::optional<BlockIndex> block_at(vuvodo::Vector2F position, CoordMode mode) const;
  bool in_sticky_header(vuvodo::Vector2F position) const;
  bool inside(vuvodo::Vector2F position) const;
  const vuvodo::RectF& required_bounds() const;

  SharedModel model_;
  PaneSizeInfo size_info_;
  std::optional<float> scroll_position_;
  theme::VornTheme theme_;
  GridRenderParams grid_params_;
  float separator_font_size_ = 0;
  vuvodo::fonts::FamilyId ui_font_family_{};
  bool show_dividers_ = true;
  float overlay_offset_ = 12;
  std::optional<WithinModel<PointRange>> highlighted_link_;
  std::optional<WithinModel<PointRange>> tooltip_link_;
  std::vector<SelectedBlockRange> selected_ranges_;
  std::string input_box_position_key_;
  bool is_focused_ = false;
  bool is_selecting_ = false;
  bool context_menu_open_ = false;
  bool show_output_cursor_ = false;
  bool pane_inactive_ = false;
  base::ShellKind line_shell_ = base::ShellKind::Bash;
  std::optional<BlockIndex> hovered_block_;
  std::optional<vuvodo::ElementBox> overflow_button_;
  std::optional<vuvodo::ElementBox> add_workflow_button_;
  std::optional<vuvodo::ElementBox> separator_label_;
  std::map<uint64_t, vuvodo::ElementBox> inline_banners_;
  std::map<BlockIndex, vuvodo::ElementBox> block_labels_;
  std::map<BlockIndex, vuvodo::ElementBox> bookmark_indicators_;
  BlockLabelBuilder label_builder_;
  BookmarkBuilder bookmark_builder_;
  BlockListMouseStates mouse_states_;
  ScreenLayoutChannel::Sender screen_layout_sender_;
  std::optional<vuvodo::Vector2F> size_;
  std::optional<vuvodo::Vector2F> origin_;
  std::optional<vuvodo::RectF> bounds_;
  std::optional<uint16_t> z_index_;
  std::optional<BlockRange> visible_block_range_;
  std::optional<std::vector<VisibleItem>> visible_items_;
  std::optional<StickyHeader> sticky_header_;
  std::optional<float> layout_line_height_;
  std::optional<float> layout_scroll_position_;
  // What the last layout saw, reported after it.
  BlockListScreen laid_out_screen_;
  float laid_out_top_ = 0;
};

}  // namespace vorn::terminal
