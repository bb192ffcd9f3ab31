/*
 * Ties two named actions, with their default keys, to FindAction values, so a rebound key still
 * reaches the bar as CmdG or CmdShiftG.
 */
#include "app/terminal/find/find_bindings.h"

#include "app/terminal/find/find_action.h"
#include "ui/keymap/registered_action.h"

namespace vorn::terminal::find {

void init(const vuvodo::App& app) {
  using vuvodo::RegisteredAction;
  // Both entries name the "Find" context, which leaves the same keystrokes free for use elsewhere.
  app.register_actions({
      RegisteredAction::make("find:find_next_occurrence",
                             "Find the next occurrence of your search query", FindAction::CmdG)
          .with_context("Find")
          .with_key_binding("cmd-g"),
      RegisteredAction::make("find:find_prev_occurrence",
                             "Find the previous occurrence of your search query",
                             FindAction::CmdShiftG)
          .with_context("Find")
          .with_key_binding("cmd-shift-G"),
  });
}

}  // namespace vorn::terminal::find
