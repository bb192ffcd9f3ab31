/*
 * Draws the history search from the current settings and matches: either a single "no matches"
 * label or a scrollable list that builds its rows on demand. The list's builder carries its own
 * copy of the row data, the selected index and the settings snapshot, so it needs nothing from the
 * view when it runs. A click on a row goes back to the view as an action that carries the row's
 * index.
 */
#include <memory>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/history_search/history_search_view.h"
#include "base/char_positions.h"
#include "base/control_pictures.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::terminal::history_search {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;

constexpr float kLineHeightRatio = 1.2f;
constexpr float kMinFontSize = 5;
constexpr float kScrollbarWidth = 8.5f;

// A row's look: the command shown with its control characters made visible, the matched
// characters bold, on the accent fill when selected.
vuvodo::Container render_label(const std::string& command, const std::vector<size_t>& highlights,
                               bool selected, const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  // Text colours are derived from the fill behind them, so the selected row is measured against
  // the accent and the others against the overlay background.
  const theme::Fill behind = selected ? theme.accent : settings.ui_builder.overlay_background();
  vuvodo::Text label = vuvodo::Text(base::with_control_pictures(command),
                                    settings.monospace_font_family, settings.font_size)
                           .with_color(theme.sub_text_color(behind).into_solid())
                           .with_line_height_ratio(kLineHeightRatio)
                           .with_min_font_size(kMinFontSize);
  if (!highlights.empty()) {
    // The highlights are byte offsets into the raw command, but the label shows the replaced text,
    // where a picture can take more bytes than the control character it stands for. Character
    // positions fit both texts as long as one character replaces one character: in "echo
    // \x1b[31mgst" the g is character 10 either way.
    vuvodo::HighlightedRange bold{
        {.properties = {.weight = vuvodo::fonts::Weight::Bold},
         .text_style = {theme.main_text_color(behind).into_solid(), std::nullopt}},
        base::character_positions(command, highlights)};
    label = std::move(label).with_highlights({std::move(bold)});
  }
  vuvodo::Container row =
      vuvodo::Container(std::move(label)).with_padding({.top = 4, .left = 14, .bottom = 4});
  if (selected) row = std::move(row).with_background(to_element_fill(theme.accent));
  return row;
}

// Owns its text because a HistoryMatch only points into the view's `items`, which on_load clears
// and refills.
struct Row {
  std::string command;
  std::vector<size_t> highlights;
};

}  // namespace

ElementBox HistorySearchView::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  std::vector<HistoryMatch> found = matches();
  ElementBox content;
  // The message goes through render_label as a selected row, so it gets the accent fill; its empty
  // highlights skip the bold range.
  if (found.empty()) {
    // As wide as the list's rows would be.
    content = vuvodo::boxed(vuvodo::Flex::column()
                                .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
                                .with_child(render_label(kNoMatches, {}, true, current)));
  } else {
    auto rows = std::make_shared<std::vector<Row>>();
    rows->reserve(found.size());
    for (HistoryMatch& match : found) {
      // The command is copied because the match points to a const item, while the offsets belong
      // to the local match and can be moved.
      rows->push_back({match.item->command, std::move(match.matched_indices)});
    }
    const size_t count = rows->size();
    auto build = [rows, selected = selected_index, snapshot](vuvodo::ItemRange range,
                                                             const vuvodo::AppContext&) {
      std::vector<ElementBox> items;
      // The requested range is also clamped to the row count: a range of 0 to 10 over three rows
      // builds rows 0, 1 and 2.
      for (size_t i = range.start; i < range.end && i < rows->size(); ++i) {
        const Row& row = (*rows)[i];
        items.push_back(
            vuvodo::boxed(vuvodo::EventHandler(
                              render_label(row.command, row.highlights, i == selected, *snapshot))
                              .on_left_mouse_down([i](vuvodo::EventContext& cx,
                                                      const vuvodo::AppContext&, vuvodo::Vector2F) {
                                // `i` is a position among the matches, not in `items`;
                                // click_action looks it up in the matches as they are when the
                                // action is handled.
                                cx.dispatch_typed_action(HistorySearchAction{action::Click{i}});
                              })));
      }
      return items;
    };
    const theme::Fill surface = current.ui_builder.overlay_background();
    const vuvodo::ScrollbarFills fills{
        .thumb = to_element_fill(current.theme.disabled_text_color(surface)),
        .thumb_hovered = to_element_fill(current.theme.main_text_color(surface)),
        .track = vuvodo::Fill::none(),
    };
    content = vuvodo::boxed(vuvodo::Scrollable(
        scroll_state, std::make_unique<vuvodo::UniformList>(list_state, count, std::move(build)),
        fills, kScrollbarWidth));
  }
  return vuvodo::boxed(vuvodo::Expanded(
      1.0f, vuvodo::Container(std::move(content)).with_padding({.top = 8, .bottom = 4})));
}

}  // namespace vorn::terminal::history_search
