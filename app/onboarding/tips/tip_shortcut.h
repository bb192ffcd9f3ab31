#pragma once

#include <optional>
#include <string_view>

#include "app/onboarding/tips/tip.h"
#include "app/onboarding/tips/tips_completed.h"
#include "ui/common/action.h"
#include "ui/common/keystroke.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::tips {

// The keys that run the tip's action now: the effective trigger of the last registered action
// of that name; none when it has no key or no such action is registered.
std::vector<vuvodo::Keystroke> keyboard_shortcut(TipAction action,
                                                 const vuvodo::MutableAppContext& app);

// The last registered action of that name.
std::optional<vuvodo::SharedAction> registered_action_named(std::string_view name,
                                                            const vuvodo::MutableAppContext& app);
// The last registered action whose effective keystroke is `keystroke`.
std::optional<vuvodo::SharedAction> registered_action_for_keystroke(
    const vuvodo::Keystroke& keystroke, const vuvodo::MutableAppContext& app);

// Runs the action up the target view's responder chain as if its key was pressed there. Nothing
// happens without an action, without a target view, or when the view or window is gone.
void dispatch_to_target(const std::optional<vuvodo::SharedAction>& action,
                        const std::optional<TipsActionTarget>& target,
                        vuvodo::MutableAppContext& app);

}  // namespace vorn::tips
