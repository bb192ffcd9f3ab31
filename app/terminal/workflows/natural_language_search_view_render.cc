/*
 * Builds the panel's elements from the view's current stage and the settings in force, and changes
 * neither. The render method chooses a body and a footer by stage and puts them in a column under
 * a title that is the same in each stage. Small helpers give texts and key hints one look. Clicks
 * go out as typed actions rather than calls on the view, so the work they ask for happens in
 * handle_action and not while drawing.
 */
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/workflows/natural_language_search_view.h"
#include "ui/common/keystroke.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/text.h"

namespace vorn::workflows::natural_language_search_view {
namespace {

using vuvodo::ElementBox;

// A ratio to the text size, not a fixed height: a text of size 20 gets lines of 24, so the larger
// title and the 0.8 small print keep the same proportions.
constexpr float kNaturalLanguageLineHeight = 1.2f;

// Both colors are worked out against the overlay background the panel is drawn on, so they belong
// to one render and must not be kept across a theme change.
struct NaturalLanguageColors {
  base::ColorU main;
  base::ColorU hint;
};

ElementBox natural_language_text(std::string text, float size, base::ColorU color,
                                 const settings::Settings& current) {
  return vuvodo::boxed(vuvodo::Text(std::move(text), current.ui_font_family, size)
                           .with_color(color)
                           .with_line_height_ratio(kNaturalLanguageLineHeight));
}

// A key string that does not parse only loses its shortcut picture: the text is still added, so
// the footer is never empty.
ElementBox key_hint(const char* keys, const char* text, const NaturalLanguageColors& colors,
                    const settings::Settings& current) {
  auto row = vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  if (auto keystroke = vuvodo::Keystroke::parse(keys)) {
    row.add_child(vuvodo::boxed(current.ui_builder.keyboard_shortcut(*keystroke).build()));
  }
  row.add_child(vuvodo::boxed(
      vuvodo::Container(natural_language_text(text, current.font_size, colors.main, current))
          .with_padding({.left = 5})));
  return vuvodo::boxed(std::move(row));
}

// Shown both before a search and while one is running; the example line is set at 0.8 of the font
// size to stand below the main sentence.
ElementBox introduction(const NaturalLanguageColors& colors, const settings::Settings& current) {
  return vuvodo::boxed(
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
          .with_child(vuvodo::Container(natural_language_text(
                                            "Type in natural language to get a suggested command",
                                            current.font_size, colors.main, current))
                          .with_padding({.top = 5, .bottom = 5}))
          .with_child(natural_language_text("e.g.: Archive myfolder with tar",
                                            current.font_size * 0.8f, colors.main, current)));
}

}  // namespace

ElementBox NaturalLanguageSearchView::render(const vuvodo::AppContext&) const {
  // `current` is a reference reached through this snapshot, so the snapshot stays in a local for
  // the whole method, and every part of the panel is drawn from the same settings.
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  const theme::Fill surface = current.ui_builder.overlay_background();
  const NaturalLanguageColors colors{current.theme.main_text_color(surface).into_solid(),
                                     current.theme.hint_text_color(surface).into_solid()};

  ElementBox title = vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Flex::row()
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
              .with_child(vuvodo::Container(natural_language_text("A.I. Command Search",
                                                                  current.font_size * 1.3f,
                                                                  colors.main, current))
                              .with_padding({.left = 24, .right = 10}))
              .with_child(current.ui_builder
                              .info_button_with_tooltip("Learn More", learn_more_mouse_state, 18)
                              .on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                           vuvodo::Vector2F) {
                                // The handler captures nothing, so it holds no pointer to a view
                                // that could be gone by the time of the click.
                                cx.dispatch_typed_action(
                                    NaturalLanguageSearchViewAction::LearnMore);
                              })))
          .with_padding({.top = 20, .bottom = 20}));

  // Both start empty and are moved into the column at the end, so each branch below has to set
  // both. A new stage that needs its own look must be tested before the last else, which would
  // otherwise draw it as Initial.
  ElementBox body;
  ElementBox footer;
  if (const auto* generated = std::get_if<stage::Generated>(&stage)) {
    // The elements are built anew on each render, so the button's mouse state is a handle kept in
    // the view.
    vuvodo::ui_components::Button button =
        current.ui_builder.button(ui_builder::ButtonVariant::Accent, input_button_mouse_state);
    button.content = {vuvodo::ui_components::ButtonContent::Text{"Input Command"}};
    button = std::move(button).with_style({.padding = {{9, 9, 15, 15}}});
    // Both children of the row expand with the same factor of 1, so the suggestion and the button
    // share the width equally, however long the command is.
    body = vuvodo::boxed(
        vuvodo::Flex::row()
            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
            .with_child(vuvodo::Expanded(
                1.0f,
                vuvodo::Flex::column()
                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                    .with_child(vuvodo::Container(natural_language_text("Suggested command:",
                                                                        current.font_size * 0.8f,
                                                                        colors.hint, current))
                                    .with_padding({.top = 5, .bottom = 5}))
                    .with_child(natural_language_text(generated->command, current.font_size,
                                                      colors.main, current))))
            .with_child(vuvodo::Expanded(
                1.0f, vuvodo::Align(vuvodo::Container(
                                        std::move(button).build().on_click(
                                            [](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                               vuvodo::Vector2F) {
                                              // A click arrives through handle_action, while
                                              // cmd-enter arrives through handle_editor_event; the
                                              // two are told apart when usage is recorded.
                                              cx.dispatch_typed_action(
                                                  NaturalLanguageSearchViewAction::InputCommand);
                                            }))
                                        .with_padding({.right = 30}),
                                    {1, 0}))));
    footer = key_hint("cmd-enter", "to input command", colors, current);
  } else if (const auto* error = std::get_if<stage::Error>(&stage)) {
    // The terminal palette's red is taken by its three channels, so full opacity is supplied when
    // the text color is made.
    const theme::Rgb red = current.theme.terminal_colors.normal.red;
    body = vuvodo::boxed(
        vuvodo::Container(natural_language_text(error->message, current.font_size,
                                                base::ColorU{red.r, red.g, red.b, 0xFF}, current))
            .with_padding({.top = 5, .bottom = 5}));
    // The same hint as before a first search, since Enter after an error asks again, even with
    // unchanged text.
    footer = key_hint("enter", "to generate suggestion (requires network)", colors, current);
  } else {
    // Initial and Generating share the introduction, so the body does not jump when a request
    // starts; only the footer changes.
    body = introduction(colors, current);
    if (std::holds_alternative<stage::Generating>(stage)) {
      footer = vuvodo::boxed(
          vuvodo::Container(natural_language_text("Generating suggestion...", current.font_size,
                                                  current.theme.accent.into_solid(), current))
              .with_margin({.top = 5}));
    } else {
      footer = key_hint("enter", "to generate suggestion (requires network)", colors, current);
    }
  }

  return vuvodo::boxed(
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
          .with_child(std::move(title))
          .with_child(vuvodo::Container(std::move(body)).with_padding({.left = 24, .bottom = 20}))
          .with_child(
              vuvodo::Container(std::move(footer)).with_padding({.left = 22, .bottom = 20})));
}

}  // namespace vorn::workflows::natural_language_search_view
