#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace vorn::editor {

// A dense position in document order: a non-empty sequence of 16-bit digits, compared digit by
// digit (a proper prefix first). A new id always fits between two others, so fragments never
// need renumbering. Ids of up to seven digits (nearly all of them) live inside the id, so a copy
// is a plain copy of 16 bytes with no allocation and no shared count; longer ones, of any length,
// own a copy of their digits on the heap, after their count.
class FragmentId {
 public:
  // The smallest id, the one-digit id 0: the id of every buffer's first fragment.
  FragmentId() : words_(kMinWords) {}
  explicit FragmentId(const std::vector<std::uint16_t>& digits)
      : FragmentId(std::span<const std::uint16_t>(digits)) {}

  FragmentId(const FragmentId& other) : words_(other.words_) {
    if (other.is_spilled()) copy_heap_digits(other);
  }
  FragmentId(FragmentId&& other) noexcept : words_(other.words_) { other.words_ = kMinWords; }
  FragmentId& operator=(const FragmentId& other) {
    if (!is_spilled() && !other.is_spilled()) {
      words_ = other.words_;
    } else if (this != &other) {
      *this = FragmentId(other);
    }
    return *this;
  }
  FragmentId& operator=(FragmentId&& other) noexcept {
    if (this != &other) {
      release();
      words_ = other.words_;
      other.words_ = kMinWords;
    }
    return *this;
  }
  ~FragmentId() { release(); }

  // The one-digit ids 0 and 65535.
  static const FragmentId& min_value();
  static const FragmentId& max_value();

  // Which neighbour a new id lies close to: the room it leaves is on the other side, where the
  // next ids are expected (after text typed on, before text inserted again at one place).
  enum class Near { Left, Right };

  // An id strictly between `left` and `right` (left < right).
  static FragmentId between(const FragmentId& left, const FragmentId& right,
                            Near near = Near::Left);

  std::vector<std::uint16_t> digits() const {
    const std::span<const std::uint16_t> span = digit_span();
    return {span.begin(), span.end()};
  }

  friend std::strong_ordering operator<=>(const FragmentId& a, const FragmentId& b);
  friend bool operator==(const FragmentId& a, const FragmentId& b);

 private:
  static constexpr std::size_t kInlineDigits = 7;
  static constexpr std::array<std::uint16_t, kInlineDigits + 1> kMinWords{0, 0, 0, 0, 0, 0, 0, 1};

  explicit FragmentId(std::span<const std::uint16_t> digits);

  // The last word of a long id.
  static constexpr std::uint16_t kSpilled = kInlineDigits + 1;
  // Words the count of a long id takes before its digits.
  static constexpr std::size_t kCountWords = sizeof(std::size_t) / sizeof(std::uint16_t);

  bool is_spilled() const { return words_[kInlineDigits] == kSpilled; }
  std::size_t size() const { return is_spilled() ? heap_size() : words_[kInlineDigits]; }
  // The heap block of a long id, its count then its digits; the pointer is kept in the first
  // words.
  std::uint16_t* heap_block() const;
  std::size_t heap_size() const;
  std::uint16_t* heap_digits() const { return heap_block() + kCountWords; }
  std::span<const std::uint16_t> digit_span() const {
    return is_spilled() ? std::span<const std::uint16_t>(heap_digits(), size())
                        : std::span<const std::uint16_t>(words_.data(), size());
  }
  // Gives this id (a copy of `other`'s words) its own heap digits.
  void copy_heap_digits(const FragmentId& other);
  void release() {
    if (is_spilled()) free_heap_digits();
  }
  void free_heap_digits();
  // The words, ownership of heap digits included; this id is left the smallest one.
  std::array<std::uint16_t, kInlineDigits + 1> take_words() {
    const std::array<std::uint16_t, kInlineDigits + 1> words = words_;
    words_ = kMinWords;
    return words;
  }

  // The inline digits, then the digit count in the last word (kSpilled for a long id).
  std::array<std::uint16_t, kInlineDigits + 1> words_;
};

}  // namespace vorn::editor
