// Add-next-occurrence and folding from the view: the model does the work, the view checks that
// it may edit and asks for the cursors to be scrolled into view after a fold.

#include "app/editor/view/editor_view.h"
#include "app/editor/view/resolved.h"

namespace vorn::editor {

void EditorView::add_next_occurrence(Cx& cx) {
  if (!editable) return;
  change_selections([](EditorModel& model, EditorModel::Cx& cx) { model.add_next_occurrence(cx); },
                    cx);
}

void EditorView::fold(Cx& cx) {
  if (!editable) return;
  const bool folded =
      model_.update(cx, [](EditorModel& model, EditorModel::Cx& cx) { return model.fold(cx); });
  if (folded) scroll_state_->request_autoscroll();
}

void EditorView::unfold(Cx& cx) {
  if (!editable) return;
  model_.update(cx, [](EditorModel& model, EditorModel::Cx& cx) { model.unfold(cx); });
  scroll_state_->request_autoscroll();
}

void EditorView::fold_selected_ranges(Cx& cx) {
  if (!editable) return;
  model_.update(cx, [](EditorModel& model, EditorModel::Cx& cx) {
    const Buffer& text = model.buffer(cx);
    std::vector<PointRange> ranges;
    for (const Selection& selection : model.selections()) {
      ranges.push_back(
          {resolved_point(text, selection.start), resolved_point(text, selection.end)});
    }
    model.display_map_handle().update(
        cx.app(), [&](DisplayMap& map, vuvodo::ModelContext<DisplayMap>& map_cx) {
          if (!map.fold_map().fold(map_cx.model(model.buffer_handle()), std::move(ranges))) {
            base::fatal("fold ranges should lie in the text");
          }
          map_cx.notify();
        });
  });
}

}  // namespace vorn::editor
