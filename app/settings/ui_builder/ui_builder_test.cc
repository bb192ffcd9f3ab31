/*
 * Checks the styles and components that a `UiBuilder` makes from a theme, by comparing values
 * rather than pictures. `test_theme` fixes three colours and `builder_for` adds fixed font
 * settings, so the expected values can be computed here with the theme's own `blend`, text colour
 * and `to_element_fill` calls. The button tests go through the styles for each state, and the
 * component tests read the style fields of built components. The last test instead lays out a
 * frame in a harness and measures the rectangles in its scene.
 */
#include "app/settings/ui_builder/ui_builder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/settings/theme/element_fill.h"
#include "ui/elements/container.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::ui_builder {
namespace {

using theme::Fill;
using vuvodo::ui_components::BorderRadius;
using vuvodo::ui_components::Coords;
using vuvodo::ui_components::UiComponentStyles;

// Serves only as a value to compare; the tooltip test, which lays out real text, replaces it with
// a loaded family.
constexpr auto kFamily = vuvodo::fonts::FamilyId{7};
constexpr base::ColorU kBackground{20, 20, 20, 255};
constexpr base::ColorU kAccent{0, 128, 255, 255};
constexpr base::ColorU kForeground{255, 255, 255, 255};

// Fields not set here keep the defaults of `VornTheme`. That includes `details`, so the opacities
// expected below are the default ones unless a test replaces them.
theme::VornTheme test_theme() {
  theme::VornTheme t;
  t.background = Fill::solid(kBackground);
  t.accent = Fill::solid(kAccent);
  t.foreground = kForeground;
  return t;
}

UiBuilder builder_for(theme::VornTheme t) {
  return {.theme = std::move(t),
          .ui_font_family = kFamily,
          .ui_font_size = 12,
          .shortcut_font_size = 14,
          .line_height_ratio = 1.2f};
}

// The opaque foreground with the alpha of a percentage of 255.
Fill white(uint8_t alpha) { return Fill::solid({255, 255, 255, alpha}); }
// The darkening overlay, which the button tests expect only in clicked states. Alphas are
// percentages of 255 rounded down: 20 % is 51, and 30 % is 76.5, cut to 76.
Fill black(uint8_t alpha) { return Fill::solid({0, 0, 0, alpha}); }

enum class State { Normal, Hovered, Clicked };

// `Clicked` leaves the switch for the final return, so every path returns a value without a
// default label, and a compiler can still warn about a state that has no case.
UiComponentStyles styles_for(const UiBuilder& b, ButtonVariant variant, State state) {
  switch (state) {
    case State::Normal:
      return b.default_button_styles(variant);
    case State::Hovered:
      return b.hovered_button_styles(variant);
    case State::Clicked:
      break;
  }
  return b.clicked_button_styles(variant);
}

// One row of the table below, filled by position, so the order of the fields matters. `border` is
// a plain function pointer, which only a lambda without captures converts to: a row's lambda can
// use `kAccent` and the helper functions, but not the test's local `back` or `accent`.
struct ButtonCase {
  const char* name;
  ButtonVariant variant;
  State state;
  // Empty means that the style must have no background at all. Such a row must set
  // `sub_text_on_theme_background`, because the text colour is otherwise computed by reading
  // through this optional.
  std::optional<Fill> background;
  // Computed from the background when it is set.
  Fill (*border)(const std::optional<Fill>& background);
  // Text colour is the main text colour on the background, or this on the theme background.
  bool sub_text_on_theme_background;
};

// Reads through `bg` unchecked, so only rows that set a background may use it for their border.
Fill bg_plus(const std::optional<Fill>& bg, const Fill& overlay) { return bg->blend(overlay); }

// Covers five variants in three states, 15 rows; the text variant has no box and is tested on its
// own below.
TEST(UiBuilderButtons, EveryVariantAndStateFollowsTheTheme) {
  const Fill back = Fill::solid(kBackground);
  const Fill accent = Fill::solid(kAccent);
  // Opacities are added before they become an alpha: the hovered basic background has 30 % + 10 %
  // = 40 %, and 0.4 * 255 = 102. The accent variant starts from 0 %, so hovering gives 10 %, 25.5
  // cut to 25. A click doesn't add to the resting opacity but blends its own 20 % of black. The
  // outlined variant has no fill until it is clicked, when it takes the accent colour.
  const ButtonCase cases[] = {
      // Foreground-button opacity 30 %, hover 10 %, click 20 % of 255 is 51.
      {"basic normal", ButtonVariant::Basic, State::Normal, back.blend(white(76)),
       [](const auto& bg) { return bg_plus(bg, white(0)); }, false},
      {"basic hovered", ButtonVariant::Basic, State::Hovered, back.blend(white(102)),
       [](const auto& bg) { return bg_plus(bg, white(51)); }, false},
      {"basic clicked", ButtonVariant::Basic, State::Clicked, back.blend(black(51)),
       [](const auto& bg) { return bg_plus(bg, black(76)); }, false},
      // Accent-button opacity 0 %.
      {"accent normal", ButtonVariant::Accent, State::Normal, accent.blend(white(0)),
       [](const auto& bg) { return bg_plus(bg, white(0)); }, false},
      {"accent hovered", ButtonVariant::Accent, State::Hovered, accent.blend(white(25)),
       [](const auto& bg) { return bg_plus(bg, white(51)); }, false},
      {"accent clicked", ButtonVariant::Accent, State::Clicked, accent.blend(black(51)),
       [](const auto& bg) { return bg_plus(bg, black(76)); }, false},
      {"outlined normal", ButtonVariant::Outlined, State::Normal, std::nullopt,
       [](const auto&) { return white(51); }, true},
      {"outlined hovered", ButtonVariant::Outlined, State::Hovered, std::nullopt,
       [](const auto&) { return Fill::solid(kAccent); }, true},
      {"outlined clicked", ButtonVariant::Outlined, State::Clicked, accent.blend(white(0)),
       [](const auto& bg) { return bg_plus(bg, black(76)); }, false},
      {"warn normal", ButtonVariant::Warn, State::Normal, Fill::solid({194, 128, 0, 255}),
       [](const auto&) {
         // At rest the border has exactly the background's colour, so no edge stands out; the
         // error variant does the same with its own colour.
         return Fill::solid({194, 128, 0, 255});
       },
       false},
      {"warn hovered", ButtonVariant::Warn, State::Hovered, Fill::solid({194, 128, 0, 204}),
       [](const auto& bg) { return bg_plus(bg, white(51)); }, false},
      {"warn clicked", ButtonVariant::Warn, State::Clicked, Fill::solid({194, 128, 0, 255}),
       [](const auto& bg) { return bg_plus(bg, black(76)); }, false},
      {"error normal", ButtonVariant::Error, State::Normal, Fill::solid({188, 54, 42, 255}),
       [](const auto&) {
         return Fill::solid({188, 54, 42, 255});
       },
       false},
      {"error hovered", ButtonVariant::Error, State::Hovered, Fill::solid({188, 54, 42, 204}),
       [](const auto& bg) { return bg_plus(bg, white(51)); }, false},
      {"error clicked", ButtonVariant::Error, State::Clicked, Fill::solid({188, 54, 42, 255}),
       [](const auto& bg) { return bg_plus(bg, black(76)); }, false},
  };
  const UiBuilder b = builder_for(test_theme());
  for (const ButtonCase& c : cases) {
    // Names the row in a failure message. The check below is an EXPECT, so one wrong row doesn't
    // hide the others.
    SCOPED_TRACE(c.name);
    const UiComponentStyles style = styles_for(b, c.variant, c.state);
    // The expected colour comes from the theme's own functions, so this checks which background
    // the builder measures the text against, not the colour rules themselves. Without a fill of
    // its own, a button's text is read against the theme background.
    const base::ColorU text = c.sub_text_on_theme_background
                                  ? b.theme.sub_text_color(back).into_solid()
                                  : b.theme.main_text_color(*c.background).into_solid();
    // Whole structs are compared, so a field not named here, such as a width or a margin, must be
    // unset in the builder's style too.
    UiComponentStyles expected{
        .border_color = theme::to_element_fill(c.border(c.background)),
        .font_family_id = kFamily,
        .border_width = 1.0f,
        .border_radius = BorderRadius::pixels(4),
        .font_size = 12.0f,
        .padding = Coords{5, 5, 15, 15},
        .font_color = text,
    };
    // Left unset for the rows without a fill, which makes an unexpected background fail the
    // comparison.
    if (c.background) expected.background = theme::to_element_fill(*c.background);
    EXPECT_EQ(style, expected);
  }
}

// Comparing with a struct of three fields also shows that no state adds a background, border or
// padding.
TEST(UiBuilderButtons, TextVariantCarriesOnlyItsFont) {
  const UiBuilder b = builder_for(test_theme());
  const Fill back = Fill::solid(kBackground);
  for (State state : {State::Normal, State::Hovered, State::Clicked}) {
    // The text is the dimmer sub-text colour at rest and the main text colour when hovered or
    // clicked; with no box to change, the colour is the only sign of the state.
    const base::ColorU text = state == State::Normal ? b.theme.sub_text_color(back).into_solid()
                                                     : b.theme.main_text_color(back).into_solid();
    EXPECT_EQ(
        styles_for(b, ButtonVariant::Text, state),
        (UiComponentStyles{.font_family_id = kFamily, .font_size = 12.0f, .font_color = text}));
  }
}

TEST(UiBuilderButtons, CustomDetailsChangeExactlyTheirOpacities) {
  theme::VornTheme custom = test_theme();
  // The four values differ, and so do the sums used below, so an opacity taken from the wrong
  // field gives a wrong alpha.
  custom.details = theme::CustomDetails{.foreground_button_opacity = 50,
                                        .accent_button_opacity = 40,
                                        .button_hover_opacity = 30,
                                        .button_click_opacity = 60};
  const UiBuilder b = builder_for(custom);
  const Fill back = Fill::solid(kBackground);
  const Fill accent = Fill::solid(kAccent);
  // Worked from the details above: 50 % is 127.5, cut to 127; hovered is 50 + 30 = 80 %, 204;
  // clicked is 60 % alone, 153. The hovered accent is 40 + 30 = 70 %, 178.5 cut to 178.
  EXPECT_EQ(b.default_button_styles(ButtonVariant::Basic).background,
            theme::to_element_fill(back.blend(white(127))));
  EXPECT_EQ(b.hovered_button_styles(ButtonVariant::Basic).background,
            theme::to_element_fill(back.blend(white(204))));
  EXPECT_EQ(b.clicked_button_styles(ButtonVariant::Basic).background,
            theme::to_element_fill(back.blend(black(153))));
  EXPECT_EQ(b.hovered_button_styles(ButtonVariant::Accent).background,
            theme::to_element_fill(accent.blend(white(178))));
  // The fixed 20 % of the hovered border is not a detail.
  EXPECT_EQ(b.hovered_button_styles(ButtonVariant::Warn).border_color,
            theme::to_element_fill(Fill::solid({194, 128, 0, 204}).blend(white(51))));
}

TEST(UiBuilderButtons, GradientBackgroundGivesGradientBoxesAndSolidText) {
  theme::VornTheme gradient = test_theme();
  gradient.background = theme::VerticalGradient{{0, 0, 0, 255}, {100, 50, 0, 255}};
  const UiBuilder b = builder_for(gradient);
  const UiComponentStyles style = b.default_button_styles(ButtonVariant::Basic);
  const Fill background = gradient.background.blend(white(76));
  // Settles the premise first: if blending turned the gradient into one solid colour, the checks
  // on the style below would prove nothing.
  ASSERT_TRUE(std::holds_alternative<theme::VerticalGradient>(background.variant()));
  // An ASSERT, because the next line reads through the optional and must not run when it is unset.
  ASSERT_TRUE(style.background);
  EXPECT_TRUE(std::holds_alternative<vuvodo::Gradient>(style.background->value));
  ASSERT_TRUE(style.border_color);
  EXPECT_TRUE(std::holds_alternative<vuvodo::Gradient>(style.border_color->value));
  // Text takes one solid colour even here, so the text colour found for the gradient is reduced by
  // `into_solid`.
  EXPECT_EQ(style.font_color, b.theme.main_text_color(background).into_solid());
}

// A disabled button has no look of its own but borrows the clicked one. `reset_button` is checked
// as a thin layer over `button`, first enabled and then disabled.
TEST(UiBuilderButtons, ButtonUsesClickedLookWhenDisabledAndResetButtonGreysEveryState) {
  const UiBuilder b = builder_for(test_theme());
  const auto button = b.button(ButtonVariant::Accent, {});
  EXPECT_EQ(button.default_style, b.default_button_styles(ButtonVariant::Accent));
  EXPECT_EQ(button.hovered_style, b.hovered_button_styles(ButtonVariant::Accent));
  EXPECT_EQ(button.clicked_style, b.clicked_button_styles(ButtonVariant::Accent));
  EXPECT_EQ(button.disabled_style, b.clicked_button_styles(ButtonVariant::Accent));
  EXPECT_FALSE(button.disabled);

  const base::ColorU grey{90, 90, 90, 255};
  // While enabled, the grey passed in must have no effect: all four styles equal those of a plain
  // button.
  const auto enabled = b.reset_button(ButtonVariant::Text, {}, true, grey);
  const auto plain = b.button(ButtonVariant::Text, {});
  EXPECT_EQ(enabled.default_style, plain.default_style);
  EXPECT_EQ(enabled.hovered_style, plain.hovered_style);
  EXPECT_EQ(enabled.clicked_style, plain.clicked_style);
  EXPECT_EQ(enabled.disabled_style, plain.disabled_style);

  // When disabled, the grey must be in the hovered and clicked styles as well, or the text would
  // change colour under the pointer.
  const auto disabled = b.reset_button(ButtonVariant::Text, {}, false, grey);
  EXPECT_EQ(disabled.default_style.font_color, grey);
  EXPECT_EQ(disabled.hovered_style->font_color, grey);
  EXPECT_EQ(disabled.clicked_style->font_color, grey);
  EXPECT_EQ(disabled.disabled_style->font_color, grey);
}

TEST(UiBuilderComponents, ToastFlavoursShareTheBoxAndDifferInBackground) {
  const UiBuilder b = builder_for(test_theme());
  const auto success = b.toast("Link copied.", ToastFlavor::Success);
  const auto error = b.toast("Link copied.", ToastFlavor::Error);
  // A zero-alpha overlay on the accent, the same fill that the accent button has at rest.
  const Fill surface = Fill::solid(kAccent).blend(white(0));
  EXPECT_EQ(success.style.background, theme::to_element_fill(surface));
  EXPECT_FALSE(success.style.border_width);
  EXPECT_EQ(success.style.border_radius, BorderRadius::pixels(8));
  EXPECT_EQ(success.style.padding, Coords::uniform(15));
  EXPECT_EQ(success.style.margin, (Coords{28, 10, 0, 0}));
  EXPECT_EQ(success.style.font_size, 13.0f);
  EXPECT_FALSE(success.highlighted);
  // The error look isn't part of `style`: the flag selects `highlight_style`, whose background is
  // set apart, while the box itself stays equal to the success one. The alpha of 178 is 70 % of
  // 255, rounded down.
  EXPECT_TRUE(error.highlighted);
  EXPECT_EQ(error.style, success.style);
  EXPECT_EQ(error.highlight_style.background, vuvodo::Fill::solid({194, 128, 0, 178}));
}

TEST(UiBuilderComponents, TooltipLinkAndKeycapStyles) {
  const UiBuilder b = builder_for(test_theme());
  const Fill back = Fill::solid(kBackground);
  const auto tip = b.tool_tip("");
  // The tooltip is given an empty text, since its style is all that is compared here.
  EXPECT_EQ(tip.style, (UiComponentStyles{
                           .background = vuvodo::Fill::solid(kBackground),
                           .border_color = vuvodo::Fill::solid({255, 255, 255, 30}),
                           .font_family_id = kFamily,
                           .border_width = 1.0f,
                           .border_radius = BorderRadius::pixels(4),
                           .font_size = 10.0f,
                           .padding = Coords{6, 6, 14, 14},
                           .font_color = b.theme.main_text_color(back).into_solid(),
                       }));

  const LinkStyles links = b.link_styles();
  // A resting link has a border width of 1 but no colour, so nothing is drawn until hovering
  // brings the accent colour. Clicking keeps the hovered look.
  EXPECT_FALSE(links.normal.border_color);
  EXPECT_EQ(links.hovered.border_color, vuvodo::Fill::solid(kAccent));
  EXPECT_EQ(links.clicked, links.hovered);
  EXPECT_EQ(links.normal.border_width, 1.0f);
  EXPECT_FALSE(links.normal.padding);

  const auto keys = b.keyboard_shortcut(*vuvodo::Keystroke::parse("cmd-shift-p"));
  // The height is fixed and the width left unset, so a cap can take the width of its label plus 6
  // points of padding on either side. The font size is `shortcut_font_size`, 14, not the 12 of the
  // other text.
  EXPECT_EQ(keys.style.height, 24.0f);
  EXPECT_FALSE(keys.style.width);
  EXPECT_FALSE(keys.style.border_width);
  EXPECT_EQ(keys.style.font_size, 14.0f);
  EXPECT_EQ(keys.style.margin, (Coords{0, 0, 3, 0}));
  EXPECT_EQ(keys.style.padding, (Coords{0, 0, 6, 6}));
  EXPECT_EQ(keys.style.font_color, b.theme.hint_text_color(back).into_solid());
}

TEST(UiBuilderComponents, SwitchCheckboxAndIconButtons) {
  const UiBuilder b = builder_for(test_theme());
  const auto toggle = b.switch_component({}, {});
  // Off and on differ in their background: a fixed grey that doesn't come from the theme, against
  // the theme's accent.
  EXPECT_EQ(toggle.default_style.background, vuvodo::Fill::solid({170, 170, 170, 255}));
  EXPECT_EQ(toggle.checked_style->background, vuvodo::Fill::solid(kAccent));
  EXPECT_EQ(toggle.default_style.margin, (Coords{5, 5, 0, 5}));
  EXPECT_EQ(toggle.hover_halo, 10.0f);
  EXPECT_FALSE(toggle.checked);

  const auto box = b.checkbox({});
  // The border is thicker while the box is unchecked, 1.5 against 1.
  EXPECT_EQ(box.default_style.border_width, 1.5f);
  EXPECT_EQ(box.checked_style->border_width, 1.0f);
  EXPECT_EQ(box.default_style.border_radius, BorderRadius::pixels(2));
  EXPECT_EQ(box.checked_style->font_size, 12.0f);
  EXPECT_STREQ(box.check_icon.path, "svg/check-thick.svg");
  EXPECT_FALSE(box.disabled_style);

  // The last two arguments are the padding and the size. A radius of 50 % turns the 24-point
  // square into a circle, and the background appears only on hovering.
  const auto add = b.animated_button({}, "svg/add.svg", 5.0f, 24);
  EXPECT_EQ(add.default_style.width, 24.0f);
  EXPECT_EQ(add.default_style.border_radius, BorderRadius::percentage(50));
  EXPECT_EQ(add.default_style.padding, Coords::uniform(5));
  EXPECT_FALSE(add.default_style.background);
  EXPECT_TRUE(add.hovered_style->background);
  EXPECT_EQ(add.clicked_style->border_width, 2.0f);
  // Without a padding argument the field stays unset rather than becoming zero.
  EXPECT_FALSE(b.animated_button({}, "svg/close.svg", std::nullopt, 30).default_style.padding);

  const auto copy = b.copy_button({}, 16);
  const base::ColorU text = b.theme.main_text_color(b.overlay_background()).into_solid();
  // At rest the style holds nothing but the size, so no font colour is set until the pointer is
  // over the button.
  EXPECT_EQ(copy.default_style, (UiComponentStyles{.width = 16.0f, .height = 16.0f}));
  // The cast cuts the fraction off, and the builder must round the same way: an alpha of 255
  // becomes 204.
  EXPECT_EQ(copy.hovered_style->font_color->a, static_cast<uint8_t>(text.a * 0.8f));
}

TEST(UiBuilderComponents, TextComponentsWrapAsAsked) {
  const UiBuilder b = builder_for(test_theme());
  EXPECT_FALSE(b.span("a").soft_wrap);
  EXPECT_TRUE(b.paragraph("a").soft_wrap);
  // The wrap flag is kept apart from the style, so text asked not to wrap still has the
  // paragraph's style.
  EXPECT_EQ(b.wrappable_text("a", false).style, b.paragraph("a").style);
  EXPECT_EQ(b.list({"a", "b"}, true).style, b.span("a").style);
  EXPECT_EQ(b.span("a").style.background, theme::to_element_fill(b.overlay_background()));
}

TEST(UiBuilderComponents, ProgressBarAndTextInputBoxes) {
  const UiBuilder b = builder_for(test_theme());
  const auto bar = b.progress_bar(0.25f);
  // The fraction is carried beside the style, not turned into a width: the box is still 70 wide at
  // a quarter done.
  EXPECT_EQ(bar.progress, 0.25f);
  EXPECT_EQ(bar.style, (UiComponentStyles{.background = vuvodo::Fill::solid(kBackground),
                                          .foreground = vuvodo::Fill::solid(kAccent),
                                          .width = 70.0f,
                                          .height = 2.0f}));
  // The border is the white foreground at 20 %, alpha 51, as on a resting outlined button.
  EXPECT_EQ(b.text_input_styles(),
            (UiComponentStyles{.background = vuvodo::Fill::solid(kBackground),
                               .border_color = vuvodo::Fill::solid({255, 255, 255, 51}),
                               .border_width = 1.0f,
                               .border_radius = BorderRadius::pixels(4),
                               .padding = Coords::uniform(10)}));
}

// Draws one frame without and one with the pointer over the icon, and finds the tooltip by
// position: it is the only thing that can reach above the icon's top edge at y 50.
TEST(InfoTooltip, ShowsCentredThreePixelsAboveTheIconOnlyWhileHovered) {
  using vuvodo::ui_components::testing::all_rects;
  UiBuilder b = builder_for(test_theme());
  // The harness lays out the tooltip's text, so the family has to be a loaded one.
  b.ui_font_family = vuvodo::ui_components::testing::ComponentHarness::family("Roboto");
  for (bool hovered : {false, true}) {
    SCOPED_TRACE(hovered);
    vuvodo::MouseStateHandle mouse;
    // Set before the frame is built, since the button is handed this same mouse state. Each
    // statement takes and releases its own lock.
    mouse.lock()->is_hovered = hovered;
    mouse.lock()->is_clicked = hovered;  // a held button keeps the tooltip
    // A new harness for each pass, so that nothing drawn or cached while hovered can reach the
    // other pass.
    vuvodo::ui_components::testing::ComponentHarness harness;
    // The icon's top-left corner lands at (100, 50).
    auto scene = harness.frame(
        vuvodo::boxed(vuvodo::Container(b.info_button_with_tooltip("Explains", mouse, 16))
                          .with_margin({.top = 50, .left = 100})),
        {300, 200});
    // Whatever the icon draws stays inside its own square.
    std::vector<vuvodo::RectF> above;
    for (const auto& rect : all_rects(*scene)) {
      if (rect.bounds.min.y < 50) above.push_back(rect.bounds);
    }
    if (!hovered) {
      EXPECT_TRUE(above.empty());
      continue;
    }
    // Exactly one rectangle, the tooltip's box; the ASSERT also guards the read of the first
    // entry.
    ASSERT_EQ(above.size(), 1u);
    const vuvodo::RectF tip = above[0];
    // The box ends at 47, which leaves the gap of 3 above the icon.
    EXPECT_FLOAT_EQ(tip.max.y, 50 - 3);
    // The icon is 16 wide from x 100, so its middle is at 108.
    EXPECT_FLOAT_EQ((tip.min.x + tip.max.x) / 2, 100 + 8);
  }
}

}  // namespace
}  // namespace vorn::ui_builder
