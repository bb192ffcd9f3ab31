#pragma once

#include <optional>
#include <string_view>

#include "ui/keymap/keystroke.h"

namespace vuvodo::platform {

// The platform's form of one menu item, as far as the updatable properties go.
class NativeMenuItem {
 public:
  virtual ~NativeMenuItem() = default;
  virtual void set_title(std::string_view title) = 0;
  // Absent clears the key equivalent.
  virtual void set_key_equivalent(const std::optional<Keystroke>& keystroke) = 0;
  virtual void set_enabled(bool enabled) = 0;
  virtual void set_checked(bool checked) = 0;
};

}  // namespace vuvodo::platform
