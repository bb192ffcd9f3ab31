/*
 * Matches a session's commands against the typed query and draws the rows of those that match.
 * run_query() wraps each matching command in a HistorySearchResult together with its match, whose
 * score later ranks the row and whose indices tell render_item() which characters to stress. Both
 * render methods choose their colours against the same row background, so icon and text change
 * together on selection.
 */
#include "app/workspace/command_search/history_data_source.h"

#include <utility>

#include "app/workspace/palettes/palette_item_selection_state.h"
#include "base/char_positions.h"
#include "ui/elements/icon.h"
#include "ui/elements/text.h"

namespace vorn::search::history {
namespace {

// What the row's colours are chosen against.
theme::Fill row_background(bool selected, const theme::VornTheme& theme) {
  return selected ? theme.accent : palette::palette_background(theme);
}

}  // namespace

// Returns the matches in history order, unsorted; ranking happens after this. It reads only the
// source's own commands and the query.
CommandSearchResults HistoryDataSource::run_query(Query query) const {
  CommandSearchResults results;
  for (const std::string& command : commands_) {
    // An empty query matches every command with a default result: equal scores and no indices.
    // Otherwise a command without a match gives nullopt and is skipped, so "MAKE" keeps "make" and
    // drops "ls".
    std::optional<base::FuzzyMatchResult> match =
        query.text.empty() ? base::FuzzyMatchResult{}
                           : base::match_indices_case_insensitive(command, query.text);
    if (!match) continue;
    results.push_back(std::make_unique<HistorySearchResult>(command, std::move(*match)));
  }
  return results;
}

vuvodo::ElementBox HistorySearchResult::render_icon(bool selected,
                                                    const settings::Settings& settings) const {
  const theme::Fill behind = row_background(selected, settings.theme);
  return vuvodo::boxed(
      vuvodo::Icon("svg/history.svg", settings.theme.sub_text_color(behind).into_solid()));
}

vuvodo::ElementBox HistorySearchResult::render_item(bool selected,
                                                    const settings::Settings& settings) const {
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill behind = row_background(selected, theme);
  // Without soft wrap a long command does not spread over several lines, which suits a list of
  // rows of uniform height.
  vuvodo::Text text = vuvodo::Text(command_, settings.monospace_font_family, settings.font_size)
                          .with_color(theme.sub_text_color(behind).into_solid())
                          .with_soft_wrap(false);
  // After an empty query there are no indices, and the text stays in its plain colour.
  if (!match_result_.matched_indices.empty()) {
    // The highlights take character positions, so the match's indices are first converted against
    // the command's text.
    text = std::move(text).with_highlights(
        {{{.properties = {.weight = vuvodo::fonts::Weight::Bold},
           .text_style = {theme.main_text_color(behind).into_solid(), std::nullopt}},
          base::character_positions(command_, match_result_.matched_indices)}});
  }
  return vuvodo::boxed(std::move(text));
}

}  // namespace vorn::search::history
