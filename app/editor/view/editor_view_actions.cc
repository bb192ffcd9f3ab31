// The dispatch of the editor's typed actions and what each announces to the screen reader.

#include "app/editor/view/editor_view.h"
#include "app/editor/view/resolved.h"
#include "ui/ui_components/described_action.h"

namespace vorn::editor {

namespace {

using Kind = EditorActionKind;
using Model = EditorModel;
using ModelCx = EditorModel::Cx;

// The column of the first character of the row that is not blank, or the row's end.
std::uint32_t first_non_blank_column(const Model& model, const vuvodo::AppContext& cx,
                                     std::uint32_t row) {
  base::Result<std::pair<std::uint32_t, bool>> indent = model.line_indent(cx, row);
  // Callers must pass a row that exists in the current display map; any other row ends the
  // program.
  if (!indent) base::fatal("points should exist");
  // The flag marks a row of nothing but blanks, which has no such character; its length is used
  // instead, so a row of three spaces gives 3.
  if (!indent->second) return indent->first;
  base::Result<std::uint32_t> length = model.display_map(cx).line_len(cx, row);
  if (!length) base::fatal("points should exist");
  return *length;
}

// After a selection made with the mouse (a drag, a double or triple click): what it selected
// becomes the primary selection, as in every X11 program.
void share_as_primary_selection(const EditorView& view, EditorView::Cx& cx) {
  if (!view.editable) return;
  const std::string text = view.model(cx).selected_text(cx);
  // An empty selection leaves the primary selection as it was, so a plain click does not wipe what
  // another program has put there.
  if (!text.empty()) cx.app().platform->write_to_primary_selection(text);
}

}  // namespace

void EditorView::focus_by_mouse(Cx& cx) {
  // A click into a view that already has the focus raises no second FocusedByMouse.
  if (is_focused_) return;
  cx.focus_self();
  cx.emit(view_event::FocusedByMouse{});
}

// Applies one step of a mouse selection. The step's type picks the work around the model call:
// taking the focus comes before it, while the scroll position and the primary selection follow it.
void EditorView::handle_select(const SelectAction& step, Cx& cx) {
  if (!editable) return;
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, SelectBegin> || std::is_same_v<T, SelectExtend>) {
          focus_by_mouse(cx);
        }
        change_selections(
            [&](Model& model, ModelCx& model_cx) {
              if constexpr (std::is_same_v<T, SelectBegin>) {
                if (select_all_on_click) {
                  // The click's selection spans the whole text: its release leaves it selected,
                  // and a drag from here still selects what it covers.
                  model.select(model_cx, SelectBegin{display_point(0, 0), false});
                  model.select(model_cx,
                               SelectUpdate{model.display_map(model_cx).max_point(model_cx), {}});
                  // Leaves the inner lambda alone, so the clicked point is never given to the
                  // model, while the checks after change_selections still run.
                  return;
                }
              }
              model.select(model_cx, value);
            },
            cx);
        if constexpr (std::is_same_v<T, SelectUpdate> || std::is_same_v<T, SelectExtend>) {
          // A drag can move the view past its edge, so these two steps carry the scroll position
          // that goes with them.
          scroll_state_->set_scroll_position(value.scroll_position);
        }
        if constexpr (std::is_same_v<T, SelectExtend>) cx.notify();
        // Runs after the model has taken the end step, so the finished selection is read, once per
        // drag and not at every update.
        if constexpr (std::is_same_v<T, SelectEnd>) share_as_primary_selection(*this, cx);
      },
      step);
}

// Each selection collapses to a cursor on the row where it begins. Home switches between the
// indent and the row's start: in a row of four spaces and "foo", a cursor at column 7 goes to 4,
// the next Home takes it to 0, and another one back to 4.
void EditorView::home(Cx& cx) {
  if (!editable) return;
  change_selections(
      [](Model& model, ModelCx& cx) {
        const DisplayMap& map = model.display_map(cx);
        std::vector<std::pair<DisplayPoint, DisplayPoint>> cursors;
        for (const Selection& selection : model.selections()) {
          const DisplayPoint start =
              Selection::between(selection.start, selection.end).display_range(map, cx).first;
          const std::uint32_t column = first_non_blank_column(model, cx, start.row());
          const DisplayPoint at = display_point(start.row(), start.column() == column ? 0 : column);
          cursors.emplace_back(at, at);
        }
        // The cursors are collected first because this call replaces the selections that the loop
        // reads.
        model.select_ranges_by_display_point(cx, cursors);
      },
      cx);
}

void EditorView::cmd_down(Cx& cx) {
  if (!editable) return;
  change_selections([](Model& model, ModelCx& cx) { model.move_to_buffer_end(cx); }, cx);
}

