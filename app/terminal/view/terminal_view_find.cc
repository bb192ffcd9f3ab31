// The terminal's find: the bar raises events, the view searches the blocks in the model and
// hands the bar its count and focused result.

#include "app/services/server/usage_event.h"
#include "app/terminal/view/block_list_scrolling.h"
#include "app/terminal/view/terminal_view.h"

namespace vorn::terminal {
namespace {

// The block ranges the search is held to, when the bar asks for that.
std::optional<std::vector<std::pair<size_t, size_t>>> find_scope(bool find_in_block,
                                                                 const SelectedBlocks& selected) {
  // Nullopt leaves the search unrestricted, while an empty list is still a filter, one that names
  // no blocks. The two must stay distinct, because refresh_find_scope compares the whole optional
  // with the filter the model holds.
  if (!find_in_block) return std::nullopt;
  std::vector<std::pair<size_t, size_t>> ranges;
  for (const SelectedBlockRange& range : selected.ranges()) {
    // Both ends belong to the range: a selection of block 2 alone arrives as {2, 2} and still
    // searches that block.
    ranges.emplace_back(range.start.value, range.end.value);
  }
  return ranges;
}

// The line of the block list on which a match starts.
std::optional<float> match_line(const TerminalModel& model) {
  // The focus, the matches and the blocks are read through one model reference, so the caller has
  // to keep the model locked for the whole call.
  const std::optional<FocusedMatch>& focused = model.find_state().focused_match();
  if (!focused) return std::nullopt;
  const BlockMatches* matches = model.find_state().matches().get(focused->block_index);
  const auto& blocks = model.block_list().blocks();
  // The focus is a set of indices, so each is checked against the list it points into. A focus
  // that no longer fits gives no line instead of an out-of-range read.
  if (!matches || focused->block_index >= blocks.size()) return std::nullopt;
  const auto& in_grid = focused->is_output ? matches->output_matches : matches->command_matches;
  if (focused->match_index >= in_grid.size()) return std::nullopt;
  const Block& block = *blocks[focused->block_index];
  const float grid_offset =
      focused->is_output ? block.output_grid_offset() : block.command_grid_offset();
  return model.block_list().block_top(focused->block_index) + grid_offset +
         static_cast<float>(in_grid[focused->match_index].start.row.value);
}

}  // namespace

void TerminalView::show_find_bar(Cx& cx) {
  // Both enumerations list None, One, Many in that order.
  server::send_usage_event(
      telemetry::events::ContextMenuFindWithinBlocks{
          static_cast<telemetry::BlockSelectionCardinality>(
              block_selection_.selected_blocks.cardinality())},
      cx, *server_api_);
  std::optional<std::string> selected_text;
  {
    // The lock ends with this scope because start_find_from_bottom below takes it again.
    auto model = model_->lock();
    // A full-screen program has no find.
    if (model->alt_screen_active()) return;
    selected_text = model->selection_to_string();
  }
  find_bar_shown_ = true;
  // Each opening overwrites the bar's toggle: a block selection turns it on, and no selection
  // turns it off.
  const bool within_blocks =
      block_selection_.selected_blocks.cardinality() != BlockSelectionCardinality::None;
  cx.update_view(find_, [&](find::Find& bar, find::Find::Cx& bar_cx) {
    if (selected_text && !selected_text->empty()) {
      bar_cx.update_view(bar.editor, [&](editor::EditorView& editor, editor::EditorView::Cx& e) {
        editor.insert_and_select(*selected_text, e);
      });
    }
    // This has to be set before start_find_from_bottom, which reads the flag back from the bar to
    // build the block filter.
    bar.find_in_block = within_blocks;
    bar_cx.notify();
  });
  start_find_from_bottom(std::nullopt, cx);
  cx.focus(find_);
  cx.notify();
}

// Runs a new search that gives up the old focus. Without a change it repeats the current query
// through Refresh; with one, the new query or option is applied in the same pass.
void TerminalView::start_find_from_bottom(std::optional<FindOption> change, Cx& cx) {
  const bool find_in_block = cx.app().view(find_).find_in_block;
  size_t count = 0;
  {
    auto model = model_->lock();
    // The filter goes in before update_find, so the search already runs over the right blocks.
    model->find_state_mut().set_block_filter(
        find_scope(find_in_block, block_selection_.selected_blocks));
    // One search covers both the rescan and the change: each starts from no matches.
    count = model->update_find(change.value_or(find_option::Refresh{}), false);
  }
  show_find_results(count, cx);
  // This locks the model itself, so it can only follow the scope above.
  scroll_to_focused_match(cx);
  cx.notify();
}

void TerminalView::refresh_find_scope(Cx& cx) {
  const bool nothing_selected =
      block_selection_.selected_blocks.cardinality() == BlockSelectionCardinality::None;
  // If the toggle is on but the selection is gone, the scope becomes nullopt and the search widens
  // to the whole list, rather than being held to an empty filter.
  bool find_in_block = cx.app().view(find_).find_in_block && !nothing_selected;
  auto scope = find_scope(find_in_block, block_selection_.selected_blocks);
  size_t count = 0;
  bool same_scope = false;
  {
    auto model = model_->lock();
    // A selection change that leaves the searched blocks as they were (a command ending
    // clears a selection there was none of) keeps the user's place like new output does.
    same_scope = model->find_state().block_filter() == scope;
    // Only a changed scope starts over without the old focus. In the unchanged case count stays 0
    // and is not used, since refresh_find_matches counts again.
    if (!same_scope) {
      model->find_state_mut().set_block_filter(std::move(scope));
      count = model->update_find(find_option::Refresh{}, false);
    }
  }
  if (nothing_selected) {
    cx.update_view(find_, [](find::Find& bar, find::Find::Cx&) { bar.find_in_block = false; });
  }
  if (same_scope) {
    refresh_find_matches(cx);
    return;
  }
  show_find_results(count, cx);
}

void TerminalView::refresh_find_matches(Cx& cx) {
  size_t count = 0;
  std::optional<size_t> focused;
  {
    auto model = model_->lock();
    // Keeping the focus is what separates this from a new search: more matches may appear while
    // the user stays on the same one.
    count = model->update_find(find_option::Refresh{}, /*preserve_focus=*/true);
    focused = model->find_state().focused_position();
  }
  cx.update_view(find_, [&](find::Find& bar, find::Find::Cx& bar_cx) {
    // With neither number changed the bar is not notified, so output that adds no match costs it
    // no redraw.
    if (bar.match_count == count && bar.focused_match_index == focused) return;
    bar.match_count = count;
    bar.focused_match_index = focused;
    bar_cx.notify();
  });
}

// The bottommost match is the focused one after every new search.
void TerminalView::show_find_results(size_t count, Cx& cx) {
  cx.update_view(find_, [&](find::Find& bar, find::Find::Cx& bar_cx) {
    bar.match_count = count;
    // The index counts from zero, so 5 matches focus index 4. Zero matches need their own case,
    // because 0 - 1 would wrap around in size_t.
    bar.focused_match_index =
        count > 0 ? std::optional<std::size_t>(count - 1) : std::optional<std::size_t>();
    bar_cx.notify();
  });
}

void TerminalView::scroll_to_focused_match(Cx& cx) {
  {
    auto model = model_->lock();
    const std::optional<float> line = match_line(*model);
    // Without a focused match the user's scroll position is left alone.
    if (!line) return;
    const ScrollGeometry geometry =
        ScrollGeometry::of(model->block_list(), visible_height_, size_info_.cell_height);
    scroll_position_ = scroll_to_match(scroll_position_, geometry, *line);
  }
  cx.notify();
}

void TerminalView::handle_find_event(const find::Event& event, Cx& cx) {
  namespace e = find::event;
  std::visit(
      [&](const auto& ev) {
        using E = std::decay_t<decltype(ev)>;
        if constexpr (std::is_same_v<E, e::Close>) {
          find_bar_shown_ = false;
          {
            auto model = model_->lock();
            model->find_state_mut().clear_matches();
            model->find_state_mut().release_texts();
          }
          cx.update_view(find_, [](find::Find& bar, find::Find::Cx& bar_cx) {
            bar.match_count = 0;
            bar.focused_match_index.reset();
            bar_cx.notify();
          });
          cx.notify();
          focus(cx);
        } else if constexpr (std::is_same_v<E, e::QueryChanged>) {
          start_find_from_bottom(find_option::Query{ev.query}, cx);
        } else if constexpr (std::is_same_v<E, e::QueryCleared>) {
          model_->lock()->clear_find_query();
        } else if constexpr (std::is_same_v<E, e::Navigate>) {
          {
            auto model = model_->lock();
            FindState& state = model->find_state_mut();
            // With no focus there is nothing to step from, so the first press resets the index
            // whichever direction was asked for.
            if (!state.focused_match()) {
              state.reset_focused_match_index();
            } else if (ev.direction == find::Direction::Down) {
              state.focus_down();
            } else {
              state.focus_up();
            }
          }
          cx.notify();
          scroll_to_focused_match(cx);
        } else if constexpr (std::is_same_v<E, e::FindInBlockChanged>) {
          // Searching within blocks needs a selection, so the last block is selected first. Going
          // straight to refresh_find_scope with nothing selected would switch the toggle back off.
          if (ev.find_in_block &&
              block_selection_.selected_blocks.cardinality() == BlockSelectionCardinality::None) {
            select_last_block(cx);
          } else if (find_bar_shown_) {
            refresh_find_scope(cx);
          }
        } else if constexpr (std::is_same_v<E, e::CaseSensitivityChanged>) {
          start_find_from_bottom(find_option::CaseSensitive{ev.case_sensitive}, cx);
        } else if constexpr (std::is_same_v<E, e::RegexChanged>) {
          start_find_from_bottom(find_option::Regex{ev.regex}, cx);
        }
      },
      event);
}

}  // namespace vorn::terminal
