/*
 * Draws the suggestions menu from the items, selection and settings that InputSuggestions holds.
 * `render` chooses between a one-line notice for an empty list and a scrolling list whose rows are
 * built on demand: the list asks for a range while it lays out, and a closure passes the request
 * to `render_rows`. Rows save their position under a key made from their index, and the
 * description popup is placed beside the selected row through that same key. A click on a row
 * changes nothing here; it dispatches an action that carries the row's index.
 */
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/config/flag_states.h"
#include "app/settings/theme/element_fill.h"
#include "app/terminal/input/input_layout.h"
#include "app/terminal/input/input_suggestions.h"
#include "base/char_positions.h"
#include "base/control_pictures.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/icon.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::terminal::input {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;
using vuvodo::Insets;

// Used as the upper bound of a size constraint, where the content may grow freely along that axis.
constexpr float kSuggestionsInf = std::numeric_limits<float>::infinity();
constexpr float kSuggestionsLineHeight = 1.2f;
constexpr float kSuggestionsLabelMinFontSize = 5;
constexpr float kSuggestionsRowPadding = 6;
constexpr float kSuggestionsScrollbarWidth = 8.5f;
constexpr float kSuggestionsListMargin = 6;
constexpr float kSuggestionsPopupWidth = 300;
constexpr float kSuggestionsPopupGap = 10;

// Rows are saved and the popup is anchored under this key, so both must build it here; a key that
// differed would leave the popup without its row.
std::string suggestion_row_position_key(std::size_t index) {
  return "input_suggestions:index_" + std::to_string(index);
}

const char* suggestion_icon_path(ItemIconKind kind) {
  switch (kind) {
    case ItemIconKind::Flag:
      return "svg/completion-flag.svg";
    case ItemIconKind::Argument:
      return "svg/completion-argument.svg";
    case ItemIconKind::Subcommand:
      return "svg/completion-subcommand.svg";
    case ItemIconKind::File:
      return "svg/completion-file.svg";
    case ItemIconKind::Folder:
      return "svg/completion-folder.svg";
    case ItemIconKind::GitBranch:
      return "svg/completion-gitbranch.svg";
  }
  // Reached only by a value outside the enumerators, since the switch covers the named kinds and
  // has no default. Such a value gets the argument icon.
  return "svg/completion-argument.svg";
}

// Files and folders are drawn a little smaller, with more room after them.
ElementBox render_suggestion_icon(ItemIconKind kind, base::ColorU color, float font_size) {
  const bool file_like = kind == ItemIconKind::File || kind == ItemIconKind::Folder;
  // At font size 20 a file icon is 21 wide and takes 2.5 + 21 + 10.5 = 34 with its padding, while
  // the other kinds take 24 + 8 = 32.
  const float side = font_size * (file_like ? 1.05f : 1.2f);
  return vuvodo::boxed(
      vuvodo::Container(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({side, side}),
                                               vuvodo::Icon(suggestion_icon_path(kind), color)))
          .with_padding({.left = file_like ? 2.5f : 0.0f, .right = file_like ? 10.5f : 8.0f}));
}

}  // namespace

// Estimates the label's width from its length and gives the description what remains of the menu's
// maximum width. The length is in bytes, so text with multi-byte characters counts as longer than
// its characters and leaves the description less. With an em of 8, 20 bytes give 160 + 30.5 =
// 190.5, which is taken off the maximum. Room of exactly zero counts as none.
std::optional<float> description_width(std::size_t shown_bytes, float em_width) {
  const float estimate = static_cast<float>(shown_bytes) * em_width + 8.5f + 12.0f + 10.0f;
  const float room = kCompletionMenuMaxWidth - estimate;
  if (room <= 0) return std::nullopt;
  return room;
}

