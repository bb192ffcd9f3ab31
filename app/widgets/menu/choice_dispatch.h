#pragma once

#include "app/widgets/menu/menu_action.h"
#include "ui/elements/event_context.h"

namespace vorn::menu {

// The core carries out the actions of one event last raised first, so they are raised
// backwards: the menu records the selection, the owner handles its action, then the menu closes.
template <typename A>
void dispatch_choice(vuvodo::EventContext& cx, SelectIndex index, const A& action) {
  cx.dispatch_typed_action(MenuAction{MenuClose{}});
  cx.dispatch_typed_action(action);
  cx.dispatch_typed_action(MenuAction{MenuSelect{index}});
}

// A copy button's action, then the close; the selection stays.
template <typename A>
void dispatch_icon_action(vuvodo::EventContext& cx, const A& action) {
  cx.dispatch_typed_action(MenuAction{MenuClose{}});
  cx.dispatch_typed_action(action);
}

}  // namespace vorn::menu
