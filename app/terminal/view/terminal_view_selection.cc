// Block selection and copying: clicks and keys that select blocks, text selection on the block
// list and the alternate screen, copying, re-input, clearing the buffer and block hover.

#include <cmath>
#include <utility>

#include "app/config/flag_states.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/services/server/usage_event.h"
#include "app/terminal/view/block_accessibility.h"
#include "app/terminal/view/block_list_scrolling.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/view/view_log.h"

namespace vorn::terminal {

namespace {

namespace ta = terminal_action;

// A press this close to where a text selection began is a click, not a drag.
constexpr float kTextSelectionThreshold = 0.5f;

// Turns selection actions into changes of the selected blocks, the selected text and the scroll
// position, and carries the result to the clipboard, the input or the pty. handle_selection_action
// routes each action to its method. The block selection is kept in the view, while selected text
// is kept in the model behind a lock that is not re-entrant, so a method must release it before
// calling another that locks. Mouse gestures span several actions: a press leaves state behind
// that later updates and the release use up. Blocks of almost no height, and indices past the end,
// count as hidden.
bool is_hidden(const BlockList& blocks, BlockIndex index) {
  return index.value >= blocks.blocks().size() ||
         blocks.blocks()[index.value]->height() < kHeightEpsilon;
}

// The search starts one past the end so that the last block is itself a candidate: with 5 blocks
// it starts from index 5 and looks at 4 first.
std::optional<BlockIndex> last_non_hidden_block(const BlockList& blocks) {
  return blocks.prev_non_hidden_block_from_index(BlockIndex(blocks.blocks().size()));
}

// Reads the model the way the announcements of actions ask.
class ViewAnnouncementSource final : public AnnouncementSource {
 public:
  // Keeps references to the model and the selection, so it must not outlive the view that owns
  // them; only the current block is copied. Each query takes the model lock for itself, so a
  // caller must not hold it while asking.
  ViewAnnouncementSource(const SharedModel& model, const SelectedBlocks& selected,
                         std::optional<BlockIndex> current)
      : model_(model), selected_(selected), current_(current) {}

  std::optional<vuvodo::AccessibilityContent> selected_block_description() const override {
    if (!current_) return std::nullopt;
    return selected_block_accessibility_content(model_->lock()->block_list(), *current_);
  }
  std::optional<std::string> text_selection() const override {
    return model_->lock()->selection_to_string();
  }
  std::size_t num_non_hidden_selected_blocks() const override {
    // Counts what the selection shows rather than what its ranges span, because a range may run
    // across hidden blocks.
    return non_hidden_selected_blocks(model_->lock()->block_list(), selected_).size();
  }
  std::vector<std::string> non_hidden_selected_block_lines(BlockLines lines) const override {
    return selected_block_lines(model_->lock()->block_list(), selected_, lines);
  }

