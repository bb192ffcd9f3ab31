// Entry points of behaviour that lands with later work: notifications and banners, command
// corrections and the screen layout, block selection and copying, context menus, links and
// find. Each does only what its callers here need today; none of them stands for the feature
// itself.

#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/view/block_list_composition.h"
#include "app/terminal/view/terminal_view.h"

namespace vorn::terminal {

void TerminalView::handle_typeahead_event(Cx&) {}
void TerminalView::maybe_send_block_completed_notification(const event::UserBlockCompleted&, Cx&) {}
void TerminalView::generate_command_correction(const event::UserBlockCompleted&, Cx&) {}
void TerminalView::handle_later_action(const TerminalAction& action, Cx& cx) {
  if (handle_links_action(action, cx)) return;
  if (handle_selection_action(action, cx)) return;
}

vuvodo::ElementBox TerminalView::render_block_list_element(const TerminalViewRenderContext& context,
                                                           const settings::Settings& settings,
                                                           const vuvodo::AppContext&) const {
  return vuvodo::boxed(with_block_hover(BlockListElement(
      model_, context, block_list_mouse_states_, settings,
      [](const auto&, const auto&, const auto&, const auto&) {
        return std::vector<vuvodo::ElementBox>{};
      },
      [](const auto&, const auto&, const auto&) { return std::vector<vuvodo::ElementBox>{}; },
      screen_layout_channel_.sender())));
}

}  // namespace vorn::terminal
