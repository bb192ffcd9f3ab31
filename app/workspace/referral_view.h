#pragma once

#include <string_view>

#include "app/widgets/toast_stack/toast_stack.h"
#include "app/workspace/empty_panel.h"
#include "ui/core/handles.h"

namespace vorn::workspace {

// The refer-a-friend dialog's body; it posts its results to the toast stack it is given.
struct ReferralView : EmptyPanel {
  using Event = int;
  static std::string_view ui_name() { return "ReferralView"; }

  vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack;
};

}  // namespace vorn::workspace