// Builds the rows of the half-open `range` and nothing else, so its cost follows the number of
// visible rows, not the length of the list. `em_width` is measured once by `render` and handed in,
// which keeps every row's estimate on the same font size.
std::vector<ElementBox> InputSuggestions::render_rows(vuvodo::ItemRange range, float em_width,
                                                      const vuvodo::AppContext&) const {
  // The references to the settings and theme below point into this snapshot, so it has to live
  // until the rows are built.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill menu_fill = settings.ui_builder.overlay_background();
  const bool icons = features::is_enabled(features::FeatureFlag::CompletionIcons);
  std::vector<ElementBox> rows;
  // The range comes from the list's layout and is checked against the items as they are now: a
  // range of 5 to 12 over 8 items builds rows 5, 6 and 7.
  for (std::size_t i = range.start; i < range.end && i < items_.size(); ++i) {
    const SuggestionItem& item = items_[i];
    const bool selected = selected_ == i;
    // Text colours below are derived from the fill the row lies on, so the selected row gets
    // colours that suit the accent and the others get colours that suit the menu.
    const theme::Fill& row_fill = selected ? theme.accent : menu_fill;
    const std::string_view shown = item.shown_text();

    vuvodo::Flex row = vuvodo::Flex::row();
    if (icons && item.icon_kind) {
      row.add_child(render_suggestion_icon(
          *item.icon_kind, theme.main_text_color(row_fill).into_solid(), settings.font_size));
    }
    vuvodo::Text label = vuvodo::Text(base::with_control_pictures(shown),
                                      settings.monospace_font_family, settings.font_size)
                             .with_color(theme.sub_text_color(row_fill).into_solid())
                             .with_line_height_ratio(kSuggestionsLineHeight)
                             .with_min_font_size(kSuggestionsLabelMinFontSize);
    if (!item.highlight_indices.empty()) {
      // The positions are worked out on `shown`, while the label draws the text with control
      // pictures put in. The bold characters line up as long as that substitution keeps the number
      // of characters.
      label = std::move(label).with_highlights(
          {vuvodo::HighlightedRange{{{.weight = vuvodo::fonts::Weight::Bold},
                                     {theme.main_text_color(row_fill).into_solid(), std::nullopt}},
                                    base::character_positions(shown, item.highlight_indices)}});
    }
    row.add_child(vuvodo::boxed(std::move(label)));
    if (item.description) {
      // A label that leaves no room drops its description; the popup still shows it.
      if (std::optional<float> width = description_width(shown.size(), em_width)) {
        // The width is a maximum with a minimum of zero, so a short description takes only what it
        // needs.
        row.add_child(vuvodo::boxed(
            vuvodo::Container(
                vuvodo::ConstrainedBox({{0, 0}, {*width, kSuggestionsInf}},
                                       vuvodo::Text(base::with_control_pictures(*item.description),
                                                    settings.ui_font_family, settings.font_size)
                                           .with_color(theme.hint_text_color(row_fill).into_solid())
                                           .with_line_height_ratio(kSuggestionsLineHeight)))
                .with_padding({.left = 10})));
      }
    }

    vuvodo::Container framed =
        vuvodo::Container(std::move(row)).with_padding(Insets::uniform(kSuggestionsRowPadding));
    if (selected) framed = std::move(framed).with_background(to_element_fill(theme.accent));
    // The divider takes room without a colour of its own; the selected row keeps it when last.
    if (selected || i + 1 < items_.size()) {
      framed = std::move(framed).with_border(
          vuvodo::Border{vuvodo::Fill::none(), 1, false, false, true, false});
    }
    // The position is saved around the whole framed row, padding and border included, so the
    // popup's top edge meets the frame and not the text. The handler captures `i` by value because
    // it runs after this loop has ended.
    rows.push_back(vuvodo::boxed(vuvodo::SavePosition(
        vuvodo::EventHandler(std::move(framed))
            .on_left_mouse_down(
                [i](vuvodo::EventContext& event_cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
                  event_cx.dispatch_typed_action(
                      InputSuggestionsAction(suggestions_action::SelectAndConfirm{i}));
                }),
        suggestion_row_position_key(i))));
  }
  return rows;
}

// Needs an item with a description: it is dereferenced without a check, and `render` tests for it
// before calling. The name is repeated in full above the description, both wrapped, so text cut
// short in the row can be read here.
ElementBox InputSuggestions::render_popup(const SuggestionItem& item) const {
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill menu_fill = settings.ui_builder.overlay_background();
  vuvodo::Flex column =
      vuvodo::Flex::column()
          .with_child(vuvodo::Text(base::with_control_pictures(item.text),
                                   settings.monospace_font_family, settings.font_size)
                          .with_properties({.weight = vuvodo::fonts::Weight::Bold})
                          .with_color(theme.main_text_color(menu_fill).into_solid())
                          .with_line_height_ratio(kSuggestionsLineHeight)
                          .with_soft_wrap(true))
          .with_child(
              vuvodo::Container(vuvodo::Text(base::with_control_pictures(*item.description),
                                             settings.ui_font_family, settings.font_size * 0.8f)
                                    .with_color(theme.sub_text_color(menu_fill).into_solid())
                                    .with_line_height_ratio(kSuggestionsLineHeight)
                                    .with_soft_wrap(true))
                  .with_margin({.top = 6}));
  // The minimum and maximum width are equal, which fixes the text at 300 whatever its length;
  // padding and border come on top of that. The height has no upper bound, so longer text makes
  // the popup taller.
  vuvodo::Container popup =
      vuvodo::Container(vuvodo::ConstrainedBox({{kSuggestionsPopupWidth, 0},
                                                {kSuggestionsPopupWidth, kSuggestionsInf}},
                                               std::move(column)))
          .with_padding(Insets::uniform(13))
          .with_background(to_element_fill(menu_fill))
          .with_border(vuvodo::Border::all(1, to_element_fill(settings.ui_builder.outline_color())))
          .with_corner_radius(vuvodo::CornerRadius::pixels(6));
  // The popup lies beside the menu, outside the width the menu is given: a row lays it out at
  // its own width.
  return vuvodo::boxed(vuvodo::Flex::row().with_child(std::move(popup)));
}

