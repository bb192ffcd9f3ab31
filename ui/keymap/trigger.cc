/*
 * Hashes a trigger from its payload and the variant alternative it holds, so triggers that compare
 * equal hash alike.
 */
#include "ui/keymap/trigger.h"

#include <functional>

namespace vuvodo {
namespace {

size_t payload_hash(const Trigger::Keystrokes& keystrokes) {
  size_t hash = keystrokes.keystrokes.size();
  for (const Keystroke& keystroke : keystrokes.keystrokes) {
    hash = hash * 31 + std::hash<Keystroke>{}(keystroke);
  }
  return hash;
}
size_t payload_hash(const Trigger::Standard& standard) {
  return static_cast<size_t>(standard.action);
}
size_t payload_hash(const Trigger::Custom& custom) { return std::hash<uint64_t>{}(custom.tag); }
size_t payload_hash(const Trigger::Empty&) { return 0; }

}  // namespace
}  // namespace vuvodo

size_t std::hash<vuvodo::Trigger>::operator()(const vuvodo::Trigger& trigger) const noexcept {
  size_t payload = std::visit([](const auto& p) { return vuvodo::payload_hash(p); }, trigger.value);
  // The index, 0 to 3, fills the two low bits: standard action 2 gives 2 * 4 + 1 = 9, while a
  // custom tag hashing to 2 gives 10.
  return payload * 4 + trigger.value.index();
}
