// Keys, text, pastes, the wheel and size changes: what reaches the shell and what stays in the
// application.

#include <algorithm>
#include <utility>

#include "app/editor/view/paste_source.h"
#include "app/editor/view/pasted_text.h"
#include "app/terminal/model/grid/terminal_mode.h"
#include "app/terminal/model/input/key_encoding.h"
#include "app/terminal/view/block_list_scrolling.h"
#include "app/terminal/view/bootstrap_complete.h"
#include "app/terminal/view/cell_dimensions.h"
#include "app/terminal/view/pane_geometry.h"
#include "app/terminal/view/shell_input_bytes.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/view/view_log.h"
#include "ui/core/spawn.h"

namespace vorn::terminal {

// Changes the view's state only. It does not notify, so a caller that needs a redraw asks for it.
void TerminalView::clear_for_input() {
  block_selection_.selected_blocks = SelectedBlocks();
  scroll_position_ = BlockListScrollPosition::follow_bottom();
}

void TerminalView::handle_pty_outcome(PtyWriteOutcome outcome, Cx& cx) {
  // Writes and resizes both report here, so a lost shell is noticed by whichever comes first.
  if (outcome == PtyWriteOutcome::Disconnected) emit_close(cx);
}

void TerminalView::write_to_pty(std::string bytes, Cx& cx) {
  handle_pty_outcome(terminal::write_to_pty(*notifier_, std::move(bytes)), cx);
}

// Takes the model by reference, so callers decide under their own lock and can read the screen
// state or mode along with the answer. The alternate screen is tested first because a full-screen
// program gets its keys whatever the bootstrap stage is.
bool TerminalView::keys_go_to_shell(const TerminalModel& model) const {
  if (model.alt_screen_active()) return true;
  // While the shell runs its bootstrap script, keys wait in the input: typed into the shell they
  // would become part of the script.
  if (!is_bootstrapped(model.block_list().bootstrap_stage())) return false;
  return typeahead_keys_.shell_owns_keys() ||
         model.block_list().active_block().is_active_and_long_running();
}

void TerminalView::write_keys(std::string bytes, bool alt_screen, Cx& cx) {
  clear_for_input();
  // A full-screen program reads its keys itself; only the shell's line is followed.
  if (!alt_screen) typeahead_keys_.sent(bytes);
  write_to_pty(std::move(bytes), cx);
}

// Returns false with nothing written when the keys belong to the application, and leaves the
// caller to choose what happens instead.
bool TerminalView::write_keys_if_for_shell(std::string bytes, Cx& cx) {
  bool to_shell = false;
  bool alt_screen = false;
  {
    // Both answers come from one lock, so they describe the same moment. It is released before the
    // write.
    auto model = model_->lock();
    to_shell = keys_go_to_shell(*model);
    alt_screen = model->alt_screen_active();
  }
  if (to_shell) write_keys(std::move(bytes), alt_screen, cx);
  return to_shell;
}

void TerminalView::user_input_sequence(std::string_view suffix, Cx& cx) {
  // The temporary lock lasts only for this statement, which matters because
  // write_keys_if_for_shell locks the model again. The grid's mode picks the form: suffix D
  // becomes ESC [ D normally and ESC O D in application cursor mode.
  const std::string sequence = build_escape_sequence(model_->lock()->input_grid_mode(), suffix);
  write_keys_if_for_shell(sequence, cx);
}

void TerminalView::control_sequence_on_terminal(std::string bytes, Cx& cx) {
  write_keys_if_for_shell(std::move(bytes), cx);
}

void TerminalView::keydown_on_terminal(std::string bytes, Cx& cx) {
  // A key the shell does not take is not inserted as text: the selection is dropped, the view
  // returns to the bottom and focus moves. An open find bar has its scope rebuilt, as it may have
  // been held to the blocks just deselected.
  if (write_keys_if_for_shell(std::move(bytes), cx)) return;
  block_selection_.selected_blocks = SelectedBlocks();
  if (find_bar_shown_) refresh_find_scope(cx);
  cx.notify();
  scroll_position_ = BlockListScrollPosition::follow_bottom();
  focus(cx);
}

void TerminalView::typed_characters_on_terminal(std::string_view text, Cx& cx) {
  if (write_keys_if_for_shell(std::string(text), cx)) return;
  clear_for_input();
  input_holds_early_keys_ = true;
  insert_into_input(text, cx);
}

void TerminalView::ctrl_d(Cx& cx) {
  auto model = model_->lock();
  // Unlike typed text, Ctrl-D has no fallback into the input: at the prompt or during the
  // bootstrap it does nothing here.
  if (!keys_go_to_shell(*model)) return;
  // Queuing never waits on the PTY, so holding the model lock here stalls nobody.
  write_keys(std::string(kCtrlD), model->alt_screen_active(), cx);
  model->set_ctrl_d_sent();
}

void TerminalView::paste(Cx& cx, editor::PasteSource source) {
  // A large paste comes from its owner in pieces: it is read off the main thread, and where it
  // goes is decided once it is here. The keys pressed meanwhile follow it there.
  behind_pastes_.paste_started();
  cx.spawn(
      [platform = cx.app().platform, source] {
        // The read uses only the captured platform and source, not the view, since it runs off the
        // main thread.
        return editor::read_paste_source(source, *platform);
      },
      [](TerminalView& self, base::Result<vuvodo::platform::ClipboardContent> content, Cx& cx) {
        self.land_paste(content, cx);
        // The held actions are replayed after the text has landed, and also after a failed read,
        // so they are not lost. Going through handle_action lets a second paste among them start
        // its own read in turn.
        for (const TerminalAction& action : self.behind_pastes_.paste_done()) {
          self.handle_action(action, cx);
        }
      });
}

void TerminalView::land_paste(const base::Result<vuvodo::platform::ClipboardContent>& content,
                              Cx& cx) {
  if (!content) {
    editor::report_paste_failure(content.error(), cx.app(), cx.window_id(), cx.view_id());
    return;
  }
  const std::string text = editor::pasted_text(*content, line_shell(cx.app()));
  bool to_program = false;
  bool alt_screen = false;
  uint32_t mode = 0;
  {
    // The target is looked up now, not when the paste was asked for, so a command that started or
    // ended during the read is taken into account.
    auto model = model_->lock();
    to_program = keys_go_to_shell(*model);
    alt_screen = model->alt_screen_active();
    mode = model->input_grid_mode();
  }
  if (!to_program) {
    input_holds_early_keys_ = true;
    insert_into_input(text, cx);
    return;
  }
  write_keys(paste_bytes(text, mode), alt_screen, cx);
}

void TerminalView::copy(Cx& cx) {
  const std::optional<std::string> selection = model_->lock()->selection_to_string();
  if (selection) {
    // An empty selection still ends the copy here: the clipboard keeps its content and the
    // selected blocks are not copied in its place.
    if (!selection->empty()) cx.app().platform->write_to_clipboard(*selection);
    return;
  }
  if (block_selection_.selected_blocks.cardinality() != BlockSelectionCardinality::None)
    copy_selected_blocks(cx);
}

void TerminalView::scroll(float delta, Cx& cx) {
  links_.hovered_link.reset();
  const ScrollGeometry geometry =
      ScrollGeometry::of(model_->lock()->block_list(), visible_height_, size_info_.cell_height);
  scroll_position_ = geometry.pinned_at(geometry.current_top(scroll_position_) - delta);
  cx.notify();
}

void TerminalView::alt_scroll(float delta, Cx& cx) {
  links_.link_under_mouse.reset();
  // The fraction left over is carried to the next event, so slow wheel movement adds up: 0.4 sends
  // nothing, and a further 0.7 reaches 1.1 and sends one key. The number of screen lines caps a
  // single burst.
  AltScrollBytes bytes = alt_scroll_bytes(delta, alt_scroll_remainder_, size_info_.lines);
  alt_scroll_remainder_ = bytes.remainder;
  write_to_pty(std::move(bytes.bytes), cx);
  cx.notify();
}

void TerminalView::handle_available_size(vuvodo::Vector2F size, Cx& cx) {
  // An unchanged area stops here, so repeated layouts do not send the shell repeated resizes.
  if (available_size_ == size) return;
  available_size_ = size;
  resize_internal(cx);
}

void TerminalView::resize_internal(Cx& cx) {
  if (!available_size_) return;
  const vuvodo::Vector2F cell = terminal_cell_size(cx);
  auto model = model_->lock();
  const PaneSizeInfo size = pane_size_info(*available_size_, cell, model->alt_screen_active());
  clear_visible_links(cx);
  handle_pty_outcome(resize_pty(*notifier_, size), cx);
  model->resize(size);
  input_set_size_info(size, cx);
  size_info_ = size;
  if (const std::optional<float> top = scroll_position_.fixed_top_line()) {
    const ScrollGeometry geometry =
        ScrollGeometry::of(model->block_list(), visible_height_, size.cell_height);
    // The pinned line may lie beyond the end under the new geometry. With a pin at 80 and a new
    // maximum of 50 the view follows the bottom; a pin at 50 or less is kept.
    if (*top > geometry.max_top()) scroll_position_ = BlockListScrollPosition::follow_bottom();
  }
}

}  // namespace vorn::terminal
