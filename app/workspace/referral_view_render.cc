// The refer-a-friend dialog's body: the link and e-mail rows above the rewards panel.

#include <utility>

#include "app/config/service_endpoints.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/referral_view.h"
#include "app/workspace/settings_modal/account/invite_preview.h"
#include "base/contrast.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/icon.h"
#include "ui/elements/save_position.h"
#include "ui/elements/text.h"
#include "ui/ui_components/button.h"

namespace vorn::workspace {
namespace {

using vuvodo::boxed;
using vuvodo::ElementBox;
using vuvodo::ui_components::Coords;

// The 8 below the text is the gap between a label and the row it names.
vuvodo::ElementBox referral_label(const ui_builder::UiBuilder& builder, std::string text) {
  return boxed(vuvodo::Container(builder.span(std::move(text)).build()).with_margin({.bottom = 8}));
}

// Variant 1, 98 wide; its click dispatches `action` only while enabled.
ElementBox referral_view_button(const ui_builder::UiBuilder& builder,
                                vuvodo::MouseStateHandle state, std::string label,
                                float horizontal_padding, bool enabled, ReferralAction action,
                                const char* position) {
  // The caller passes its own mouse state for each button, kept in the view, so hover and press
  // tracking outlasts a single render and the two buttons do not share it.
  vuvodo::ui_components::Button button = builder.button(ui_builder::ButtonVariant::Accent, state);
  button.content = {vuvodo::ui_components::ButtonContent::CenteredText{std::move(label)}};
  button.disabled = !enabled;
  vuvodo::Hoverable built =
      std::move(button)
          .with_style(
              {.width = 98, .padding = Coords{10, 10, horizontal_padding, horizontal_padding}})
          .build();
  if (enabled) {
    // `action` is captured by value because the click comes after this function has returned. The
    // dispatched action ends up in `ReferralView::handle_action`.
    std::move(built).on_click([action](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                       vuvodo::Vector2F) { cx.dispatch_typed_action(action); });
  }
  // The position is saved inside the margin, so the name refers to the button itself and not to
  // the gap of 9 on its left.
  return boxed(
      vuvodo::Container(vuvodo::SavePosition(std::move(built), position)).with_margin({.left = 9}));
}

// The threshold is used for the wording alone: 1 gives "1 Referral" and 10 gives "10 Referrals".
// Nothing here compares it with the number of people who signed up.
ElementBox referral_reward_tile(const ui_builder::UiBuilder& builder, int threshold,
                                std::string name, const char* icon, base::ColorU icon_color) {
  vuvodo::Flex texts = vuvodo::Flex::column();
  texts.add_child(boxed(builder
                            .span(threshold == 1 ? std::string("1 Referral")
                                                 : std::to_string(threshold) + " Referrals")
                            .build()));
  texts.add_child(boxed(builder.span(std::move(name)).build()));
  vuvodo::Flex row =
      vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  // The outer box is a fixed square, so the texts of neighbouring tiles start at the same offset
  // whatever the icon's shape; the icon itself gets 48 by 34 within it.
  row.add_child(boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({50, 50}),
      vuvodo::Align(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({48, 34}),
                                           vuvodo::Icon(icon, icon_color).with_opacity(1))))));
  row.add_child(boxed(vuvodo::Container(std::move(texts)).with_margin({.left = 15})));
  // The width is fixed and the height open. Two tiles make 2 * 191 = 382, the same as a form row
  // above them: 275 for the field, 9 of margin and 98 for the button. Changing one of these
  // numbers breaks the shared right edge.
  return boxed(vuvodo::ConstrainedBox({{191, 0}, {191, INFINITY}}, std::move(row)));
}

}  // namespace

