// The sign-in screen's card and the common-questions panel over it.

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/settings/theme/fill.h"
#include "app/startup/auth/auth_view_body.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/image.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"
#include "ui/ui_components/button.h"
#include "ui/ui_components/link.h"
#include "ui/ui_components/styled_elements.h"

namespace vorn::auth {
namespace {

using vuvodo::boxed;
using vuvodo::ElementBox;
using vuvodo::Fill;
using vuvodo::ui_components::Coords;
using vuvodo::ui_components::UiComponentStyles;

constexpr std::string_view kAuthTermsOfServiceUrl = "https://www.vorn.dev/terms";

// The blue and the green are used twice on the card: nearly transparent in its border, and
// darkened in its outer background.
constexpr base::ColorU kAuthCardBlue{0x01, 0xA4, 0xFF, 255};
constexpr base::ColorU kAuthCardGreen{0x01, 0xFF, 0xC2, 255};
constexpr base::ColorU kAuthFinePrint{0x9D, 0x9D, 0x9D, 255};
constexpr base::ColorU kAuthFinePrintActive{0xCE, 0xCE, 0xCE, 255};
constexpr base::ColorU kAuthPanelWhite{255, 255, 255, 255};

// Takes the colour by value, so the shared constant it is called with stays as it is.
constexpr base::ColorU auth_with_alpha(base::ColorU color, uint8_t alpha) {
  color.a = alpha;
  return color;
}

// The percentage as an alpha byte, clamped to 0-255.
uint8_t auth_percent_alpha(uint8_t percent) {
  // 95 gives 242.25, rounded to 242. Values above 100 are possible in a byte, and the clamp keeps
  // them at 255 instead of letting the cast wrap.
  return static_cast<uint8_t>(std::clamp(std::lround(255.0 * percent / 100.0), 0L, 255L));
}

// Wraps one kind of action in the variant before dispatching it, so that each control sends the
// single type that `handle_action` takes. The action is copied into the callback, which outlives
// the render call.
template <typename A>
vuvodo::Hoverable::ClickCallback auth_dispatching(A action) {
  return [action](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
    cx.dispatch_typed_action(AuthViewBodyAction{action});
  };
}

// A text with an underline whose look follows the pointer: (default, hovered, pressed).
vuvodo::Hoverable auth_link_region(std::string text, const UiComponentStyles& normal,
                                   const UiComponentStyles& hovered,
                                   const UiComponentStyles& pressed,
                                   vuvodo::MouseStateHandle state) {
  // The builder refers to the parameters and moves `text` out, so it has to run once, inside the
  // constructor. It must not be kept for later calls.
  return vuvodo::Hoverable(std::move(state), [&](const vuvodo::MouseState& mouse) -> ElementBox {
    // Pressed needs the pointer to be over the link as well: with the button held down but the
    // pointer moved away, the normal look returns.
    const UiComponentStyles& style =
        mouse.is_hovered && mouse.is_clicked ? pressed : (mouse.is_hovered ? hovered : normal);
    vuvodo::Text label = vuvodo::ui_components::styled_text(std::move(text), style, 14);
    // A style without a border width gives the bare text. This is how a link can have its
    // underline in some states and not in others.
    if (!style.border_width) return boxed(std::move(label));
    return boxed(vuvodo::Container(std::move(label))
                     .with_border({style.border_color.value_or(Fill::none()), *style.border_width,
                                   false, false, true, false}));
  });
}

// A label followed by an icon in a styled box; the icon keeps its own colour.
vuvodo::Hoverable auth_label_and_icon_button(std::string label, const char* icon,
                                             base::ColorU icon_color, float gap,
                                             const UiComponentStyles& normal,
                                             const UiComponentStyles& active,
                                             vuvodo::MouseStateHandle state) {
  // There are only two looks here: a press while hovering shows the same style as hovering. As
  // with the link above, the label is moved out, so the builder can run only once.
  return vuvodo::Hoverable(std::move(state), [&](const vuvodo::MouseState& mouse) -> ElementBox {
    const UiComponentStyles& style = mouse.is_hovered ? active : normal;
    vuvodo::Flex row = vuvodo::Flex::row()
                           .with_main_axis_alignment(vuvodo::MainAxisAlignment::Center)
                           .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
    // The weight is read without a check, so each style passed to this function must set
    // `font_weight`.
    row.add_child(boxed(vuvodo::ui_components::styled_text(std::move(label), style, 14)
                            .with_properties({.weight = *style.font_weight})));
    row.add_child(
        boxed(vuvodo::Container(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({15, 15}),
                                                       vuvodo::Icon(icon, icon_color)))
                  .with_padding({.left = gap})));
    return boxed(vuvodo::ConstrainedBox(
        vuvodo::ui_components::styled_size(style),
        vuvodo::ui_components::styled_container(boxed(std::move(row)), style)));
  });
}

// A row of children centred between two spacers.
ElementBox auth_centred_row(std::vector<ElementBox> children) {
  // Aligning to the end of the cross axis puts the bottom edges of the children on one line, which
  // matters when their heights differ. The two spacers have equal weight and split the free width
  // evenly: with 100 to spare, each takes 50.
  vuvodo::Flex row = vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::End);
  row.add_child(boxed(vuvodo::Expanded(1, vuvodo::Empty())));
  for (ElementBox& child : children) row.add_child(std::move(child));
  row.add_child(boxed(vuvodo::Expanded(1, vuvodo::Empty())));
  return boxed(std::move(row));
}

