#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/editor/view/editor_view.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/model/hooks/session_id.h"
#include "app/terminal/model/session/history.h"
#include "app/workspace/command_search/command_search_mixer.h"
#include "ui/common/alternative_name.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/uniform_list.h"

namespace vorn::search::view {

struct CommandSearchClose {
  friend bool operator==(const CommandSearchClose&, const CommandSearchClose&) = default;
};
using CommandSearchAction = std::variant<CommandSearchClose>;

// Above this many history commands a query is matched on the background pool, so typing never
// waits for it.
inline constexpr size_t kBackgroundQueryThreshold = 10'000;

// The overlay at the lower left of the workspace: a search field under the active session's
// history commands that match it, best match last and selected.
class CommandSearchView {
 public:
  using Event = CommandSearchEvent;
  using Action = CommandSearchAction;
  using Cx = vuvodo::ViewContext<CommandSearchView>;

  static CommandSearchView create(watch::Receiver<settings::Settings> settings,
                                  watch::Receiver<settings::Lifecycle> lifecycle, Cx& cx);

  static std::string_view ui_name() { return "CommandSearchView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const CommandSearchAction& action, Cx& cx);

  // The session's history becomes the one source; the field is emptied and the results are those
  // of the empty query.
  void load(terminal::SessionId session, const vuvodo::ModelHandle<terminal::History>& history,
            Cx& cx);
  void update_with_query(std::string text, Cx& cx);
  void handle_editor_event(const editor::EditorViewEvent& event, Cx& cx);

  // Absent until the first query.
  const std::shared_ptr<const CommandSearchResults>& results() const { return results_; }
  const std::optional<size_t>& selected_index() const { return selected_index_; }
  const vuvodo::ViewHandle<editor::EditorView>& editor() const { return editor_; }

 private:
  CommandSearchView(watch::Receiver<settings::Settings> settings,
                    vuvodo::ViewHandle<editor::EditorView> editor)
      : settings_(std::move(settings)), editor_(std::move(editor)) {}

  void apply_results(CommandSearchResults results, Cx& cx);
  // The selected result's event, then Close; nothing without a selected result.
  void choose(bool execute, Cx& cx);
  void move_selection(bool down, Cx& cx);

  watch::Receiver<settings::Settings> settings_;
  vuvodo::ViewHandle<editor::EditorView> editor_;
  std::shared_ptr<const CommandSearchMixer> mixer_ = std::make_shared<CommandSearchMixer>();
  std::shared_ptr<const CommandSearchResults> results_;
  vuvodo::UniformListStateHandle list_state_ = std::make_shared<vuvodo::UniformListState>();
  std::optional<size_t> selected_index_;
  // Each query's number; a result of an older query is dropped.
  uint64_t query_generation_ = 0;
};

}  // namespace vorn::search::view

// Logged by the name of the action it holds.
template <>
struct fmt::formatter<vorn::search::view::CommandSearchAction>
    : vuvodo::AlternativeNameFormatter<vorn::search::view::CommandSearchAction> {};
