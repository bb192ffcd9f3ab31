/*
 * Builds the dialog's whole element tree afresh from the settings snapshot and the current save
 * state. A header and a column come first, the switch on the state adds that state's text, link or
 * editor, and an optional action button closes the column before it is wrapped in a bordered card
 * over a full backdrop. Nothing here changes the view: the close and action buttons dispatch a
 * LaunchConfigSaveAction, and the link goes through the launcher.
 */
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/launch_config_save/launch_config_save_modal.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/elements/align.h"
#include "ui/elements/child_view.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"
#include "ui/ui_components/link.h"

namespace vorn::launch_config_save {
namespace {

constexpr float kWidth = 440;
constexpr float kLineHeightRatio = 1.2f;

// Wraps one block of text with the 16 side padding that the header, link and button share, so
// their left edges line up. There is no top padding: the gap to the next block is set by bottom
// alone, and 0 makes two paragraphs read as one.
vuvodo::Container paragraph(std::string text, const settings::Settings& settings,
                            const theme::Fill& behind, float bottom) {
  return vuvodo::Container(
             vuvodo::Text(std::move(text), settings.ui_font_family, settings.ui_font_size)
                 .with_color(settings.theme.main_text_color(behind).into_solid())
                 .with_line_height_ratio(kLineHeightRatio))
      .with_padding({.left = 16, .bottom = bottom, .right = 16});
}

}  // namespace

vuvodo::ElementBox LaunchConfigSaveModal::render(const vuvodo::AppContext&) const {
  // The snapshot must stay in scope for the whole method, because current, theme and builder are
  // all references into it.
  const auto snapshot = settings_.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  const theme::Fill card_fill = builder.overlay_background();

  vuvodo::Flex header =
      vuvodo::Flex::row()
          .with_child(vuvodo::Expanded(
              1.0f, vuvodo::Align(vuvodo::Text("Save Current Configuration", current.ui_font_family,
                                               current.ui_large_font_size)
                                      .with_color(theme.main_text_color(card_fill).into_solid())
                                      .with_line_height_ratio(kLineHeightRatio),
                                  {-1, 0})))
          .with_child(builder.animated_button(close_state_, "svg/close.svg", std::nullopt, 24)
                          .build()
                          .on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                       vuvodo::Vector2F) {
                            cx.dispatch_typed_action(LaunchConfigSaveAction{save_action::Close{}});
                          }));
  vuvodo::Flex column =
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
          .with_child(vuvodo::ConstrainedBox(
              {{0, 0}, {vuvodo::kUnbounded, 60}},
              vuvodo::Container(std::move(header))
                  .with_padding({.top = 16, .left = 16, .bottom = 8, .right = 16})));
  const ui_builder::LinkStyles link_styles = builder.link_styles();
  // Called only by the states that show the link, so Failure never builds one. The mouse state is
  // a member of the view, which lets hover and press outlast this tree when the next render builds
  // a new link.
  auto link = [&] {
    vuvodo::ui_components::Link documentation{
        .text = "Link to Documentation",
        .url = std::string(kLaunchConfigurationsDocumentationUrl),
        .default_style = link_styles.normal,
        .hovered_style = link_styles.hovered,
        .clicked_style = link_styles.clicked,
        .mouse_state = link_state_,
        .launcher = launcher_};
    // The position is saved inside the Align, so the name covers the link itself and not the
    // full-width row around it. Tests click by this name.
    return vuvodo::Container(vuvodo::Align(vuvodo::SavePosition(std::move(documentation).build(),
                                                                "save_modal:documentation_link"),
                                           {-1, 0}))
        .with_padding(vuvodo::Insets::uniform(16));
  };
  // Label and action travel together, so a state sets both or neither. Failure leaves this empty
  // and the dialog then offers only the close button.
  std::optional<std::pair<std::string, LaunchConfigSaveAction>> button;
  switch (state_) {
    case LaunchConfigSaveState::NotSaved: {
      // Minimum and maximum height are both this value, so the editor is exactly one text line
      // tall: a font size of 10 with a ratio of 1.5 gives 15. Clipped cuts off whatever the editor
      // draws beyond it.
      const float line = current.font_size * current.line_height_ratio;
      column =
          std::move(column)
              .with_child(paragraph(status_text(), current, card_fill, 0))
              .with_child(paragraph("to a file so you can easily open it again with " +
                                        vuvodo::displayed_binding("ctrl-cmd-l") + ".",
                                    current, card_fill, 12))
              .with_child(paragraph("The YAML file is saved to ~/.vorn/launch_configurations/",
                                    current, card_fill, 24))
              .with_child(link())
              .with_child(vuvodo::Container(vuvodo::ConstrainedBox(
                                                {{0, line}, {vuvodo::kUnbounded, line}},
                                                vuvodo::Clipped(vuvodo::ChildView(editor_.id()))))
                              .with_padding(vuvodo::Insets::uniform(16))
                              .with_background(theme::to_element_fill(card_fill)));
      button.emplace("Save Configuration", save_action::Save{});
      break;
    }
    case LaunchConfigSaveState::Failure:
      column = std::move(column).with_child(paragraph(status_text(), current, card_fill, 24));
      break;
    case LaunchConfigSaveState::Success:
      column = std::move(column)
                   .with_child(paragraph(status_text(), current, card_fill, 24))
                   .with_child(link());
      button.emplace("Open YAML File", save_action::OpenFile{});
      break;
  }
  if (button) {
    // Only NotSaved and Success reach this point. Each has its own mouse state, so a press or
    // hover on the save button does not carry over to the open button that replaces it.
    auto styled =
        builder.button(ui_builder::ButtonVariant::Accent,
                       state_ == LaunchConfigSaveState::Success ? open_file_state_ : save_state_);
    styled.content = {vuvodo::ui_components::ButtonContent::Text{button->first}};
    styled = std::move(styled).with_style({.padding = {{10, 10, 20, 20}}});
    // The handler captures a copy of the action, since the click comes after render has returned
    // and the local button is gone.
    column = std::move(column).with_child(
        vuvodo::Container(
            vuvodo::Align(std::move(styled).build().on_click(
                              [action = button->second](
                                  vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                  vuvodo::Vector2F) { cx.dispatch_typed_action(action); }),
                          {-1, 0}))
            .with_padding({.top = 20, .left = 16, .bottom = 20, .right = 16}));
  }
  vuvodo::Container card =
      vuvodo::Container(std::move(column))
          .with_margin({.top = 50})
          .with_border(vuvodo::Border::all(1, theme::to_element_fill(builder.outline_color())))
          .with_corner_radius(vuvodo::CornerRadius::pixels(8))
          .with_background(theme::to_element_fill(card_fill));
  // Equal minimum and maximum widths fix the card at 440 while its height follows the content. The
  // dark background belongs to the outer container, so it fills the area around the centred card
  // as well.
  return vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Align(vuvodo::SavePosition(
                            vuvodo::ConstrainedBox({{kWidth, 0}, {kWidth, vuvodo::kUnbounded}},
                                                   std::move(card)),
                            "save_modal:modal"),
                        {0, 0}))
          .with_background(vuvodo::Fill::solid({0, 0, 0, 179})));
}

}  // namespace vorn::launch_config_save
