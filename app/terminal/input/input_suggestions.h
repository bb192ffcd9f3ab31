#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/completion/engine/suggestion_results.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::terminal::input {

// How an item matched the query; usage events report it.
enum class SuggestionKind : std::uint8_t { Prefix, Fuzzy };

std::string_view debug_text(SuggestionKind kind);

// Picks a completion row's icon.
enum class ItemIconKind : std::uint8_t { Flag, Argument, Subcommand, File, Folder, GitBranch };

struct SuggestionItem {
  // What the row stands for: a completion's replacement, or a history command.
  std::string text;
  SuggestionKind kind = SuggestionKind::Prefix;
  // Shown instead of `text` (a completion's display text).
  std::optional<std::string> display_text = {};
  std::optional<std::string> description = {};
  // Byte offsets into the shown text of the characters drawn highlighted, ascending.
  std::vector<std::size_t> highlight_indices = {};
  std::optional<ItemIconKind> icon_kind = {};

  std::string_view shown_text() const { return display_text ? *display_text : text; }

  friend bool operator==(const SuggestionItem&, const SuggestionItem&) = default;
};

// A completion as a row: the characters the query matched highlighted.
SuggestionItem completion_item(const completion::MatchedSuggestion& matched,
                               std::string_view query);

// What the menu tells the input.
namespace suggestions_event {
struct Confirmed {
  std::string text;
  SuggestionKind kind;
  friend bool operator==(const Confirmed&, const Confirmed&) = default;
};
struct Dismissed {
  friend bool operator==(const Dismissed&, const Dismissed&) = default;
};
struct Selected {
  std::string text;
  friend bool operator==(const Selected&, const Selected&) = default;
};
}  // namespace suggestions_event

using SuggestionsEvent = std::variant<suggestions_event::Confirmed, suggestions_event::Dismissed,
                                      suggestions_event::Selected>;

std::string debug_text(const SuggestionsEvent& event);

enum class SelectDirection : std::uint8_t { Up, Down };

// The menu over the input: an ordered list of items with one selected. It neither reads nor
// edits the input's text; it tells the input what was selected, confirmed or dismissed.
class InputSuggestions {
 public:
  using Event = SuggestionsEvent;
  using Cx = vuvodo::ViewContext<InputSuggestions>;

  static InputSuggestions create(watch::Receiver<settings::Settings> settings, Cx& cx);

  static std::string_view ui_name() { return "InputSuggestions"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;

  // Keeps the texts that start with the trimmed query, trimmed, and selects the newest (last)
  // one; the list does not wrap.
  void prefix_search(std::string_view query, const std::vector<std::string_view>& texts, Cx& cx);
  // Keeps the texts that fuzzily match the trimmed query, best last, and selects the last one;
  // the list does not wrap.
  void fuzzy_substring_search(std::string_view query, const std::vector<std::string_view>& texts,
                              Cx& cx);
  // The completions that still fit the query, the first one selected; the list wraps.
  // Nothing fitting dismisses the menu and keeps its rows.
  void prefix_search_for_tab_completion(std::string_view query,
                                        const completion::SuggestionResults& results, Cx& cx);
  // Moves the selection. Without wrapping, Up stops at the first item and Down past the last
  // one dismisses the menu.
  void select(SelectDirection direction, Cx& cx);
  void select_index(std::size_t index, Cx& cx);
  void confirm(Cx& cx);
  // Closed from outside: announced, then Dismissed.
  void dismiss(Cx& cx);

  const std::vector<SuggestionItem>& items() const { return items_; }
  std::optional<std::size_t> selected_index() const { return selected_; }
  const SuggestionItem* selected_item() const { return selected_ ? &items_[*selected_] : nullptr; }
  bool wraps() const { return wrap_; }

 private:
  explicit InputSuggestions(watch::Receiver<settings::Settings> settings)
      : settings_(std::move(settings)) {}
  void set_items(std::vector<SuggestionItem> items, bool wrap, Cx& cx);

  watch::Receiver<settings::Settings> settings_;
  std::vector<SuggestionItem> items_;
  std::optional<std::size_t> selected_;
  bool wrap_ = false;
};

}  // namespace vorn::terminal::input

template <>
struct fmt::formatter<vorn::terminal::input::SuggestionsEvent> : fmt::formatter<std::string_view> {
  auto format(const vorn::terminal::input::SuggestionsEvent& event, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::input::debug_text(event), cx);
  }
};
