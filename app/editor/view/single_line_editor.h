#pragma once

#include <optional>
#include <utility>

#include "app/editor/buffer.h"
#include "app/editor/view/editor_view.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/action_registry.h"
#include "ui/core/entity_access.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"

namespace vorn::editor {

struct SingleLineEditorOptions {
  std::optional<float> font_size_override = std::nullopt;
  // Up, Down and the like reach the owner as events instead of moving the cursor.
  bool navigation_as_events = false;
  // Escape with nothing to clear goes to the views around the field.
  bool escape_leaves = false;
  // Every click into the field selects all of its text.
  bool select_all_on_click = false;
  // Escape cancels the field even while text is selected.
  bool escape_cancels = false;
};

// An empty one-line field (a search box, a name) over a buffer of its own, as a child of the
// view that `cx` belongs to.
template <typename Owner>
vuvodo::ViewHandle<EditorView> add_single_line_editor(
    vuvodo::ViewContext<Owner>& cx, watch::Receiver<settings::Settings> settings,
    watch::Receiver<settings::Lifecycle> lifecycle, SingleLineEditorOptions options) {
  auto buffer =
      cx.template add_model<Buffer>([](vuvodo::ModelContext<Buffer>&) { return Buffer(0, ""); });
  return cx.template add_typed_action_view<EditorView>([&](EditorView::Cx& editor_cx) {
    EditorView view =
        EditorView::for_buffer(buffer, options.font_size_override, std::move(settings),
                               std::move(lifecycle), options.navigation_as_events, editor_cx);
    // A new line then reaches the owner as an event instead of being inserted.
    view.single_line = true;
    view.escape_leaves = options.escape_leaves;
    view.select_all_on_click = options.select_all_on_click;
    view.escape_cancels = options.escape_cancels;
    return view;
  });
}

// The same, with each of the field's events handed to `on_event` of the owner.
template <typename Owner>
vuvodo::ViewHandle<EditorView> add_single_line_editor(
    vuvodo::ViewContext<Owner>& cx, watch::Receiver<settings::Settings> settings,
    watch::Receiver<settings::Lifecycle> lifecycle, SingleLineEditorOptions options,
    void (Owner::*on_event)(const EditorViewEvent&, vuvodo::ViewContext<Owner>&)) {
  auto editor = add_single_line_editor(cx, std::move(settings), std::move(lifecycle), options);
  cx.subscribe_to_view(
      editor,
      [on_event](Owner& owner, const vuvodo::ViewHandle<EditorView>&, const EditorViewEvent& event,
                 vuvodo::ViewContext<Owner>& owner_cx) { (owner.*on_event)(event, owner_cx); });
  return editor;
}

}  // namespace vorn::editor
