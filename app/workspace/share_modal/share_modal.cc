/*
 * Runs the dialog's state: which block is chosen, how far its link request has come and where its
 * preview is scrolled. Opening records the block; the button's action looks it up again, turns it
 * into a record and sends that in a spawned task; the answer comes back to on_save_block_returned,
 * which stores the link and copies it. A counter ties answers to requests: closing, choosing
 * another block or starting a new request raises it, and an answer carrying an older number is
 * dropped.
 */
#include "app/workspace/share_modal/share_modal.h"

#include <utility>

#include "app/services/server/shared_block_operations.h"
#include "app/services/server/usage_event.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/workspace/share_modal/shared_block_from_terminal.h"
#include "base/logging.h"
#include "ui/core/entity_access.h"
#include "ui/core/spawn.h"
#include "ui/keymap/binding.h"

namespace vorn::share_modal {
namespace {

namespace a = share_modal_action;

spdlog::logger& share_modal_log() {
  static const auto logger = base::logger("vorn::share_modal");
  return *logger;
}

}  // namespace

// Copy may be pressed before there is a link; the copy method then does nothing.
void ShareModal::init(const vuvodo::App& app) {
  app.add_bindings({
      vuvodo::Binding::make("escape", ShareModalAction{a::Close{}}, "ShareModal"),
      vuvodo::Binding::custom(static_cast<std::uint64_t>(keyboard::CustomAction::Copy),
                              ShareModalAction{a::Copy{}}, "Copy", "ShareModal"),
  });
}

ShareModal::ShareModal(terminal::SharedTerminalModel model,
                       std::shared_ptr<const server::ServerApi> server_api,
                       watch::Receiver<settings::Settings> settings,
                       terminal::PaneSizeInfo size_info, terminal::Palette colors,
                       vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack)
    : model_(std::move(model)),
      server_api_(std::move(server_api)),
      settings_(std::move(settings)),
      size_info_(size_info),
      colors_(colors),
      toast_stack_(std::move(toast_stack)) {}

ShareModal ShareModal::create(terminal::SharedTerminalModel model,
                              std::shared_ptr<const server::ServerApi> server_api,
                              watch::Receiver<settings::Settings> settings,
                              terminal::PaneSizeInfo size_info, Cx& cx) {
  auto toasts =
      cx.add_view<toast_stack::ToastStack>([&](vuvodo::ViewContext<toast_stack::ToastStack>&) {
        return toast_stack::ToastStack(settings);
      });
  // Read before settings is moved into the constructor call below.
  const terminal::Palette colors(terminal::Colors::from(settings.read()->theme));
  return ShareModal(std::move(model), std::move(server_api), std::move(settings), size_info, colors,
                    std::move(toasts));
}

void ShareModal::open_with_size_and_model_update(terminal::SharedTerminalModel model,
                                                 terminal::PaneSizeInfo size_info,
                                                 terminal::Palette colors,
                                                 terminal::BlockIndex index, Cx& cx) {
  cx.focus_self();
  size_info_ = size_info;
  model_ = std::move(model);
  colors_ = colors;
  std::optional<ChosenBlock> chosen;
  // Without a model chosen stays empty, as it does for an index outside the list; the modal then
  // has nothing to share.
  if (model_) chosen = choose_block(model_->lock()->block_list(), index);
  // A request about another block is no longer this modal's business.
  if (chosen != selected_block_) {
    // Skipped when the same block is opened again while the modal is up, which keeps its link,
    // running request and scroll position. After a close selected_block_ is empty, so even the
    // same block starts over.
    forget_request();
    request_state_ = share_request::NotStarted{};
    scroll_top_ = 0;
  }
  selected_block_ = chosen;
  cx.notify();
}

void ShareModal::handle_action(const ShareModalAction& action, Cx& cx) {
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, a::Close>) {
          close(cx);
        } else if constexpr (std::is_same_v<T, a::Copy>) {
          copy(cx);
        } else if constexpr (std::is_same_v<T, a::GenerateAndCopyLink>) {
          generate_and_copy_link(cx);
        } else {
          scroll_top_ = value.scroll_top;
          cx.notify();
        }
      },
      action);
}

void ShareModal::close(Cx& cx) {
  cx.emit(ShareModalClosed{});
  // If request 1 is still running, the counter goes to 2 here, and the answer, which carries 1, is
  // dropped when it arrives. The request itself is not cancelled.
  forget_request();
  request_state_ = share_request::NotStarted{};
  // Takes a "Link copied." toast down with the modal, so that it does not greet the next opening.
  cx.update_view(toast_stack_, [](toast_stack::ToastStack& toasts,
                                  vuvodo::ViewContext<toast_stack::ToastStack>& tcx) {
    toasts.clear_toasts(tcx);
  });
  scroll_top_ = 0;
  selected_block_.reset();
  cx.notify();
}

void ShareModal::generate_and_copy_link(Cx& cx) {
  // One request at a time: a second click while one runs does nothing.
  if (std::holds_alternative<share_request::Pending>(request_state_)) return;
  if (!selected_block_ || !model_) return;
  std::optional<server::block::Block> record;
  {
    // The lock is held only in this scope, while the block is found and turned into a record; the
    // sending works on that record and does not need the model.
    auto locked = model_->lock();
    const terminal::BlockList& blocks = locked->block_list();
    if (auto index = find_chosen_block(blocks, *selected_block_)) {
      record = shared_block_from(*blocks.blocks()[index->value]);
    }
  }
  // The block has left the list since it was chosen: the state stays as it was and no request
  // starts.
  if (!record) return;
  // Raise the counter first, then read it: the captured number must be the current one, or the
  // answer would be dropped.
  forget_request();
  const std::uint64_t request = request_generation_;
  request_state_ = share_request::Pending{};
  server::send_usage_event(telemetry::events::GenerateBlockSharingLink{}, cx, *server_api_);
  // The first callable owns what it needs and does not touch the modal; only the second, which is
  // handed the modal, changes its state.
  cx.spawn(
      [api = server_api_, record = std::move(*record)] { return server::save_block(*api, record); },
      [request](ShareModal& modal, base::Result<std::string> result, Cx& cx) {
        modal.on_save_block_returned(request, std::move(result), cx);
      });
  cx.notify();
}

void ShareModal::on_save_block_returned(std::uint64_t request, base::Result<std::string> result,
                                        Cx& cx) {
  if (request != request_generation_ ||
      !std::holds_alternative<share_request::Pending>(request_state_)) {
    share_modal_log().info("A share answer for a closed or earlier request was dropped");
    return;
  }
  if (!result) {
    // The error may quote the service's answer, which can hold the block's text.
    share_modal_log().warn("Sharing a block failed");
    request_state_ = share_request::Failed{};
  } else {
    request_state_ = share_request::Succeeded{std::move(*result)};
  }
  // After a failure this does nothing, since copy needs a Succeeded state; after a success the
  // link lands on the clipboard without another click.
  copy(cx);
  cx.notify();
}

void ShareModal::copy(Cx& cx) {
  const auto* succeeded = std::get_if<share_request::Succeeded>(&request_state_);
  if (succeeded == nullptr) return;
  server::send_usage_event(telemetry::events::CopyBlockSharingLink{}, cx, *server_api_);
  cx.app().platform->write_to_clipboard(succeeded->link);
  cx.update_view(toast_stack_, [](toast_stack::ToastStack& toasts,
                                  vuvodo::ViewContext<toast_stack::ToastStack>& tcx) {
    toasts.add_toast("Link copied.", toast_stack::ToastFlavor::Success, tcx);
  });
}

}  // namespace vorn::share_modal
