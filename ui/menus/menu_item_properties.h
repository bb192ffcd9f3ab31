#pragma once

#include <optional>
#include <string>

#include "ui/keymap/keystroke.h"

namespace vuvodo::platform {

// The updatable state of one native menu item.
struct MenuItemProperties {
  std::string title;
  std::optional<Keystroke> key_equivalent;
  bool disabled = false;
  bool checked = false;
};

}  // namespace vuvodo::platform