 private:
  const SharedModel& model_;
  const SelectedBlocks& selected_;
  std::optional<BlockIndex> current_;
};

}  // namespace

// Context menu actions get the first try. The result tells the caller whether the action was taken
// here: an action type without a branch below ends in false, while an arrow key without a block
// selection still returns true although nothing moves.
bool TerminalView::handle_selection_action(const TerminalAction& action, Cx& cx) {
  if (handle_context_menu_action(action, cx)) return true;
  return std::visit(
      [&](const auto& act) {
        using A = std::decay_t<decltype(act)>;
        if constexpr (std::is_same_v<A, ta::BlockSelect>) {
          block_select(act.action, cx);
        } else if constexpr (std::is_same_v<A, ta::BlockTextSelect>) {
          block_text_select(act.action, cx);
        } else if constexpr (std::is_same_v<A, ta::AltSelect>) {
          alt_select(act.action, cx);
        } else if constexpr (std::is_same_v<A, ta::AltMouseAction>) {
          alt_mouse_action(act.state, cx);
        } else if constexpr (std::is_same_v<A, ta::BlockHover>) {
          block_hover(act, cx);
        } else if constexpr (std::is_same_v<A, ta::Up> || std::is_same_v<A, ta::Down>) {
          // The arrows move a block selection; a running program has them from the key
          // dispatch, and over the prompt without a selection they have nothing to move.
          if (block_selection_.selected_blocks.cardinality() != BlockSelectionCardinality::None) {
            if constexpr (std::is_same_v<A, ta::Up>) {
              select_prior_block(false, cx);
            } else {
              // Unlike SelectNextBlock, the plain arrow passes false for focus_input_at_end, so
              // pressing it on the last block never moves the focus to the input.
              select_next_block(false, false, cx);
            }
          }
        } else if constexpr (std::is_same_v<A, ta::SelectPriorBlock>) {
          select_prior_block(false, cx);
        } else if constexpr (std::is_same_v<A, ta::ExpandBlockSelectionAbove>) {
          select_prior_block(true, cx);
        } else if constexpr (std::is_same_v<A, ta::SelectNextBlock>) {
          select_next_block(true, false, cx);
        } else if constexpr (std::is_same_v<A, ta::ExpandBlockSelectionBelow>) {
          select_next_block(false, true, cx);
        } else if constexpr (std::is_same_v<A, ta::SelectAllBlocks>) {
          select_all_blocks(cx);
        } else if constexpr (std::is_same_v<A, ta::ClearSelections>) {
          clear_selections(cx);
        } else if constexpr (std::is_same_v<A, ta::CopyCommands>) {
          copy_blocks(CopyKind::Commands, cx);
        } else if constexpr (std::is_same_v<A, ta::CopyOutputs>) {
          copy_blocks(CopyKind::Outputs, cx);
        } else if constexpr (std::is_same_v<A, ta::ReinputCommands>) {
          reinput_commands(false, cx);
        } else if constexpr (std::is_same_v<A, ta::ReinputCommandsWithSudo>) {
          reinput_commands(true, cx);
        } else if constexpr (std::is_same_v<A, ta::ClearBuffer>) {
          clear_buffer(cx);
        } else {
          return false;
        }
        return true;
      },
      action);
}

// The cardinality is read when this is called, so a caller that reports a new selection has to
// change the selection first. The mouse press in block_select reports the selection as it stood
// before the click.
void TerminalView::send_block_selection_event(telemetry::BlockSelectionDelta delta,
                                              bool is_cmd_down, bool is_shift_down, Cx& cx) {
  server::send_usage_event(
      telemetry::events::BlockSelection{{telemetry_cardinality(block_selection_.selected_blocks),
                                         delta, is_cmd_down, is_shift_down}},
      cx, *server_api_);
}

std::optional<BlockIndex> TerminalView::current_block() const {
  return current_selected_block(block_selection_.selected_blocks);
}

// Drops every earlier range and leaves one whose start and end are the same block. As in the other
// helpers here, an open find bar is told, since its scope depends on the selection.
void TerminalView::select_only_block(BlockIndex index, Cx& cx) {
  block_selection_.selected_blocks = SelectedBlocks({{index, index}});
  if (find_bar_shown_) refresh_find_scope(cx);
}

// Keeps the start of the last range as the anchor and moves only its end; other ranges are
// dropped. With 2 to 3 and 5 to 6 selected, extending to 9 leaves 5 to 9. Extending upwards from 5
// to 4 stores start 5 and end 4, so a start may be greater than its end. Without a selection
// nothing is extended.
void TerminalView::extend_block_selection(BlockIndex index, Cx& cx) {
  const auto& ranges = block_selection_.selected_blocks.ranges();
  if (!ranges.empty())
    block_selection_.selected_blocks = SelectedBlocks({{ranges.back().start, index}});
  if (find_bar_shown_) refresh_find_scope(cx);
}

// The visible neighbours are looked up first and handed to toggle, which has no access to the
// block list. The inner scope gives the lock back before the find scope is refreshed.
void TerminalView::toggle_block_selection(BlockIndex index, Cx& cx) {
  std::optional<BlockIndex> next, prior;
  {
    auto model = model_->lock();
    next = model->block_list().next_non_hidden_block_from_index(index);
    prior = model->block_list().prev_non_hidden_block_from_index(index);
  }
  block_selection_.selected_blocks.toggle(index, next, prior);
  if (find_bar_shown_) refresh_find_scope(cx);
}

void TerminalView::clear_block_selection(Cx& cx) {
  block_selection_.selected_blocks = SelectedBlocks();
  if (find_bar_shown_) refresh_find_scope(cx);
}

void TerminalView::block_select(const BlockSelectAction& action, Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockSelect);
  namespace bs = block_select;
  BlockSelectionState& state = block_selection_;
  // With no block selected, a press that finds input suggestions open only closes them. It is not
  // recorded as a pending press, so the release that follows has no partner and selects nothing.
  // Releases are let through so that they can reach the pairing below.
  if (state.selected_blocks.cardinality() == BlockSelectionCardinality::None &&
      !std::holds_alternative<bs::MouseUp>(action) &&
      !std::holds_alternative<input::suggestions_mode::Closed>(cx.view(input_).suggestions_mode)) {
    cx.update_view(input_, [](input::Input& command_input, input::Input::Cx& input_cx) {
      command_input.close_input_suggestions(input_cx);
    });
    return;
  }
  // An open menu takes the click in the same way: it is closed, the view gets the focus, and the
  // selection is left alone.
  if (context_menus_.is_open()) {
    context_menus_.placement = ContextMenuPlacement::Closed;
    cx.notify();
    focus(cx);
    return;
  }
  if (std::holds_alternative<bs::ClearAllBlocks>(action)) {
    clear_block_selection(cx);
    focus(cx);
    return;
  }
  if (const auto* down = std::get_if<bs::MouseDown>(&action)) {
    // A press selects nothing yet. It only remembers its block, because whether it becomes a
    // click, a drag or a link opening is known at the release.
    state.pending_mouse_down = down->block_index;
    send_block_selection_event(telemetry::BlockSelectionDelta::New, false, false, cx);
    focus(cx);
    return;
  }
  const auto& up = std::get<bs::MouseUp>(action);
  // The pending press is taken out before any of the checks, so whichever way this release ends,
  // it cannot be paired with a later one.
  const std::optional<BlockIndex> pressed = std::exchange(state.pending_mouse_down, std::nullopt);
  // A cmd-click on a link opens the link; the selection and the focus stay as they are.
  if (pressed && links_.link_under_mouse && up.is_cmd_down) return;
  // A press and a release on different blocks, or a drag that selected text, select nothing.
  if (!pressed || *pressed != up.block_index ||
      model_->lock()->block_list().selection_range().has_value()) {
    focus(cx);
    return;
  }
  // With block 2 selected, a cmd-click on 5 toggles 5, a shift-click gives 2 to 5 and a plain
  // click leaves only 5. Cmd wins when both keys are held, and shift without a selection acts as a
  // plain click. With the feature off, each click is a plain one.
  if (features::is_enabled(features::FeatureFlag::MultiBlockSelections) && up.is_cmd_down) {
    toggle_block_selection(up.block_index, cx);
  } else if (features::is_enabled(features::FeatureFlag::MultiBlockSelections) &&
             up.is_shift_down &&
             state.selected_blocks.cardinality() != BlockSelectionCardinality::None) {
    extend_block_selection(up.block_index, cx);
  } else {
    select_only_block(up.block_index, cx);
  }
  send_block_selection_event(telemetry::BlockSelectionDelta::New, up.is_cmd_down, up.is_shift_down,
                             cx);
  focus(cx);
}

