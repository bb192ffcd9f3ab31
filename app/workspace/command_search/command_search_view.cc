/*
 * Runs the command search overlay: an edit in the field starts a query, its results are sorted and
 * selected from, and the choice goes out as an event. `load` has to come first, since it creates
 * the mixer that every query uses. Small sources are searched at once and large ones in the
 * background, both ending in `apply_results`.
 */
#include "app/workspace/command_search/command_search_view.h"

#include <utility>

#include "app/editor/view/single_line_editor.h"
#include "app/workspace/command_search/history_data_source.h"
#include "base/logging.h"
#include "ui/core/entity_access.h"
#include "ui/core/spawn.h"

namespace vorn::search::view {

CommandSearchView CommandSearchView::create(watch::Receiver<settings::Settings> settings,
                                            watch::Receiver<settings::Lifecycle> lifecycle,
                                            Cx& cx) {
  settings.notify_view_on_change(cx);
  // Navigation keys arrive as events, so Up and Down can move the selection in the list.
  auto editor = editor::add_single_line_editor(cx, settings, std::move(lifecycle),
                                               {.navigation_as_events = true},
                                               &CommandSearchView::handle_editor_event);
  return CommandSearchView(std::move(settings), std::move(editor));
}

void CommandSearchView::on_focus(Cx& cx) { cx.focus(editor_); }

void CommandSearchView::handle_action(const CommandSearchAction&, Cx& cx) {
  cx.emit(search_event::Close{});
}

void CommandSearchView::load(terminal::SessionId session,
                             const vuvodo::ModelHandle<terminal::History>& history, Cx& cx) {
  std::vector<std::string> commands;
  // A session without listed commands gives an empty source, not an error.
  if (auto listed = cx.model(history).commands(session)) {
    commands.assign(listed->begin(), listed->end());
  }
  auto mixer = std::make_shared<CommandSearchMixer>();
  mixer->add_source(std::make_unique<history::HistoryDataSource>(std::move(commands)));
  mixer_ = std::move(mixer);
  // The field and the list agree: both start from the empty query.
  cx.update_view(editor_, [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    editor.clear_buffer_and_reset_undo(ecx);
  });
  update_with_query("", cx);
}

void CommandSearchView::update_with_query(std::string text, Cx& cx) {
  // Counted for direct queries too, so an older background answer cannot replace a newer result.
  // If "l" is query 5 and "ls" query 6, the late answer to 5 is dropped below.
  const uint64_t generation = ++query_generation_;
  Query query{{}, std::move(text)};
  if (mixer_->size() <= kBackgroundQueryThreshold) {
    apply_results(mixer_->run_query(query), cx);
    return;
  }
  // The task shares ownership of the mixer, so a `load` in the meantime can replace `mixer_`
  // without ending the search under way.
  cx.spawn(
      [mixer = mixer_, query = std::move(query)]() {
        return std::make_shared<CommandSearchResults>(mixer->run_query(query));
      },
      [generation](CommandSearchView& self, std::shared_ptr<CommandSearchResults> results, Cx& cx) {
        if (generation != self.query_generation_) return;
        self.apply_results(std::move(*results), cx);
      });
}

void CommandSearchView::apply_results(CommandSearchResults results, Cx& cx) {
  CommandSearchMixer::sort_results(results);
  results_ = std::make_shared<const CommandSearchResults>(std::move(results));
  if (!results_->empty()) {
    // Scores ascend, so the best match is the last row, next to the field: of three results, index
    // 2 is selected.
    const size_t last = results_->size() - 1;
    if (selected_index_ != last) {
      selected_index_ = last;
      list_state_->scroll_to(last);
    }
  }
  cx.notify();
}

void CommandSearchView::handle_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  namespace ve = editor::view_event;
  if (std::holds_alternative<ve::Edited>(event)) {
    update_with_query(cx.view(editor_).buffer_text(cx.app()), cx);
  } else if (const auto* navigate = std::get_if<ve::Navigate>(&event)) {
    if (navigate->key == editor::NavigationKey::Up) move_selection(false, cx);
    if (navigate->key == editor::NavigationKey::Down) move_selection(true, cx);
  } else if (std::holds_alternative<ve::Enter>(event)) {
    choose(false, cx);
  } else if (std::holds_alternative<ve::CmdEnter>(event)) {
    choose(true, cx);
  } else if (std::holds_alternative<ve::Escape>(event)) {
    cx.emit(search_event::Close{});
  }
}

void CommandSearchView::move_selection(bool down, Cx& cx) {
  if (!selected_index_ || !results_) return;
  if (down) {
    if (*selected_index_ + 1 >= results_->size()) return;
    ++*selected_index_;
  } else {
    // After an empty result the old index may lie past the end, and it must not move then.
    if (*selected_index_ == 0 || *selected_index_ > results_->size()) return;
    --*selected_index_;
  }
  list_state_->scroll_to(*selected_index_);
  cx.notify();
}

void CommandSearchView::choose(bool execute, Cx& cx) {
  // An empty result keeps the old index, so the bounds check makes Enter do nothing there.
  if (!selected_index_ || !results_ || *selected_index_ >= results_->size()) return;
  const CommandSearchResult& result = *(*results_)[*selected_index_];
  // The command is emitted ahead of `Close`, so that the choice precedes the request to close.
  cx.emit(execute ? result.execute_result() : result.accept_result());
  cx.emit(search_event::Close{});
}

}  // namespace vorn::search::view
