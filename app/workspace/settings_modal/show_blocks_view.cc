/*
 * Runs the page of blocks the user has shared: it loads the list, copies links and withdraws a
 * block after a confirmation. Loading and withdrawing are spawned, and their completion callbacks
 * write the outcome into request_state_, which also holds the rows. A withdrawal passes a block id
 * along: OverflowClick stores it with the open menu, Unshare moves it to confirm_unshare_, and
 * ConfirmUnshare takes it from there and starts the request. Starting a load clears both the menu
 * and the pending confirmation.
 */
#include "app/workspace/settings_modal/show_blocks_view.h"

#include <algorithm>
#include <utility>

#include "app/config/service_endpoints.h"
#include "app/services/server/answer_limit.h"
#include "app/services/server/shared_block_operations.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/core/entity_access.h"
#include "ui/core/spawn.h"

namespace vorn::settings_modal {
namespace {

constexpr float kShowBlocksMenuWidth = 120;

spdlog::logger& show_blocks_log() {
  static const auto logger = base::logger("vorn::settings_modal::show_blocks_view");
  return *logger;
}

}  // namespace

ShowBlocksView::ShowBlocksView(watch::Receiver<settings::Settings> settings,
                               std::shared_ptr<const server::ServerApi> server_api,
                               vuvodo::ViewHandle<OverflowMenu> overflow_menu,
                               vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack)
    : settings_(std::move(settings)),
      server_api_(std::move(server_api)),
      overflow_menu_(std::move(overflow_menu)),
      toast_stack_(std::move(toast_stack)) {}

ShowBlocksView ShowBlocksView::create(const GlobalResourceHandles& handles, Cx& cx) {
  return create(handles.settings.receiver, handles.server_api, cx);
}

ShowBlocksView ShowBlocksView::create(watch::Receiver<settings::Settings> settings,
                                      std::shared_ptr<const server::ServerApi> server_api, Cx& cx) {
  // A settings change alters no page state; it just notifies. Nothing needs doing when the stream
  // ends.
  cx.spawn_stream_local(
      settings.subscribe(),
      [](ShowBlocksView&, const watch::ValueChange<settings::Settings>&, Cx& cx) { cx.notify(); },
      [](ShowBlocksView&, Cx&) {});
  auto menu = cx.add_typed_action_view<OverflowMenu>([&](OverflowMenu::Cx& menu_cx) {
    OverflowMenu overflow(settings, kShowBlocksMenuWidth, menu_cx);
    overflow.set_items({menu::MenuItem<ShowBlocksAction>::item(
        menu::MenuItemFields<ShowBlocksAction>::create("Unshare").with_on_select_action(
            ShowBlocksAction{ShowBlocksAction::Unshare{}}))});
    return overflow;
  });
  cx.subscribe_to_view(menu,
                       [](ShowBlocksView& page, const auto&, const menu::MenuEvent& event, Cx& cx) {
                         // Moving the selection leaves the menu open; every other menu event
                         // forgets which row it was open for.
                         if (event == menu::MenuEvent::SelectionChanged) return;
                         page.overflow_menu_open_.reset();
                         cx.notify();
                       });
  auto toasts =
      cx.add_view<toast_stack::ToastStack>([&](vuvodo::ViewContext<toast_stack::ToastStack>&) {
        return toast_stack::ToastStack(settings);
      });
  // The menu and toast builders above capture settings by reference, so it can be moved only after
  // they have run.
  return ShowBlocksView(std::move(settings), std::move(server_api), std::move(menu),
                        std::move(toasts));
}

std::optional<std::size_t> ShowBlocksView::overflow_menu_index() const {
  if (!overflow_menu_open_) return std::nullopt;
  return overflow_menu_open_->index;
}

void ShowBlocksView::load_blocks(Cx& cx) {
  // Nothing to ask: the page says so.
  if (!channel::service_configured()) return;
  // One request at a time; one in flight is never restarted.
  if (std::holds_alternative<blocks_request::Loading>(request_state_)) return;
  // This drops the old rows or the old failure at once. A withdrawal that completes while the load
  // is running therefore finds no row to update.
  request_state_ = blocks_request::Loading{};
  // The menu and the dialog belong to rows of the list that is dropped.
  overflow_menu_open_.reset();
  confirm_unshare_.reset();
  // The request holds its own share of the server API and returns the rows by value, so it touches
  // no page state. The page is changed in the second callback alone.
  cx.spawn(
      [api = server_api_]() -> base::Result<std::vector<UserOwnedBlock>> {
        auto blocks = server::blocks_owned_by_user(*api);
        if (!blocks) return tl::unexpected(std::move(blocks.error()));
        std::vector<UserOwnedBlock> rows;
        rows.reserve(blocks->size());
        for (auto& block : *blocks) rows.push_back(UserOwnedBlock::from(std::move(block)));
        return rows;
      },
      [](ShowBlocksView& page, base::Result<std::vector<UserOwnedBlock>> result, Cx& cx) {
        page.on_load_complete(std::move(result), cx);
      });
  cx.notify();
}

void ShowBlocksView::on_load_complete(base::Result<std::vector<UserOwnedBlock>> result, Cx& cx) {
  if (!result) {
    show_blocks_log().info("Failed to fetch blocks owned by user from server");
    request_state_ = blocks_request::Failed{
        server::shown_failure_text(result.error(), "Failed to load blocks. Please try again.")};
  } else {
    // Blocks started at 10:00, 12:00 and 11:00 end up as 12:00, 11:00, 10:00, and equal times keep
    // the order the server gave. The comparison must stay strict, since the sort requires that
    // equal elements compare false.
    std::stable_sort(result->begin(), result->end(),
                     [](const UserOwnedBlock& a, const UserOwnedBlock& b) {
                       return a.time_started_term.instant > b.time_started_term.instant;
                     });
    request_state_ = blocks_request::Loaded{std::move(*result)};
  }
  cx.notify();
}

// The pointer leads into the loaded vector and dangles once request_state_ is replaced, so use it
// at once and never keep it for a callback. It is null when no list is loaded or no listed row has
// the id.
UserOwnedBlock* ShowBlocksView::listed_row(const std::string& block_id) {
  auto* loaded = std::get_if<blocks_request::Loaded>(&request_state_);
  if (loaded == nullptr) return nullptr;
  for (UserOwnedBlock& row : loaded->blocks) {
    if (row.is_listed() && row.id == block_id) return &row;
  }
  return nullptr;
}

void ShowBlocksView::add_toast(std::string message, toast_stack::ToastFlavor flavor, Cx& cx) {
  cx.update_view(toast_stack_, [&](toast_stack::ToastStack& toasts,
                                   vuvodo::ViewContext<toast_stack::ToastStack>& tcx) {
    toasts.add_toast(std::move(message), flavor, tcx);
  });
}

void ShowBlocksView::handle_action(const ShowBlocksAction& action, Cx& cx) {
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, ShowBlocksAction::CopyUrl>) {
          cx.app().platform->write_to_clipboard(value.url);
          add_toast("Link copied.", toast_stack::ToastFlavor::Success, cx);
        } else if constexpr (std::is_same_v<T, ShowBlocksAction::OverflowClick>) {
          // From here on the row is named by its block.
          const auto* loaded = std::get_if<blocks_request::Loaded>(&request_state_);
          // The click may come from a row drawn before the list changed. With three blocks, index
          // 3 is ignored.
          if (loaded == nullptr || value.index >= loaded->blocks.size()) return;
          overflow_menu_open_ = OpenOverflowMenu{value.index, loaded->blocks[value.index].id};
          cx.notify();
        } else if constexpr (std::is_same_v<T, ShowBlocksAction::Unshare>) {
          confirm_unshare_.reset();
          // The id must be taken before the menu state is reset below. Without an open menu there
          // is no id, and no confirmation is left pending.
          if (overflow_menu_open_) confirm_unshare_ = std::move(overflow_menu_open_->block_id);
          overflow_menu_open_.reset();
          cx.notify();
        } else if constexpr (std::is_same_v<T, ShowBlocksAction::ConfirmUnshare>) {
          confirm_unshare(cx);
        } else {
          // CancelUnshare is the one alternative left for this branch; a newly added action would
          // also land here.
          confirm_unshare_.reset();
          cx.notify();
        }
      },
      action.value);
}