// Does nothing to the selection when there is no visible block. The block and its announcement are
// read under one lock, so they describe the same state of the list, and the lock is released
// before scroll_block_into_view takes it again.
void TerminalView::select_last_block(Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockSelect);
  std::optional<BlockIndex> last;
  std::optional<vuvodo::AccessibilityContent> announcement;
  {
    auto model = model_->lock();
    last = last_non_hidden_block(model->block_list());
    if (!last) return;
    announcement = selected_block_accessibility_content(model->block_list(), *last);
  }
  select_only_block(*last, cx);
  send_block_selection_event(telemetry::BlockSelectionDelta::New, false, false, cx);
  cx.focus_self();
  cx.notify();
  scroll_block_into_view(*last);
  if (announcement) cx.app().announce_action(std::move(*announcement));
  cx.notify();
}

// Takes the model lock, so it must be called without it. It only stores the new scroll position;
// the callers notify so that the view is drawn again.
void TerminalView::scroll_block_into_view(BlockIndex index) {
  auto model = model_->lock();
  const ScrollGeometry geometry =
      ScrollGeometry::of(model->block_list(), visible_height_, size_info_.cell_height);
  scroll_position_ =
      scroll_to_if_not_visible(scroll_position_, geometry, model->block_list(), index,
                               features::is_enabled(features::FeatureFlag::BlockBasedSnackbar));
}

