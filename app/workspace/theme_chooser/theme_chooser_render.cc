/*
 * Draws the chooser panel as one column: title, help line, search field, theme list or a no-match
 * message, and the two buttons. Each render reads one settings snapshot and derives its colours
 * from the panel fill. Clicks do not change the view here; they dispatch a ThemeChooserAction for
 * the view to handle. Hover, list and scroll state live in the view's handles, because the
 * elements themselves are built anew on each render.
 */
#include <limits>
#include <memory>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/theme_chooser/theme_chooser.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"

namespace vorn::workspace {
namespace {

namespace tca = theme_chooser_action;
using vuvodo::ui_components::UiComponentStyles;

constexpr float kChooserMargin = 22;
constexpr float kChooserStripHeight = 60;
constexpr float kChooserScrollbarWidth = 8.5f;
constexpr base::ColorU kChooserButtonHoverColor{85, 85, 85, 85};

// The theme's background under its foreground at the overlay opacity.
theme::Fill chooser_panel_fill(const theme::VornTheme& theme) {
  return theme.background.blend(
      theme::Fill::solid(theme.foreground)
          .with_opacity(theme.detail(&theme::CustomDetails::overlay_opacity, 20)));
}

std::string_view help_text(ThemeChooserMode mode) {
  // There is no default label, so a compiler that warns about unhandled enumerators points here
  // when a mode is added. Until it gets its own case, such a mode shows the general text below.
  switch (mode) {
    case ThemeChooserMode::SystemLight:
      return "Pick a theme for when your system is in light mode.";
    case ThemeChooserMode::SystemDark:
      return "Pick a theme for when your system is in dark mode.";
    case ThemeChooserMode::SystemAgnostic:
      break;
  }
  return "Change your current theme.";
}

vuvodo::ElementBox chooser_button(const vuvodo::MouseStateHandle& state, const char* icon,
                                  float size, base::ColorU color, ThemeChooserAction action) {
  vuvodo::Hoverable hoverable(state, [&](const vuvodo::MouseState& mouse) {
    // Hover and press share one fill, so the button does not change again when it is pressed under
    // the pointer.
    const base::ColorU fill =
        mouse.is_hovered || mouse.is_clicked ? kChooserButtonHoverColor : base::ColorU{0, 0, 0, 0};
    return vuvodo::Container(
               vuvodo::Align(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({size, size}),
                                                    vuvodo::Icon(icon, color).with_opacity(1.0f))))
        .with_background(vuvodo::Fill::solid(fill));
  });
  // Expanded with factor 1 gives the buttons of a row equal widths whatever their icon sizes. The
  // action is copied into the handler, which runs on a later click, when this function's
  // parameters are gone.
  return vuvodo::boxed(
      vuvodo::Expanded(1, vuvodo::Container(std::move(hoverable).on_click(
                              [action](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                       vuvodo::Vector2F) { cx.dispatch_typed_action(action); }))));
}

// The list area takes all the height the column leaves it, however few rows it holds, so the
// panel never shrinks to show the workspace below it.
vuvodo::ElementBox fill_height(vuvodo::ElementBox list) {
  // Minimum and maximum height are both the largest finite float, so the box asks for more height
  // than any window has and the column sets the real limit. The width stays free, from 0 to
  // unbounded.
  constexpr float kLargest = std::numeric_limits<float>::max();
  return vuvodo::boxed(
      vuvodo::ConstrainedBox({{0, kLargest}, {vuvodo::kUnbounded, kLargest}}, std::move(list)));
}

}  // namespace

