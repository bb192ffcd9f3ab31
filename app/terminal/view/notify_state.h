#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "app/terminal/elements/banner_actions.h"
#include "app/terminal/model/blocks/block_index.h"
#include "app/widgets/banner/banner.h"
#include "ui/core/handles.h"
#include "ui/elements/mouse_state.h"
#include "ui/platform/notifications.h"

namespace vorn::terminal {

// The discovery banner's buttons, in the order of its actions.
enum class DiscoveryButton { LearnMore, Troubleshoot, TurnOn, DontShowAgain, Configure, Close };

// A password prompt was seen while notifications were never configured: the banner waits for
// the command to finish.
struct DiscoveryBannerPending {
  NotificationsTrigger trigger;
};
struct DiscoveryBannerShown {
  NotificationsTrigger trigger;
  // None until the permission request answers.
  std::optional<vuvodo::platform::RequestPermissionsOutcome> permission_outcome;
  uint64_t banner_id = 0;
  std::array<vuvodo::MouseStateHandle, 6> buttons;
};
using DiscoveryBannerState =
    std::variant<std::monostate, DiscoveryBannerPending, DiscoveryBannerShown>;

// A notification failed while a command ran: the banner waits for the command to finish.
struct ErrorBannerPending {};
struct ErrorBannerShown {
  uint64_t banner_id = 0;
  vuvodo::MouseStateHandle troubleshoot;
  vuvodo::MouseStateHandle close;
};
using ErrorBannerState = std::variant<std::monostate, ErrorBannerPending, ErrorBannerShown>;

struct SSHBannerState {
  vuvodo::MouseStateHandle learn_more;
  vuvodo::MouseStateHandle settings;
  // The SSH wrapper setting when the banner came.
  bool ssh_wrapper_on = false;
};

struct CommandCorrectionBannerState {
  std::string command;
  vuvodo::MouseStateHandle button;
  // The failed command's block: the banner goes with it.
  BlockIndex block_index;
};

// Notifications, banners and the watchers of a running command, as the terminal view keeps
// them.
struct NotifyState {
  // Ids of every inline banner the view adds to the block list.
  uint64_t next_banner_id = 0;
  DiscoveryBannerState discovery;
  ErrorBannerState error;
  // Present once a notification failed; with the failure's message unless permission was
  // denied.
  std::optional<std::optional<std::string>> pending_notification_error;
  std::map<uint64_t, SSHBannerState> ssh_banners;
  std::map<uint64_t, CommandCorrectionBannerState> correction_banners;
  // The running block's output cursor is drawn only once the command has run a moment.
  bool show_output_cursor = false;
  bool control_master_check_in_flight = false;
  // The last check found the SSH connection's control socket broken.
  bool control_master_error = false;
  std::optional<vuvodo::ViewHandle<banner::Banner>> slow_start_banner;
  std::optional<vuvodo::ViewHandle<banner::Banner>> completions_banner;
};

}  // namespace vorn::terminal
