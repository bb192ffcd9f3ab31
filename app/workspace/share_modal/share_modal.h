#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/elements/pane_size_info.h"
#include "app/terminal/event_loop/event_loop.h"
#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/session/palette.h"
#include "app/widgets/toast_stack/toast_stack.h"
#include "app/workspace/share_modal/chosen_block.h"
#include "app/workspace/share_modal/share_modal_action.h"
#include "base/error.h"
#include "ui/core/app.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable.h"

namespace vorn::share_modal {

// The dialog that publishes one block of a session on the service and hands back its web link.
// The pane group keeps one, hidden until a terminal view asks to share a block.
class ShareModal {
 public:
  using Event = ShareModalClosed;
  using Action = ShareModalAction;
  using Cx = vuvodo::ViewContext<ShareModal>;

  // Escape and the application's Copy command, while the modal has the focus.
  static void init(const vuvodo::App& app);

  static ShareModal create(terminal::SharedTerminalModel model,
                           std::shared_ptr<const server::ServerApi> server_api,
                           watch::Receiver<settings::Settings> settings,
                           terminal::PaneSizeInfo size_info, Cx& cx);

  static std::string_view ui_name() { return "ShareModal"; }
  void on_focus(Cx&) {}
  vuvodo::ElementBox render(const vuvodo::AppContext& app) const;
  void handle_action(const ShareModalAction& action, Cx& cx);

  // Shows the modal for the block at `index` of `model`'s list, painted with `colors`.
  void open_with_size_and_model_update(terminal::SharedTerminalModel model,
                                       terminal::PaneSizeInfo size_info, terminal::Palette colors,
                                       terminal::BlockIndex index, Cx& cx);
  void generate_and_copy_link(Cx& cx);
  // The answer of request `request`; dropped when another request (or none) is current.
  void on_save_block_returned(std::uint64_t request, base::Result<std::string> result, Cx& cx);
  void copy(Cx& cx);

  const ShareRequestState& request_state() const { return request_state_; }
  // What the answer of the latest request carries; an answer with another number is dropped.
  std::uint64_t current_request() const { return request_generation_; }
  const std::optional<ChosenBlock>& selected_block() const { return selected_block_; }
  float scroll_top() const { return scroll_top_; }
  const vuvodo::ViewHandle<toast_stack::ToastStack>& toast_stack() const { return toast_stack_; }

 private:
  ShareModal(terminal::SharedTerminalModel model,
             std::shared_ptr<const server::ServerApi> server_api,
             watch::Receiver<settings::Settings> settings, terminal::PaneSizeInfo size_info,
             terminal::Palette colors, vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack);

  void close(Cx& cx);
  // A new request, or none: an answer to the one before is then dropped.
  void forget_request() { ++request_generation_; }

  terminal::SharedTerminalModel model_;
  std::shared_ptr<const server::ServerApi> server_api_;
  watch::Receiver<settings::Settings> settings_;
  terminal::PaneSizeInfo size_info_;
  terminal::Palette colors_;
  vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack_;
  ShareRequestState request_state_ = share_request::NotStarted{};
  // The block being shared; none while the modal is closed.
  std::optional<ChosenBlock> selected_block_;
  std::uint64_t request_generation_ = 0;
  float scroll_top_ = 0;
  vuvodo::MouseStateHandle link_button_{};
  vuvodo::MouseStateHandle close_button_{};
  vuvodo::MouseStateHandle docs_link_{};
  vuvodo::ScrollStateHandle scroll_state_ = std::make_shared<vuvodo::ScrollState>();
};

}  // namespace vorn::share_modal
