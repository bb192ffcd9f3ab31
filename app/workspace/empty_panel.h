#pragma once

#include <type_traits>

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

// Whether V is its module's own view rather than the stand-in above. A stand-in never takes the
// keyboard: keys would go nowhere, with nothing on screen to close.
template <typename V>
inline constexpr bool kViewLanded = !std::is_base_of_v<EmptyPanel, V>;

}  // namespace vorn::workspace
