#pragma once

#include <fmt/format.h>

#include <string_view>

namespace vorn::settings_modal {

// The Account page's actions. The last two are passed on to the workspace, which copies the
// version and opens the invite window.
enum class MainSettingsPageAction {
  Relaunch,
  DownloadUpdate,
  CheckForUpdate,
  CopyVersion,
  ShowInviteModal
};

inline std::string_view main_settings_page_action_name(MainSettingsPageAction action) {
  switch (action) {
    case MainSettingsPageAction::Relaunch:
      return "Relaunch";
    case MainSettingsPageAction::DownloadUpdate:
      return "DownloadUpdate";
    case MainSettingsPageAction::CheckForUpdate:
      return "CheckForUpdate";
    case MainSettingsPageAction::CopyVersion:
      return "CopyVersion";
    case MainSettingsPageAction::ShowInviteModal:
      return "ShowInviteModal";
  }
  return "";
}

}  // namespace vorn::settings_modal

template <>
struct fmt::formatter<vorn::settings_modal::MainSettingsPageAction>
    : fmt::formatter<std::string_view> {
  auto format(vorn::settings_modal::MainSettingsPageAction action, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(
        vorn::settings_modal::main_settings_page_action_name(action), ctx);
  }
};
