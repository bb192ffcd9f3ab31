/*
 * Holds the rows of the suggestions menu, filters them for a query and moves the selection through
 * them. Each search builds a new list and passes it to set_items, which resets the selection,
 * wrapping and scrolling and then selects the first or last row. Moves go through select_index,
 * and selections, confirmations and dismissals are emitted as events for the input to act on.
 * While set, selected_ must be a valid index into items_, because selected_item uses it unchecked.
 */
#include "app/terminal/input/input_suggestions.h"

#include <algorithm>
#include <utility>

#include "base/control_pictures.h"
#include "base/fuzzy_match.h"
#include "base/shell_quote.h"
#include "base/trim_blanks.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::terminal::input {
namespace {

using vuvodo::ui_components::accessibility_content;
using vuvodo::ui_components::AccessibilityRole;

}  // namespace

std::string_view debug_text(SuggestionKind kind) {
  return kind == SuggestionKind::Prefix ? "Prefix" : "Fuzzy";
}

// The text is formatted as a quoted, escaped string, so a command with a newline stays on one
// line. std::visit needs an overload for each alternative, so a new event does not compile until
// it is named here.
std::string debug_text(const SuggestionsEvent& event) {
  struct Name {
    std::string operator()(const suggestions_event::Confirmed& confirmed) const {
      return fmt::format("Confirmed({:?}, {})", confirmed.text, debug_text(confirmed.kind));
    }
    std::string operator()(const suggestions_event::Dismissed&) const { return "Dismissed"; }
    std::string operator()(const suggestions_event::Selected& selected) const {
      return fmt::format("Selected({:?})", selected.text);
    }
  };
  return std::visit(Name{}, event);
}

// std::get fits only while the variant has this single alternative; with a second one it could
// throw, here and in handle_action.
std::string debug_text(const InputSuggestionsAction& action) {
  return fmt::format("SelectAndConfirm({})",
                     std::get<suggestions_action::SelectAndConfirm>(action).index);
}

InputSuggestions InputSuggestions::create(watch::Receiver<settings::Settings> settings, Cx& cx) {
  settings.notify_view_on_change(cx);
  // The list reports the rows it laid out; the description beside the selected row is drawn
  // only while that row is among them.
  auto [sender, receiver] = base::make_channel<vuvodo::ItemRange>();
  cx.spawn_stream_local(
      std::move(receiver),
      [](InputSuggestions& menu, vuvodo::ItemRange range, Cx& menu_cx) {
        // A range that has not changed must not notify: the redraw would report the same range
        // again and so ask for another redraw, without end.
        if (menu.visible_range_ == range) return;
        menu.visible_range_ = range;
        menu_cx.notify();
      },
      [](InputSuggestions&, Cx&) {});
  // The handle to the view itself is weak, so that the menu does not keep itself alive.
  return InputSuggestions(std::move(settings),
                          vuvodo::WeakViewHandle<InputSuggestions>(cx.window_id(), cx.view_id()),
                          std::move(sender));
}

void InputSuggestions::handle_action(const InputSuggestionsAction& action, Cx& cx) {
  // A press on a row thus emits Selected and then Confirmed for the same text.
  select_index(std::get<suggestions_action::SelectAndConfirm>(action).index, cx);
  confirm(cx);
}

