// Ghost text: set by the embedder, kept in step with the typing, accepted whole or by word.

#include "app/editor/view/editor_view.h"
#include "app/editor/view/resolved.h"

namespace vorn::editor {

void EditorView::set_autosuggestion(std::string suggestion, Cx& cx) {
  // The suggestion is tied to the text as it is now, so an embedder that changes both sets the
  // text first.
  autosuggestion_state_ = AutosuggestionState::set(buffer_text(cx), std::move(suggestion));
  cx.notify();
}

void EditorView::clear_autosuggestion(Cx& cx) {
  autosuggestion_state_.reset();
  cx.notify();
}

std::size_t EditorView::num_autosuggestion_lines() const {
  return autosuggestion_state_ ? autosuggestion_state_->num_lines() : 0;
}

void EditorView::insert_autosuggestion(bool whole, Cx& cx) {
  if (!editable) return;
  // Takes the ghost text out of the view; if nothing is accepted below, it is gone.
  std::optional<AutosuggestionState> state = std::exchange(autosuggestion_state_, std::nullopt);
  if (!state) return;
  std::optional<AcceptedAutosuggestion> accepted = accept_autosuggestion(std::move(*state), whole);
  if (!accepted) return;
  // Counted before the insertion: accepting " status" after "git" reports 3.
  const std::size_t chars_before = char_count(buffer_text(cx));
  // The rest is put back before the insertion, whose Edited event makes on_model_event match the
  // ghost text to the new buffer text.
  autosuggestion_state_ = std::move(accepted->remaining);
  cx.emit(view_event::AutosuggestionInserted{whole, chars_before});
  insert(std::move(accepted->text), EditKind::InsertAutosuggestion, true, cx);
}

void EditorView::clear_command_x_ray() {
  x_ray_mouse_state_->with([&](std::optional<CommandXRayMouseState>& state) {
    if (state) state->cleared = true;
    command_x_ray_.reset();
  });
}

}  // namespace vorn::editor
