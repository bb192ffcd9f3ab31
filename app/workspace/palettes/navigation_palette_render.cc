#include <algorithm>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/palettes/navigation_palette.h"
#include "app/workspace/palettes/palette_row.h"
#include "ui/common/unicode_text.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::navigation_palette {
namespace {

constexpr float kRowHeight = 70;
constexpr float kLineHeightRatio = 1.2f;

struct Piece {
  std::string text;
  base::ColorU color;
};

// The prompt as the shell shows it, piece by piece in its colours.
std::vector<Piece> prompt_pieces(const terminal::SessionNavigationPromptElements& e) {
  std::vector<Piece> pieces;
  if (e.conda_env) pieces.push_back({"(" + *e.conda_env + ") ", e.environment_color});
  if (e.virtual_env) pieces.push_back({"(" + *e.virtual_env + ") ", e.environment_color});
  if (e.user_and_machine) pieces.push_back({*e.user_and_machine, e.user_and_machine_color});
  pieces.push_back({e.working_directory, e.working_directory_color});
  if (e.git_branch) {
    pieces.push_back({" git:(", e.git_decoration_color});
    pieces.push_back({*e.git_branch, e.git_branch_color});
    pieces.push_back({")", e.git_decoration_color});
  }
  return pieces;
}

bool contains(const std::vector<size_t>& sorted, size_t value) {
  return std::binary_search(sorted.begin(), sorted.end(), value);
}

// The pieces as one text with the characters at `bold` (counted over the whole line) in bold.
// The text element takes its ranges in line order, so each stretch of one piece in one weight
// is a range of its own.
vuvodo::Text styled_line(const std::vector<Piece>& pieces, const std::vector<size_t>& bold,
                         vuvodo::fonts::FamilyId family, float size) {
  std::string text;
  std::vector<vuvodo::HighlightedRange> ranges;
  size_t at = 0;
  for (const Piece& piece : pieces) {
    std::optional<bool> open_is_bold;
    const size_t count = vuvodo::count_characters(piece.text).value_or(0);
    for (size_t i = at; i < at + count; ++i) {
      const bool is_bold = contains(bold, i);
      if (open_is_bold != is_bold) {
        vuvodo::fonts::Properties properties;
        if (is_bold) properties.weight = vuvodo::fonts::Weight::Bold;
        ranges.push_back({{properties, {piece.color, std::nullopt}}, {}});
        open_is_bold = is_bold;
      }
      ranges.back().highlight_indices.push_back(i);
    }
    at += count;
    text += piece.text;
  }
  return vuvodo::Text(std::move(text), family, size)
      .with_line_height_ratio(kLineHeightRatio)
      .with_soft_wrap(false)
      .with_highlights(std::move(ranges));
}

}  // namespace

vuvodo::ElementBox NavigationPalette::render(const vuvodo::AppContext&) const {
  return vuvodo::boxed(vuvodo::Empty());
}

