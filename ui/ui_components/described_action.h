#pragma once

#include <fmt/format.h>

#include "ui/core/action_accessibility.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vuvodo::ui_components {

// What a view returns for an action the framework should describe: the action's default
// content, built from its fmt form once the action has run.
template <typename A>
ActionAccessibilityContent<A> described_action() {
  return {typename ActionAccessibilityContent<A>::Builder([](const A& action) {
    return default_action_accessibility_content(fmt::format("{}", action));
  })};
}

}  // namespace vuvodo::ui_components
