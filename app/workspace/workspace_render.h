#pragma once

#include <filesystem>
#include <optional>

#include "app/services/server/offset_date_time.h"
#include "app/settings/settings.h"
#include "app/workspace/tab_bar.h"
#include "app/workspace/workspace_render_update_status.h"
#include "ui/common/geometry.h"
#include "ui/elements/element.h"

namespace vorn::workspace {

// The views laid over the window, each present while it is shown; they stack in this order,
// later ones on top.
struct WorkspaceOverlays {
  std::optional<vuvodo::ElementBox> command_search{};
  std::optional<vuvodo::ElementBox> welcome_tips{};
  std::optional<vuvodo::ElementBox> changelog_modal{};
  std::optional<vuvodo::ElementBox> palette{};
  std::optional<vuvodo::ElementBox> settings_modal{};
  // These two are clipped to the window.
  std::optional<vuvodo::ElementBox> referral_modal{};
  std::optional<vuvodo::ElementBox> reward_modal{};
  std::optional<vuvodo::ElementBox> launch_config_save_modal{};
  // The toast stack while it holds a toast and no modal of its own shows it: over everything,
  // at the bottom in the middle.
  std::optional<vuvodo::ElementBox> toasts{};
};

// Where the workspace lies in its window; clicks come in window coordinates.
inline constexpr const char* kWorkspacePosition = "workspace";

// The right-click menu of a tab, with its top-left corner at the click, measured from the
// workspace's top-left corner.
struct TabRightClickMenu {
  vuvodo::ElementBox menu{};
  vuvodo::Vector2F position{};
};

// Everything one frame of a workspace window is drawn from.
struct WorkspaceRenderInput {
  TabBarProps tab_bar{};
  // Under the tab bar, above the panes, while history is not being saved.
  std::optional<vuvodo::ElementBox> history_banner{};
  vuvodo::ElementBox active_pane_group{};
  // The active tab's notebook while its session is still in the pane group; shown beside the
  // panes with the `Notebooks` flag.
  std::optional<vuvodo::ElementBox> notebook{};
  std::optional<vuvodo::ElementBox> theme_chooser{};
  // Shown with the `ResourceCenter` flag or the onboarding features setting.
  std::optional<vuvodo::ElementBox> resource_center{};
  UpdateStatus update{};
  // The service's present time, when the window has a source for it.
  std::optional<server::OffsetDateTime> server_now{};
  // While the overflow menu is open.
  std::optional<vuvodo::ElementBox> overflow_menu{};
  std::optional<TabRightClickMenu> right_click_menu{};
  WorkspaceOverlays overlays{};
  // A theme's background picture path may be relative to it.
  std::filesystem::path themes_dir{};
};

// The whole window: the theme's background (over its picture, when it has one), the tab bar
// and the history banner above the main row, then the update banner, the two tab menus and the
// overlays.
vuvodo::ElementBox render_workspace(WorkspaceRenderInput input, const settings::Settings& settings);

}  // namespace vorn::workspace
