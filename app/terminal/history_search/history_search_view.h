#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/editor/view/editor_view_event.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/history_search/history_search_action.h"
#include "app/terminal/history_search/history_search_matches.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/uniform_list.h"

namespace vorn::terminal::history_search {

// The reverse history search of a session: its earlier commands, filtered fuzzily by the panel's
// search text and ordered best-last, from which one is chosen for the command editor. The panel
// that hosts it owns the search field and forwards its events.
class HistorySearchView {
 public:
  using Event = HistorySearchEvent;
  using Action = HistorySearchAction;
  using Cx = vuvodo::ViewContext<HistorySearchView>;

  static constexpr const char* kNoMatches = "No matching commands";

  explicit HistorySearchView(watch::Receiver<settings::Settings> settings)
      : settings(std::move(settings)) {}
  static HistorySearchView create(watch::Receiver<settings::Settings> settings, Cx& cx);

  static std::string_view ui_name() { return "History Search"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const HistorySearchAction& action, Cx& cx);

  // The session's commands, oldest first, and the text the input held when the panel opened.
  void on_load(std::vector<std::string> history_commands, std::optional<std::string> input_text,
               Cx& cx);
  // An event of the panel's search field, whose text is `text`.
  void handle_editor_event(const editor::EditorViewEvent& event, std::string_view text, Cx& cx);
  void handle_settings_update(const settings::Settings& next, const settings::Settings& previous,
                              Cx& cx);

  void update_selection(std::ptrdiff_t step, Cx& cx);
  void click_action(size_t index, Cx& cx);
  std::optional<std::string> command_history_by_index(size_t index) const;
  vuvodo::AccessibilityContent accessibility_contents() const;

  std::vector<HistoryMatch> matches() const { return compute_matches(items, query); }

  watch::Receiver<settings::Settings> settings;
  vuvodo::UniformListStateHandle list_state = std::make_shared<vuvodo::UniformListState>();
  size_t selected_index = 0;
  vuvodo::ScrollStateHandle scroll_state = std::make_shared<vuvodo::ScrollState>();
  std::string query{};
  std::vector<CommandHistoryItem> items{};

 private:
  // The best match: the last row.
  void select_last(size_t count, Cx& cx);
};

}  // namespace vorn::terminal::history_search
