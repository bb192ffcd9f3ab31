#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

namespace vorn::editor {

// A dense position in document order: a non-empty sequence of 16-bit digits, compared digit by
// digit (a proper prefix first). A new id always fits between two others, so fragments never
// need renumbering. Copies share the digits.
class FragmentId {
 public:
  // The smallest id, the one-digit id 0: the id of every buffer's first fragment.
  FragmentId() : FragmentId(min_value()) {}
  explicit FragmentId(std::vector<std::uint16_t> digits);

  // The one-digit ids 0 and 65535, made once.
  static const FragmentId& min_value();
  static const FragmentId& max_value();

  // An id strictly between `left` and `right` (left < right).
  static FragmentId between(const FragmentId& left, const FragmentId& right);

  const std::vector<std::uint16_t>& digits() const { return *digits_; }

  friend std::strong_ordering operator<=>(const FragmentId& a, const FragmentId& b);
  friend bool operator==(const FragmentId& a, const FragmentId& b);

 private:
  std::shared_ptr<const std::vector<std::uint16_t>> digits_;
};

}  // namespace vorn::editor
