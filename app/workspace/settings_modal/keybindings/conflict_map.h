#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "ui/common/keystroke.h"

namespace vorn::settings_modal::keybindings {

// How many listed commands use each keystroke. A count that falls to 0 keeps its entry.
class ConflictMap {
 public:
  // Takes one use away from `old` (never below 0), then adds one to `next`.
  void update(const std::optional<vuvodo::Keystroke>& old, std::optional<vuvodo::Keystroke> next);
  // Whether more than one command uses the keystroke; never for none.
  bool has_conflict(const std::optional<vuvodo::Keystroke>& keystroke) const;
  // The count of the keystroke, none when it never had an entry.
  std::optional<uint32_t> count(const vuvodo::Keystroke& keystroke) const;

 private:
  std::unordered_map<vuvodo::Keystroke, uint32_t> counts_;
};

}  // namespace vorn::settings_modal::keybindings
