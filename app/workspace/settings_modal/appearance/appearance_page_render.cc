/*
 * Builds the Appearance page's element tree from one reading of the settings: themes first, then
 * text, then compact mode. Nothing is changed while drawing. A click, or leaving a text field,
 * dispatches an AppearancePageAction, and the outcome shows when the page is drawn again from the
 * new settings and the view's own fields. The font family dropdown is the one part built out of
 * page order: an empty box holds its place in the text row, and the dropdown is laid over that box
 * at the end.
 */
#include <utility>

#include "app/config/flag_states.h"
#include "app/settings/theme/element_fill.h"
#include "app/settings/user_config/config_paths.h"
#include "app/workspace/settings_modal/appearance/appearance_page_view.h"
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"
#include "app/workspace/theme_chooser/theme_preview_card.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::settings_modal {

namespace {

using features::FeatureFlag;
// Ties the empty box in the text row to the dropdown stacked over it. Both uses must pass the same
// key, or the dropdown has no place to go by.
constexpr char kFontDropdownPosition[] = "appearance_page:font_dropdown";
constexpr char kCustomThemeHelp[] = "https://docs.vorn.dev/appearance/custom-themes";

// Indexes into mouse_states_, which therefore needs at least ten entries. Elements shown together
// need different slots, or hovering one would show on the other. A switch row takes two: one for
// the switch and one for its row.
enum AppearanceSlot : std::size_t {
  kCurrentThemeCard = 0,
  kCustomThemeLink = 1,
  kSyncWithOsSwitch = 2,
  kSyncWithOsRow = 3,
  kCompactModeSwitch = 4,
  kCompactModeRow = 5,
  kLightThemeCard = 6,
  kDarkThemeCard = 7,
  kAllFontsCheckbox = 8,
  kLineHeightResetButton = 9,
};

// The handler owns its copy of the action and dispatches from it on a click, so the same element
// can be clicked again and again.
template <typename E>
vuvodo::ElementBox appearance_click(E element, AppearancePageAction action) {
  return vuvodo::boxed(std::move(element).on_click(
      [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                   vuvodo::Vector2F) { cx.dispatch_typed_action(action); }));
}

// The chooser's preview card, shrunk to fit a row of the page.
constexpr float kCardPreviewScale = 0.6f;

// The line height ratio is fixed at 1.2 here, so the page's labels keep their spacing whatever
// line_height_ratio the user sets.
vuvodo::Text appearance_label(std::string text, const settings::Settings& settings, float size,
                              base::ColorU color) {
  return vuvodo::Text(std::move(text), settings.ui_font_family, size)
      .with_color(color)
      .with_line_height_ratio(1.2f);
}

}  // namespace