ElementBox auth_fine_print(std::string text, vuvodo::fonts::FamilyId family) {
  return boxed(vuvodo::Text(std::move(text), family, 10)
                   .with_color(kAuthFinePrint)
                   .with_line_height_ratio(1.2f));
}

}  // namespace

vuvodo::ElementBox AuthViewBody::render(const vuvodo::AppContext&) const {
  // The snapshot stays in a local because `settings` refers into it, and both render calls below
  // read from that reference.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  vuvodo::Stack stack;
  stack.add_child(render_card(settings));
  // Added after the card, so the panel lies on top of it. While the flag is off the panel isn't
  // built at all, and neither are its close button and its dismiss handler.
  if (faq_overlay_open_) stack.add_child(render_common_questions(settings));
  return boxed(std::move(stack));
}

vuvodo::ElementBox AuthViewBody::render_card(const settings::Settings& settings) const {
  // Works on a copy, so the font size set here applies to the controls built for this card and not
  // to the shared settings.
  ui_builder::UiBuilder builder = settings.ui_builder;
  builder.ui_font_size = 14;
  const vuvodo::fonts::FamilyId family = settings.ui_font_family;
  const auto& handles = mouse_state_handles_;
  const auto radius = vuvodo::CornerRadius::pixels(8);

  // Sign up.
  const UiComponentStyles sign_up_sizes{
      .font_family_id = family,
      .width = 207,
      .border_width = 2,
      .border_radius = vuvodo::ui_components::BorderRadius::pixels(4),
      .font_size = 14,
      .padding = Coords::uniform(14),
      .font_weight = vuvodo::fonts::Weight::Bold};
  vuvodo::ui_components::Button sign_up =
      builder.button(ui_builder::ButtonVariant::Basic, handles.sign_up_button);
  sign_up.content = {vuvodo::ui_components::ButtonContent::CenteredText{"Sign up"}};
  // Each state starts from the button's default style, takes the sizes above and then gets its own
  // two colours. The lambda reads `default_style` at the time of the call, so that field is
  // replaced last and all three states share one starting point.
  auto sign_up_state = [&](base::ColorU background, base::ColorU border) {
    UiComponentStyles state = UiComponentStyles::merge(sign_up.default_style, sign_up_sizes);
    state.background = Fill::solid(background);
    state.border_color = Fill::solid(border);
    return state;
  };
  constexpr base::ColorU kSignUpBlue{0x00, 0x6D, 0xA8, 255};
  constexpr base::ColorU kSignUpBorder{0x80, 0xB6, 0xD4, 255};
  sign_up.hovered_style = sign_up_state(kSignUpBlue, kSignUpBorder);
  sign_up.clicked_style = sign_up_state({0x00, 0x35, 0x51, 255}, kSignUpBorder);
  // The default border is fully transparent but still 2 wide, like the others, so the button
  // doesn't change size when its border appears on hover.
  sign_up.default_style = sign_up_state(kSignUpBlue, {0, 0, 0, 0});
  ElementBox sign_up_button = boxed(vuvodo::SavePosition(
      std::move(sign_up).build().on_click(auth_dispatching(body_action::Signup{})),
      "auth_view_body:sign_up"));

  // Sign in.
  const ui_builder::LinkStyles links = builder.link_styles();
  constexpr base::ColorU kSignInBlue{0x32, 0x73, 0xAF, 255};
  constexpr base::ColorU kSignInPressed{0x99, 0xB9, 0xD7, 255};
  UiComponentStyles sign_in_normal = links.normal;
  sign_in_normal.font_color = kSignInBlue;
  // Without a width `auth_link_region` draws no underline, so the link at rest is plain text. The
  // hovered and pressed styles keep the border settings of the link styles and change only the
  // colours.
  sign_in_normal.border_width.reset();
  UiComponentStyles sign_in_hovered = UiComponentStyles::merge(
      links.hovered, {.border_color = Fill::solid(kSignInBlue), .font_color = kSignInBlue});
  UiComponentStyles sign_in_pressed = UiComponentStyles::merge(
      links.clicked, {.border_color = Fill::solid(kSignInPressed), .font_color = kSignInPressed});
  ElementBox sign_in =
      boxed(vuvodo::SavePosition(auth_link_region("Sign in", sign_in_normal, sign_in_hovered,
                                                  sign_in_pressed, handles.sign_in_link)
                                     .with_cursor(vuvodo::Cursor::PointingHand)
                                     .on_click(auth_dispatching(body_action::Login{})),
                                 "auth_view_body:sign_in"));

  // Terms of Service.
  vuvodo::ui_components::Link terms{.text = "Terms of Service",
                                    .url = std::string(kAuthTermsOfServiceUrl),
                                    .mouse_state = handles.terms_of_service_link,
                                    .launcher = launcher_};
  // The underline is 1 wide in each state here, so only the colour changes under the pointer. The
  // size of 10 matches the fine print that this link sits in.
  auto terms_style = [&](base::ColorU color) {
    return UiComponentStyles::merge(links.normal, {.border_color = Fill::solid(color),
                                                   .border_width = 1,
                                                   .font_size = 10,
                                                   .font_color = color});
  };
  terms.default_style = terms_style(kAuthFinePrint);
  terms.hovered_style = terms_style(kAuthFinePrintActive);
  terms.clicked_style = terms_style(kAuthFinePrintActive);

  // Common Questions.
  const base::ColorU chevron =
      builder.theme.main_text_color(builder.overlay_background()).into_solid();
  // Text and border share the colour passed in. The chevron doesn't follow it: its colour is taken
  // from the theme above and stays the same when the button is hovered.
  auto questions_style = [&](base::ColorU color) {
    return UiComponentStyles{.background = Fill::none(),
                             .border_color = Fill::solid(color),
                             .font_family_id = family,
                             .width = 135,
                             .border_width = 2,
                             .border_radius = vuvodo::ui_components::BorderRadius::pixels(12),
                             .font_size = 10,
                             .padding = Coords{4, 4, 10, 10},
                             .font_color = color,
                             .font_weight = vuvodo::fonts::Weight::Thin};
  };
  ElementBox questions_button = boxed(vuvodo::SavePosition(
      auth_label_and_icon_button(
          "Common Questions", "svg/chevron-down.svg", chevron, 4, questions_style(kAuthFinePrint),
          questions_style(kAuthFinePrintActive), handles.common_questions_button)
          .on_click(auth_dispatching(body_action::ToggleFAQOverlay{})),
      "auth_view_body:common_questions"));

  // The column takes the full height so that its expanded children have free space to share. The
  // logo has weight 9 and the sign-in part weight 2, so 220 of free height becomes 180 and 40.
  vuvodo::Flex column = vuvodo::Flex::column()
                            .with_main_axis_size(vuvodo::MainAxisSize::Max)
                            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  // The margins are inside the expanded share and use up 176 of it. A share of 300 leaves 124,
  // enough for the logo's limit of 106; a smaller share leaves the logo less room.
  column.add_child(boxed(vuvodo::Expanded(
      9, vuvodo::Container(vuvodo::Align(vuvodo::ConstrainedBox(
                               {{0, 0}, {134, 106}}, vuvodo::Image("svg/logo-with-color.svg"))))
             .with_margin({.top = 86, .bottom = 90}))));
  column.add_child(boxed(vuvodo::Container(std::move(sign_up_button)).with_margin({.bottom = 12})));
  {
    std::vector<ElementBox> row;
    row.push_back(boxed(builder.span("Already have an account? ").build()));
    row.push_back(std::move(sign_in));
    ElementBox sign_in_row = auth_centred_row(std::move(row));
    // A refused link is told in the space below the link, so nothing else on the card moves.
    float below = 39;
    if (refused_link_shown_) {
      // Stretching hands the full width to each row, which the spacers in `auth_centred_row` need
      // to centre their content.
      vuvodo::Flex rows =
          vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
      rows.add_child(std::move(sign_in_row));
      for (std::string_view line : kRefusedLinkLines) {
        std::vector<ElementBox> notice;
        notice.push_back(boxed(vuvodo::Text(std::string(line), family, 12)
                                   .with_color(kRefusedLinkColor)
                                   .with_line_height_ratio(1.2f)));
        rows.add_child(auth_centred_row(std::move(notice)));
      }
      sign_in_row = boxed(std::move(rows));
      // Two lines of size 12 at a ratio of 1.2 take 28.8, and lowering the margin from 39 to 10
      // frees 29. A change to the number of lines or to their size has to be matched here.
      below = 10;
    }
    // The margin lies inside the expanded share, so the rows and the space below them are fitted
    // into the same part of the column.
    column.add_child(boxed(
        vuvodo::Expanded(2, vuvodo::Container(std::move(sign_in_row)).with_margin({.bottom = below}))));
  }
  {
    std::vector<ElementBox> row;
    row.push_back(auth_fine_print("By continuing you are agreeing to our ", family));
    row.push_back(boxed(std::move(terms).build()));
    column.add_child(auth_centred_row(std::move(row)));
  }
  // The sentence is broken by hand, and each piece is centred on its own row. It continues the row
  // above that ends in the terms link, so the pieces must stay in this order.
  for (const char* line : {"and that Vorn can collect usage data. (only metadata, never ",
                           "console input or output)."}) {
    std::vector<ElementBox> row;
    row.push_back(auth_fine_print(line, family));
    column.add_child(
        boxed(vuvodo::Container(auth_centred_row(std::move(row))).with_margin({.top = 2})));
  }
  column.add_child(boxed(vuvodo::Container(std::move(questions_button)).with_margin({.top = 18})));

  // The card is three nested containers, and the outermost is painted first. This innermost one
  // has no background, only the border and the padding, so the two gradients behind it show
  // through. All three use the same radius, which keeps their corners aligned.
  vuvodo::Container framed =
      vuvodo::Container(std::move(column))
          .with_border(vuvodo::Border::all(
              1, Fill::gradient(vuvodo::Gradient::horizontal(auth_with_alpha(kAuthCardBlue, 77),
                                                             auth_with_alpha(kAuthCardGreen, 77)))))
          .with_padding({.bottom = 21})
          .with_corner_radius(radius);
  // The second stop has an alpha of 0, so this tint fades out and leaves the outer gradient
  // visible there.
  vuvodo::Container tinted =
      vuvodo::Container(std::move(framed))
          .with_background(Fill::gradient(
              {{0x1F, 0x04, 0x3A, 153}, {0x14, 0x01, 0x27, 0}, {0.75f, 0.25f}, {0.0f, 1.0f}}))
          .with_corner_radius(radius);
  // The black layer is blended into the outer gradient's stops: the same picture, with the
  // gradients drawn in the order they lie.
  constexpr base::ColorU kAuthCardShade{0, 0, 0, 179};
  return boxed(
      vuvodo::Container(std::move(tinted))
          .with_background(Fill::gradient({theme::blend_colors(kAuthCardBlue, kAuthCardShade),
                                           theme::blend_colors(kAuthCardGreen, kAuthCardShade),
                                           {0.3f, 0.4f},
                                           {1.15f, 0.6f}}))
          .with_corner_radius(radius));
}