// Without a selected block this starts from the last visible one. Otherwise it steps from the
// current block to the visible one before it.
void TerminalView::select_prior_block(bool expand, Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockSelect);
  if (context_menus_.is_open()) close_context_menu(cx);
  const std::optional<BlockIndex> tail = current_block();
  if (!tail) {
    select_last_block(cx);
    return;
  }
  // At the topmost visible block the search finds nothing and the current block is used again, so
  // the selection stays there instead of vanishing. The lock lasts only for this statement, which
  // leaves it free for scroll_block_into_view.
  const BlockIndex found =
      model_->lock()->block_list().prev_non_hidden_block_from_index(*tail).value_or(*tail);
  if (expand) {
    extend_block_selection(found, cx);
  } else {
    select_only_block(found, cx);
  }
  scroll_block_into_view(found);
  cx.notify();
  send_block_selection_event(telemetry::BlockSelectionDelta::Previous, false, expand, cx);
}

// Has no starting point without a selection and then does nothing, whereas select_prior_block
// falls back to the last block.
void TerminalView::select_next_block(bool focus_input_at_end, bool expand, Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockSelect);
  if (context_menus_.is_open()) close_context_menu(cx);
  const std::optional<BlockIndex> tail = current_block();
  if (!tail) return;
  const std::optional<BlockIndex> found =
      model_->lock()->block_list().next_non_hidden_block_from_index(*tail);
  // Past the last visible block a step no longer changes which block is selected. If the scroll
  // position is fixed, the first step goes back to following the bottom; only a further one, and
  // only with focus_input_at_end, clears the selection and moves to the input.
  if (!found) {
    if (scroll_position_.fixed_top_line()) {
      scroll_position_ = BlockListScrollPosition::follow_bottom();
    } else if (focus_input_at_end) {
      clear_block_selection(cx);
      focus_input(cx);
    }
    cx.notify();
    return;
  }
  if (expand) {
    extend_block_selection(*found, cx);
  } else {
    select_only_block(*found, cx);
  }
  scroll_block_into_view(*found);
  send_block_selection_event(telemetry::BlockSelectionDelta::Next, focus_input_at_end, expand, cx);
  cx.notify();
}

// Selects one range from the first to the last visible block. With blocks 0 to 4, of which 0 and 4
// are hidden, that is 1 to 3. If all are hidden the old selection stays, but the view still takes
// the focus.
void TerminalView::select_all_blocks(Cx& cx) {
  std::optional<BlockIndex> first, last;
  {
    auto model = model_->lock();
    const BlockList& blocks = model->block_list();
    if (!blocks.blocks().empty()) {
      // Block 0 is tested on its own because the search for the next block starts after the index
      // it is given and would skip it.
      first = is_hidden(blocks, BlockIndex(0)) ? blocks.next_non_hidden_block_from_index(0)
                                               : std::optional<BlockIndex>(0);
    }
    last = last_non_hidden_block(blocks);
  }
  if (first && last) {
    block_selection_.selected_blocks = SelectedBlocks({{*first, *last}});
    if (find_bar_shown_) refresh_find_scope(cx);
  }
  cx.focus_self();
  cx.notify();
}

void TerminalView::clear_selections(Cx& cx) {
  clear_block_selection(cx);
  cx.notify();
  // The text selection belongs to the model, so clearing the view's block selection does not touch
  // it and it has to be removed separately.
  model_->lock()->block_list_mut().set_selection(std::nullopt);
  block_selection_.is_selecting_text = false;
  clear_block_selection(cx);
  focus_input(cx);
  cx.emit(view_event::PaneFocused{});
  cx.notify();
}

