/*
 * Orders optional priorities by sorting them into five bands and comparing values only within a
 * band.
 */
#include "app/completion/signatures/priority.h"

namespace vorn::completion {
namespace {

int band(const std::optional<Priority>& p) {
  if (!p) return 2;
  const bool overall = p->scope == kScopeOverall;
  if (p->is_top()) return overall ? 0 : 1;
  return overall ? 4 : 3;
}

}  // namespace

std::weak_ordering priority_order(const std::optional<Priority>& a,
                                  const std::optional<Priority>& b) {
  if (const auto by_band = band(a) <=> band(b); by_band != 0) return by_band;
  // Equal bands mean that both are absent or both present, so checking `a` covers `b` too.
  if (!a) return std::weak_ordering::equivalent;
  // The operands are swapped to list higher values first: 90 comes before 10.
  return b->effective_value() <=> a->effective_value();
}

}  // namespace vorn::completion
