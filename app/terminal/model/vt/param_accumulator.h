#pragma once

#include <algorithm>
#include <cstdint>

#include "app/terminal/model/vt/params.h"

namespace vorn::terminal {

// Collects the digits and separators of one CSI or DCS sequence into `Params`. Past the
// parameter limit the sequence is still read to its final byte; `overflowed` then tells the
// parser to dispatch it as ignored.
class ParamAccumulator {
 public:
  const Params& params() const { return params_; }

  void clear() {
    params_.clear();
    value_ = 0;
    subparam_next_ = false;
  }
  void digit(uint8_t byte) {
    uint32_t v = value_ * 10u + (byte - '0');
    value_ = static_cast<uint16_t>(v > 0xFFFF ? 0xFFFF : v);
  }
  // No digit of the current value has been read, or only zeros.
  bool at_value_start() const { return value_ == 0; }
  // The current value's digits were read at once and are worth `value`.
  void set_digits(uint32_t value) {
    value_ = static_cast<uint16_t>(std::min<uint32_t>(value, 0xFFFF));
  }
  // ';' or ':' ended the current value; false when the limit is exceeded.
  bool separator(uint8_t byte) { return end_value(byte == ':'); }
  // The final byte ended the current value; false when the limit is exceeded.
  bool finish() {
    bool kept = end_value(false);
    subparam_next_ = false;
    return kept;
  }

 private:
  bool end_value(bool subparam) {
    if (params_.full()) return false;
    if (subparam_next_ && !params_.empty()) {
      params_.extend(value_);
    } else {
      params_.push(value_);
    }
    subparam_next_ = subparam;
    value_ = 0;
    return true;
  }

  Params params_;
  uint16_t value_ = 0;
  bool subparam_next_ = false;
};

}  // namespace vorn::terminal
