#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/services/autoupdate/update_poll_gate.h"
#include "app/services/autoupdate/updater.h"
#include "app/services/server/server_api.h"
#include "app/startup/root_view/root_view_arguments.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/workspace_args.h"
#include "ui/core/view.h"
#include "ui/core/view_context.h"

namespace vorn::root_view {

// Sent to every root view once the user an earlier run kept has been signed in.
inline constexpr const char* kStoredUserRestoredAction = "root_view:stored_user_restored";

// What the window actions and the update poll need of a window's top view. The root view shows
// sign-in, onboarding or the window's workspace; the calls that reach the workspace do nothing
// while it shows something else.
template <typename V>
concept RootViewInterface = vuvodo::View<V> &&
    requires(V& root, const V& shown, vuvodo::ViewContext<V>& cx, GlobalResourceHandles handles,
             workspace::NewWorkspaceSource source, std::optional<std::filesystem::path> path,
             const PaneViewLocator& pane, const AuthUrl& url,
             const autoupdate::UpdateCheckResult& update,
             std::shared_ptr<const server::ServerTime> server_time) {
  // The top view of a new window, whose workspace starts from `source`.
  { V::create(std::move(handles), std::move(source), cx) } -> std::same_as<V>;
  { root.sign_out(cx) } -> std::same_as<bool>;
  { root.take_stored_user(cx) } -> std::same_as<bool>;
  { root.handle_incoming_auth_url(url, cx) } -> std::same_as<bool>;
  { root.open_team_settings_menu(cx) } -> std::same_as<bool>;
  { root.handle_notification_click(pane, cx) } -> std::same_as<bool>;
  { shown.has_workspace() } -> std::same_as<bool>;
  // A new tab with no restored blocks, its session started in `path` when there is one.
  { root.add_tab_with_path(std::move(path), cx) } -> std::same_as<void>;
  // The tab holding the pane group becomes active and the pane takes the focus.
  { root.focus_pane(pane, cx) } -> std::same_as<void>;
  { shown.updater() } -> std::convertible_to<std::shared_ptr<autoupdate::Updater>>;
  { shown.update_poll_gate() } -> std::same_as<autoupdate::UpdatePollGate&>;
  { shown.server_api() } -> std::convertible_to<std::shared_ptr<server::ServerApi>>;
  // A poll's result for the workspace.
  { root.take_update_check(update, cx) } -> std::same_as<void>;
  // Keeps the service's time and hands the same value to the workspace.
  { root.take_server_time(std::move(server_time), cx) } -> std::same_as<void>;
};

}  // namespace vorn::root_view
