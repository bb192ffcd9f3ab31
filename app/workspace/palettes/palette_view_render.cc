/*
 * Builds the palette's element tree from the current settings, the query editor and the active
 * child. The child supplies the rows, an optional element beside the editor and the placeholder
 * shown when there are no rows. Rendering changes no state: scroll positions live in shared
 * handles owned by the view, and dismissal comes back as an action that handle_action turns into
 * close.
 */
#include <memory>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/palettes/palette_item_selection_state.h"
#include "app/workspace/palettes/palette_view.h"
#include "ui/elements/align.h"
#include "ui/elements/child_view.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"

namespace vorn::palette {
namespace {

constexpr float kPanelWidth = 640;
constexpr float kPanelMaxHeight = 402;
constexpr float kEditorLineHeightRatio = 1.2f;
constexpr float kScrollbarWidth = 8.5f;

}  // namespace

// Reads the active table entry without a range check, so active_palette_index must be valid
// whenever this runs.
vuvodo::ElementBox PaletteView::render(const vuvodo::AppContext& cx) const {
  // The snapshot must stay in scope, because current and theme are references into it.
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  const theme::Fill panel_fill = palette_background(theme);
  const PaletteViewHandle& child = palette_views[active_palette_index].view;

  // Equal minimum and maximum heights fix the editor to one line. At font size 10 that is 12, and
  // the padding of 19 above and below makes the row 50 high.
  vuvodo::Flex edit_row = vuvodo::Flex::row().with_child(vuvodo::Expanded(
      1.0f,
      vuvodo::Container(
          vuvodo::ConstrainedBox({{0, editor_font_size_ * kEditorLineHeightRatio},
                                  {vuvodo::kUnbounded, editor_font_size_ * kEditorLineHeightRatio}},
                                 vuvodo::Clipped(vuvodo::ChildView(editor_.id()))))
          .with_padding(vuvodo::Insets::uniform(19))));
  std::optional<vuvodo::ElementBox> after = std::visit(
      [&](const auto& handle) { return cx.view(handle).render_elements_after_editor(cx); }, child);
  if (after) edit_row = std::move(edit_row).with_child(std::move(*after));

  vuvodo::ElementBox body;
  const size_t count = child_palette_item_count(cx);
  if (count > 0) {
    // Captures the child handle by value, as the list keeps this callback after render returns. It
    // uses the context passed to it, not the cx of this call.
    auto build = [child](vuvodo::ItemRange range, const vuvodo::AppContext& app) {
      return std::visit(
          [&](const auto& handle) {
            return app.view(handle).render_with_range(range.start, range.end, app);
          },
          child);
    };
    const vuvodo::ScrollbarFills fills{
        .thumb = theme::to_element_fill(theme.disabled_text_color(panel_fill)),
        .thumb_hovered = theme::to_element_fill(theme.main_text_color(panel_fill)),
        .track = vuvodo::Fill::none(),
    };
    // list_state is the handle that move_selection scrolls, so the list has to be built on it for
    // the selected row to be brought into view.
    body = vuvodo::boxed(vuvodo::Expanded(
        1.0f, vuvodo::Scrollable(
                  scroll_state,
                  std::make_unique<vuvodo::UniformList>(list_state, count, std::move(build)), fills,
                  kScrollbarWidth)));
  } else {
    body = vuvodo::boxed(vuvodo::Expanded(
        1.0f,
        std::visit(
            [&](const auto& handle) { return cx.view(handle).render_placeholder_element(cx); },
            child)));
  }

  vuvodo::Container panel =
      vuvodo::Container(
          vuvodo::ConstrainedBox(
              {{kPanelWidth, 0}, {kPanelWidth, kPanelMaxHeight}},
              vuvodo::Flex::column().with_child(std::move(edit_row)).with_child(std::move(body))))
          .with_margin({.top = 117})
          .with_padding({.bottom = 10})
          .with_background(theme::to_element_fill(panel_fill))
          .with_border(vuvodo::Border::all(1, vuvodo::Fill::solid(palette_border_color(theme))))
          .with_corner_radius(vuvodo::CornerRadius::pixels(8));
  // render is const and cannot call close, so the callback captures nothing and dispatches the
  // same Close action that handle_action receives.
  return vuvodo::boxed(
      vuvodo::Align(vuvodo::Dismiss(std::move(panel)).on_dismiss([](vuvodo::EventContext& ecx) {
        ecx.dispatch_typed_action(PaletteViewAction{palette_action::Close{}});
      }),
                    {0, -1}));
}

}  // namespace vorn::palette
