/*
 * Builds the text field's view, wires it to what it follows, and turns changes there into redraws
 * and events for the embedder. for_buffer registers the settings, lifecycle and model callbacks on
 * the view's context, then returns the view that owns the handles. Model news arrives on two
 * paths: on_editor_model_changed asks for an autoscroll and a redraw, while on_model_event passes
 * edits and selection changes on as view events. Focus and the lifecycle together decide whether
 * the cursor blinks: on_focus, on_blur and handle_lifecycle_update change or react to the state
 * that blink_cursors checks at each timer.
 */
#include "app/editor/view/editor_view.h"

#include "app/editor/view/editor_element.h"
#include "base/fatal.h"
#include "ui/core/spawn.h"
#include "ui/elements/hoverable.h"

namespace vorn::editor {

EditorView::EditorView(vuvodo::WeakViewHandle<EditorView> handle,
                       vuvodo::ModelHandle<EditorModel> model, watch::Receiver<Settings> settings,
                       watch::Receiver<settings::Lifecycle> lifecycle,
                       std::optional<float> font_size_override, bool navigation_as_events,
                       vuvodo::WindowId window_id)
    : navigation_as_events(navigation_as_events),
      handle_(std::move(handle)),
      model_(std::move(model)),
      settings_(std::move(settings)),
      lifecycle_(std::move(lifecycle)),
      window_id_(window_id),
      font_size_override_(font_size_override) {}

// The callbacks are registered by view id before the EditorView object exists. Registration has to
// come before the return statement, which moves model, settings and lifecycle into the view and
// leaves the locals empty.
EditorView EditorView::for_buffer(vuvodo::ModelHandle<Buffer> buffer,
                                  std::optional<float> font_size_override,
                                  watch::Receiver<Settings> settings,
                                  watch::Receiver<settings::Lifecycle> lifecycle,
                                  bool navigation_as_events, Cx& cx) {
  settings.notify_view_on_change(cx);
  cx.spawn_stream_local(
      lifecycle.subscribe(),
      [](EditorView& view, watch::ValueChange<settings::Lifecycle> change, Cx& cx) {
        view.handle_lifecycle_update(*change.previous, *change.next, cx);
      },
      [](EditorView&, Cx&) {});
  vuvodo::ModelHandle<EditorModel> model =
      cx.add_model<EditorModel>([&](EditorModel::Cx& model_cx) {
        return EditorModel::for_buffer(buffer, kTabSize, model_cx);
      });
  cx.observe(model,
             [](EditorView& view, const auto&, Cx& cx) { view.on_editor_model_changed(cx); });
  cx.subscribe_to_model(model, [](EditorView& view, const auto&, const EditorModelEvent& event,
                                  Cx& cx) { view.on_model_event(event, cx); });
  return EditorView(vuvodo::WeakViewHandle<EditorView>(cx.window_id(), cx.view_id()),
                    std::move(model), std::move(settings), std::move(lifecycle), font_size_override,
                    navigation_as_events, cx.window_id());
}

vuvodo::ElementBox EditorView::render(const vuvodo::AppContext&) const {
  return vuvodo::boxed(vuvodo::Hoverable(hover_state_, [&](const vuvodo::MouseState&) {
    return EditorElement(handle_, settings_.read(), x_ray_mouse_state_);
  }));
}

void EditorView::on_focus(Cx& cx) {
  is_focused_ = true;
  blinks_left_ = kCursorBlinks;
  // Passing the current epoch gets past the stale-timer check, so the first flip happens at once:
  // after a blur the cursor is hidden, and this call shows it and leaves 19 of the 20 flips. It
  // also raises the epoch, so a timer still pending from an earlier focus does nothing.
  blink_cursors(blink_epoch_, cx);
}

void EditorView::on_blur(Cx& cx) {
  is_focused_ = false;
  cursors_visible_ = false;
  cx.emit(view_event::Blurred{});
  cx.notify();
}

vuvodo::Context EditorView::keymap_context(const vuvodo::AppContext& cx) const {
  vuvodo::Context context;
  context.set.insert(std::string(ui_name()));
  if (model(cx).single_cursor_at_buffer_end(cx)) {
    context.set.insert("EditorView_SingleCursorBufferEnd");
  }
  // A field whose click selected its text holds no selection of the user's for Escape to clear.
  if (escape_leaves && (select_all_on_click || model(cx).single_cursor_to_point(cx))) {
    context.set.insert("EditorView_EscapeLeaves");
  }
  return context;
}

bool EditorView::lifecycle_active_here() const {
  return settings::is_active_in(*lifecycle_.read(), window_id_);
}

void EditorView::on_model_event(const EditorModelEvent& event, Cx& cx) {
  if (const auto* edited = std::get_if<Edited>(&event)) {
    // The ghost text is matched to the new text before the embedder hears of the edit.
    if (autosuggestion_state_) autosuggestion_state_->follow(buffer_text(cx));
    cx.emit(view_event::Edited{edited->from_typing});
  } else if (std::holds_alternative<SelectionsChanged>(event)) {
    cx.emit(view_event::SelectionsChanged{});
    cx.notify();
  } else if (const auto* shell_cut = std::get_if<ShellCut>(&event)) {
    // Kept apart from the clipboard; yank inserts it later.
    kill_buffer_ = shell_cut->text;
  }
}

void EditorView::on_editor_model_changed(Cx& cx) {
  if (lifecycle_active_here() && is_focused_) reset_cursor_blink_timer(cx);
  scroll_state_->request_autoscroll();
  cx.notify();
}

void EditorView::handle_lifecycle_update(const settings::Lifecycle& previous,
                                         const settings::Lifecycle& next, Cx& cx) {
  if (!is_focused_) return;
  const bool was_here = settings::is_active_in(previous, cx.window_id());
  const bool is_here = settings::is_active_in(next, cx.window_id());
  if (is_here && !was_here) {
    // A view focused before its window first became key has shown no cursor yet.
    if (cursors_visible_) {
      cx.notify();
    } else {
      reset_cursor_blink_timer(cx);
    }
  } else if (was_here && !is_here) {
    // Shows the cursor solid as the window stops being key. The timer started here finds the
    // lifecycle inactive and returns without a flip, so the cursor stays shown.
    reset_cursor_blink_timer(cx);
  }
}

void EditorView::scroll(vuvodo::Vector2F position, Cx& cx) {
  scroll_state_->set_scroll_position(position);
  cx.notify();
}

}  // namespace vorn::editor