// Builds the panel from the list of questions above and the close button below. It reads the
// settings passed in by `render`, so the card and the panel are drawn from the same snapshot.
vuvodo::ElementBox AuthViewBody::render_common_questions(const settings::Settings& settings) const {
  const vuvodo::fonts::FamilyId family = settings.ui_font_family;
  const auto& handles = mouse_state_handles_;
  const theme::VornTheme& theme = settings.theme;

  vuvodo::Flex questions =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  questions.add_child(boxed(vuvodo::Text("Common Questions", family, settings.title_font_size)
                                .with_properties({.weight = vuvodo::fonts::Weight::Bold})
                                .with_color(kAuthPanelWhite)
                                .with_line_height_ratio(1.2f)));
  const UiComponentStyles question_normal{
      .border_color = Fill::solid(auth_with_alpha(kAuthPanelWhite, 200)),
      .font_family_id = family,
      .border_width = 1,
      .font_size = 12,
      .font_color = auth_with_alpha(kAuthPanelWhite, 200)};
  constexpr base::ColorU kQuestionHovered{0x7B, 0x7B, 0x7B, 200};
  const UiComponentStyles question_hovered = UiComponentStyles::merge(
      question_normal,
      {.border_color = Fill::solid(kQuestionHovered), .font_color = kQuestionHovered});
  // The index also selects the mouse states, and those arrays have four entries each. A longer
  // list of questions needs larger arrays in the header, or the access would run past their end.
  for (size_t i = 0; i < kCommonQuestions.size(); ++i) {
    const CommonQuestion question = kCommonQuestions[i];
    // The link gets no URL and no launcher. A click is handled by the row around it, whose action
    // both records the question and opens its page.
    vuvodo::ui_components::Link link{.text = std::string(question_text(question)),
                                     .default_style = question_normal,
                                     .hovered_style = question_hovered,
                                     .clicked_style = question_hovered,
                                     .mouse_state = handles.question_links[i]};
    // The row and the link each have a mouse state of their own, since they are separate regions.
    // The builder moves `link` out, which is fine for its single run during construction.
    vuvodo::Hoverable row(handles.question_rows[i],
                          [&](const vuvodo::MouseState&) { return std::move(link).build(); });
    // The first question stands 30 below the title and the others 15 below one another. The index
    // is part of the saved position's name, so each row has a distinct one, such as
    // "auth_view_body:question:0".
    questions.add_child(
        boxed(vuvodo::Container(
                  vuvodo::SavePosition(
                      std::move(row)
                          .with_cursor(vuvodo::Cursor::PointingHand)
                          .on_click(auth_dispatching(body_action::CommonQuestionClicked{question})),
                      "auth_view_body:question:" + std::to_string(i)))
                  .with_margin({.top = i == 0 ? 30.0f : 15.0f})));
  }

  const UiComponentStyles close_style{
      .background = Fill::none(),
      .border_color = Fill::solid(kAuthPanelWhite),
      .font_family_id = family,
      .width = 64,
      .height = 24,
      .border_width = 2,
      .border_radius = vuvodo::ui_components::BorderRadius::pixels(12),
      .font_size = 10,
      .padding = Coords{4, 4, 8, 8},
      .font_color = kAuthPanelWhite,
      .font_weight = vuvodo::fonts::Weight::Light};
  // The same style is passed for both states, so hovering doesn't change the button. The action is
  // a toggle, which closes the panel because this button exists only while it is open.
  ElementBox close = boxed(vuvodo::SavePosition(
      auth_label_and_icon_button("Close", "svg/close.svg", kAuthPanelWhite, 5, close_style,
                                 close_style, handles.close_button)
          .on_click(auth_dispatching(body_action::ToggleFAQOverlay{})),
      "auth_view_body:close"));

  vuvodo::Flex parts = vuvodo::Flex::column()
                           .with_main_axis_size(vuvodo::MainAxisSize::Max)
                           .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
  // The two weights add up to 1: of a height of 500, the questions get 430 and the close button
  // 70. Each part is aligned within its own share.
  parts.add_child(boxed(vuvodo::Expanded(0.86f, vuvodo::Align(std::move(questions)))));
  parts.add_child(boxed(vuvodo::Expanded(0.14f, vuvodo::Align(std::move(close)))));

  // The value is a percentage and is turned into an alpha byte below; 95 becomes 242, so a little
  // of the card still shows through the panel.
  const uint8_t opacity =
      theme.detail(&theme::CustomDetails::sign_in_common_questions_overlay_opacity, 95);
  vuvodo::Container panel =
      vuvodo::Container(std::move(parts))
          .with_background(Fill::solid({0x02, 0x19, 0x23, auth_percent_alpha(opacity)}))
          .with_border(vuvodo::Border::all(1, Fill::solid(auth_with_alpha(kAuthPanelWhite, 120))))
          .with_corner_radius(vuvodo::CornerRadius::pixels(8));
  // Dismissing sends the same toggle as the close button. Since it flips the flag instead of
  // clearing it, one dismissal must send it once: a second toggle would open the panel again.
  return boxed(vuvodo::Dismiss(std::move(panel)).on_dismiss([](vuvodo::EventContext& cx) {
    cx.dispatch_typed_action(AuthViewBodyAction{body_action::ToggleFAQOverlay{}});
  }));
}

}  // namespace vorn::auth
