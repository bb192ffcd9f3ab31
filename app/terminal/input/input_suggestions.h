#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/completion/engine/suggestion_results.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "base/channel.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/uniform_list.h"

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

// A completion as a row: the characters the query (the word as the shell reads it) matched
// highlighted.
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

namespace suggestions_action {
// A press on a row.
struct SelectAndConfirm {
  std::size_t index = 0;
  friend bool operator==(const SelectAndConfirm&, const SelectAndConfirm&) = default;
};
}  // namespace suggestions_action

using InputSuggestionsAction = std::variant<suggestions_action::SelectAndConfirm>;

std::string debug_text(const InputSuggestionsAction& action);

// The widest a row's description may be: the completion menu's width less an estimate of the
// row's icon, paddings and `shown_bytes` characters of `em_width`; none when no room is left.
std::optional<float> description_width(std::size_t shown_bytes, float em_width);

// The menu over the input: an ordered list of items with one selected. It neither reads nor
// edits the input's text; it tells the input what was selected, confirmed or dismissed.
class InputSuggestions {
 public:
  using Event = SuggestionsEvent;
  using Action = InputSuggestionsAction;
  using Cx = vuvodo::ViewContext<InputSuggestions>;

  static InputSuggestions create(watch::Receiver<settings::Settings> settings, Cx& cx);

  static std::string_view ui_name() { return "InputSuggestions"; }
  // The visible rows of a scrolled list, the selected one described beside it
  // (input_suggestions_render.cc).
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(const InputSuggestionsAction& action, Cx& cx);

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
  // A completion menu of no rows: it shows that there is nothing to offer.
  void show_none(Cx& cx);
  // Moves the selection. Without wrapping, Up stops at the first item and Down past the last
  // one dismisses the menu.
  void select(SelectDirection direction, Cx& cx);
  void select_index(std::size_t index, Cx& cx);
  void confirm(Cx& cx);
  // Said when the input opens the menu: the input keeps the keys, so this stands for the menu
  // gaining focus.
  void announce_opened(Cx& cx);
  // Closed from outside: announced, then Dismissed.
  void dismiss(Cx& cx);

  const std::vector<SuggestionItem>& items() const { return items_; }
  std::optional<std::size_t> selected_index() const { return selected_; }
  const SuggestionItem* selected_item() const { return selected_ ? &items_[*selected_] : nullptr; }
  bool wraps() const { return wrap_; }
  // The rows the list laid out last.
  std::optional<vuvodo::ItemRange> visible_range() const { return visible_range_; }

 private:
  InputSuggestions(watch::Receiver<settings::Settings> settings,
                   vuvodo::WeakViewHandle<InputSuggestions> self,
                   base::Sender<vuvodo::ItemRange> visible_range_sender)
      : settings_(std::move(settings)),
        self_(self),
        visible_range_sender_(std::move(visible_range_sender)) {}
  void set_items(std::vector<SuggestionItem> items, bool wrap, Cx& cx);
  // The row elements of `range`, read from the menu itself while the list lays out.
  std::vector<vuvodo::ElementBox> render_rows(vuvodo::ItemRange range, float em_width,
                                              const vuvodo::AppContext& cx) const;
  vuvodo::ElementBox render_popup(const SuggestionItem& item) const;

  watch::Receiver<settings::Settings> settings_;
  vuvodo::WeakViewHandle<InputSuggestions> self_;
  std::vector<SuggestionItem> items_;
  std::optional<std::size_t> selected_;
  bool wrap_ = false;
  // Shared with the list and its scroll bar; a new list of items starts at the top.
  vuvodo::UniformListStateHandle list_state_ = std::make_shared<vuvodo::UniformListState>();
  vuvodo::ScrollStateHandle scroll_state_ = std::make_shared<vuvodo::ScrollState>();
  std::optional<vuvodo::ItemRange> visible_range_;
  base::Sender<vuvodo::ItemRange> visible_range_sender_;
};

}  // namespace vorn::terminal::input

template <>
struct fmt::formatter<vorn::terminal::input::InputSuggestionsAction>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::terminal::input::InputSuggestionsAction& action,
              format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::input::debug_text(action), cx);
  }
};

template <>
struct fmt::formatter<vorn::terminal::input::SuggestionsEvent> : fmt::formatter<std::string_view> {
  auto format(const vorn::terminal::input::SuggestionsEvent& event, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::input::debug_text(event), cx);
  }
};
