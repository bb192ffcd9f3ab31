/*
 * Turns banner button choices and notification triggers into short names, visiting the alternative
 * a variant holds and comparing the plain enums with one value.
 */
#include "app/terminal/elements/banner_actions.h"

#include <fmt/format.h>

#include <type_traits>

namespace vorn::terminal {

// A kind other than LongRunningCommand falls through to PasswordPrompt, so a new alternative needs
// its own branch.
std::string debug_text(const NotificationsTrigger& trigger) {
  if (const auto* command = std::get_if<NotificationsTrigger::LongRunningCommand>(&trigger.kind)) {
    return fmt::format("LongRunningCommand({}, {}ns)", command->finished,
                       command->run_time.count());
  }
  return "PasswordPrompt";
}

// TurnOn also shows what led to it, as in TurnOn(PasswordPrompt). The last branch takes whatever
// is left as Close, so an added alternative would compile and print the wrong name.
std::string debug_text(const NotificationsDiscoveryBannerAction& action) {
  using A = NotificationsDiscoveryBannerAction;
  return std::visit(
      []<typename T>(const T& kind) -> std::string {
        if constexpr (std::is_same_v<T, A::LearnMore>)
          return "LearnMore";
        else if constexpr (std::is_same_v<T, A::Troubleshoot>)
          return "Troubleshoot";
        else if constexpr (std::is_same_v<T, A::TurnOn>) {
          return "TurnOn(" + debug_text(kind.trigger) + ")";
        } else if constexpr (std::is_same_v<T, A::DontShowAgain>)
          return "DontShowAgain";
        else if constexpr (std::is_same_v<T, A::Configure>)
          return "Configure";
        else
          return "Close";
      },
      action.kind);
}

// A value other than Close reads as Troubleshoot.
std::string_view to_string(NotificationsErrorBannerAction action) {
  return action == NotificationsErrorBannerAction::Close ? "Close" : "Troubleshoot";
}

std::string_view to_string(SSHBannerAction action) {
  return action == SSHBannerAction::Settings ? "Settings" : "LearnMore";
}

}  // namespace vorn::terminal