// Builds the whole tree from the settings and `api_state_` without changing either, so a state
// change shows up only after a `notify`. The snapshot is held in a local because `settings`,
// `builder` and `theme` refer into it. `loaded` is null while loading and after a failure, and
// that one pointer decides the link text, both buttons and the sign-up count.
vuvodo::ElementBox ReferralView::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = settings.theme;
  const auto* loaded = std::get_if<api_state::Loaded>(&api_state_);
  // No link, address or reward to offer: the one line that says why.
  if (!channel::service_configured()) {
    // Saved under the same name as the full body at the end, so a lookup of "referral_view:body"
    // works in either case.
    return boxed(vuvodo::SavePosition(
        vuvodo::Container(builder.span(std::string(settings_modal::kNoInvitationServiceText))
                              .with_style({.font_size = 14})
                              .build())
            .with_padding(vuvodo::Insets::uniform(28)),
        "referral_view:body"));
  }

  // The link row.
  std::string link_text = loaded != nullptr ? loaded->info.url
                          : std::holds_alternative<api_state::Failed>(api_state_)
                              ? std::string("Failed to load referral code.")
                              : std::string("Loading...");
  const theme::Fill outline =
      theme::Fill::solid(theme.foreground)
          .with_opacity(theme.detail(&theme::CustomDetails::outline_opacity, 12));
  vuvodo::Flex link_row = vuvodo::Flex::row();
  // The box keeps its width of 275 whether it holds the link, the loading text or the failure
  // text, so the button beside it does not move when the state changes.
  link_row.add_child(boxed(vuvodo::ConstrainedBox(
      {{275, 0}, {275, INFINITY}},
      vuvodo::Container(
          vuvodo::Text(std::move(link_text), settings.ui_font_family, settings.ui_font_size)
              .with_color(theme.main_text_color(theme.background).into_solid())
              .with_line_height_ratio(1.2f))
          .with_background(theme::to_element_fill(theme.background))
          .with_border(vuvodo::Border::all(1, theme::to_element_fill(outline)))
          .with_padding(vuvodo::Insets::uniform(10))
          .with_corner_radius(vuvodo::CornerRadius::pixels(4)))));
  // Stays enabled while invitations are being sent, since copying needs nothing but the loaded
  // link.
  link_row.add_child(referral_view_button(builder, copy_link_state_, "Copy link", 23,
                                          loaded != nullptr, ReferralAction::CopyLink,
                                          "referral_view:copy_link"));

  // The e-mail row.
  const bool sending = loaded != nullptr && loaded->sending;
  vuvodo::Flex email_row = vuvodo::Flex::row();
  // Same width as the link box, which lines up the two buttons. The field is shown in all three
  // states, so addresses can be typed before the link has loaded.
  email_row.add_child(boxed(vuvodo::ConstrainedBox({{275, 0}, {275, INFINITY}},
                                                   builder.text_input(email_editor_).build())));
  // The longer label gets the smaller side padding, 22 against 34, because the button's width is
  // fixed. The enabled test mirrors the check in `send_referral`, which still guards the Enter
  // key.
  email_row.add_child(referral_view_button(builder, send_state_, sending ? "Sending..." : "Send",
                                           sending ? 22 : 34, loaded != nullptr && !sending,
                                           ReferralAction::SendReferral, "referral_view:send"));

  vuvodo::Flex form = vuvodo::Flex::column();
  form.add_child(referral_label(builder, "Link"));
  // This margin separates the two rows; the e-mail row needs none, as the rewards panel brings its
  // own space above it.
  form.add_child(boxed(vuvodo::Container(std::move(link_row)).with_margin({.bottom = 12})));
  form.add_child(referral_label(builder, "Email"));
  form.add_child(boxed(std::move(email_row)));

  // The rewards panel.
  const theme::Fill panel_fill =
      theme.background
          .blend(theme::Fill::solid(theme.foreground)
                     .with_opacity(theme.detail(&theme::CustomDetails::overlay_opacity, 20)))
          .blend(theme::Fill::solid(theme.foreground)
                     .with_opacity(
                         theme.detail(&theme::CustomDetails::referral_rewards_footer_opacity, 10)));
  // Chosen against the blended panel colour and not the plain background, because the icons are
  // drawn on the panel, which both overlays have shifted towards the foreground.
  const base::ColorU icon_color = base::on_background(theme.foreground, panel_fill.into_solid());
  vuvodo::Flex rewards = vuvodo::Flex::column();
  rewards.add_child(boxed(builder.span("Get exclusive Vorn goodies when you refer someone")
                              .with_style({.font_size = 14})
                              .build()));
  // A count of zero adds no line at all, and neither does a state without info. A count of 1 reads
  // "1 person signed up", a count of 5 "5 people signed up".
  if (loaded != nullptr && loaded->info.number_claimed != 0) {
    const std::int64_t claimed = loaded->info.number_claimed;
    rewards.add_child(boxed(
        vuvodo::Container(builder
                              .span(claimed == 1 ? std::string("1 person signed up using your "
                                                               "referral")
                                                 : std::to_string(claimed) +
                                                       " people signed up using your referral")
                              .build())
            .with_margin({.top = 3})));
  }
  vuvodo::Flex tiles = vuvodo::Flex::row();
  // The rewards and their thresholds are fixed here and do not come from the server's info, so the
  // tiles appear while loading and after a failure too.
  tiles.add_child(referral_reward_tile(builder, 1, "Exclusive theme", "svg/theme.svg", icon_color));
  tiles.add_child(referral_reward_tile(builder, 10, "Vorn shirt", "svg/shirt.svg", icon_color));
  rewards.add_child(boxed(vuvodo::Container(std::move(tiles)).with_margin({.top = 10})));

  vuvodo::Flex body = vuvodo::Flex::column();
  // The side padding of 28 matches that of the rewards panel, so the form and the panel's content
  // share their left edge. There is no bottom padding, as the panel's top margin makes the gap.
  body.add_child(
      boxed(vuvodo::Container(std::move(form)).with_padding({.top = 28, .left = 28, .right = 28})));
  // The margin lies outside the painted background and the padding inside it. From the e-mail row
  // to the panel's heading that makes 30 + 22 = 52, of which the lower 22 are in the panel's
  // colour.
  body.add_child(boxed(vuvodo::Container(std::move(rewards))
                           .with_margin({.top = 30})
                           .with_padding({.top = 22, .left = 28, .bottom = 28, .right = 28})
                           .with_corner_radius(vuvodo::CornerRadius::pixels(8))
                           .with_background(theme::to_element_fill(panel_fill))));
  return boxed(vuvodo::SavePosition(std::move(body), "referral_view:body"));
}

}  // namespace vorn::workspace
