/*
 * Turns the state of each inline banner into plain content for one frame: a title, text buttons,
 * and an optional close button and icon. Nothing is drawn or dispatched here. Each button carries
 * the action it stands for, the mouse state taken from the banner that is passed in, and a colour
 * resolved against the theme. The functions read their arguments and keep no state, so a change in
 * settings or banner state shows the next time content is built.
 */
#include "app/terminal/view/inline_banner_contents.h"

#include <utility>

namespace vorn::terminal {
namespace {

using DiscoveryAction = NotificationsDiscoveryBannerAction;
using settings::NotificationsMode;

base::ColorU main_text(const settings::Settings& settings) {
  return settings.theme.main_text_color(settings.ui_builder.overlay_background()).into_solid();
}

// The text of DontShowAgain takes the theme's sub text colour, so it stands back from the other
// choices, which use the main one.
InlineBannerTextButton discovery_button(const DiscoveryBannerShown& banner, DiscoveryButton which,
                                        std::string label, DiscoveryAction action,
                                        const settings::Settings& settings) {
  const base::ColorU color =
      which == DiscoveryButton::DontShowAgain
          ? settings.theme.sub_text_color(settings.ui_builder.overlay_background()).into_solid()
          : main_text(settings);
  // The enumerator's value is the index into the banner's mouse states, so the array needs an
  // entry for every DiscoveryButton, Close included, and reordering the enum changes which state a
  // button gets.
  return {std::move(label), terminal_action::NotificationsDiscoveryBanner{std::move(action)},
          banner.buttons[static_cast<size_t>(which)], color};
}

}  // namespace

InlineBannerContent discovery_banner_content(const DiscoveryBannerShown& banner,
                                             const settings::Settings& settings) {
  // Binds the banner and settings once. The lambdas built on it create a button only when called,
  // so a mode pays just for the buttons it shows.
  const auto button = [&](DiscoveryButton which, std::string label, DiscoveryAction action) {
    return discovery_button(banner, which, std::move(label), std::move(action), settings);
  };
  const auto learn_more = [&] {
    return button(DiscoveryButton::LearnMore, "Learn more", {DiscoveryAction::LearnMore{}});
  };
  const auto troubleshoot = [&] {
    return button(DiscoveryButton::Troubleshoot, "Troubleshoot", {DiscoveryAction::Troubleshoot{}});
  };
  const auto configure = [&] {
    return button(DiscoveryButton::Configure, "Configure notifications",
                  {DiscoveryAction::Configure{}});
  };

  InlineBannerContent content;
  // Set before the switch so that the banner can be closed in every mode, including Dismissed and
  // Disabled, which add no text buttons.
  content.close = InlineBannerCloseButton{
      terminal_action::NotificationsDiscoveryBanner{{DiscoveryAction::Close{}}},
      banner.buttons[static_cast<size_t>(DiscoveryButton::Close)]};
  switch (settings.notifications.mode) {
    case NotificationsMode::Unset:
      // The trigger that raised the banner picks the pitch: a password prompt gets its own
      // sentence, anything else the one about long commands.
      content.title =
          std::holds_alternative<NotificationsTrigger::PasswordPrompt>(banner.trigger.kind)
              ? "Vorn can notify you when you're prompted to enter a password."
              : "Vorn can notify you when long-running commands finish.";
      // TurnOn carries the trigger along, so whoever handles the action knows what prompted the
      // offer.
      content.buttons = {learn_more(),
                         button(DiscoveryButton::TurnOn, "Turn on notifications",
                                {DiscoveryAction::TurnOn{banner.trigger}}),
                         button(DiscoveryButton::DontShowAgain, "Don't show this again",
                                {DiscoveryAction::DontShowAgain{}})};
      break;
    case NotificationsMode::Dismissed:
      content.title =
          "We won't show this banner again, but you can always go to Settings to enable "
          "notifications.";
      break;
    case NotificationsMode::Disabled:
      content.title =
          "Notifications were turned off, but you can always go to Settings to enable "
          "notifications.";
      break;
    case NotificationsMode::Enabled:
      using namespace vuvodo::platform;
      // An empty outcome means no answer to the permission request is recorded yet. It has to be
      // tested first, because the branches below dereference the optional.
      if (!banner.permission_outcome) {
        content.title =
            "Don't forget to 'Allow' the MacOS permissions request to finish setting up "
            "notifications.";
        content.buttons = {learn_more(), configure()};
      } else if (std::holds_alternative<Accepted>(*banner.permission_outcome)) {
        content.title = "Success! You are now ready to receive desktop notifications.";
        content.buttons = {learn_more(), configure()};
      } else if (std::holds_alternative<PermissionsDenied>(*banner.permission_outcome)) {
        content.title = "Vorn was denied permissions to send you notifications.";
        // Once permission has been refused or the request has failed, Troubleshoot takes the place
        // that Learn more has in the other two branches.
        content.buttons = {troubleshoot(), configure()};
      } else {
        // Catches every outcome other than acceptance and denial, so a new alternative in the
        // variant would land here without a compile error.
        content.title = "Something went wrong while requesting permissions.";
        content.buttons = {troubleshoot(), configure()};
      }
      break;
  }
  return content;
}

InlineBannerContent error_banner_content(const ErrorBannerShown& banner, bool permission_lost,
                                         const settings::Settings& settings) {
  InlineBannerContent content;
  // The reason changes only the wording; both cases offer the same Troubleshoot and close buttons.
  content.title = permission_lost
                      ? "Vorn tried to send you a notification for the last block, but no longer "
                        "has permissions."
                      : "Vorn tried to send you a notification for the last block, but something "
                        "went wrong.";
  content.buttons = {
      {"Troubleshoot",
       terminal_action::NotificationsErrorBanner{NotificationsErrorBannerAction::Troubleshoot},
       banner.troubleshoot, main_text(settings)}};
  content.close = InlineBannerCloseButton{
      terminal_action::NotificationsErrorBanner{NotificationsErrorBannerAction::Close},
      banner.close};
  return content;
}

InlineBannerContent ssh_banner_content(const SSHBannerState& banner,
                                       const settings::Settings& settings) {
  // The close field stays empty here, so the row is drawn without a close button. The same holds
  // for the correction banner.
  InlineBannerContent content;
  content.title = banner.ssh_wrapper_on ? "Vorn SSH wrapper enabled" : "Vorn SSH wrapper disabled";
  content.buttons = {{"Learn more", terminal_action::SSHBanner{SSHBannerAction::LearnMore},
                      banner.learn_more, main_text(settings)},
                     {"Settings", terminal_action::SSHBanner{SSHBannerAction::Settings},
                      banner.settings, main_text(settings)}};
  return content;
}

InlineBannerContent correction_banner_content(const CommandCorrectionBannerState& banner,
                                              const settings::Settings& settings) {
  const theme::Fill overlay = settings.ui_builder.overlay_background();
  InlineBannerContent content;
  content.title = "Insert suggested command:";
  // The ratio is width over height: at font size 13 the row makes the icon 1.5 * 11 = 16.5 high,
  // and so 16.5 * 1.32 = 21.78 wide.
  content.icon = InlineBannerIcon{"svg/sparkle.svg", 1.32f};
  // The suggested command is both the label and the payload, so what the user reads is what the
  // action inserts. The accent colour marks it as the thing to click.
  content.buttons = {{banner.command, terminal_action::InsertCommandCorrection{banner.command},
                      banner.button, settings.theme.accent.on_background(overlay).into_solid()}};
  return content;
}

}  // namespace vorn::terminal
