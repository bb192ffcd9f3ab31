/*
 * Builds the notebook's element tree from its current state: the title, then the hint or the
 * blocks in order, then a filler. Each block frames its editor's child view, and a code block adds
 * a play button beside it. A click does not run anything here; it dispatches an action with the
 * block's index, which the view's action handler looks up in the same list.
 */
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/notebook/notebook_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"

namespace vorn::notebook {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;

constexpr float kPlayIconSize = 15;

// The mouse state comes from the block and not from this call, so it carries over from one render
// to the next.
ElementBox play_button(const CodeBlock& block, size_t index, const settings::Settings& settings) {
  const base::ColorU color =
      settings.theme.main_text_color(settings.ui_builder.overlay_background()).into_solid();
  return vuvodo::boxed(
      vuvodo::Hoverable(block.run_button_state, [&](const vuvodo::MouseState&) {
        return vuvodo::ConstrainedBox(
            vuvodo::SizeConstraint::strict({kPlayIconSize, kPlayIconSize}),
            vuvodo::Icon("svg/play-white.svg", color));
      }).on_click([index](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        // The index is captured by value because the click arrives long after this function has
        // returned.
        cx.dispatch_typed_action(NotebookAction{index});
      }));
}

ElementBox block_element(const Block& block, size_t index, const settings::Settings& settings) {
  ElementBox content;
  if (const auto* code = std::get_if<CodeBlock>(&block)) {
    content = vuvodo::boxed(vuvodo::Flex::row()
                                .with_child(vuvodo::Expanded(1.0f, code->editor.child_view()))
                                .with_child(play_button(*code, index, settings)));
  } else {
    // std::get throws for any other alternative, so a third kind of block needs its own branch
    // before this one.
    content = std::get<DocumentationBlock>(block).editor.child_view();
  }
  return vuvodo::boxed(
      vuvodo::Container(std::move(content))
          .with_border(vuvodo::Border::all(1, to_element_fill(settings.ui_builder.outline_color())))
          .with_corner_radius(vuvodo::CornerRadius::percentage(10))
          .with_padding(vuvodo::Insets::uniform(5))
          .with_margin({.bottom = 10}));
}

}  // namespace

ElementBox NotebookView::render(const vuvodo::AppContext&) const {
  // Held for the whole function, since `current` refers into it.
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  vuvodo::Flex page = vuvodo::Flex::column().with_child(
      vuvodo::Container(title_editor.child_view()).with_margin({.top = 20, .bottom = 5}));
  if (blocks.empty()) {
    page.add_child(
        vuvodo::boxed(current.ui_builder.wrappable_text(std::string(kEmptyHint), true).build()));
  } else {
    vuvodo::Flex column = vuvodo::Flex::column();
    // The loop position becomes the index the play button sends, so blocks must be drawn with
    // their positions in `blocks`.
    for (size_t i = 0; i < blocks.size(); ++i) {
      column.add_child(block_element(blocks[i], i, current));
    }
    page.add_child(vuvodo::boxed(std::move(column)));
  }
  page.add_child(vuvodo::boxed(vuvodo::Expanded(0.5f, vuvodo::Empty())));
  return vuvodo::boxed(
      vuvodo::Container(std::move(page))
          .with_background(to_element_fill(current.ui_builder.overlay_background())));
}

}  // namespace vorn::notebook
