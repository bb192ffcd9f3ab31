#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/workspace/share_modal/share_modal_action.h"

namespace vorn::share_modal {

// What the footer shows for a request state: the status box's text (none for an empty slot),
// whether it is set in the main text colour (else the sub text colour), the button's label and
// the action its click dispatches (none: the button is disabled). Without a service nothing can
// be shared: the status says so and the button is disabled.
struct ShareFooter {
  std::optional<std::string> status;
  bool status_in_main_color = false;
  std::string_view button_label;
  std::optional<ShareModalAction> button_action;
  friend bool operator==(const ShareFooter&, const ShareFooter&) = default;
};
ShareFooter share_footer(const ShareRequestState& state, bool service_configured);

}  // namespace vorn::share_modal
