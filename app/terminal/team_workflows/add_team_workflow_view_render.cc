/*
 * Builds the element tree of the dialog that adds a workflow to a team: a title, the name and
 * command editors, a failure text when there is one, and the two buttons. Rendering reads the
 * settings and the view's fields and changes neither. Clicks and dismissal leave as typed actions,
 * and a dismissal sends the same Cancel as the button, so both end in one place. The column is
 * filled from top to bottom, then moved into the framed box, so every child must be added before
 * that move.
 */
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/team_workflows/add_team_workflow_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::team_workflows::add_team_workflow {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;

// Upper bounds for the column alone: the box's padding goes around them, so it can reach 350 + 16
// + 21 = 387 wide and 200 + 18 + 18 = 236 high, border not counted.
constexpr float kAddTeamWidth = 350;
constexpr float kAddTeamHeight = 200;
constexpr float kAddTeamTitleSize = 12;

// The click handler runs after this call has returned, so it holds the action by value.
ElementBox add_team_button(const char* label, AddTeamWorkflowAction action,
                           const vuvodo::MouseStateHandle& mouse_state,
                           const settings::Settings& current) {
  vuvodo::ui_components::Button button =
      current.ui_builder.button(ui_builder::ButtonVariant::Text, mouse_state);
  button.content = {vuvodo::ui_components::ButtonContent::Text{label}};
  return vuvodo::boxed(std::move(button).build().on_click(
      [action](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        cx.dispatch_typed_action(action);
      }));
}

}  // namespace

ElementBox AddTeamWorkflowView::render(const vuvodo::AppContext&) const {
  // Held until the end of the render, because `current` and `theme` are references into it.
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  const theme::Fill title_surface = theme.background.blend(
      theme::Fill::solid(theme.foreground)
          .with_opacity(theme.detail(&theme::CustomDetails::overlay_opacity, 20)));
  const std::uint8_t field_percent =
      theme.detail(&theme::CustomDetails::voltron_search,
                   std::holds_alternative<theme::Lighter>(theme.details) ? 10 : 20);
  // The percentage becomes an alpha byte, rounded down: 10 gives 25 and 20 gives 51. The product
  // is computed as an int, so it cannot overflow the byte before the division.
  const vuvodo::ui_components::UiComponentStyles field_style{
      .background =
          vuvodo::Fill::solid({0, 0, 0, static_cast<std::uint8_t>(field_percent * 255 / 100)})};
  auto field = [&](const vuvodo::ViewHandle<editor::EditorView>& editor) {
    return current.ui_builder.text_input(editor).with_style(field_style).build();
  };

  auto column =
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
          .with_child(
              vuvodo::Container(vuvodo::Text("Add to team commands", current.monospace_font_family,
                                             kAddTeamTitleSize)
                                    .with_color(theme.main_text_color(title_surface).into_solid()))
                  .with_padding({.bottom = 18}))
          .with_child(vuvodo::Expanded(1.0f, vuvodo::Container(field(name_editor))))
          .with_child(vuvodo::Expanded(
              1.0f, vuvodo::Container(field(command_editor)).with_padding({.top = 10})));
  // Added between the editors and the buttons. The editors are the flexible children, so the
  // height this text needs comes out of theirs.
  if (failure) {
    const theme::Rgb red = theme.terminal_colors.normal.red;
    column.add_child(vuvodo::boxed(
        vuvodo::Container(vuvodo::Text(*failure, current.ui_font_family, kAddTeamTitleSize)
                              .with_color({red.r, red.g, red.b, 0xFF})
                              .with_soft_wrap(true))
            .with_padding({.top = 10})));
  }
  // The column aligns its children to the start, so the row has to claim the full width itself;
  // otherwise End would have no spare room in which to push the buttons right.
  column.add_child(vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Flex::row()
              .with_main_axis_size(vuvodo::MainAxisSize::Max)
              .with_main_axis_alignment(vuvodo::MainAxisAlignment::End)
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
              .with_child(vuvodo::Container(add_team_button("Cancel", AddTeamWorkflowAction::Cancel,
                                                            cancel_mouse_state, current))
                              .with_padding({.right = 20}))
              .with_child(vuvodo::Container(add_team_button("Add", AddTeamWorkflowAction::Add,
                                                            add_mouse_state, current))
                              .with_padding({.right = 10})))
          .with_padding({.top = 22})));

  ElementBox box = vuvodo::boxed(
      vuvodo::Container(
          vuvodo::ConstrainedBox(vuvodo::SizeConstraint{{0, 0}, {kAddTeamWidth, kAddTeamHeight}},
                                 std::move(column)))
          .with_background(to_element_fill(
              theme.background.blend(theme::Fill::solid({255, 255, 255, 255}).with_opacity(7))))
          .with_border(vuvodo::Border::all(
              2, to_element_fill(theme.background.blend(theme.accent.with_opacity(20)))))
          .with_corner_radius(vuvodo::CornerRadius::pixels(8))
          .with_padding({.top = 18, .left = 16, .bottom = 18, .right = 21}));
  return vuvodo::boxed(vuvodo::Dismiss(std::move(box)).on_dismiss([](vuvodo::EventContext& cx) {
    cx.dispatch_typed_action(AddTeamWorkflowAction::Cancel);
  }));
}

}  // namespace vorn::team_workflows::add_team_workflow
