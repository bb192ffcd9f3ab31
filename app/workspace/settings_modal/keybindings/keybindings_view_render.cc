/*
 * Builds the page's element tree from the view's state and one reading of the settings. From top
 * to bottom come the header with the search field, a line about the key-bindings file when it has
 * a problem, the column titles and the scrolling rows. Rendering is const; changes to the rows
 * come in through the view's actions, which carry the same positions that are handed to the rows
 * here.
 */
#include <memory>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/widgets/search_bar/search_bar.h"
#include "app/workspace/settings_modal/keybindings/keybindings_view.h"
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::settings_modal::keybindings {
namespace {

constexpr float kKeybindingsScrollbarWidth = 8.5f;

}  // namespace

vuvodo::ElementBox KeybindingsView::render(const vuvodo::AppContext&) const {
  // The snapshot stays in a local for the whole call because `current` and `theme` refer into it.
  const auto snapshot = settings_.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;

  // Both halves have a flex of 1 and so share the width equally. The search bar's bottom padding
  // of 15 matches that of the sub-header, which keeps the two level when the row centres them.
  auto header = vuvodo::Flex::row()
                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                    .with_child(vuvodo::Expanded(
                        1, settings_modal::render_sub_header(current, "Keyboard shortcuts")))
                    .with_child(vuvodo::Expanded(
                        1, vuvodo::Container(search_bar::SearchBar<editor::EditorView>::create(
                                                 search_editor_, current)
                                                 .build())
                               .with_padding({.bottom = 15})));
  auto page = vuvodo::Flex::column().with_child(std::move(header));
  if (file_problem_) {
    page.add_child(
        vuvodo::boxed(vuvodo::Container(render_text("Key bindings are not saved: " + *file_problem_,
                                                    current, false))
                          .with_padding({.bottom = 10})));
  }
  page.add_child(render_columns(render_text("Command", current, true),
                                render_text("Keybinding", current, true), std::nullopt, true,
                                0.3f));
  // Without rows, as before the page is first selected, an empty element takes the list's place. A
  // search that matches nothing is a different case: `rows_` is set but empty, and an empty column
  // is scrolled.
  vuvodo::ElementBox list = vuvodo::boxed(vuvodo::Empty());
  if (rows_) {
    auto column = vuvodo::Flex::column();
    for (size_t i = 0; i < rows_->size(); ++i) {
      const KeybindingRow& row = (*rows_)[i];
      // An open edit dims the rows around it: with row 2 of four being edited, rows 0, 1 and 3 are
      // dimmed.
      const bool dimmed = modifying_state_.has_value() && !row.is_editing;
      // The conflict is looked up at each render and not stored in the row, so when a key gains or
      // loses a holder, the rows that share it agree at the next redraw.
      column.add_child(
          row.render(i, dimmed, conflicts_.has_conflict(keyboard::leading_keystroke(row.binding.keystrokes)), current));
    }
    const vuvodo::ScrollbarFills fills{
        .thumb = theme::to_element_fill(theme.disabled_text_color(theme.background)),
        .thumb_hovered = theme::to_element_fill(theme.main_text_color(theme.background)),
        .track = vuvodo::Fill::none(),
    };
    // Both scroll states belong to the view, not to this tree, so the list keeps its position when
    // the tree is built again.
    list = vuvodo::boxed(
        vuvodo::Scrollable(scroll_state_,
                           std::make_unique<vuvodo::ClippedScrollable>(
                               clipped_scroll_state_, vuvodo::boxed(std::move(column))),
                           fills, kKeybindingsScrollbarWidth));
  }
  // The list takes the height left over, so the header and column titles stay in place while the
  // rows scroll.
  page.add_child(vuvodo::boxed(vuvodo::Expanded(1, std::move(list))));
  return vuvodo::boxed(std::move(page));
}

}  // namespace vorn::settings_modal::keybindings