// A begin puts both ends of the selection on the pressed point, updates move the end, and the
// remaining action finishes the selection through end_text_selection.
void TerminalView::block_text_select(const PointerSelectAction<BlockListPoint>& action, Cx& cx) {
  BlockSelectionState& state = block_selection_;
  if (const auto* begin = std::get_if<SelectBegin<BlockListPoint>>(&action)) {
    state.text_selection_start = begin->position;
    const BlockListAnchor anchor{begin->point, begin->side};
    model_->lock()->block_list_mut().set_selection(
        BlockListSelection{anchor, anchor, begin->selection_type});
    state.is_selecting_text = true;
    cx.notify();
  } else if (const auto* update = std::get_if<SelectUpdate<BlockListPoint>>(&action)) {
    // Both axes must stay within the threshold for the move to be ignored. From a start at (100,
    // 40), a move to (100.4, 40) is still a click, while one to (101, 40) is a drag.
    if (state.text_selection_start &&
        std::abs(update->position.x - state.text_selection_start->x) <= kTextSelectionThreshold &&
        std::abs(update->position.y - state.text_selection_start->y) <= kTextSelectionThreshold) {
      return;
    }
    // Once the pointer has left the threshold the start is forgotten, so dragging back to where it
    // began still updates the selection.
    state.text_selection_start.reset();
    // Scrolling and clearing the block selection come before the lock below is taken. A drag thus
    // replaces selected blocks with selected text.
    scroll(update->delta, cx);
    clear_block_selection(cx);
    cx.notify();
    {
      auto model = model_->lock();
      std::optional<BlockListSelection> selection = model->block_list().selection();
      // An update moves an existing selection but never creates one: if the model no longer has a
      // selection, the drag changes no text selection.
      if (selection) {
        selection->end = BlockListAnchor{update->point, update->side};
        model->block_list_mut().set_selection(std::move(selection));
      }
    }
    cx.notify();
  } else {
    end_text_selection(cx);
  }
}

// The counterpart of block_text_select for the alternate screen, where the grid keeps the
// selection. There is no movement threshold and no scrolling here, and a begin clears the grid's
// old selection first.
void TerminalView::alt_select(const PointerSelectAction<Point>& action, Cx& cx) {
  if (const auto* begin = std::get_if<SelectBegin<Point>>(&action)) {
    {
      auto model = model_->lock();
      GridHandler& grid = model->alt_screen_mut().grid_handler();
      grid.clear_selection();
      grid.select(select_action::Begin{begin->point, begin->side, begin->selection_type});
    }
    block_selection_.is_selecting_text = true;
    cx.notify();
  } else if (const auto* update = std::get_if<SelectUpdate<Point>>(&action)) {
    {
      auto model = model_->lock();
      GridHandler& grid = model->alt_screen_mut().grid_handler();
      if (grid.selection()) grid.select(select_action::Update{update->point, update->side});
    }
    cx.notify();
  } else {
    end_text_selection(cx);
  }
}

// The common end of text selection on both screens. An end without a begin is logged and ignored,
// so it cannot write an older selection to the platform again.
void TerminalView::end_text_selection(Cx& cx) {
  BlockSelectionState& state = block_selection_;
  if (!state.is_selecting_text) {
    view_log().error("end_selection dispatched with no pending selection");
    return;
  }
  state.is_selecting_text = false;
  state.text_selection_start.reset();
  // The selection is written after the lock is released, so the I/O thread never waits on the
  // platform. What was selected becomes the primary selection, as in every X11 program.
  const std::optional<std::string> text = model_->lock()->selection_to_string();
  // Empty text leaves both the primary selection and the clipboard as they were. The clipboard is
  // written only if copy_on_select is on.
  if (text && !text->empty()) {
    cx.app().platform->write_to_primary_selection(*text);
    if (settings_.read()->copy_on_select) {
      view_log().info("copying selection to clipboard");
      cx.app().platform->write_to_clipboard(*text);
    }
  }
  cx.notify();
}

// The escape sequence depends on the grid's mode and is therefore built under the lock, but it is
// sent after the release. Even if the mouse state yields no bytes, the block selection is dropped
// and the scroll position follows the bottom again.
void TerminalView::alt_mouse_action(const MouseState& state, Cx& cx) {
  std::optional<std::string> bytes;
  {
    auto model = model_->lock();
    // The alternate screen's element is the one that reports the mouse.
    bytes =
        state.to_escape_sequence(model->alt_screen().grid_handler().mode(), alt_scroll_remainder_);
  }
  block_selection_.selected_blocks = SelectedBlocks();
  scroll_position_ = BlockListScrollPosition::follow_bottom();
  if (bytes) write_to_pty(std::move(*bytes), cx);
}

