/*
 * Finds which blocks, gaps, separators and banners of a scrolled list fall in view, lays out the
 * child elements they need and reports the visible range. Heights in the list and the scroll
 * position count lines; they are multiplied by the line height where pixels are needed. layout()
 * does the search under one model lock and stores its results in the element. after_layout() then
 * sends them through the channel and saves the values that scroll_data() reads, so it must run
 * second. Hover buttons and inline banners have to be added before layout.
 */
#include "app/terminal/elements/block_list_element.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/config/flag_states.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/elements/theme_opacities.h"
#include "base/fatal.h"
#include "base/sum_tree/cursor.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/save_position.h"
#include "ui/elements/text.h"

namespace vorn::terminal {
namespace {

using features::FeatureFlag;
using vuvodo::ElementBox;
using vuvodo::SizeConstraint;
using vuvodo::Vector2F;

constexpr Vector2F kHoverButtonSize{28, 28};
constexpr float kHoverIconBox = 26;
constexpr float kSeparatorLabelHeight = 28;
constexpr float kSeparatorFontScale = 0.8f;
constexpr base::ColorU kHoverIconColor{0xB3, 0xBA, 0xB8, 0xFF};

// "Tue Mar 1 at 3:04 PM".
std::string previous_session_text(const std::optional<LocalDateTime>& completed) {
  // A session without a completion time gets the plain label.
  if (!completed) return "Previous session";
  using namespace std::chrono;
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Rounding down to days gives the date, and the remainder is the time of day. The value is
  // already local, so no time zone is applied.
  const auto day = floor<days>(*completed);
  const year_month_day date{day};
  const weekday wd{day};
  const hh_mm_ss time{floor<minutes>(*completed - day)};
  const long hour = time.hours().count();
  // Hours 0 and 12 both show as 12, while 15 becomes 3 with PM.
  const long hour12 = hour % 12 == 0 ? 12 : hour % 12;
  // c_encoding() counts from Sunday as 0, matching kDays, but months count from 1, hence the
  // subtraction.
  return fmt::format("Previous session from {} {} {} at {}:{:02} {}", kDays[wd.c_encoding()],
                     kMonths[static_cast<unsigned>(date.month()) - 1],
                     static_cast<unsigned>(date.day()), hour12, time.minutes().count(),
                     hour < 12 ? "AM" : "PM");
}

}  // namespace

// Takes the view's state from the context once; a later change there needs a new element. Normal
// spacing turns the dividers on and uses an overlay offset of 12 pixels, other modes turn them off
// and use 6. The separator's font is 0.8 of the terminal's, so 10 becomes 8.
BlockListElement::BlockListElement(SharedModel model, const TerminalViewRenderContext& context,
                                   BlockListMouseStates mouse_states,
                                   const settings::Settings& settings,
                                   BlockLabelBuilder label_builder,
                                   BookmarkBuilder bookmark_builder,
                                   ScreenLayoutChannel::Sender screen_layout_sender)
    : model_(std::move(model)),
      size_info_(context.size_info),
      scroll_position_(context.scroll_position),
      theme_(settings.theme),
      grid_params_(GridRenderParams::from(settings, context.size_info)),
      separator_font_size_(kSeparatorFontScale * settings.font_size),
      ui_font_family_(settings.monospace_font_family),
      show_dividers_(settings.spacing_mode == settings::SpacingMode::Normal),
      overlay_offset_(settings.spacing_mode == settings::SpacingMode::Normal ? 12.0f : 6.0f),
      highlighted_link_(context.highlighted_link),
      tooltip_link_(context.tooltip_link),
      selected_ranges_(context.selected_ranges),
      input_box_position_key_(context.input_box_position_key),
      is_focused_(context.is_focused),
      is_selecting_(context.is_selecting),
      context_menu_open_(context.context_menu_open),
      show_output_cursor_(context.show_output_cursor),
      pane_inactive_(context.pane_inactive),
      line_shell_(context.line_shell),
      label_builder_(std::move(label_builder)),
      bookmark_builder_(std::move(bookmark_builder)),
      mouse_states_(std::move(mouse_states)),
      screen_layout_sender_(std::move(screen_layout_sender)) {}

// The index must be stored first, since build_hover_buttons() dereferences it. Being
// rvalue-qualified, the method moves the element on to the caller.
BlockListElement BlockListElement::with_hovered_index(BlockIndex index) && {
  hovered_block_ = index;
  build_hover_buttons();
  return std::move(*this);
}

// The keys are the banner ids carried by the height items; layout() skips an item whose id has no
// entry here.
BlockListElement BlockListElement::with_inline_banners(
    std::map<uint64_t, vuvodo::ElementBox> banners) && {
  inline_banners_ = std::move(banners);
  return std::move(*this);
}

// The click callbacks capture the index and offset by value instead of this, because they run
// later and the element is moved after the buttons are made.
void BlockListElement::build_hover_buttons() {
  const BlockIndex index = *hovered_block_;
  const theme::Fill hovered_background = theme_.background.blend(theme::Fill::solid(at_opacity(
      theme_.foreground, detail_opacity(theme_, &theme::CustomDetails::overlay_opacity, 20))));
  auto button = [&](vuvodo::MouseStateHandle state, const char* icon,
                    vuvodo::Hoverable::ClickCallback on_click, std::string position_name) {
    vuvodo::Hoverable hoverable(state, [&](const vuvodo::MouseState& mouse) {
      auto container =
          vuvodo::Container(
              vuvodo::ConstrainedBox(SizeConstraint::strict({kHoverIconBox, kHoverIconBox}),
                                     vuvodo::Icon(icon, kHoverIconColor).with_opacity(1.0f)))
              .with_corner_radius(vuvodo::CornerRadius::pixels(5.0f));
      // The background is painted only while the button is hovered or pressed.
      if (mouse.is_hovered || mouse.is_clicked) {
        container = std::move(container).with_background(
            vuvodo::Fill::solid(hovered_background.into_solid()));
      }
      return container;
    });
    return vuvodo::boxed(vuvodo::SavePosition(std::move(hoverable).on_click(std::move(on_click)),
                                              std::move(position_name)));
  };
  const float offset = overlay_offset_;
  // The menu opens overlay_offset_ pixels above the reported position: with an offset of 12, a y
  // of 100 becomes 88.
  overflow_button_ = button(
      mouse_states_.overflow_button, "svg/overflow.svg",
      [index, offset](vuvodo::EventContext& cx, const vuvodo::AppContext&, Vector2F position) {
        cx.dispatch_typed_action(TerminalAction{terminal_action::BlockListContextMenu{
            {{position.x, position.y - offset}, menu_source::BlockOverflowButton{index}}}});
      },
      "context_menu_button");
  // With the flag off the button stays empty, so code that walks the buttons must test each one.
  if (features::is_enabled(FeatureFlag::TeamWorkflows)) {
    add_workflow_button_ = button(
        mouse_states_.add_workflow_button, "svg/floppy-disk.svg",
        [index](vuvodo::EventContext& cx, const vuvodo::AppContext&, Vector2F) {
          cx.dispatch_typed_action(
              TerminalAction{terminal_action::AddTeamWorkflowButtonClicked{index}});
        },
        fmt::format("add_team_workflow_button_for_block_{}", index.value));
  }
}

// Gives 0 before layout and for a line height that is zero, negative or NaN, which avoids the
// division.
float BlockListElement::visible_lines() const {
  if (!size_ || !(line_height() > 0)) return 0;
  return size_->y / line_height();
}

float BlockListElement::top_line(const BlockList& blocks) const {
  if (scroll_position_) return *scroll_position_;
  return std::max(0.0f, blocks.block_heights().summary().height - visible_lines());
}

Vector2F BlockListElement::layout(SizeConstraint constraint, vuvodo::LayoutContext& cx,
                                  const vuvodo::AppContext& app) {
  // The element takes all the room offered. This has to come before top_line() and
  // visible_lines(), which read the size.
  size_ = constraint.max;
  for (auto* button : {&overflow_button_, &add_workflow_button_}) {
    if (*button) (**button)->layout(SizeConstraint::strict(kHoverButtonSize), cx, app);
  }
  // The guard lives to the end of the function, so the items, the reported points and the labels
  // come from one state of the model. The label builder is handed the locked model for the same
  // reason.
  auto model = model_->lock();
  const BlockList& blocks = model->block_list();
  const float top = top_line(blocks);
  const float bottom = top + visible_lines();
  const float lh = line_height();

  base::sum_tree::Cursor<BlockHeightItem, BlockHeight, BlockHeightSummary> cursor(
      blocks.block_heights());
  cursor.seek(BlockHeight{top}, base::sum_tree::Bias::Right);
  // The summary of what lies before the cursor supplies the starting height and both counters
  // without walking the list. With three 10-line blocks ahead and a top of 35, start is 30 and
  // both counters are 3.
  const BlockHeightSummary before = cursor.sum_position();
  float start = before.height;
  size_t item_index = before.total_count;
  uint64_t block_counter = before.block_count;
  const uint64_t first_block = block_counter;

  std::vector<VisibleItem> items;
  std::vector<BlockIndex> label_blocks;
  std::vector<BlockIndex> bookmark_blocks;
  // Drops the label of an earlier layout, so none is left once the separator has scrolled out of
  // view.
  separator_label_.reset();
  // An item that begins exactly at the bottom edge is still taken in. The breaks below leave only
  // the switch, so skipped items still advance the height and the index.
  for (const BlockHeightItem* item = cursor.item(); item && start <= bottom;
       cursor.next(), item = cursor.item(), ++item_index) {
    switch (item->kind) {
      case BlockHeightItem::Kind::Block: {
        // The counter moves on before the height test, because a block of zero height still has a
        // number and the blocks after it would otherwise be misnumbered.
        const BlockIndex index{block_counter++};
        if (item->height <= 0) break;
        items.push_back(visible_item::Block{index, item_index});
        bookmark_blocks.push_back(index);
        // Blocks that honour PS1 get no label, and the bounds test covers an index that the block
        // vector does not hold.
        if (index.value < blocks.blocks().size() && !blocks.blocks()[index.value]->honor_ps1()) {
          label_blocks.push_back(index);
        }
        break;
      }
      case BlockHeightItem::Kind::Gap:
        items.push_back(visible_item::Gap{item->height * lh, item_index});
        break;
      case BlockHeightItem::Kind::RestoredSeparator:
        items.push_back(visible_item::Separator{item->height * lh, item_index});
        separator_label_ =
            vuvodo::boxed(vuvodo::Text(previous_session_text(blocks.last_restored_completed_ts()),
                                       ui_font_family_, separator_font_size_)
                              .with_color(theme_.main_text_color(theme_.background).into_solid()));
        break;
      case BlockHeightItem::Kind::InlineBanner: {
        // A banner missing from the map adds no item, but its height still counts, so what follows
        // keeps its place.
        auto banner = inline_banners_.find(item->banner_id);
        if (banner == inline_banners_.end()) break;
        // Full width, with the height turned from lines to pixels: 3 lines of 16 pixels make 48.
        const Vector2F banner_size{size_->x, item->height * lh};
        banner->second->layout(SizeConstraint::strict(banner_size), cx, app);
        items.push_back(visible_item::InlineBanner{banner_size.y, item_index, item->banner_id});
        break;
      }
    }
    start += item->height;
  }
  if (separator_label_) {
    (*separator_label_)
        ->layout(SizeConstraint::strict({size_info_.width, kSeparatorLabelHeight}), cx, app);
  }
  // The counter already stands one past the last block met, so the range excludes its end. Blocks
  // of zero height are included in it.
  visible_block_range_ = BlockRange{first_block, block_counter};
  visible_items_ = std::move(items);
  // Taken here, under the lock layout holds anyway: after layout reports it without locking
  // again, since every lock can wait behind a whole batch of the PTY reader.
  laid_out_top_ = top;
  // The height is left out here and filled in by after_layout().
  laid_out_screen_ = BlockListScreen{.visible_block_range = visible_block_range_,
                                     .top = blocks.clamp_block_list_point_to_grid({top, 0}),
                                     .bottom = blocks.clamp_block_list_point_to_grid({bottom, 0})};

  block_labels_.clear();
  if (label_builder_ && !label_blocks.empty()) {
    auto labels = label_builder_(label_blocks, mouse_states_, *model, app);
    // Labels are matched to blocks by position, so the builder must keep the order it was given.
    // Stopping at the shorter list covers a builder that returns fewer.
    for (size_t i = 0; i < labels.size() && i < label_blocks.size(); ++i) {
      block_labels_.insert_or_assign(label_blocks[i], std::move(labels[i]));
    }
  }
  bookmark_indicators_.clear();
  if (features::is_enabled(FeatureFlag::Bookmark) && bookmark_builder_) {
    auto indicators = bookmark_builder_(bookmark_blocks, hovered_block_, mouse_states_);
    for (size_t i = 0; i < indicators.size() && i < bookmark_blocks.size(); ++i) {
      // Null indicators are left out because layout_item_children() dereferences the map's entries
      // without a test.
      if (!indicators[i]) continue;
      bookmark_indicators_.insert_or_assign(bookmark_blocks[i], std::move(indicators[i]));
    }
  }
  layout_item_children(constraint, cx, app);
  return *size_;
}

// The children get the element's own constraint, not the height of their block.
void BlockListElement::layout_item_children(SizeConstraint constraint, vuvodo::LayoutContext& cx,
                                            const vuvodo::AppContext& app) {
  for (auto& [index, label] : block_labels_) label->layout(constraint, cx, app);
  for (auto& [index, indicator] : bookmark_indicators_) indicator->layout(constraint, cx, app);
}

// The report goes out here and not in layout(), using the points saved there, so the model need
// not be locked again.
void BlockListElement::after_layout(vuvodo::AfterLayoutContext& cx, const vuvodo::AppContext& app) {
  if (!size_) base::fatal("Size should be set before calling `after_layout`");
  for (auto* child : {&overflow_button_, &add_workflow_button_, &separator_label_}) {
    if (*child) (**child)->after_layout(cx, app);
  }
  BlockListScreen screen = laid_out_screen_;
  screen.height = size_->y;
  screen_layout_sender_.send(ScreenLayout{screen});
  // From here on the size information holds the laid-out size instead of the one from the context.
  size_info_.width = size_->x;
  size_info_.height = size_->y;
  // Saved for scroll_data(), which returns nothing until both values are set.
  layout_line_height_ = line_height();
  layout_scroll_position_ = laid_out_top_;
}

// Nothing is returned until an origin is known; a missing z-index counts as 0.
std::optional<vuvodo::ElementOrigin> BlockListElement::origin() const {
  if (!origin_) return std::nullopt;
  return vuvodo::ElementOrigin{*origin_, z_index_.value_or(0)};
}

// The position is given in pixels, the visible and total heights in lines: a top of 76 with
// 16-pixel lines gives 1216, next to 24 visible lines of 100. The position belongs to the last
// layout, while the total is read from the model now, under its lock.
std::optional<vuvodo::ScrollData> BlockListElement::scroll_data() const {
  if (!layout_line_height_ || !layout_scroll_position_ || !size_) return std::nullopt;
  const float lh = *layout_line_height_;
  const float total = model_->lock()->block_list().block_heights().summary().height;
  return vuvodo::ScrollData{*layout_scroll_position_ * lh, lh, lh > 0 ? size_->y / lh : 0, total};
}

// Only asks for the scroll through an action; scroll_position_ stays as it is, since the
// constructor takes it from the context.
void BlockListElement::scroll_lines(float delta, vuvodo::EventContext& cx) {
  cx.dispatch_typed_action(TerminalAction{terminal_action::Scroll{delta}});
}

}  // namespace vorn::terminal
