/*
 * Draws the info box from the view's state and a snapshot of the settings. The collapsed form is
 * one row with title, source, selected argument and button; the expanded form adds the command
 * with its highlights, a details column, a link to the source and a footer with the key hint. The
 * helpers build single pieces, and render arranges them and puts both forms in the same frame.
 * Drawing changes no state: the button dispatches an action, which handle_action turns into a new
 * is_expanded.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/workflows/workflows_more_info_view.h"
#include "base/char_positions.h"
#include "base/control_pictures.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/rect.h"
#include "ui/elements/text.h"
#include "ui/ui_components/link.h"

namespace vorn::workflows::view {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;

// Both share one colour and differ in the last component alone: the strong one marks the selected
// argument, the weak one the other arguments in the command.
constexpr base::ColorU kStrongHighlight{66, 192, 250, 0x4D};
constexpr base::ColorU kWeakHighlight{66, 192, 250, 0x1E};

// The characters the byte ranges of `text` cover.
std::vector<std::size_t> characters_in(std::string_view text,
                                       const std::vector<ByteRange>& ranges) {
  std::vector<std::size_t> bytes;
  for (const ByteRange& range : ranges) {
    // Ranges are half-open and cut off at the end of the text: {2, 5} gives bytes 2, 3 and 4, or
    // just 2 and 3 if the text has four bytes.
    for (std::size_t b = range.first; b < range.second && b < text.size(); ++b) bytes.push_back(b);
  }
  // The ranges may come in any order, so the offsets are put in ascending order before they are
  // converted.
  std::sort(bytes.begin(), bytes.end());
  return base::character_positions(text, bytes);
}

// Takes the text by value and moves it through, so a caller can wrap a text it has just built.
vuvodo::Text wrapping(vuvodo::Text text, bool single_line) {
  return std::move(text).with_soft_wrap(!single_line);
}

// The name goes through with_control_pictures because it is workflow data and may hold control
// characters. The collapsed box asks for a single line, the expanded one lets a long name wrap.
ElementBox render_workflow_title(const std::string& name, bool single_line,
                                 const settings::Settings& settings) {
  return vuvodo::boxed(wrapping(
      vuvodo::Text(base::with_control_pictures(name), settings.ui_font_family,
                   1.12f * settings.font_size)
          .with_properties({.weight = vuvodo::fonts::Weight::Bold})
          .with_color(settings.theme.main_text_color(settings.theme.background).into_solid()),
      single_line));
}

ElementBox render_argument_and_description(const Argument& argument, bool highlighted,
                                           bool single_line, const settings::Settings& settings) {
  const theme::Fill surface = settings.ui_builder.overlay_background();
  std::string text = argument.name;
  // Without a description the line is the bare name, with no colon left hanging.
  if (argument.description) text += ": " + *argument.description;
  // The name stands first in `text`, so its bytes are 0 up to its length: "domain" gives 0 to 5,
  // and the colon and description stay outside the bold range.
  std::vector<std::size_t> name_bytes(argument.name.size());
  for (std::size_t i = 0; i < name_bytes.size(); ++i) name_bytes[i] = i;
  // The name is bold either way; `highlighted` adds the strong background, and nullopt leaves it
  // without one.
  vuvodo::HighlightedRange name{
      {.properties = {.weight = vuvodo::fonts::Weight::Bold},
       .text_style = {std::nullopt,
                      highlighted ? std::optional<base::ColorU>(kStrongHighlight) : std::nullopt}},
      base::character_positions(text, name_bytes)};
  // The positions were counted in the raw text but apply to the text after with_control_pictures,
  // so they line up only while that call puts exactly one character in place of another.
  return vuvodo::boxed(wrapping(vuvodo::Text(base::with_control_pictures(text),
                                             settings.monospace_font_family, settings.font_size)
                                    .with_color(settings.theme.sub_text_color(surface).into_solid())
                                    .with_highlights({std::move(name)}),
                                single_line));
}

ElementBox render_collapse_button(const vuvodo::MouseStateHandle& mouse_state, bool is_expanded,
                                  const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill surface = settings.ui_builder.overlay_background();
  const base::ColorU icon_color = theme.accent.on_background(surface).into_solid();
  // The size is fixed at 27 by 27, so the button takes the same room in both forms and whatever
  // the mouse does.
  return vuvodo::boxed(vuvodo::Container(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({27, 27}),
      vuvodo::Hoverable(mouse_state, [&](const vuvodo::MouseState& state) {
        // Runs with the current mouse state and builds the look from it: dimmed at rest, full
        // opacity under the pointer. The padding of 5 on each side leaves 17 of the 27 for the
        // icon while no border is drawn.
        vuvodo::Container around =
            vuvodo::Container(
                vuvodo::Icon(is_expanded ? "svg/chevron-down.svg" : "svg/chevron-up.svg",
                             icon_color)
                    .with_opacity(state.is_hovered ? 1.0f : 0.7f))
                .with_padding(vuvodo::Insets::uniform(5));
        if (state.is_hovered) {
          // The builder methods consume the container, so it is moved out and assigned back at
          // each step.
          around = std::move(around)
                       .with_background(to_element_fill(theme.accent.with_opacity(
                           theme.detail(&theme::CustomDetails::block_selection_opacity, 10))))
                       .with_corner_radius(vuvodo::CornerRadius::percentage(50));
          // Nested in the hover case, so the pressed border shows only while the pointer is over
          // the button.
          if (state.is_clicked) {
            around = std::move(around).with_border(
                vuvodo::Border::all(2, to_element_fill(theme.accent)));
          }
        }
        return around;
      }).on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        // Sends an action instead of changing the view, since this runs from a const render;
        // handle_action flips the state and asks for a redraw.
        cx.dispatch_typed_action(WorkflowsInfoBoxViewAction{info_box_action::CollapseOrExpand{}});
      }))));
}

ElementBox render_source(WorkflowSource source, const settings::Settings& settings) {
  return vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Text(std::string(source_label(source)), settings.ui_font_family,
                       settings.ui_builder.ui_font_size)
              .with_color(settings.theme.hint_text_color(settings.ui_builder.overlay_background())
                              .into_solid()))
          .with_padding({.left = 10}));
}

}  // namespace

ElementBox WorkflowsMoreInfoView::render(const vuvodo::AppContext&) const {
  // `current` and `theme` refer into this snapshot, so it has to stay in scope until the elements
  // are built.
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  const theme::Fill surface = current.ui_builder.overlay_background();
  // The bounds check protects the index into workflow.arguments in the collapsed row, including
  // when there are no arguments.
  const bool has_selection = highlight_selected && selected_argument < workflow.arguments.size();
  ElementBox content;

  if (!is_expanded) {
    // Title and selected argument both use a factor of 1 and so share the free width evenly; with
    // no selection the title gets all of it.
    auto inner =
        vuvodo::Flex::row()
            .with_main_axis_size(vuvodo::MainAxisSize::Max)
            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
            .with_child(vuvodo::Expanded(
                1.0f, vuvodo::Container(render_workflow_title(workflow.name, true, current))
                          .with_padding({.left = 20})));
    inner.add_child(render_source(source, current));
    if (has_selection) {
      // Passes false for the highlight: this is the one argument shown here, so no background is
      // needed to tell it from others.
      inner.add_child(vuvodo::boxed(vuvodo::Expanded(
          1.0f, vuvodo::Container(render_argument_and_description(
                                      workflow.arguments[selected_argument], false, true, current))
                    .with_padding({.left = 20}))));
    }
    // The inner row is expanded and takes the remaining width, which keeps the button at the right
    // edge. The button gets false and so shows the upward chevron.
    content = vuvodo::boxed(
        vuvodo::Container(
            vuvodo::Flex::row()
                .with_main_axis_alignment(vuvodo::MainAxisAlignment::SpaceBetween)
                .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                .with_child(vuvodo::Expanded(1.0f, std::move(inner)))
                .with_child(vuvodo::Container(render_collapse_button(mouse_states.collapse_button,
                                                                     false, current))
                                .with_padding({.left = 9, .right = 9})))
            .with_background(to_element_fill(surface))
            .with_padding({.top = 5, .bottom = 5}));
  } else {
    // The command as the input holds it, each argument's occurrences highlighted.
    std::vector<vuvodo::HighlightedRange> highlights;
    // Each entry pairs an argument's index with all its occurrences in the command, so an argument
    // used twice lights up in both places.
    for (const auto& [index, ranges] : argument_ranges) {
      // Once highlight_selected is off, no argument counts as selected and every occurrence gets
      // the weak colour.
      const bool strong = index == selected_argument && highlight_selected;
      highlights.push_back(
          {{.properties = {},
            .text_style = {std::nullopt, strong ? kStrongHighlight : kWeakHighlight}},
           characters_in(command_text, ranges)});
    }
    // The ranges were computed on the raw command_text, so here too the replacement must keep the
    // number of characters the same.
    ElementBox command =
        vuvodo::boxed(vuvodo::Text(base::with_control_pictures(command_text, "\n\t"),
                                   current.monospace_font_family, 0.85f * current.font_size)
                          .with_color(theme.sub_text_color(surface).into_solid())
                          .with_soft_wrap(true)
                          .with_highlights(std::move(highlights)));

    // With neither a description nor arguments, the divider and details are left out and the
    // command has the whole row.
    const bool has_details = workflow.description || !workflow.arguments.empty();
    auto body = vuvodo::Flex::row()
                    .with_main_axis_size(vuvodo::MainAxisSize::Max)
                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                    .with_child(vuvodo::Expanded(1.0f, std::move(command)));
    if (has_details) {
      auto details = vuvodo::Flex::column();
      if (workflow.description) {
        details.add_child(vuvodo::boxed(
            vuvodo::Container(
                vuvodo::Text(*workflow.description, current.ui_font_family, current.font_size)
                    .with_color(theme.sub_text_color(surface).into_solid())
                    .with_soft_wrap(true))
                .with_padding({.bottom = 10})));
      }
      // Uses the same index and condition as the highlights in the command, so the selected
      // argument stands out in both places at once.
      for (std::size_t i = 0; i < workflow.arguments.size(); ++i) {
        details.add_child(vuvodo::boxed(
            vuvodo::Container(render_argument_and_description(
                                  workflow.arguments[i],
                                  i == selected_argument && highlight_selected, false, current))
                .with_padding({.bottom = 10})));
      }
      // The outer box is 40 wide and centres a line box 2 wide, which leaves 19 on either side.
      // The height may go up to 100.
      ElementBox divider = vuvodo::boxed(vuvodo::ConstrainedBox(
          vuvodo::SizeConstraint{{40, 0}, {40, 100}},
          vuvodo::Align(vuvodo::ConstrainedBox(
              vuvodo::SizeConstraint{{2, 0}, {2, 100}},
              vuvodo::Rect().with_border(
                  vuvodo::Border{to_element_fill(theme.accent), 2, false, true, false, false})))));
      // Command, divider and details each have a factor of 1, so they get equal shares of the row.
      body.add_child(vuvodo::boxed(vuvodo::Expanded(1.0f, std::move(divider))));
      body.add_child(vuvodo::boxed(vuvodo::Expanded(1.0f, vuvodo::Container(std::move(details)))));
    }

    auto title = vuvodo::Flex::row()
                     .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::End)
                     .with_child(render_workflow_title(workflow.name, false, current))
                     .with_child(render_source(source, current));
    // A URL that is present but empty counts as none, which avoids a link that leads nowhere.
    if (workflow.source_url && !workflow.source_url->empty()) {
      const ui_builder::LinkStyles styles = current.ui_builder.link_styles();
      // The mouse state comes from the view because the elements are built anew on each render; a
      // state created here would lose hover and press.
      vuvodo::ui_components::Link link{.text = "View Context",
                                       .url = workflow.source_url,
                                       .default_style = styles.normal,
                                       .hovered_style = styles.hovered,
                                       .clicked_style = styles.clicked,
                                       .mouse_state = mouse_states.source_link};
      title.add_child(vuvodo::boxed(
          vuvodo::Container(
              std::move(link)
                  .with_style({.font_size = current.font_size,
                               .font_color = theme.sub_text_color(theme.background).into_solid()})
                  .build())
              .with_padding({.left = 10})));
    }
    auto main_column = vuvodo::Flex::column()
                           .with_child(std::move(title))
                           .with_child(vuvodo::Container(std::move(body)).with_padding({.top = 5}));
    // The expanded column takes the width the button leaves, so long titles and commands wrap
    // beside the button instead of running under it.
    auto header =
        vuvodo::Flex::row()
            .with_main_axis_size(vuvodo::MainAxisSize::Max)
            .with_main_axis_alignment(vuvodo::MainAxisAlignment::SpaceBetween)
            .with_child(vuvodo::Expanded(
                1.0f,
                vuvodo::Container(std::move(main_column)).with_padding({.top = 20, .right = 20})))
            .with_child(vuvodo::Container(
                            render_collapse_button(mouse_states.collapse_button, true, current))
                            .with_padding({.top = 5, .left = 9, .right = 9}));
    // Stretch makes the footer as wide as the box, so its darker background reaches both edges.
    auto column =
        vuvodo::Flex::column()
            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
            .with_child(
                vuvodo::Container(std::move(header)).with_padding({.left = 20, .bottom = 20}));
    // Without arguments there is nothing to cycle through, so the footer is left out.
    if (!workflow.arguments.empty()) {
      const std::uint8_t click = theme.detail(&theme::CustomDetails::button_click_opacity, 20);
      auto shift_tab = vuvodo::Keystroke::parse("shift-tab");
      auto footer = vuvodo::Flex::row()
                        .with_main_axis_size(vuvodo::MainAxisSize::Max)
                        .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
      // If the keystroke doesn't parse, the footer still shows its text, just without the key.
      if (shift_tab) {
        footer.add_child(vuvodo::boxed(current.ui_builder.keyboard_shortcut(*shift_tab).build()));
      }
      footer.add_child(vuvodo::boxed(vuvodo::Expanded(
          1.0f, vuvodo::Container(
                    vuvodo::Text("to cycle parameters", current.ui_font_family, current.font_size)
                        .with_color(theme.main_text_color(surface).into_solid()))
                    .with_padding({.left = 10}))));
      // Converts a percentage to an alpha byte: 20 gives 20 * 255 / 100 = 51. The product is
      // computed as int, so it doesn't overflow the byte, and dividing first would round any value
      // below 100 down to 0.
      column.add_child(
          vuvodo::boxed(vuvodo::Container(std::move(footer))
                            .with_background(vuvodo::Fill::solid(
                                {0, 0, 0, static_cast<std::uint8_t>(click * 255 / 100)}))
                            .with_padding({.top = 10, .left = 20, .bottom = 10, .right = 20})));
    }
    content = vuvodo::boxed(std::move(column));
  }
  // Only the top corners are rounded. The border has the colour of the background, so it widens
  // the box by its line without showing as an outline.
  return vuvodo::boxed(
      vuvodo::Container(std::move(content))
          .with_background(to_element_fill(surface))
          .with_border(vuvodo::Border::all(1, to_element_fill(surface)))
          .with_corner_radius(vuvodo::CornerRadius::pixels(6, vuvodo::CornerRadius::Corners::Top)));
}

}  // namespace vorn::workflows::view
