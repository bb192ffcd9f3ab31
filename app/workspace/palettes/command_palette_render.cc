/*
 * Draws the command palette's rows and its "no match" line. For a requested range, each row's
 * selection state comes from palette_row, the label is built plain or highlighted for that state,
 * and the shared row builder adds the shortcut, height and background. Label and background must
 * be given the same state, because the text colour is worked out from the background of that
 * state.
 */
#include <utility>

#include "app/workspace/palettes/command_palette.h"
#include "app/workspace/palettes/palette_row.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::command_palette {
namespace {

// Used as both minimum and maximum, so command rows and the placeholder have one height whatever
// they contain.
constexpr float kRowHeight = 40;
constexpr float kLineHeightRatio = 1.2f;

}  // namespace

// Draws nothing by itself; the visible parts come from render_with_range and
// render_placeholder_element.
vuvodo::ElementBox CommandPalette::render(const vuvodo::AppContext&) const {
  return vuvodo::boxed(vuvodo::Empty());
}

vuvodo::Text CommandPalette::render_label(std::string_view description,
                                          PaletteItemSelectionState state,
                                          const settings::Settings& settings) {
  const theme::Fill behind = palette::background_color(state, settings.theme);
  return vuvodo::Text(std::string(description), settings.ui_font_family,
                      settings.ui_large_font_size)
      .with_color(settings.theme.sub_text_color(behind).into_solid())
      .with_line_height_ratio(kLineHeightRatio)
      .with_properties({.weight = vuvodo::fonts::Weight::Normal})
      .with_soft_wrap(false);
}

// Starts from the plain label and overlays bold and the main text colour at the matched places.
// The positions count characters, not bytes, as update_items_from_editor_text prepares them.
vuvodo::Text CommandPalette::render_with_highlight(std::string_view description,
                                                   PaletteItemSelectionState state,
                                                   const settings::Settings& settings,
                                                   const std::vector<size_t>& positions) {
  const theme::Fill behind = palette::background_color(state, settings.theme);
  vuvodo::HighlightedRange bold{
      {.properties = {.weight = vuvodo::fonts::Weight::Bold},
       .text_style = {settings.theme.main_text_color(behind).into_solid(), std::nullopt}},
      positions};
  return render_label(description, state, settings).with_highlights({std::move(bold)});
}

vuvodo::ElementBox CommandPalette::render_command_binding_internal(
    const keyboard::CommandBinding& binding, PaletteItemSelectionState state, vuvodo::Text label,
    const settings::Settings& settings) {
  // The label takes all spare width, which keeps the shortcut at the right edge however short the
  // description is.
  vuvodo::Flex row = vuvodo::Flex::row().with_child(vuvodo::Expanded(
      1.0f, vuvodo::Container(vuvodo::Align(std::move(label), {-1, 0})).with_margin({.left = 24})));
  if (!binding.keystrokes.empty()) {
    row = std::move(row).with_child(
        vuvodo::Container(settings.ui_builder.keyboard_shortcut(binding.keystrokes).build())
            .with_margin({.right = 14}));
  }
  vuvodo::ElementBox sized = vuvodo::boxed(
      vuvodo::ConstrainedBox({{0, kRowHeight}, {vuvodo::kUnbounded, kRowHeight}}, std::move(row)));
  return palette::with_row_background(std::move(sized), state, settings.theme);
}

std::vector<vuvodo::ElementBox> CommandPalette::render_with_range(size_t start, size_t end,
                                                                  const vuvodo::AppContext&) const {
  // One snapshot serves the whole range, so all its rows are drawn with the same settings.
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  std::vector<vuvodo::ElementBox> rows;
  // The range is cut to the rows that exist: with 8 rows, a request for 5 to 20 gives rows 5, 6
  // and 7, and a start past the end gives none.
  for (size_t i = start; i < end && i < filtered_items.size(); ++i) {
    const FilteredBinding& item = filtered_items[i];
    // Null when no state exists for this row, as before the first load of bindings.
    const vuvodo::MouseStateHandle* mouse =
        item_mouse_states && i < item_mouse_states->size() ? &(*item_mouse_states)[i] : nullptr;
    // Passes the position in the whole filtered list, not the offset from start, because it is
    // compared with selected_index.
    rows.push_back(
        palette::palette_row(i, selected_index, mouse, [&](PaletteItemSelectionState state) {
          const std::string& description = item.binding.description.in_context(std::nullopt);
          vuvodo::Text label =
              item.match_indices
                  ? render_with_highlight(description, state, current, *item.match_indices)
                  : render_label(description, state, current);
          return render_command_binding_internal(item.binding, state, std::move(label), current);
        }));
  }
  return rows;
}

vuvodo::ElementBox CommandPalette::render_placeholder_element(const vuvodo::AppContext&) const {
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  const keyboard::CommandBinding none{"", vuvodo::BindingDescription("No Matching Commands"),
                                      {}, nullptr};
  return render_command_binding_internal(
      none, PaletteItemSelectionState::Selected,
      render_label("No Matching Commands", PaletteItemSelectionState::Selected, current), current);
}

}  // namespace vorn::command_palette