vuvodo::ElementBox AppearanceSettingsPageView::render(const vuvodo::AppContext&) const {
  // The references below point into this snapshot, so it has to live until the end of the
  // function. Reading it once also keeps the rows built here in agreement with one another.
  const auto snapshot = handles_.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  const base::ColorU text_color = page_text_color(current);
  const base::ColorU error_color{230, 70, 70, 255};

  vuvodo::Flex column =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
  // with_child takes the column over and hands it back, hence the move out and in again. The order
  // of the add calls is the order on the page, and none may follow once the column is moved into
  // the stack.
  auto add = [&](vuvodo::ElementBox element) {
    column = std::move(column).with_child(std::move(element));
  };
  // The switch shows the value passed in as on and keeps none of its own: a click sends the
  // action, and the switch turns when the setting behind it has changed.
  auto switch_row = [&](std::string title, std::size_t thumb, std::size_t row, bool on,
                        AppearancePageAction action) {
    auto toggle = builder.switch_component(mouse_states_[thumb], mouse_states_[row]);
    toggle.checked = on;
    return render_body_item<AppearancePageAction>(
        std::move(title), std::nullopt, current,
        appearance_click(std::move(toggle).build(), std::move(action)));
  };

  add(render_sub_header(current, "Themes"));
  const ui_builder::LinkStyles link = builder.link_styles();
  add(vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Align(vuvodo::Hoverable(
                            mouse_states_[kCustomThemeLink],
                            [&](const vuvodo::MouseState& state) {
                              // A link style without a font color falls back to the page's text
                              // color.
                              const auto& style = state.is_hovered ? link.hovered : link.normal;
                              return appearance_label(
                                  "Click here to find out how to create a custom theme.", current,
                                  current.ui_font_size, style.font_color.value_or(text_color));
                            })
                            .on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                         vuvodo::Vector2F) {
                              cx.dispatch_typed_action(
                                  AppearancePageAction{aa::OpenUrl{std::string(kCustomThemeHelp)}});
                            }),
                        {-1, 0}))
          .with_padding({.bottom = 10})));
  // There is no separate flag for following the system: having a light and dark pair is what turns
  // it on. The dereferences of selected_system_themes further down rest on this check.
  const bool follows_system = current.selected_system_themes.has_value();
  add(switch_row("Sync with OS", kSyncWithOsSwitch, kSyncWithOsRow, follows_system,
                 aa::ToggleRespectSystemTheme{}));
  add(vuvodo::boxed(
      builder.span("Automatically switch between light and dark themes when your system does.")
          .build()));

  // The mode picks the label and is also the payload sent on a click, so it must be 0, 1 or 2:
  // mode 2 reads "Dark" and sends OpenThemeChooser{2}. The slot is passed apart from it, as the
  // mouse state slots are numbered differently.
  auto card = [&](const theme::ThemeKind& kind, int mode, std::size_t slot, bool selected) {
    const theme::VornTheme shown = current.vorn_config.theme_config.theme(kind);
    static constexpr const char* kCardLabels[] = {"Current theme", "Light", "Dark"};
    // Converts a percentage to an alpha byte: 20 gives 20 / 100 * 255 = 51, and 150 gives 382.5,
    // held to 255. The clamp must come before the cast, because converting a float outside the
    // byte's range is undefined behavior.
    const auto alpha = static_cast<std::uint8_t>(std::min(
        std::max(
            current.theme.detail(&theme::CustomDetails::button_click_opacity, 20) / 100.0f * 255.0f,
            0.0f),
        255.0f));
    return appearance_click(
        vuvodo::Hoverable(
            mouse_states_[slot],
            [&](const vuvodo::MouseState&) {
              vuvodo::Container body =
                  vuvodo::Container(
                      vuvodo::Flex::row()
                          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                          .with_child(vuvodo::ConstrainedBox(
                              {{180, 0}, {180, 70}},
                              appearance_label(kCardLabels[mode], current, 13, text_color)))
                          .with_child(workspace::render_theme_preview(
                              shown, current.monospace_font_family, kCardPreviewScale,
                              user_config::CONFIG_PATHS().themes))
                          .with_child(vuvodo::Container(appearance_label(kind.display_name(),
                                                                         current, 13, text_color))
                                          .with_padding({.left = 10})))
                      .with_padding({.top = 5, .left = 10, .bottom = 5})
                      .with_corner_radius(vuvodo::CornerRadius::pixels(5));
              // The chosen card is marked by a black tint at that alpha; the others get no
              // background.
              if (selected) {
                body = std::move(body).with_background(vuvodo::Fill::solid({0, 0, 0, alpha}));
              }
              // Equal minimum and maximum make the cards the same size, however long the theme's
              // name is.
              return vuvodo::ConstrainedBox({{450, 70}, {450, 70}}, std::move(body));
            }),
        aa::OpenThemeChooser{mode});
  };
  if (follows_system) {
    // The system's present theme decides which of the two cards is marked. Both stay clickable, so
    // the theme for the other mode can be changed too. A value other than Dark marks the light
    // card.
    const bool dark = current.system_theme == settings::SystemTheme::Dark;
    add(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::Flex::column()
                .with_child(card(current.selected_system_themes->light, 1, kLightThemeCard, !dark))
                .with_child(card(current.selected_system_themes->dark, 2, kDarkThemeCard, dark)))
            .with_margin({.top = 10, .bottom = 25})));
  } else {
    // Without a pair there is a single card, and it is marked as selected since it stands for the
    // theme in use.
    add(vuvodo::boxed(vuvodo::Container(card(current.theme_kind, 0, kCurrentThemeCard, true))
                          .with_margin({.top = 10, .bottom = 25})));
  }
  add(render_separator(current));
  add(render_sub_header(current, "Text"));

  // A text field with its message below. The refused flag reddens the border and the note supplies
  // the text; they are independent, because a value brought into range has a note but was not
  // refused.
  auto field = [&](const vuvodo::ViewHandle<editor::EditorView>& editor, float width, bool refused,
                   const std::optional<std::string>& note, AppearancePageAction on_leave) {
    auto input = builder.text_input(editor).with_style({.width = width});
    if (refused) {
      input = std::move(input).with_style(
          {.border_color = vuvodo::Fill::solid(error_color), .border_width = 1.0f});
    }
    vuvodo::Flex with_note =
        vuvodo::Flex::column()
            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
            .with_child(vuvodo::boxed(
                vuvodo::Dismiss(std::move(input).build())
                    .on_dismiss([on_leave = std::move(on_leave)](vuvodo::EventContext& cx) {
                      cx.dispatch_typed_action(on_leave);
                    })));
    if (note) {
      std::string_view rest = *note;
      // Draws one label per line of the note. For "Brought to 6\nFrom 6 to 72", the first pass
      // takes 12 characters and drops 13 with the newline; the second finds no newline, takes the
      // remaining 12 and ends the loop. The gap of 4 goes above the first line alone. An empty
      // note draws nothing, and a newline at the very end adds no blank line.
      for (float top = 4; !rest.empty(); top = 0) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        with_note = std::move(with_note).with_child(
            vuvodo::Container(
                appearance_label(std::string(rest.substr(0, end)), current, 11, error_color))
                .with_padding({.top = top}));
        // The min keeps the count within the text on the last line, where end + 1 is one past its
        // size.
        rest.remove_prefix(std::min(end + 1, rest.size()));
      }
    }
    return vuvodo::boxed(std::move(with_note));
  };
  auto text_column = [&](std::string title, vuvodo::Flex body) {
    // Each column as wide as its content, with a gap before the next.
    return vuvodo::Expanded(
        1.0f, vuvodo::Container(
                  vuvodo::Flex::column()
                      .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                      .with_child(vuvodo::Container(
                                      appearance_label(std::move(title), current, 13, text_color))
                                      .with_padding({.bottom = 5}))
                      .with_child(std::move(body)))
                  .with_padding({.right = 16}));
  };
  auto all_fonts = builder.checkbox(mouse_states_[kAllFontsCheckbox]);
  // The box asks for all fonts while the field records the opposite, so the value is negated.
  all_fonts.checked = !monospace_only_;
  all_fonts.label = vuvodo::ui_components::CheckboxLabel{
      "View all available system fonts",
      {.font_family_id = current.ui_font_family, .font_size = 13.0f, .font_color = text_color}};
  vuvodo::Flex text_row =
      vuvodo::Flex::row()
          .with_main_axis_size(vuvodo::MainAxisSize::Max)
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
          .with_child(text_column(
              "Terminal font",
              vuvodo::Flex::column()
                  .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                  .with_child(vuvodo::Container(
                                  vuvodo::SavePosition(vuvodo::ConstrainedBox(
                                                           {{200, 30}, {200, 30}}, vuvodo::Empty()),
                                                       kFontDropdownPosition))
                                  .with_padding({.bottom = 10}))
                  .with_child(appearance_click(std::move(all_fonts).build(),
                                               aa::ToggleAllAvailableFonts{}))))
          .with_child(text_column("Font size", vuvodo::Flex::column().with_child(
                                                   field(font_size_editor_, 55, font_size_refused_,
                                                         font_size_note_, aa::SetFontSize{}))));
  if (features::is_enabled(FeatureFlag::LineHeightEditor)) {
    // An exact comparison of floats: a ratio merely close to the default still counts as changed,
    // and the reset button is told so.
    const bool at_default = current.line_height_ratio == kDefaultLineHeightRatio;
    auto reset =
        builder
            .reset_button(
                ui_builder::ButtonVariant::Text, mouse_states_[kLineHeightResetButton], !at_default,
                current.theme.disabled_text_color(builder.overlay_background()).into_solid())
            .with_style({.font_size = 0.8f * current.ui_font_size});
    reset.content = {vuvodo::ui_components::ButtonContent::Text{"Reset to default"}};
    // Added to the row before it is moved into the column below. With the feature off, the row
    // ends at the font size.
    text_row = std::move(text_row).with_child(text_column(
        "Line height", vuvodo::Flex::column()
                           .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                           .with_child(field(line_height_editor_, 80, line_height_refused_,
                                             line_height_note_, aa::SetLineHeight{}))
                           .with_child(appearance_click(std::move(reset).build(),
                                                        aa::LineHeightEditorResetRatio{}))));
  }
  add(vuvodo::boxed(std::move(text_row)));
  if (features::is_enabled(FeatureFlag::ThinStrokes)) {
    add(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::Flex::row()
                .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                .with_child(vuvodo::Container(
                                appearance_label("Use thin strokes:", current, 13, text_color))
                                .with_padding({.right = 16}))
                .with_child(vuvodo::ConstrainedBox({{200, 0}, {200, 200}},
                                                   thin_strokes_dropdown_.child_view())))
            .with_padding({.top = 10})));
  }
  // The column goes in first and the dropdown second, so the dropdown lies over the rows. Its
  // height is unbounded, so an open list can run past the reserved 30 without pushing the content
  // below it down.
  vuvodo::Stack block;
  block.add_child(vuvodo::boxed(std::move(column)));
  block.add_positioned_child(
      vuvodo::boxed(vuvodo::ConstrainedBox({{200, 0}, {200, vuvodo::kUnbounded}},
                                           font_family_dropdown_.child_view())),
      vuvodo::OffsetPositioning::offset_from_top_left_of_stack_child(
          kFontDropdownPosition, {0, 0}, false, vuvodo::ChildAnchor::TopLeft));
  return render_page_scroll(
      current, scroll_,
      vuvodo::boxed(
          vuvodo::Flex::column()
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
              .with_child(vuvodo::Container(std::move(block)).with_padding({.bottom = 15}))
              .with_child(render_separator(current))
              .with_child(switch_row("Compact mode", kCompactModeSwitch, kCompactModeRow,
                                     current.spacing_mode == settings::SpacingMode::Compact,
                                     aa::ToggleCompactMode{}))));
}

}  // namespace vorn::settings_modal