ElementBox InputSuggestions::render(const vuvodo::AppContext& cx) const {
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill menu_fill = settings.ui_builder.overlay_background();
  ElementBox content;
  // The notice saves no row position and offers nothing to click. Its height is capped at the font
  // size plus 15, which makes 28 at size 13.
  if (items_.empty()) {
    content = vuvodo::boxed(vuvodo::ConstrainedBox(
        {{0, 0}, {kSuggestionsInf, settings.font_size + 15}},
        vuvodo::Container(vuvodo::Align(
            vuvodo::Container(
                vuvodo::Text("No suggestions", settings.monospace_font_family, settings.font_size)
                    .with_color(theme.sub_text_color(menu_fill).into_solid())
                    .with_line_height_ratio(kSuggestionsLineHeight))
                .with_padding(Insets::uniform(5)),
            {0, -1}))));
  } else {
    const float em_width =
        cx.font_cache->em_width(settings.monospace_font_family, settings.font_size);
    // The closure holds `self_` and upgrades it on use instead of capturing `this`; if the upgrade
    // fails it hands back no rows.
    auto build = [self = self_, em_width](vuvodo::ItemRange range, const vuvodo::AppContext& app) {
      // The list lives only inside the menu's own tree, so the menu is there while it lays out.
      std::optional<vuvodo::ViewHandle<InputSuggestions>> menu = self.upgrade(app);
      // An empty vector is a valid answer for the list, so a menu that is gone needs no other
      // handling.
      if (!menu) return std::vector<ElementBox>{};
      return app.view(*menu).render_rows(range, em_width, app);
    };
    const vuvodo::ScrollbarFills fills{
        .thumb = to_element_fill(theme.disabled_text_color(menu_fill)),
        .thumb_hovered = to_element_fill(theme.main_text_color(menu_fill)),
        .track = to_element_fill(menu_fill),
    };
    vuvodo::Stack stack;
    stack.add_child(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::Scrollable(scroll_state_,
                               std::make_unique<vuvodo::UniformList>(
                                   vuvodo::UniformList(list_state_, items_.size(), std::move(build))
                                       .notify_visible_items(visible_range_sender_)),
                               fills, kSuggestionsScrollbarWidth))
            .with_margin({.top = kSuggestionsListMargin, .bottom = kSuggestionsListMargin})));
    // `*selected_` is read after the null test on the item, which relies on `selected_item`
    // returning null when nothing is selected.
    const SuggestionItem* item = selected_item();
    // The popup needs a row that is on screen to stand beside. The range is half-open: with rows 5
    // to 12 visible, a selection of 11 gets a popup and one of 12 does not. While no range is
    // known there is no popup either.
    if (item != nullptr && item->description && visible_range_ &&
        visible_range_->start <= *selected_ && *selected_ < visible_range_->end) {
      // Horizontally the popup hangs off the right edge of the stack and is unbounded, since it
      // lies outside the menu. Vertically its top is tied to the selected row's saved position and
      // bounded, so beside a low row it is moved up instead of running past the bottom.
      stack.add_positioned_child(
          render_popup(*item),
          vuvodo::OffsetPositioning{
              .x = {.saved_position_id = std::nullopt,
                    .offset = kSuggestionsPopupGap,
                    .bounded = false,
                    .anchor = vuvodo::XAxisAnchor::Right,
                    .child_anchor = vuvodo::XAxisAnchor::Left},
              .y = {.saved_position_id = suggestion_row_position_key(*selected_),
                    .offset = 0,
                    .bounded = true,
                    .anchor = vuvodo::YAxisAnchor::Top,
                    .child_anchor = vuvodo::YAxisAnchor::Top},
          });
    }
    content = vuvodo::boxed(std::move(stack));
  }
  return vuvodo::boxed(
      vuvodo::Flex::column().with_child(vuvodo::Expanded(1.0f, std::move(content))));
}

}  // namespace vorn::terminal::input