vuvodo::ElementBox NavigationPalette::render_navigation_session(
    const terminal::SessionNavigationData& session, const settings::Settings& settings,
    PaletteItemSelectionState state, bool is_current,
    const std::optional<SessionHighlightIndices>& highlights) {
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill behind = palette::background_color(state, theme);
  const base::ColorU main = theme.main_text_color(behind).into_solid();
  std::vector<Piece> pieces = prompt_pieces(session.prompt_elements);
  if (state != PaletteItemSelectionState::Unselected) {
    for (Piece& piece : pieces) piece.color = main;
  }
  const std::vector<size_t> none;
  vuvodo::Text prompt = styled_line(pieces, highlights ? highlights->prompt_indices : none,
                                    settings.monospace_font_family, settings.font_size);
  vuvodo::Container prompt_line =
      vuvodo::Container(
          vuvodo::Container(
              vuvodo::ConstrainedBox({{0, 0}, {580, vuvodo::kUnbounded}}, std::move(prompt)))
              .with_margin({.right = 10}))
          .with_margin({.top = 12, .bottom = 5, .right = 5});

  const CommandRenderInfo info = CommandRenderInfo::from_context(session.command_context);
  vuvodo::Flex command_and_status =
      vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::End);
  if (info.command && !info.command->empty()) {
    const std::vector<size_t>& bold =
        highlights && highlights->command_indices ? *highlights->command_indices : none;
    command_and_status = std::move(command_and_status)
                             .with_child(vuvodo::Expanded(
                                 1.0f, vuvodo::Container(styled_line({{*info.command, main}}, bold,
                                                                     settings.monospace_font_family,
                                                                     settings.font_size))
                                           .with_margin({.right = info.command_margin})));
  }
  command_and_status =
      std::move(command_and_status)
          .with_child(vuvodo::Container(
                          styled_line({{info.status, theme.hint_text_color(behind).into_solid()}},
                                      highlights ? highlights->status_indices : none,
                                      settings.monospace_font_family, settings.font_size))
                          .with_margin({.left = info.status_margin, .right = info.status_margin}));
  // The badge keeps its whole width at the row's end; a long command gives way to it.
  vuvodo::Flex command_line =
      vuvodo::Flex::row()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::End)
          .with_main_axis_size(vuvodo::MainAxisSize::Max)
          .with_main_axis_alignment(vuvodo::MainAxisAlignment::SpaceBetween)
          .with_child(vuvodo::Expanded(1.0f, std::move(command_and_status)));
  if (is_current) {
    const base::ColorU badge_text = theme.main_text_color(theme.background).into_solid();
    command_line =
        std::move(command_line)
            .with_child(
                vuvodo::Container(vuvodo::Text("Current Session", settings.monospace_font_family,
                                               settings.font_size * 0.85f)
                                      .with_color(badge_text)
                                      .with_soft_wrap(false))
                    .with_background(vuvodo::Fill::solid(theme.background.into_solid()))
                    .with_corner_radius(vuvodo::CornerRadius::pixels(4))
                    .with_padding({.top = 2, .left = 5, .bottom = 2, .right = 5})
                    .with_margin({.left = 10, .right = 8}));
  }
  return vuvodo::boxed(vuvodo::Flex::column()
                           .with_child(std::move(prompt_line))
                           .with_child(vuvodo::Container(std::move(command_line))
                                           .with_margin({.top = 5, .bottom = 12, .right = 5})));
}

vuvodo::ElementBox NavigationPalette::render_navigation_session_internal(
    vuvodo::ElementBox content, PaletteItemSelectionState state,
    const settings::Settings& settings) {
  vuvodo::ElementBox sized = vuvodo::boxed(vuvodo::ConstrainedBox(
      {{0, kRowHeight}, {vuvodo::kUnbounded, kRowHeight}},
      vuvodo::Container(vuvodo::Align(std::move(content), {-1, 0})).with_margin({.left = 24})));
  return palette::with_row_background(std::move(sized), state, settings.theme);
}

std::vector<vuvodo::ElementBox> NavigationPalette::render_with_range(
    size_t start, size_t end, const vuvodo::AppContext&) const {
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  std::vector<vuvodo::ElementBox> rows;
  for (size_t i = start; i < end && i < filtered_items.size(); ++i) {
    const FilteredSession& item = filtered_items[i];
    const vuvodo::MouseStateHandle* mouse =
        item_mouse_states && i < item_mouse_states->size() ? &(*item_mouse_states)[i] : nullptr;
    const bool is_current = current_session && *current_session == item.session.pane_id;
    rows.push_back(
        palette::palette_row(i, selected_index, mouse, [&](PaletteItemSelectionState state) {
          return render_navigation_session_internal(
              render_navigation_session(item.session, current, state, is_current,
                                        item.highlight_indices),
              state, current);
        }));
  }
  return rows;
}

vuvodo::ElementBox NavigationPalette::render_placeholder_element(const vuvodo::AppContext&) const {
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  const base::ColorU color = current.theme.main_text_color(current.theme.accent).into_solid();
  vuvodo::Container text =
      vuvodo::Container(vuvodo::Align(vuvodo::Text("No sessions found.", current.ui_font_family,
                                                   current.ui_large_font_size)
                                          .with_color(color)
                                          .with_line_height_ratio(kLineHeightRatio),
                                      {-1, 0}))
          .with_margin({.right = 10})
          .with_padding(vuvodo::Insets::uniform(5));
  return render_navigation_session_internal(vuvodo::boxed(std::move(text)),
                                            PaletteItemSelectionState::Selected, current);
}

}  // namespace vorn::navigation_palette