SuggestionItem completion_item(const completion::MatchedSuggestion& matched,
                               std::string_view query) {
  // The replacement is what gets inserted, the display text what is shown; the highlights below
  // are offsets into the latter.
  const completion::Suggestion& suggestion = matched.suggestion;
  SuggestionItem item{suggestion.replacement, SuggestionKind::Prefix,
                      std::string(suggestion.display_text()), suggestion.description};
  if (const auto* fuzzy = std::get_if<base::MatchType::Fuzzy>(&matched.match_type.value)) {
    item.kind = SuggestionKind::Fuzzy;
    item.highlight_indices = fuzzy->matched_indices;
  } else {
    // A word longer than its display (a path typed with its folder) matched that much of the
    // query before the display begins.
    const std::size_t extra = suggestion.word.size() > item.display_text->size()
                                  ? suggestion.word.size() - item.display_text->size()
                                  : 0;
    // For src/main.cc (11 bytes) shown as main.cc (7), extra is 4, so the query src/ma highlights
    // 6 - 4 = 2 bytes, "ma". The comparison keeps a shorter query from wrapping below zero.
    const std::size_t count = query.size() > extra ? query.size() - extra : 0;
    for (std::size_t i = 0; i < count && i < item.display_text->size(); ++i) {
      item.highlight_indices.push_back(i);
    }
  }
  // The suggestion's own kind, when it has one, takes precedence over its type.
  if (suggestion.kind) {
    switch (*suggestion.kind) {
      case completion::SuggestionKind::File:
        item.icon_kind = ItemIconKind::File;
        break;
      case completion::SuggestionKind::Folder:
        item.icon_kind = ItemIconKind::Folder;
        break;
      case completion::SuggestionKind::GitBranch:
        item.icon_kind = ItemIconKind::GitBranch;
        break;
    }
  } else {
    switch (suggestion.suggestion_type) {
      case completion::SuggestionType::Option:
        item.icon_kind = ItemIconKind::Flag;
        break;
      case completion::SuggestionType::Subcommand:
      case completion::SuggestionType::Command:
        item.icon_kind = ItemIconKind::Subcommand;
        break;
      case completion::SuggestionType::Argument:
      case completion::SuggestionType::Variable:
        item.icon_kind = ItemIconKind::Argument;
        break;
    }
  }
  return item;
}

void InputSuggestions::set_items(std::vector<SuggestionItem> items, bool wrap, Cx& cx) {
  items_ = std::move(items);
  // An index into the old rows may lie beyond the new ones.
  selected_.reset();
  wrap_ = wrap;
  // Must come before select_index, which scrolls this state to the chosen row; on the old state
  // that would be lost.
  list_state_ = std::make_shared<vuvodo::UniformListState>();
  // Completions start at the top; history rows at the newest, next to the input.
  if (!items_.empty()) select_index(wrap ? 0 : items_.size() - 1, cx);
  // select_index has notified already unless the list is empty, and an emptied menu must be
  // redrawn too.
  cx.notify();
}

void InputSuggestions::prefix_search_for_tab_completion(
    std::string_view query, const completion::SuggestionResults& results, Cx& cx) {
  std::vector<SuggestionItem> items;
  // Highlights are counted on the word as the shell reads it, while the filter gets the query as
  // typed.
  const std::string read = base::read_typed_word(query, results.quoting.shell).text;
  for (const completion::MatchedSuggestion& matched : results.filter_by_query(query)) {
    items.push_back(completion_item(matched, read));
  }
  // Returning before set_items leaves the former rows and selection in place. Unlike dismiss, this
  // announces nothing.
  if (items.empty()) {
    cx.emit(suggestions_event::Dismissed{});
    return;
  }
  set_items(std::move(items), /*wrap=*/true, cx);
}

// Goes straight to set_items, so the empty list emits no Dismissed and the menu can stay open.
void InputSuggestions::show_none(Cx& cx) { set_items({}, /*wrap=*/true, cx); }

void InputSuggestions::prefix_search(std::string_view query,
                                     const std::vector<std::string_view>& texts, Cx& cx) {
  const std::string_view prefix = base::trim_blanks(query);
  // Every kept row matches in the same leading bytes, so one list serves all: for "git" it is 0,
  // 1, 2.
  std::vector<std::size_t> highlighted(prefix.size());
  for (std::size_t i = 0; i < highlighted.size(); ++i) highlighted[i] = i;
  std::vector<SuggestionItem> kept;
  for (std::string_view text : texts) {
    // Compared before trimming. A match starts with the prefix's non-blank first character, so
    // trimming removes nothing in front and the offsets still fit. An empty prefix keeps every
    // text.
    if (!text.starts_with(prefix)) continue;
    kept.push_back(
        {.text = std::string(base::trim_blanks(text)), .highlight_indices = highlighted});
  }
  set_items(std::move(kept), /*wrap=*/false, cx);
}

