/*
 * Draws the referral card and words its sign-up count. The count is pushed in by the Account page
 * through set_referral_count, and the card makes no request itself. render reads the settings anew
 * each time and leaves out the button when no service is configured. A click on the button is sent
 * as an action of the Account page, which passes it on to the workspace.
 */
#include "app/workspace/settings_modal/account/invite_preview.h"

#include <fmt/format.h>

#include "app/config/service_endpoints.h"
#include "app/workspace/settings_modal/account/main_settings_page_action.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"

namespace vorn::settings_modal {

std::optional<std::string> referral_count_text(std::uint64_t count) {
  if (count == 0) return std::nullopt;
  if (count == 1) return std::string("1 person signed up using your referral");
  return fmt::format("{} people signed up using your referral", count);
}

InvitePreview InvitePreview::create(watch::Receiver<settings::Settings> settings, Cx& cx) {
  // Registration has to come first, as the next line moves the receiver into the view.
  settings.notify_view_on_change(cx);
  return InvitePreview(std::move(settings));
}

void InvitePreview::set_referral_count(std::uint64_t count, Cx& cx) {
  // The comparison must stay ahead of the assignment, after which the two values would be equal. A
  // repeated answer of 2 therefore causes no new render.
  if (count != referral_count_) cx.notify();
  referral_count_ = count;
}

vuvodo::ElementBox InvitePreview::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings_.read();
  const settings::Settings& current = *snapshot;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  using vuvodo::ui_components::Coords;
  auto text = vuvodo::Flex::column()
                  .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                  .with_child(builder.span("\U0001F381 Share Vorn with friends and coworkers")
                                  .with_style({.font_size = 14.0f,
                                               .margin = Coords{0, 3, 0, 0},
                                               .font_weight = vuvodo::fonts::Weight::Bold})
                                  .build());
  // With a count of 0 there is no text, and the line is left out rather than shown as "0 people".
  if (std::optional<std::string> count = referral_count_text(referral_count_)) {
    text.add_child(vuvodo::boxed(
        vuvodo::Container(builder.span(std::move(*count)).build()).with_margin({.top = 3})));
  }
  // Wraps the text column for both layouts below, with and without the button. Expanded lets the
  // text take the free width, which puts the button at the far end of the row.
  auto described = [&](vuvodo::Flex column) {
    return vuvodo::Expanded(
        1.0f,
        vuvodo::Container(vuvodo::Align(std::move(column), {-1, 0})).with_padding({.top = 5}));
  };
  // This branch returns before the button is built, so text is moved from just once on either
  // path.
  if (!channel::service_configured()) {
    // A line instead of a button whose invitation could only fail.
    text.add_child(
        vuvodo::boxed(vuvodo::Container(builder.span(std::string(kNoInvitationServiceText)).build())
                          .with_margin({.top = 3})));
    return vuvodo::boxed(vuvodo::Flex::row().with_child(described(std::move(text))));
  }
  auto button = builder.button(ui_builder::ButtonVariant::Accent, invite_button_mouse_state_);
  button.content = {vuvodo::ui_components::ButtonContent::Text{"Send an invite"}};
  auto invite =
      std::move(button)
          .with_style({.font_size = 14.0f,
                       .padding = Coords::uniform(12),
                       .font_weight = vuvodo::fonts::Weight::Bold})
          .build()
          .on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
            // The action type belongs to the Account page, not to this view.
            // MainSettingsPageView::handle_action receives it and sends on the workspace's own
            // invite action.
            cx.dispatch_typed_action(MainSettingsPageAction::ShowInviteModal);
          });
  return vuvodo::boxed(vuvodo::Flex::row()
                           .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                           .with_child(described(std::move(text)))
                           .with_child(std::move(invite)));
}

}  // namespace vorn::settings_modal
