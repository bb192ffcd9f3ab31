#include "app/editor/fragment_id.h"

#include <algorithm>
#include <utility>

namespace vorn::editor {

FragmentId::FragmentId(std::vector<std::uint16_t> digits)
    : digits_(std::make_shared<const std::vector<std::uint16_t>>(std::move(digits))) {}

const FragmentId& FragmentId::min_value() {
  static const FragmentId min(std::vector<std::uint16_t>{0});
  return min;
}

const FragmentId& FragmentId::max_value() {
  static const FragmentId max(std::vector<std::uint16_t>{65535});
  return max;
}

FragmentId FragmentId::between(const FragmentId& left, const FragmentId& right) {
  // A step of at most 8 leaves room for later ids on both sides.
  constexpr std::uint16_t kMaxStep = 8;
  std::vector<std::uint16_t> digits;
  // The id is at most one digit longer than the longer bound.
  digits.reserve(std::max(left.digits().size(), right.digits().size()) + 1);
  for (std::size_t i = 0;; ++i) {
    const std::uint16_t l = i < left.digits().size() ? left.digits()[i] : 0;
    const std::uint16_t r = i < right.digits().size() ? right.digits()[i] : 65535;
    const auto gap = static_cast<std::uint16_t>(r - l);
    if (gap <= 1) {
      digits.push_back(l);
      continue;
    }
    digits.push_back(static_cast<std::uint16_t>(l + std::min<std::uint16_t>(gap / 2, kMaxStep)));
    return FragmentId(std::move(digits));
  }
}

std::strong_ordering operator<=>(const FragmentId& a, const FragmentId& b) {
  if (a.digits_ == b.digits_) return std::strong_ordering::equal;
  return a.digits() <=> b.digits();
}

bool operator==(const FragmentId& a, const FragmentId& b) {
  return a.digits_ == b.digits_ || a.digits() == b.digits();
}

}  // namespace vorn::editor
