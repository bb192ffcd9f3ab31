#pragma once

#include "ui/elements/element.h"

namespace vorn::workspace {

// The refer-a-friend modal with its toast stack, 500 px wide, hanging from the bottom edge of
// the modal's body and 30 px past its right edge.
vuvodo::ElementBox render_referral_modal(vuvodo::ElementBox modal, vuvodo::ElementBox toast_stack);

}  // namespace vorn::workspace
