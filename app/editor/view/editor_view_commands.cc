// The editing commands: each decides between editing, moving and handing the key to the
// embedder, and runs one model operation through the edit path with its edit kind.

#include <algorithm>
#include <utility>

#include "app/editor/view/editor_view.h"
#include "app/editor/view/paste_source.h"
#include "app/editor/view/pasted_text.h"
#include "app/editor/view/resolved.h"
#include "base/logging.h"
#include "ui/core/spawn.h"

namespace vorn::editor {

namespace {

using Model = EditorModel;
using ModelCx = EditorModel::Cx;

// The logger is made at the first call and kept for the life of the program.
const std::shared_ptr<spdlog::logger>& view_logger() {
  static const auto logger = base::logger("vorn::editor::view");
  return logger;
}

// For edits that act on the selections as they stand: the select, before and after steps keep
// their defaults.
EditorModel::EditSteps change_only(EditorModel::Step change, EditKind kind) {
  EditorModel::EditSteps steps;
  steps.change = std::move(change);
  steps.kind = kind;
  return steps;
}

}  // namespace

// The way into the model's edit path for the commands here. The steps are moved out inside the
// callback, so they serve for one run.
void EditorView::edit(EditorModel::EditSteps steps, Cx& cx) {
  model_.update(
      cx, [&](Model& model, ModelCx& model_cx) { model.edit_model(model_cx, std::move(steps)); });
}

// Makes no editable test of its own, so its callers have to. The step owns its text and does not
// depend on the caller's string.
void EditorView::insert(std::string text, EditKind kind, bool cursor_after, Cx& cx) {
  edit(change_only(
           [text = std::move(text), cursor_after](Model& model, ModelCx& cx) {
             model.insert_internal(cx, text, std::nullopt, false, cursor_after);
           },
           kind),
       cx);
}

void EditorView::user_insert(std::string_view text, Cx& cx) {
  if (!editable) return;
  // Just a single space gets its own kind; two spaces, or a space with other text, count as
  // UserInsert.
  const EditKind kind = text == " " ? EditKind::UserInsertSpace : EditKind::UserInsert;
  const bool autoclose = autoclose_symbols;
  edit(change_only(
           [text = std::string(text), autoclose](Model& model, ModelCx& cx) {
             if (autoclose) {
               model.insert_and_maybe_autocomplete_symbols(cx, text);
             } else {
               model.insert_internal(cx, text, std::nullopt, true, true);
             }
           },
           kind),
       cx);
}

void EditorView::system_insert(std::string_view text, EditKind kind, Cx& cx) {
  if (!editable) return;
  insert(std::string(text), kind, true, cx);
}

void EditorView::system_insert_with_styles(
    std::string_view text,
    std::span<const std::pair<std::pair<std::size_t, std::size_t>, vuvodo::TextStyle>> styles,
    EditKind kind, Cx& cx) {
  if (!editable) return;
  // The step refers to the caller's text and styles without copying them, so it has to run before
  // this method returns.
  edit(change_only([&](Model& model, ModelCx& cx) { model.insert_with_styles(cx, text, styles); },
                   kind),
       cx);
}

void EditorView::newline(Cx& cx) {
  if (!editable) return;
  // A single-line field never takes the line break; its owner hears of the key instead.
  if (single_line) {
    cx.emit(view_event::Newline{});
    return;
  }
  insert("\n", EditKind::Newline, true, cx);
}

void EditorView::backspace(Cx& cx) {
  if (!editable) return;
  edit(change_only([](Model& model, ModelCx& cx) { model.delete_with_autoclosed_pairs(cx, false); },
                   EditKind::Backspace),
       cx);
}

void EditorView::delete_forward(Cx& cx) {
  if (!editable) return;
  // With nothing after the only cursor, no edit is started at all.
  if (model(cx).single_cursor_at_buffer_end(cx)) return;
  edit(change_only([](Model& model, ModelCx& cx) { model.delete_with_autoclosed_pairs(cx, true); },
                   EditKind::Delete),
       cx);
}

void EditorView::copy(Cx& cx) {
  if (!editable) return;
  std::string text = model(cx).selected_text(cx);
  // The clipboard keeps its content when nothing is selected, and the embedder may copy something
  // of its own in answer to the event.
  if (text.empty()) {
    cx.emit(view_event::EmptyCopy{});
    return;
  }
  cx.app().platform->write_to_clipboard(text);
}

void EditorView::cut(Cx& cx) {
  if (!editable) return;
  // The copy has to come first, since backspace removes the selection that it reads.
  copy(cx);
  backspace(cx);
}

// Reads the source in the background and inserts the result in the callback. Between the two the
// view goes on running, and handle_action holds back what the user does.
void EditorView::paste(PasteSource source, Cx& cx) {
  if (!editable) return;
  // A large paste comes from its owner in pieces: it is read off the main thread.
  behind_pastes_.paste_started();
  cx.spawn([platform = cx.app().platform, source] { return read_paste_source(source, *platform); },
           [](EditorView& self, base::Result<vuvodo::platform::ClipboardContent> content, Cx& cx) {
             if (!content) {
               report_paste_failure(content.error(), cx.app(), cx.window_id(), cx.view_id());
             } else if (self.editable) {
               const std::string text = pasted_text(*content, self.file_names_shell);
               self.insert(text, EditKind::Paste, true, cx);
               cx.app().announce_action(vuvodo::AccessibilityContent{
                   "Pasting: " + text, std::nullopt, "Action", std::nullopt});
             }
             // Reached on success, on failure and when the view has become read-only. If one of
             // these skipped it, the held actions would go on waiting.
             self.paste_done(cx);
           });
}

void EditorView::paste_done(Cx& cx) {
  // Each action goes through handle_action again, with all its checks. A Paste among them starts a
  // new read, so the actions behind it can be held once more and keep their place.
  for (const EditorAction& action : behind_pastes_.paste_done()) handle_action(action, cx);
}

void EditorView::yank(Cx& cx) {
  if (!editable) return;
  // Inserts the text of the last ShellCut event, which is separate from what copy and cut put on
  // the clipboard.
  insert(kill_buffer_, EditKind::Yank, true, cx);
}

// Selects a word at each cursor, saves the selected text if asked to, then deletes it. With the
// cursor at the end of "ls foo", a cut to the left puts "foo" on the clipboard and leaves "ls ".
void EditorView::word_edit(bool right, bool to_clipboard, EditKind kind, Cx& cx) {
  if (!editable) return;
  EditorModel::EditSteps steps;
  steps.select = [right](Model& model, ModelCx& cx) {
    if (right) {
      model.select_word_right(cx);
    } else {
      model.select_word_left(cx);
    }
  };
  if (to_clipboard) {
    // The word cuts write the clipboard even when nothing is selected.
    steps.before = [platform = cx.app().platform](const Model& model,
                                                  const vuvodo::AppContext& cx) {
      const Buffer& text = model.buffer(cx);
      std::string selected;
      for (std::size_t i = 0; i < model.selections().size(); ++i) {
        const Selection& selection = model.selections()[i];
        // One line per selection: cursors that selected "a" and "b" write "a", a line break and
        // "b". An empty selection still adds its line break.
        if (i > 0) selected += '\n';
        selected += text_in_range(text, resolved_offset(text, selection.start),
                                  resolved_offset(text, selection.end));
      }
      platform->write_to_clipboard(selected);
    };
  }
  steps.change = [](Model& model, ModelCx& cx) {
    // Inserting an empty text over the selections is what deletes them.
    model.insert_internal(cx, "", std::nullopt, false, true);
  };
  steps.kind = kind;
  edit(std::move(steps), cx);
}

void EditorView::delete_all(LineDirection direction, bool cut_text, Cx& cx) {
  if (!editable) return;
  edit(change_only([direction, cut_text](
                       Model& model, ModelCx& cx) { model.delete_all(cx, direction, cut_text); },
                   cut_text ? EditKind::CutAll : EditKind::DeleteAll),
       cx);
}

void EditorView::clear_lines(Cx& cx) {
  if (!editable) return;
  edit(change_only([](Model& model, ModelCx& cx) { model.clear_lines(cx); }, EditKind::ClearLines),
       cx);
}

void EditorView::clear_and_copy_lines(Cx& cx) {
  if (!editable) return;
  EditorModel::EditSteps steps;
  steps.change = [](Model& model, ModelCx& cx) { model.clear_and_copy_lines(cx); };
  // Its selections are replaced by the rows it cuts.
  steps.after = [](Model&, ModelCx&) {};
  steps.kind = EditKind::ClearAndCopyLines;
  edit(std::move(steps), cx);
}

void EditorView::clear_buffer(Cx& cx) {
  if (!editable) return;
  edit(
      change_only([](Model& model, ModelCx& cx) { model.clear_buffer(cx); }, EditKind::ClearBuffer),
      cx);
}

void EditorView::tab(Cx& cx) {
  if (!editable) return;
  // An embedder that gets the event can still ask for the editor's own behaviour by calling
  // handle_tab, which skips this test.
  if (navigation_as_events) {
    cx.emit(view_event::Navigate{NavigationKey::Tab});
    return;
  }
  handle_tab(cx);
}

void EditorView::handle_tab(Cx& cx) {
  if (!editable) return;
  if (model(cx).tab_indents(cx)) {
    edit(change_only([](Model& model, ModelCx& cx) { model.indent_selected_rows(cx); },
                     EditKind::Indent),
         cx);
  } else {
    // Four spaces go in whatever the column is: from column 2 the cursor ends at 6, not at the
    // next tab stop. The literal matches kTabSize, so the two have to change together.
    insert("    ", EditKind::TabSpaces, true, cx);
  }
}

void EditorView::shift_tab(Cx& cx) {
  if (!editable) return;
  if (navigation_as_events) {
    cx.emit(view_event::Navigate{NavigationKey::ShiftTab});
    return;
  }
  handle_shift_tab(cx);
}

void EditorView::handle_shift_tab(Cx& cx) {
  if (!editable) return;
  edit(change_only([](Model& model, ModelCx& cx) { model.unindent_selected_rows(cx); },
                   EditKind::Unindent),
       cx);
}

void EditorView::up(Cx& cx) {
  if (!editable) return;
  // Tested before single_line, so a single-line field can still report Up to its embedder, for
  // instance to step through a list. Without the option, Up does nothing there.
  if (navigation_as_events) {
    cx.emit(view_event::Navigate{NavigationKey::Up});
  } else if (!single_line) {
    move_up_one_row(cx);
  }
}

void EditorView::move_up_one_row(Cx& cx) {
  if (!editable) return;
  change_selections([](Model& model, ModelCx& cx) { model.move_up(cx); }, cx);
}

void EditorView::down(Cx& cx) {
  if (!editable) return;
  if (navigation_as_events) {
    cx.emit(view_event::Navigate{NavigationKey::Down});
  } else if (!single_line) {
    move_down_one_row(cx);
  }
}

void EditorView::move_down_one_row(Cx& cx) {
  if (!editable) return;
  change_selections([](Model& model, ModelCx& cx) { model.move_down(cx); }, cx);
}

void EditorView::cmd_up(Cx& cx) {
  if (!editable) return;
  // Without a single plain cursor the optional is empty and compares unequal to the point, so the
  // selections are first reduced to a cursor at the start. A second press then finds it at 0, 0
  // and becomes an event.
  if (model(cx).single_cursor_to_point(cx) == Point{0, 0}) {
    cx.emit(view_event::CmdUp{});
    return;
  }
  change_selections(
      [](Model& model, ModelCx& cx) {
        model.reset_selections_to_point(cx, {0, 0});
      },
      cx);
}

void EditorView::escape(Cx& cx) {
  if (!editable) return;
  // Selected text takes two presses: the first clears the selection, the next finds a plain cursor
  // and reaches the owner. With escape_cancels the first press does.
  if (escape_cancels || model(cx).single_cursor_to_point(cx)) {
    cx.emit(view_event::Escape{});
    return;
  }
  change_selections([](Model& model, ModelCx& cx) { model.clear_selections(cx); }, cx);
}

void EditorView::move_right(Cx& cx) {
  if (!editable) return;
  // At the end of the buffer there is nowhere to move, so the key accepts the ghost text; with
  // none set, nothing happens.
  if (model(cx).single_cursor_at_buffer_end(cx)) {
    insert_autosuggestion(true, cx);
    return;
  }
  change_selections([](Model& model, ModelCx& cx) { model.move_right(cx); }, cx);
}

void EditorView::cursor_end(Cx& cx) {
  if (!editable) return;
  if (model(cx).single_cursor_at_buffer_end(cx)) {
    insert_autosuggestion(true, cx);
    return;
  }
  change_selections([](Model& model, ModelCx& cx) { model.cursor_end(cx); }, cx);
}

void EditorView::move_to_line_end(Cx& cx) {
  if (!editable) return;
  if (model(cx).single_cursor_at_buffer_end(cx)) {
    insert_autosuggestion(true, cx);
    return;
  }
  change_selections([](Model& model, ModelCx& cx) { model.cursor_line_end(cx, false); }, cx);
}

void EditorView::cursor_forward_one_word(bool select, Cx& cx) {
  if (!editable) return;
  if (model(cx).single_cursor_at_buffer_end(cx)) {
    // Passes false to accept a part of the ghost text and keep the rest, and does so for the
    // selecting variant as well.
    insert_autosuggestion(false, cx);
    return;
  }
  change_selections(
      [select](Model& model, ModelCx& cx) { model.cursor_forward_one_word(cx, select); }, cx);
}

void EditorView::page_up(Cx&) { view_logger()->info("EditorView::page_up"); }
void EditorView::page_down(Cx&) { view_logger()->info("EditorView::page_down"); }

// Clearing and inserting share one change step, so the model sees a single edit with a single
// kind.
void EditorView::replace_all_text(std::string text, EditKind kind, Cx& cx) {
  edit(change_only(
           [text = std::move(text)](Model& model, ModelCx& cx) {
             model.clear_buffer(cx);
             model.insert_internal(cx, text, std::nullopt, false, true);
           },
           kind),
       cx);
}

void EditorView::set_buffer_text(std::string_view text, Cx& cx) {
  if (!editable) return;
  replace_all_text(std::string(text), EditKind::SetText, cx);
}

void EditorView::replace_buffer_text_silently(std::string_view text, Cx& cx) {
  if (!editable) return;
  // Does the work of replace_all_text without edit_model, so the change has no edit kind. The
  // pending snapshot is set last, when the model already holds the new text.
  model_.update(cx, [&](Model& model, ModelCx& cx) {
    model.clear_buffer(cx);
    model.insert_internal(cx, text, std::nullopt, false, true);
    model.set_pending_snapshot(cx);
    // This cx is the model's context, not the view's: the notice goes to the model's observers,
    // on_editor_model_changed among them.
    cx.notify();
  });
}

void EditorView::clear_buffer_and_reset_undo(Cx& cx) {
  if (!editable) return;
  edit(change_only(
           [](Model& model, ModelCx& cx) {
             model.clear_buffer(cx);
             // Reset within the same step, after the clearing.
             model.reset_undo_redo_stack(cx);
           },
           EditKind::ClearBuffer),
       cx);
}

void EditorView::insert_at_byte_ranges(std::span<const std::pair<std::size_t, std::size_t>> ranges,
                                       std::string_view text, Cx& cx) {
  if (!editable) return;
  EditorModel::EditSteps steps;
  // The ranges are copied because the step keeps them, while the span belongs to the caller.
  std::vector<std::pair<std::size_t, std::size_t>> owned(ranges.begin(), ranges.end());
  // The ranges become the selections, and the change step then replaces each with the text: with
  // "x", the ranges 0 to 2 and 5 to 5 replace the first two bytes and insert at byte 5, both
  // counted in the old text.
  steps.select = [owned = std::move(owned)](Model& model, ModelCx& cx) {
    model.select_ranges_by_offset(cx, owned);
  };
  steps.change = [text = std::string(text)](Model& model, ModelCx& cx) {
    model.insert_internal(cx, text, std::nullopt, false, true);
  };
  steps.kind = EditKind::CompletionInsert;
  edit(std::move(steps), cx);
}

void EditorView::insert_and_select(std::string_view text, Cx& cx) {
  if (!editable) return;
  // Passing false for cursor_after is the difference from system_insert: the new text stays
  // selected.
  insert(std::string(text), EditKind::InsertSelected, false, cx);
}

void EditorView::clear_text_styles(Cx& cx) {
  if (!editable) return;
  edit(change_only(
           [](Model& model, ModelCx& cx) {
             ModelSnapshot snapshot = model.as_snapshot(cx);
             std::string text;
             for (const StyledRun& run : snapshot.styled_text) text += run.text;
             // All runs are joined into one with the default style: "ls" and " -l" become a single
             // "ls -l". An empty buffer gives one empty run. The other parts of the snapshot are
             // restored as they were taken.
             snapshot.styled_text = {StyledRun{std::move(text), vuvodo::TextStyle()}};
             model.restore_from_snapshot(cx, std::move(snapshot));
           },
           EditKind::SystemInsert),
       cx);
}

void EditorView::move_cursor_to_point(Point point, Cx& cx) {
  if (!editable) return;
  change_selections(
      [point](Model& model, ModelCx& cx) { model.reset_selections_to_point(cx, point); }, cx);
}

void EditorView::select_byte_ranges(std::span<const std::pair<std::size_t, std::size_t>> ranges,
                                    Cx& cx) {
  if (!editable) return;
  // The span is used in place, without a copy, because the selection change runs before this call
  // returns.
  change_selections([&](Model& model, ModelCx& cx) { model.select_ranges_by_offset(cx, ranges); },
                    cx);
}

ModelSnapshot EditorView::model_snapshot(const vuvodo::AppContext& cx) const {
  return model(cx).as_snapshot(cx);
}

}  // namespace vorn::editor
