// The tooltip over a clicked link: what opening it does, and the click that does it at once.

#include <fmt/format.h>

#include <filesystem>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/elements/grid_renderer.h"
#include "app/terminal/view/terminal_view.h"
#include "ui/common/keystroke.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/offset_positioning.h"
#include "ui/ui_components/styled_elements.h"

namespace vorn::terminal {

// One look at the filesystem, when the tooltip is asked for rather than on every frame.
std::string link_tooltip_label(const HighlightedLink& link) {
  const auto* file = std::get_if<HighlightedFile>(&link.value);
  if (!file) return "Open Link";
  std::filesystem::path path(file->link.path);
  // Joining keeps an absolute path as it is: /home/me and src/a.c give /home/me/src/a.c, while
  // /etc/hosts stays /etc/hosts whatever the directory.
  if (file->link.working_directory) path = *file->link.working_directory / path;
  // The overload with an error code returns false instead of throwing, so a path that has vanished
  // or cannot be read is labelled Open File.
  std::error_code error;
  return std::filesystem::is_directory(path, error) ? "Open Folder" : "Open File";
}

// Adds nothing unless maybe_link_click has put a link in hovered_link. Being const, it leaves
// opening and closing to actions, which come back through the view's action handling.
void TerminalView::add_link_tooltip(vuvodo::Stack& stack,
                                    const settings::Settings& settings) const {
  if (!links_.hovered_link) return;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const ui_builder::LinkStyles styles = builder.link_styles();
  auto label =
      vuvodo::Hoverable(
          links_.tooltip_mouse_state,
          [styles, text = links_.hovered_link_label](const vuvodo::MouseState& state) {
            // The pressed style needs the pointer on the label too, so a press dragged off it goes
            // back to the normal look.
            const auto& style = state.is_hovered
                                    ? (state.is_clicked ? styles.clicked : styles.hovered)
                                    : styles.normal;
            return vuvodo::boxed(vuvodo::ui_components::styled_text(text, style, 14));
          })
          .with_cursor(vuvodo::Cursor::PointingHand)
          .on_click([link = *links_.hovered_link](vuvodo::EventContext& cx,
                                                  const vuvodo::AppContext&, vuvodo::Vector2F) {
            // The handler owns a copy of the link, taken when the frame was built, because
            // handle_links_action resets hovered_link before it opens anything.
            cx.dispatch_typed_action(TerminalAction{terminal_action::OpenLink{link}});
          });
  // Links open with Ctrl+click on Linux: the platform reports Ctrl as the pointer's command key.
  const std::string click_modifier(vuvodo::displayed_modifier_name(&vuvodo::Keystroke::ctrl));
  auto hint = builder.span(fmt::format("[{} + Click]", click_modifier))
                  .with_style({.margin = vuvodo::ui_components::Coords{0, 0, 0, 12}})
                  .build();
  auto row = vuvodo::Flex::row()
                 .with_child(vuvodo::boxed(
                     vuvodo::Container(std::move(label)).with_padding({.left = 12, .right = 5})))
                 .with_child(vuvodo::boxed(std::move(hint)));
  // The fixed size leaves 29 - 8 = 21 for the row below the top padding. The tooltip test computes
  // its click from the 29, so a change here moves that test's target.
  auto box =
      vuvodo::Container(
          vuvodo::ConstrainedBox(
              vuvodo::SizeConstraint::strict({151, 29}),
              vuvodo::boxed(vuvodo::Container(std::move(row)).with_padding({.top = 8}))))
          .with_background(theme::to_element_fill(builder.overlay_background()))
          .with_border(vuvodo::Border::all(1, theme::to_element_fill(builder.outline_color())))
          .with_corner_radius(vuvodo::CornerRadius::pixels(4));
  auto dismiss = vuvodo::Dismiss(std::move(box)).on_dismiss([](vuvodo::EventContext& cx) {
    cx.dispatch_typed_action(TerminalAction{terminal_action::MaybeDismissToolTip{false}});
  });
  // Hangs the box by its bottom left corner 13 above the link's first cell: with the cell's top at
  // y = 100, the box covers y = 58 to 87.
  stack.add_positioned_child(vuvodo::boxed(std::move(dismiss)),
                             vuvodo::OffsetPositioning::offset_from_top_left_of_stack_child(
                                 grid_renderer::kFirstCellInLinkPosition, {0, -13}, true,
                                 vuvodo::ChildAnchor::BottomLeft));
}

}  // namespace vorn::terminal