void ShowBlocksView::confirm_unshare(Cx& cx) {
  // Taking the id out ends the confirmation whatever happens next, so a second ConfirmUnshare
  // finds nothing to withdraw.
  std::optional<std::string> block_id = std::exchange(confirm_unshare_, std::nullopt);
  UserOwnedBlock* row = block_id ? listed_row(*block_id) : nullptr;
  // The row may be gone from the list, or its withdrawal may already be running; neither sends a
  // request. UnshareFailed passes this check, which allows another try.
  if (row != nullptr && row->unshare_status != UnshareStatus::Unsharing) {
    row->unshare_status = UnshareStatus::Unsharing;
    // Both callbacks carry the id, not the row pointer, because a reload may replace the list
    // before the answer arrives.
    cx.spawn([api = server_api_, id = *block_id] { return server::unshare_block(*api, id); },
             [id = *block_id](ShowBlocksView& page, base::Result<void> result, Cx& cx) {
               page.on_block_unshare_complete(std::move(result), id, cx);
             });
  }
  cx.notify();
}

void ShowBlocksView::on_block_unshare_complete(base::Result<void> result,
                                               const std::string& block_id, Cx& cx) {
  // Logged before the row lookup, so the outcome is recorded even when the row is gone.
  show_blocks_log().info(
      "on_block_unshare_complete with result {}",
      result ? std::string("Ok(())") : fmt::format("Err({})", result.error().to_string()));
  UserOwnedBlock* row = listed_row(block_id);
  // Without a listed row the result ends here, with no toast for success or failure.
  if (row == nullptr) return;
  if (!result) {
    add_toast(
        server::shown_failure_text(result.error(), "Failed to unshare block. Please try again."),
        toast_stack::ToastFlavor::Error, cx);
    row->unshare_status = UnshareStatus::UnshareFailed;
  } else {
    add_toast("Block was successfully unshared.", toast_stack::ToastFlavor::Success, cx);
    row->unshare_status = UnshareStatus::Unshared;
  }
  cx.notify();
}

}  // namespace vorn::settings_modal
