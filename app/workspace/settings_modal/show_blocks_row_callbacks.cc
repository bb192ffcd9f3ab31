/*
 * Builds click callbacks that own their index or link and dispatch it as a typed action, so they
 * do not depend on the row that created them.
 */
#include "app/workspace/settings_modal/show_blocks_row_callbacks.h"

#include "app/workspace/settings_modal/show_blocks_action.h"
#include "ui/elements/event_context.h"

namespace vorn::settings_modal {

vuvodo::Hoverable::ClickCallback overflow_click_callback(size_t index) {
  return [index](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
    cx.dispatch_typed_action(ShowBlocksAction{ShowBlocksAction::OverflowClick{index}});
  };
}

vuvodo::Hoverable::ClickCallback copy_link_click_callback(std::string link) {
  return [link = std::move(link)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                  vuvodo::Vector2F) {
    // The link is copied, not moved, so the next click still has it.
    cx.dispatch_typed_action(ShowBlocksAction{ShowBlocksAction::CopyUrl{link}});
  };
}

}  // namespace vorn::settings_modal
