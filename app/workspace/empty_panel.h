#pragma once

#include "ui/core/app_context.h"
#include "ui/elements/element.h"
#include "ui/elements/empty.h"

namespace vorn::workspace {

// Draws nothing: the stand-in body of a panel whose own module is not in the application yet.
// The workspace still opens, closes and focuses it, so its bookkeeping stays true.
struct EmptyPanel {
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::Empty());
  }
};

}  // namespace vorn::workspace
