#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vorn::terminal {

// The numeric parameters of one CSI or DCS sequence: at most kMaxValues values in all, each
// group holding a parameter and the colon-separated sub-parameters that travel with it.
class Params {
 public:
  static constexpr size_t kMaxValues = 32;

  size_t size() const { return num_groups_; }
  bool empty() const { return num_groups_ == 0; }
  bool full() const { return num_values_ == kMaxValues; }

  // Group i: the parameter followed by its sub-parameters.
  std::span<const uint16_t> group(size_t i) const {
    return {values_.data() + group_start_[i], group_length_[i]};
  }

  void clear() {
    num_values_ = 0;
    num_groups_ = 0;
  }
  // Starts a new group with `value`; the caller checks `full` first.
  void push(uint16_t value) {
    group_start_[num_groups_] = static_cast<uint8_t>(num_values_);
    group_length_[num_groups_] = 1;
    ++num_groups_;
    values_[num_values_++] = value;
  }
  // Adds a sub-parameter to the last group; the caller checks `full` first.
  void extend(uint16_t value) {
    ++group_length_[num_groups_ - 1];
    values_[num_values_++] = value;
  }

  // "[[1], [38, 2, 1, 2, 3]]"
  std::string to_string() const;

  // Reads groups from the front, as the dispatcher's parameter rule consumes them.
  class Reader {
   public:
    explicit Reader(const Params& params) : params_(params) {}
    bool done() const { return next_ >= params_.size(); }
    std::span<const uint16_t> next_group() { return params_.group(next_++); }
    // The next group's first value, or `fallback` when there is none or it is 0.
    uint16_t next_or(uint16_t fallback) {
      if (done()) {
        return fallback;
      }
      uint16_t v = next_group()[0];
      return v == 0 ? fallback : v;
    }

   private:
    const Params& params_;
    size_t next_ = 0;
  };

 private:
  std::array<uint16_t, kMaxValues> values_{};
  std::array<uint8_t, kMaxValues> group_start_{};
  std::array<uint8_t, kMaxValues> group_length_{};
  size_t num_values_ = 0;
  size_t num_groups_ = 0;
};

}  // namespace vorn::terminal
