#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/widgets/menu/menu.h"
#include "app/widgets/toast_stack/toast_stack.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/settings_modal/show_blocks_action.h"
#include "app/workspace/settings_modal/user_owned_block.h"
#include "base/error.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/uniform_list.h"

namespace vorn::settings_modal {

namespace blocks_request {
struct NotStarted {};
struct Loading {};
struct Failed {
  // What the page says: "try again", or the refusal that no retry mends.
  std::string message;
};
// Newest first.
struct Loaded {
  std::vector<UserOwnedBlock> blocks;
};
}  // namespace blocks_request

// What the page says in a build without a service, where it asks for nothing.
inline constexpr std::string_view kNoSharedBlocksServiceText =
    "This build has no service to share blocks with.";

// Where the request for the user's shared blocks stands.
using GetBlocksForUserRequestState =
    std::variant<blocks_request::NotStarted, blocks_request::Loading, blocks_request::Failed,
                 blocks_request::Loaded>;

// The Shared blocks page of the settings window: the blocks the user has shared, newest first,
// with their links, and the withdrawal of a block after a confirmation. A row is named by its
// position only to place the overflow menu; what the menu, the dialog and a withdrawal act on is
// the block's id, so a list reloaded meanwhile never withdraws another block.
class ShowBlocksView {
 public:
  using Event = std::monostate;
  using Action = ShowBlocksAction;
  using Cx = vuvodo::ViewContext<ShowBlocksView>;
  using OverflowMenu = menu::Menu<ShowBlocksAction>;

  static ShowBlocksView create(const GlobalResourceHandles& handles, Cx& cx);
  static ShowBlocksView create(watch::Receiver<settings::Settings> settings,
                               std::shared_ptr<const server::ServerApi> server_api, Cx& cx);

  static std::string_view ui_name() { return "ShowBlockView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& app) const;
  void handle_action(const ShowBlocksAction& action, Cx& cx);

  void on_page_selected(Cx& cx) { load_blocks(cx); }
  void load_blocks(Cx& cx);
  void on_load_complete(base::Result<std::vector<UserOwnedBlock>> result, Cx& cx);
  void confirm_unshare(Cx& cx);
  void on_block_unshare_complete(base::Result<void> result, const std::string& block_id, Cx& cx);

  const GetBlocksForUserRequestState& request_state() const { return request_state_; }
  // The row whose overflow menu is open, and the block it shows.
  std::optional<std::size_t> overflow_menu_index() const;
  // The block whose withdrawal waits for the confirmation.
  const std::optional<std::string>& confirm_unshare_block() const { return confirm_unshare_; }
  const vuvodo::ViewHandle<toast_stack::ToastStack>& toast_stack() const { return toast_stack_; }
  const vuvodo::ViewHandle<OverflowMenu>& overflow_menu() const { return overflow_menu_; }

 private:
  struct OpenOverflowMenu {
    std::size_t index = 0;
    std::string block_id;
  };

  ShowBlocksView(watch::Receiver<settings::Settings> settings,
                 std::shared_ptr<const server::ServerApi> server_api,
                 vuvodo::ViewHandle<OverflowMenu> overflow_menu,
                 vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack);

  // The listed row of the loaded list that shows `block_id`.
  UserOwnedBlock* listed_row(const std::string& block_id);
  void add_toast(std::string message, toast_stack::ToastFlavor flavor, Cx& cx);
  vuvodo::ElementBox render_confirm_delete_block_dialog(const settings::Settings& settings) const;

  watch::Receiver<settings::Settings> settings_;
  std::shared_ptr<const server::ServerApi> server_api_;
  vuvodo::ViewHandle<OverflowMenu> overflow_menu_;
  vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack_;
  vuvodo::UniformListStateHandle list_state_ = std::make_shared<vuvodo::UniformListState>();
  vuvodo::ScrollStateHandle scroll_state_ = std::make_shared<vuvodo::ScrollState>();
  vuvodo::MouseStateHandle unshare_button_mouse_state_{};
  vuvodo::MouseStateHandle cancel_button_mouse_state_{};
  GetBlocksForUserRequestState request_state_ = blocks_request::NotStarted{};
  std::optional<OpenOverflowMenu> overflow_menu_open_;
  std::optional<std::string> confirm_unshare_;
};

}  // namespace vorn::settings_modal
