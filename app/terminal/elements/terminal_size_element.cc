#include "app/terminal/elements/terminal_size_element.h"

#include "base/fatal.h"

namespace vorn::terminal {

void TerminalSizeElement::after_layout(vuvodo::AfterLayoutContext& cx,
                                       const vuvodo::AppContext& app) {
  child().after_layout(cx, app);
  auto size = child().size();
  if (!size) base::fatal("Size should be present");
  // A child narrower than the gutter has no room at all, never a negative one.
  resize_sender_.send(vuvodo::max(*size - size_offset_, vuvodo::Vector2F{0, 0}));
}

}  // namespace vorn::terminal
