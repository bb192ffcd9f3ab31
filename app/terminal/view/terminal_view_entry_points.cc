// Entry points of behaviour that lands with later work: notifications and banners, command
// corrections and the screen layout, block selection and copying, context menus, links and
// find. Each does only what its callers here need today; none of them stands for the feature
// itself.

#include "app/terminal/view/terminal_view.h"

namespace vorn::terminal {

void TerminalView::refresh_find_scope(Cx&) {}
void TerminalView::handle_find_event(const find::Event&, Cx&) {}
void TerminalView::handle_settings_update(Cx& cx) { cx.notify(); }
void TerminalView::copy_selected_blocks(Cx&) {}
void TerminalView::clear_visible_links(Cx&) {}
void TerminalView::select_last_block(Cx&) {}
void TerminalView::handle_later_action(const TerminalAction& action, Cx& cx) {
  if (handle_notify_action(action, cx)) return;
}

void TerminalView::handle_screen_layout(const ScreenLayout& layout, Cx&) {
  std::visit([&](const auto& screen) { visible_height_ = screen.height; }, layout.screen);
}

}  // namespace vorn::terminal
