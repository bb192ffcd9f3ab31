/*
 * Makes, stores and orders the ids that place fragments in the document. The last word of an id
 * tells its two forms apart: a digit count for digits held inline, or a marker for a pointer to a
 * heap block that the id owns. Copying, freeing and comparing depend on that word, while ordering
 * reads the digits through one span whichever form holds them.
 */
#include "app/editor/fragment_id.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/fatal.h"

namespace vorn::editor {

FragmentId::FragmentId(std::span<const std::uint16_t> digits) : words_{} {
  if (digits.empty()) base::fatal("a fragment id has at least one digit");
  if (digits.size() <= kInlineDigits) {
    words_[kInlineDigits] = static_cast<std::uint16_t>(digits.size());
    std::copy(digits.begin(), digits.end(), words_.begin());
    return;
  }
  std::unique_ptr<std::uint16_t[]> heap =
      std::make_unique<std::uint16_t[]>(kCountWords + digits.size());
  const std::size_t count = digits.size();
  // The count and the pointer are copied as bytes, because neither storage is declared with their
  // type.
  std::memcpy(heap.get(), &count, sizeof count);
  std::copy(digits.begin(), digits.end(), heap.get() + kCountWords);
  std::uint16_t* pointer = heap.release();
  std::memcpy(words_.data(), &pointer, sizeof pointer);
  // Set together with the pointer: from here on the destructor frees the block.
  words_[kInlineDigits] = kSpilled;
}

void FragmentId::copy_heap_digits(const FragmentId& other) {
  // The words still hold the other id's pointer, so they are overwritten, not released. Taking the
  // temporary's words leaves it the smallest id, and its destructor frees nothing.
  words_ = FragmentId(other.digit_span()).take_words();
}

std::uint16_t* FragmentId::heap_block() const {
  std::uint16_t* pointer = nullptr;
  std::memcpy(&pointer, words_.data(), sizeof pointer);
  return pointer;
}

std::size_t FragmentId::heap_size() const {
  std::size_t count = 0;
  std::memcpy(&count, heap_block(), sizeof count);
  return count;
}

// The words keep the old pointer and marker, so the caller must overwrite them or be ending the
// id's life, or the block would be freed twice.
void FragmentId::free_heap_digits() { std::unique_ptr<std::uint16_t[]> owned(heap_block()); }

const FragmentId& FragmentId::min_value() {
  static const FragmentId min;
  return min;
}

const FragmentId& FragmentId::max_value() {
  static const std::uint16_t digit[] = {65535};
  static const FragmentId max{std::span<const std::uint16_t>(digit)};
  return max;
}

FragmentId FragmentId::between(const FragmentId& left, const FragmentId& right, Near near) {
  // A step of at most 8 leaves room for later ids on both sides.
  constexpr int kMaxStep = 8;
  const std::span<const std::uint16_t> left_digits = left.digit_span();
  const std::span<const std::uint16_t> right_digits = right.digit_span();
  // The id is the left one's digits, padded with zeros, up to the first place with room. Once
  // a place took a digit below the right one's, the right id bounds no later place.
  std::size_t i = 0;
  std::uint16_t digit = 0;
  bool bounded = true;
  for (;; ++i) {
    const int l = i < left_digits.size() ? left_digits[i] : 0;
    // With no bound, 65536 is one past the largest digit, so 65535 can still be chosen.
    const int r = bounded && i < right_digits.size() ? right_digits[i] : 65536;
    const int gap = r - l;
    if (gap > 1) {
      // The gap is at least 2 here, so the step is at least 1 and smaller than the gap: the digit
      // falls strictly between both. From 0 and 5 the step is 2, giving 2 near the left or 3 near
      // the right.
      const int step = std::min(gap / 2, kMaxStep);
      digit = static_cast<std::uint16_t>(near == Near::Left ? l + step : r - step);
      break;
    }
    // A gap of 0 keeps the bound, as the ids are still equal up to here.
    if (gap == 1) bounded = false;
  }
  // The place may lie past the left id's end: between {7} and {7, 0, 5} one digit is kept, a zero
  // pads the second place and the third takes 2.
  const std::size_t kept = std::min(i, left_digits.size());
  if (i + 1 <= kInlineDigits) {
    // Built in place: nearly every id is short.
    FragmentId id;
    // Unused words must be zero, since equality compares whole word arrays.
    id.words_ = {};
    std::copy_n(left_digits.begin(), kept, id.words_.begin());
    id.words_[i] = digit;
    id.words_[kInlineDigits] = static_cast<std::uint16_t>(i + 1);
    return id;
  }
  std::vector<std::uint16_t> digits(i + 1, 0);
  std::copy_n(left_digits.begin(), kept, digits.begin());
  digits[i] = digit;
  return FragmentId(std::span<const std::uint16_t>(digits));
}

std::strong_ordering operator<=>(const FragmentId& a, const FragmentId& b) {
  const std::span<const std::uint16_t> x = a.digit_span();
  const std::span<const std::uint16_t> y = b.digit_span();
  return std::lexicographical_compare_three_way(x.begin(), x.end(), y.begin(), y.end());
}

bool operator==(const FragmentId& a, const FragmentId& b) {
  if (a.size() != b.size()) return false;
  // Equal sizes mean the same form, as length alone picks it. Long ids need their digits compared,
  // because their words hold pointers that differ between equal ids.
  if (!a.is_spilled()) return a.words_ == b.words_;
  return std::ranges::equal(a.digit_span(), b.digit_span());
}

}  // namespace vorn::editor