// The single entry for typed actions, both fresh ones and those that paste_done replays. Most
// cases go to a command that tests editable itself; move and raise make that test for the cases
// written out here.
void EditorView::handle_action(const EditorAction& action, Cx& cx) {
  // Scrolling changes no text; everything else waits for the pastes before it.
  if (action.kind != Kind::Scroll && behind_pastes_.held(action)) return;
  // Movements that only run while the view is editable, inside one selection change.
  const auto move = [&](auto&& op) {
    if (!editable) return;
    change_selections(op, cx);
  };
  const auto raise = [&](auto event) {
    if (editable) cx.emit(event);
  };
  switch (action.kind) {
    case Kind::Scroll:
      return scroll(action.scroll_position(), cx);
    case Kind::Select:
      return handle_select(action.select_action(), cx);
    case Kind::UserInsert:
      return user_insert(action.text(), cx);
    case Kind::Tab:
      return tab(cx);
    case Kind::ShiftTab:
      return shift_tab(cx);
    case Kind::Copy:
      return copy(cx);
    case Kind::Cut:
      return cut(cx);
    case Kind::Paste:
      return paste(action.paste_source(), cx);
    case Kind::Yank:
      return yank(cx);
    case Kind::Newline:
      return newline(cx);
    case Kind::Enter:
      // Enter changes no text here: the embedder decides what it means. Newline is the action that
      // inserts a line break.
      return raise(view_event::Enter{});
    case Kind::CutWordLeft:
      return cut_word_left(cx);
    case Kind::CutWordRight:
      return cut_word_right(cx);
    case Kind::DeleteWordLeft:
      return delete_word_left(cx);
    case Kind::DeleteWordRight:
      return delete_word_right(cx);
    case Kind::CutAllRight:
      return delete_all(LineDirection::Right, true, cx);
    case Kind::CutAllLeft:
      return delete_all(LineDirection::Left, true, cx);
    case Kind::DeleteAllRight:
      return delete_all(LineDirection::Right, false, cx);
    case Kind::DeleteAllLeft:
      return delete_all(LineDirection::Left, false, cx);
    case Kind::Delete:
      return delete_forward(cx);
    case Kind::Backspace:
      return backspace(cx);
    case Kind::Escape:
      return escape(cx);
    case Kind::Up:
      return up(cx);
    case Kind::Down:
      return down(cx);
    case Kind::Right:
      return move_right(cx);
    case Kind::End:
      return cursor_end(cx);
    case Kind::MoveToLineEnd:
      return move_to_line_end(cx);
    case Kind::MoveForwardOneWord:
      return cursor_forward_one_word(false, cx);
    case Kind::SelectRightByWord:
      return cursor_forward_one_word(true, cx);
    case Kind::Left:
      return move([](Model& m, ModelCx& cx) { m.move_left(cx); });
    case Kind::MoveToLineStart:
      return move([](Model& m, ModelCx& cx) { m.cursor_line_start(cx, false); });
    case Kind::MoveToParagraphStart:
      return move([](Model& m, ModelCx& cx) { m.move_to_paragraph_start(cx, false); });
    case Kind::MoveToBufferStart:
      return move([](Model& m, ModelCx& cx) { m.move_to_buffer_start(cx, false); });
    case Kind::SelectToLineStart:
      return move([](Model& m, ModelCx& cx) { m.cursor_line_start(cx, true); });
    case Kind::MoveToParagraphEnd:
      return move([](Model& m, ModelCx& cx) { m.move_to_paragraph_end(cx, false); });
    case Kind::MoveToBufferEnd:
      return move([](Model& m, ModelCx& cx) { m.move_to_buffer_end(cx); });
    case Kind::SelectToLineEnd:
      return move([](Model& m, ModelCx& cx) { m.cursor_line_end(cx, true); });
    case Kind::MoveBackwardOneWord:
      return move([](Model& m, ModelCx& cx) { m.cursor_backward_one_word(cx, false); });
    case Kind::SelectLeftByWord:
      return move([](Model& m, ModelCx& cx) { m.cursor_backward_one_word(cx, true); });
    case Kind::SelectUp:
      // There is no other row to extend to in a single-line field. Unlike Up and Down, these two
      // are not reported as Navigate events when navigation_as_events is set.
      if (single_line) return;
      return move([](Model& m, ModelCx& cx) { m.select_up(cx); });
    case Kind::SelectDown:
      if (single_line) return;
      return move([](Model& m, ModelCx& cx) { m.select_down(cx); });
    case Kind::SelectLeft:
      return move([](Model& m, ModelCx& cx) { m.select_left(cx); });
    case Kind::SelectRight:
      return move([](Model& m, ModelCx& cx) { m.select_right(cx); });
    case Kind::SelectWord:
      move([point = action.point()](Model& m, ModelCx& cx) { m.select_word(cx, point); });
      // Word and line selections come as one action without a SelectEnd step, so the primary
      // selection is written here.
      return share_as_primary_selection(*this, cx);
    case Kind::SelectLine:
      move([point = action.point()](Model& m, ModelCx& cx) { m.select_line(cx, point); });
      return share_as_primary_selection(*this, cx);
    case Kind::SelectAll:
      return move([](Model& m, ModelCx& cx) { m.select_all(cx); });
    case Kind::AddCursorAbove:
      return move([](Model& m, ModelCx& cx) { m.add_cursor(cx, NewCursorDirection::Above); });
    case Kind::AddCursorBelow:
      return move([](Model& m, ModelCx& cx) { m.add_cursor(cx, NewCursorDirection::Below); });
    case Kind::Home:
      return home(cx);
    case Kind::CmdDown:
      return cmd_down(cx);
    case Kind::PageUp:
      return page_up(cx);
    case Kind::PageDown:
      return page_down(cx);
    case Kind::CmdUp:
      return cmd_up(cx);
    case Kind::ClearLines:
      return clear_lines(cx);
    case Kind::ClearAndCopyLines:
      return clear_and_copy_lines(cx);
    case Kind::ClearBuffer:
      // clear_buffer makes the same test but does not tell its caller whether it ran; without this
      // one, a read-only view would announce a clear that never happened.
      if (!editable) return;
      clear_buffer(cx);
      return cx.emit(view_event::ClearBuffer{});
    case Kind::AddNextOccurrence:
      return add_next_occurrence(cx);
    case Kind::Fold:
      return fold(cx);
    case Kind::Unfold:
      return unfold(cx);
    case Kind::FoldSelectedRanges:
      return fold_selected_ranges(cx);
    case Kind::Undo:
      if (!editable) return;
      // Undo and redo go straight to the model and not through edit, so they carry no edit kind of
      // their own.
      return model_.update(cx, [](Model& m, ModelCx& cx) { m.undo(cx); });
    case Kind::Redo:
      if (!editable) return;
      return model_.update(cx, [](Model& m, ModelCx& cx) { m.redo(cx); });
    case Kind::Focus:
      // Focus works in a read-only view too, as do the inspector actions below.
      return cx.focus_self();
    case Kind::UnhandledModifierKey:
      return raise(view_event::UnhandledModifierKey{action.keystroke()});
    case Kind::ClearParentSelections:
      return raise(view_event::ClearParentSelections{});
    case Kind::CmdEnter:
      return raise(view_event::CmdEnter{});
    case Kind::CmdI:
      // Works as a toggle. The view only asks: command_x_ray_ stays as it is until
      // set_command_x_ray or clear_command_x_ray is called. The nullopt says that the request came
      // without a point, whereas TryToShowXRay passes the one it was given.
      if (command_x_ray_) return cx.emit(view_event::HideXRay{});
      return cx.emit(view_event::TryToShowXRay{std::nullopt});
    case Kind::TryToShowXRay:
      return cx.emit(view_event::TryToShowXRay{action.point()});
    case Kind::HideXRay:
      return cx.emit(view_event::HideXRay{});
  }
}

// Decides what is announced as an action is handled: nothing for the quiet actions, the typed text
// itself for an insertion, and a general description for the rest.
vuvodo::ActionAccessibilityContent<EditorAction> EditorView::action_accessibility_contents(
    const EditorAction& action, Cx& /*cx*/) {
  const auto tag = static_cast<std::size_t>(action.kind);
  const bool speaks_for_itself = action.kind == Kind::Select || action.kind == Kind::Delete ||
                                 action.kind == Kind::Backspace || action.kind == Kind::Left ||
                                 action.kind == Kind::Right || action.kind == Kind::Home ||
                                 action.kind == Kind::End ||
                                 (tag >= static_cast<std::size_t>(Kind::MoveToLineStart) &&
                                  tag <= static_cast<std::size_t>(Kind::SelectLeftByWord));
  if (speaks_for_itself) return {};
  if (action.kind == Kind::UserInsert) {
    return {vuvodo::AccessibilityContent{action.text(), std::nullopt, "Action", std::nullopt}};
  }
  // The paste announces its text itself once the clipboard's owner has handed it over.
  if (action.kind == Kind::Paste) return {};
  return vuvodo::ui_components::described_action<EditorAction>();
}

}  // namespace vorn::editor