void TerminalView::copy_selected_blocks(Cx& cx) { copy_blocks(CopyKind::Both, cx); }

// Serves both the menu and the keys: it copies the selected blocks, closes any menu and returns
// the focus. The block selection is kept, unlike in reinput_commands.
void TerminalView::copy_blocks(CopyKind kind, Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockAction);
  server::send_usage_event(
      telemetry::events::ContextMenuCopy{std::string(copy_kind_entity(kind)),
                                         telemetry_cardinality(block_selection_.selected_blocks)},
      cx, *server_api_);
  const std::string text =
      copied_blocks_text(model_->lock()->block_list(), block_selection_.selected_blocks, kind);
  // Also an empty text: the clipboard then no longer holds what was copied before.
  cx.app().platform->write_to_clipboard(text);
  context_menus_.placement = ContextMenuPlacement::Closed;
  cx.notify();
  focus(cx);
}

void TerminalView::reinput_commands(bool with_sudo, Cx& cx) {
  if (block_selection_.selected_blocks.cardinality() == BlockSelectionCardinality::None) return;
  // The text and the usage event are both made from the selection, so they have to come before it
  // is cleared below. The commands replace what the input's editor holds.
  const std::string commands =
      reinput_text(model_->lock()->block_list(), block_selection_.selected_blocks, with_sudo);
  server::send_usage_event(telemetry::events::ContextMenuReinputCommands{telemetry_cardinality(
                               block_selection_.selected_blocks)},
                           cx, *server_api_);
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    command_input.user_replace_editor_text(commands, input_cx);
  });
  clear_block_selection(cx);
  focus_input(cx);
  cx.emit(view_event::PaneFocused{});
  cx.notify();
}

void TerminalView::clear_buffer(Cx& cx) {
  clear_block_selection(cx);
  focus(cx);
  // The lock is held from here to the end of the method, so nothing below may lock the model
  // again. Clearing the selection and moving the focus are done before it is taken.
  auto model = model_->lock();
  // Inline banners (corrections, SSH notices) live in the block list's height tree, which the
  // clear rebuilds from the active block alone, so they go with the blocks.
  model->reset_and_clear();
  // The blocks the matches were found in are gone, so an open find bar must not go on showing
  // their count or a focused match.
  if (find_bar_shown_) {
    cx.update_view(find_, [](find::Find& find, find::Find::Cx& find_cx) {
      find.match_count = 0;
      find.focused_match_index.reset();
      find_cx.notify();
    });
  }
  // Hover states and bookmarks belong to the blocks just removed and would otherwise be carried
  // over to the new ones.
  block_list_mouse_states_ = BlockListMouseStates();
  bookmarks_.clear();
  model->reset_find();
  cx.emit(view_event::BlocksCleared{});
  cx.notify();
}

// While a menu or the add_team_workflow_block state is open, hover changes are ignored and the
// marked block stays as it is. Otherwise the view is drawn again only on a real change: moving
// within block 3 does nothing, going from 3 to 4 notifies once.
void TerminalView::block_hover(const terminal_action::BlockHover& hover, Cx& cx) {
  if (context_menus_.is_open() || context_menus_.add_team_workflow_block) return;
  std::optional<BlockIndex>& hovered = block_selection_.hovered_block;
  if (!hover.begin) {
    if (std::exchange(hovered, std::nullopt)) cx.notify();
    return;
  }
  if (hovered == hover.begin->block_index) return;
  hovered = hover.begin->block_index;
  cx.notify();
}

// Takes the element by value and hands it back, unchanged if no block is hovered, so it can be
// chained while the block list is being built.
BlockListElement TerminalView::with_block_hover(BlockListElement element) const {
  if (!block_selection_.hovered_block) return element;
  return std::move(element).with_hovered_index(*block_selection_.hovered_block);
}

vuvodo::ActionAccessibilityContent<TerminalAction> TerminalView::action_accessibility_contents(
    const TerminalAction& action, Cx&) {
  // The source refers to the view's own selection and is used only during this call. The model
  // must not be locked here, because the source locks it for each question.
  const ViewAnnouncementSource source(model_, block_selection_.selected_blocks, current_block());
  return terminal::action_accessibility_contents(action, source);
}

}  // namespace vorn::terminal