vuvodo::ElementBox ThemeChooser::render(const vuvodo::AppContext&) const {
  // current and theme are references into this snapshot, so it has to stay in scope until the
  // panel is built.
  const auto snapshot = settings_.receiver.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  // Text, icon and scrollbar colours are worked out against this blended fill, not the theme's
  // plain background, because the blend is what lies behind them.
  const theme::Fill panel = chooser_panel_fill(theme);
  const base::ColorU text_color = theme.main_text_color(panel).into_solid();
  const base::ColorU icon_color = theme.accent.on_background(panel).into_solid();

  auto title = vuvodo::Container(vuvodo::ConstrainedBox(
      {{0, 0}, {vuvodo::kUnbounded, kChooserStripHeight}},
      vuvodo::Align(vuvodo::Container(vuvodo::Text("Themes", font_family_, 16)
                                          .with_line_height_ratio(1.2f)
                                          .with_properties({.weight = vuvodo::fonts::Weight::Bold})
                                          .with_color(text_color))
                        .with_margin({.left = kChooserMargin}),
                    {-1, 0})));
  auto help = current.ui_builder.paragraph(std::string(help_text(mode)))
                  .with_style(UiComponentStyles{
                      .margin = vuvodo::ui_components::Coords{.left = kChooserMargin,
                                                              .right = kChooserMargin}})
                  .build();
  // The input's own background, border and rounding are cleared so that the field blends into the
  // panel.
  UiComponentStyles field_style;
  field_style.background = vuvodo::Fill::none();
  field_style.border_width = 0;
  field_style.border_radius = vuvodo::ui_components::BorderRadius::pixels(0);
  auto search =
      vuvodo::Container(
          vuvodo::Flex::row()
              .with_child(vuvodo::Container(
                              vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({10, 10}),
                                                     vuvodo::Icon("svg/find.svg", text_color)))
                              .with_margin({.right = 3})
                              .with_padding({.top = 12}))
              .with_child(vuvodo::Expanded(
                  1,
                  current.ui_builder.text_input(search_editor_).with_style(field_style).build())))
          .with_margin({.left = kChooserMargin, .bottom = 15});

  vuvodo::ElementBox list;
  // This is the filtered list while there is a search and the full list otherwise. An empty list
  // of either kind leads to the message instead of the rows.
  const std::vector<ThemeChooserItem>& visible = visible_items();
  if (!visible.empty()) {
    // The row builder is handed to the list element and can run after render has returned, when
    // the view's items may have been replaced. The shared copy keeps the rows alive and in step
    // with the row count given to the list. The other values are captured by copy for the same
    // reason.
    auto shown = std::make_shared<const std::vector<ThemeChooserItem>>(visible);
    const std::optional<theme::ThemeKind> selected = selected_theme_;
    const vuvodo::fonts::FamilyId family = font_family_;
    const vuvodo::fonts::FamilyId preview_family = preview_font_family_;
    auto build = [shown, selected, family, preview_family, text_color](vuvodo::ItemRange range,
                                                                       const vuvodo::AppContext&) {
      std::vector<vuvodo::ElementBox> rows;
      // The range is half-open and is also cut at the end of the copy: a range of 3 to 8 over five
      // rows builds rows 3 and 4.
      for (size_t i = range.start; i < range.end && i < shown->size(); ++i) {
        const ThemeChooserItem& item = (*shown)[i];
        // Matching by kind and not by index lets the highlight follow the theme when a search
        // moves it to another row. With nothing selected, no row is highlighted.
        const bool is_selected = selected && *selected == item.theme_kind;
        // The theme is applied on mouse down, without waiting for the release. The action carries
        // the kind, so it stays right even if the rows change before it is handled.
        rows.push_back(vuvodo::boxed(
            vuvodo::EventHandler(item.render(is_selected, family, preview_family, text_color))
                .on_left_mouse_down([kind = item.theme_kind](vuvodo::EventContext& cx,
                                                             const vuvodo::AppContext&,
                                                             vuvodo::Vector2F) {
                  cx.dispatch_typed_action(ThemeChooserAction{tca::Click{kind}});
                })));
      }
      return rows;
    };
    const vuvodo::ScrollbarFills fills{
        .thumb = theme::to_element_fill(theme.disabled_text_color(panel)),
        .thumb_hovered = theme::to_element_fill(theme.main_text_color(panel)),
        .track = vuvodo::Fill::none(),
    };
    // Both state handles belong to the view, so the scroll position carries over to the next
    // render; states created here would start from the top each time.
    list = vuvodo::boxed(vuvodo::Scrollable(
        scroll_state_,
        std::make_unique<vuvodo::UniformList>(list_state_, shown->size(), std::move(build)), fills,
        kChooserScrollbarWidth));
  } else {
    // The message takes the list's place inside fill_height too, so the buttons stay at the bottom
    // when nothing matches.
    list = vuvodo::boxed(
        vuvodo::Flex::column()
            .with_child(current.ui_builder.span("No matching themes!")
                            .with_style(UiComponentStyles{
                                .margin = vuvodo::ui_components::Coords{.left = kChooserMargin,
                                                                        .right = kChooserMargin}})
                            .build())
            .with_child(vuvodo::Empty()));
  }

  auto buttons = vuvodo::Container(vuvodo::ConstrainedBox(
      {{0, 0}, {vuvodo::kUnbounded, kChooserStripHeight}},
      vuvodo::Align(vuvodo::Flex::row()
                        .with_child(chooser_button(close_button_, "svg/close.svg", 36, icon_color,
                                                   ThemeChooserAction{tca::Close{}}))
                        .with_child(chooser_button(save_button_, "svg/check-skinny.svg", 24,
                                                   icon_color, ThemeChooserAction{tca::Save{}})))));

  // The order of the children is the order on screen. The list alone is expanded and gets what the
  // others leave: the title and button strips take at most 60 each, so a height of 420 leaves at
  // least 300 for help, search and list together.
  return vuvodo::boxed(
      vuvodo::Container(vuvodo::Flex::column()
                            .with_child(std::move(title))
                            .with_child(std::move(help))
                            .with_child(std::move(search))
                            .with_child(vuvodo::Expanded(1, fill_height(std::move(list))))
                            .with_child(std::move(buttons)))
          .with_background(theme::to_element_fill(panel)));
}

}  // namespace vorn::workspace