void InputSuggestions::fuzzy_substring_search(std::string_view query,
                                              const std::vector<std::string_view>& texts, Cx& cx) {
  const std::string_view pattern = base::trim_blanks(query);
  struct Scored {
    std::int64_t score;
    std::string_view text;
    std::vector<std::size_t> matched;
  };
  std::vector<Scored> scored;
  for (std::string_view text : texts) {
    // The matched offsets refer to the untrimmed text, so unlike in prefix_search the row keeps
    // its blanks.
    if (auto match = base::match_indices_case_insensitive(text, pattern)) {
      scored.push_back({match->score, text, std::move(match->matched_indices)});
    }
  }
  // Best last, next to the input; among equals the newer entry is nearer.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Scored& a, const Scored& b) { return a.score < b.score; });
  // Entries a, b, c with scores 5, 9, 5 are now a, c, b: b gets selected, and one step up reaches
  // c, the newer of the equals.
  std::vector<SuggestionItem> kept;
  kept.reserve(scored.size());
  for (Scored& entry : scored) {
    kept.push_back({.text = std::string(entry.text),
                    .kind = SuggestionKind::Fuzzy,
                    .highlight_indices = std::move(entry.matched)});
  }
  set_items(std::move(kept), /*wrap=*/false, cx);
}

void InputSuggestions::select(SelectDirection direction, Cx& cx) {
  if (items_.empty()) return;
  const std::size_t last = items_.size() - 1;
  // set_items selects a row in any list that is not empty, so the last row is only a fallback.
  const std::size_t current = selected_.value_or(last);
  if (direction == SelectDirection::Up) {
    if (current > 0) {
      select_index(current - 1, cx);
    } else if (wrap_) {
      select_index(last, cx);
    } else {
      // Selecting the first row again emits and announces it once more, though the selection does
      // not move.
      select_index(0, cx);
    }
    return;
  }
  // In a wrapping list of three, Down goes from 2 to 0; in a history list it leaves the menu.
  if (current < last) {
    select_index(current + 1, cx);
  } else if (wrap_) {
    select_index(0, cx);
  } else {
    dismiss(cx);
  }
}

void InputSuggestions::select_index(std::size_t index, Cx& cx) {
  // Covers the empty list as well: nothing changes and no event is sent.
  if (index >= items_.size()) return;
  selected_ = index;
  list_state_->scroll_to(index);
  cx.emit(suggestions_event::Selected{items_[index].text});
  // Only the spoken text goes through with_control_pictures; the event carries the item's text
  // unchanged.
  cx.app().announce_action(accessibility_content(
      fmt::format("Suggestion: {}.\n", base::with_control_pictures(items_[index].text)),
      items_[index].description.value_or(""), AccessibilityRole::MenuItem));
  cx.notify();
}

// Leaves rows and selection as they are; closing the menu is up to whoever receives the event.
void InputSuggestions::confirm(Cx& cx) {
  const SuggestionItem* item = selected_item();
  if (item == nullptr) return;
  cx.app().announce_action(
      accessibility_content(fmt::format("Selected: {}", base::with_control_pictures(item->text)),
                            "", AccessibilityRole::MenuItem));
  cx.emit(suggestions_event::Confirmed{item->text, item->kind});
}

void InputSuggestions::announce_opened(Cx& cx) {
  cx.app().announce_action(accessibility_content(
      "Command suggestions.",
      "Navigate with tab and shift-tab, and confirm with enter. Esc leaves the suggestions menu.",
      AccessibilityRole::Menu));
}

// The rows stay in items_ until the next set_items.
void InputSuggestions::dismiss(Cx& cx) {
  cx.app().announce_action(
      accessibility_content("Closed suggestions.", "", AccessibilityRole::Action));
  cx.emit(suggestions_event::Dismissed{});
}

}  // namespace vorn::terminal::input
