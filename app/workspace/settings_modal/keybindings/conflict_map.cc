/*
 * Keeps a use count per keystroke so that a key with two or more uses can be reported as a
 * conflict; callers move a use by passing the old and new keys together.
 */
#include "app/workspace/settings_modal/keybindings/conflict_map.h"

#include <utility>

namespace vorn::settings_modal::keybindings {

void ConflictMap::update(const std::optional<vuvodo::Keystroke>& old,
                         std::optional<vuvodo::Keystroke> next) {
  if (old) {
    auto entry = counts_.find(*old);
    if (entry != counts_.end() && entry->second > 0) --entry->second;
  }
  // operator[] starts an unseen keystroke at 0, so its first use counts 1.
  if (next) ++counts_[std::move(*next)];
}

bool ConflictMap::has_conflict(const std::optional<vuvodo::Keystroke>& keystroke) const {
  if (!keystroke) return false;
  auto entry = counts_.find(*keystroke);
  return entry != counts_.end() && entry->second > 1;
}

std::optional<uint32_t> ConflictMap::count(const vuvodo::Keystroke& keystroke) const {
  auto entry = counts_.find(keystroke);
  if (entry == counts_.end()) return std::nullopt;
  return entry->second;
}

}  // namespace vorn::settings_modal::keybindings
