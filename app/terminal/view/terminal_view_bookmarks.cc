// Bookmarks on blocks: toggling them, moving between them and jumping to one.

#include "app/onboarding/tips/tips_completed.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/terminal/view/terminal_view.h"

namespace vorn::terminal {

namespace ta = terminal_action;

// Returns true when the action is one of the bookmark ones, even if it found nothing to do, and
// false for the rest, so the caller can tell an unhandled action from an idle one.
bool TerminalView::handle_bookmark_action(const TerminalAction& action, Cx& cx) {
  return std::visit(
      [&](const auto& act) {
        using A = std::decay_t<decltype(act)>;
        if constexpr (std::is_same_v<A, ta::BookmarkBlock>) {
          bookmark_block(act.block_index, cx);
        } else if constexpr (std::is_same_v<A, ta::BookmarkSelectedBlock>) {
          bookmark_selected_block(cx);
        } else if constexpr (std::is_same_v<A, ta::SelectBookmarkUp>) {
          // With no bookmark in that direction the selection and scroll position stay as they are.
          if (auto up = bookmarks_.up_from(block_selection_.selected_blocks))
            jump_to_bookmark(*up, cx);
        } else if constexpr (std::is_same_v<A, ta::SelectBookmarkDown>) {
          if (auto down = bookmarks_.down_from(block_selection_.selected_blocks))
            jump_to_bookmark(*down, cx);
        } else if constexpr (std::is_same_v<A, ta::JumpToBookmark>) {
          jump_to_bookmark(act.block_index, cx);
        } else if constexpr (std::is_same_v<A, ta::JumpToPreviousCommand>) {
          // The notify is needed here because jump_to_previous_command only scrolls;
          // jump_to_bookmark does its own.
          jump_to_previous_command(act.topmost_block, cx);
          cx.notify();
        } else {
          return false;
        }
        return true;
      },
      action);
}

void TerminalView::bookmark_block(BlockIndex index, Cx& cx) {
  const bool bookmarked = bookmarks_.toggle(index);
  server::send_usage_event(telemetry::events::ToggledBookmarkBlock{bookmarked}, cx, *server_api_);
  cx.notify();
}

// The tip is marked even when there is no current block to bookmark.
void TerminalView::bookmark_selected_block(Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockAction);
  if (const std::optional<BlockIndex> current = current_block()) bookmark_block(*current, cx);
}

// Selecting the target also sets where the next move up or down starts, since both search from the
// selected blocks. Scrolling goes through jump_to_previous_command, so one bookmark jump sends two
// usage events.
void TerminalView::jump_to_bookmark(BlockIndex index, Cx& cx) {
  select_only_block(index, cx);
  jump_to_previous_command(index, cx);
  server::send_usage_event(telemetry::events::JumpedToBookmarkBlock{}, cx, *server_api_);
  cx.notify();
}

void TerminalView::jump_to_previous_command(BlockIndex index, Cx& cx) {
  server::send_usage_event(telemetry::events::JumpedToPreviousCommand{}, cx, *server_api_);
  scroll_block_into_view(index);
}

}  // namespace vorn::terminal
