#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/terminal/model/vt/params.h"

namespace vorn::terminal {

// The intermediate bytes of one ESC, CSI or DCS sequence (private markers included).
class Intermediates {
 public:
  static constexpr size_t kMax = 2;
  std::span<const uint8_t> bytes() const { return {bytes_.data(), size_}; }
  size_t size() const { return size_; }
  bool full() const { return size_ == kMax; }
  void push(uint8_t b) { bytes_[size_++] = b; }
  void clear() { size_ = 0; }

 private:
  std::array<uint8_t, kMax> bytes_{};
  size_t size_ = 0;
};

// The OSC string split at semicolons (at most kMaxParams parts).
class OscParams {
 public:
  static constexpr size_t kMaxParams = 16;
  size_t size() const { return count_; }
  std::string_view operator[](size_t i) const {
    return std::string_view(data_).substr(starts_[i], ends_[i] - starts_[i]);
  }

 private:
  friend class VtParser;
  std::string data_;
  std::array<size_t, kMaxParams> starts_{};
  std::array<size_t, kMaxParams> ends_{};
  size_t count_ = 0;
};

// A VT500-series escape-sequence parser after the public DEC state diagram, with UTF-8
// decoding in the ground state. It is resumable: any sequence, UTF-8 character or string may
// be split anywhere between calls to `advance`. The performer receives:
//   print(char32_t), execute(uint8_t),
//   esc_dispatch(const Intermediates&, bool ignored, uint8_t final),
//   csi_dispatch(const Params&, const Intermediates&, bool ignored, uint8_t final),
//   hook(const Params&, const Intermediates&, bool ignored, uint8_t final), put(uint8_t),
//   unhook(), osc_dispatch(const OscParams&, bool bell_terminated),
//   osc_overflow() when an OSC string exceeded kMaxOscBytes and was dropped,
//   print_ascii(std::span<const uint8_t>) for a run of printable ASCII in the ground state.
class VtParser {
 public:
  // Large enough for OSC 52 clipboard payloads of several hundred kilobytes.
  static constexpr size_t kMaxOscBytes = 1 << 20;

  template <typename Performer>
  void advance(Performer& performer, std::span<const uint8_t> bytes);

 private:
  enum class State : uint8_t {
    Ground, Escape, EscapeIntermediate, CsiEntry, CsiParam, CsiIntermediate, CsiIgnore,
    DcsEntry, DcsParam, DcsIntermediate, DcsPassthrough, DcsIgnore, OscString, SosPmApcString,
  };

  template <typename Performer>
  void advance_byte(Performer& performer, uint8_t byte);
  template <typename Performer>
  void utf8_byte(Performer& performer, uint8_t byte);
  template <typename Performer>
  void enter(Performer& performer, State next);
  template <typename Performer>
  void osc_end(Performer& performer, bool bell);

  void clear_sequence() {
    params_.clear();
    intermediates_.clear();
    ignoring_ = false;
    param_ = 0;
  }
  void collect(uint8_t byte) {
    if (intermediates_.full()) {
      ignoring_ = true;
    } else {
      intermediates_.push(byte);
    }
  }
  // ';' or ':' ended the current value; false when the parameter limit is exceeded. Past the
  // limit the sequence is still read to its final byte and dispatched as ignored.
  bool end_param(bool subparam) {
    if (params_.full()) {
      ignoring_ = true;
      return false;
    }
    if (subparam_next_ && !params_.empty()) {
      params_.extend(param_);
    } else {
      params_.push(param_);
    }
    subparam_next_ = subparam;
    param_ = 0;
    return true;
  }
  void param_digit(uint8_t byte) {
    uint32_t v = param_ * 10u + (byte - '0');
    param_ = static_cast<uint16_t>(v > 0xFFFF ? 0xFFFF : v);
  }
  // The value being collected ends the sequence.
  void finish_params() {
    if (!end_param(false)) return;
    subparam_next_ = false;
  }
  void osc_start() {
    osc_.data_.clear();
    osc_.count_ = 0;
    osc_.starts_[0] = 0;
    osc_overflow_ = false;
    osc_utf8_remaining_ = 0;
  }
  void osc_put(uint8_t byte);

  // The length of the well-formed UTF-8 character at `p` when it lies wholly before `end`,
  // else 0 (the byte-by-byte decoder then handles it, errors included).
  static size_t complete_utf8(const uint8_t* p, const uint8_t* end) {
    uint8_t b = p[0];
    size_t len;
    uint8_t lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return 0;
    }
    if (static_cast<size_t>(end - p) < len || p[1] < lo || p[1] > hi) return 0;
    for (size_t i = 2; i < len; ++i) {
      if ((p[i] & 0xC0) != 0x80) return 0;
    }
    return len;
  }
  static char32_t decode_utf8(const uint8_t* p, size_t len) {
    char32_t c = p[0] & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) c = (c << 6) | (p[i] & 0x3F);
    return c;
  }

  State state_ = State::Ground;
  Params params_;
  Intermediates intermediates_;
  uint16_t param_ = 0;
  bool subparam_next_ = false;
  bool ignoring_ = false;

  OscParams osc_;
  bool osc_overflow_ = false;
  // Continuation bytes still expected in the OSC string; 0x9C ends it only outside a character.
  uint8_t osc_utf8_remaining_ = 0;

  // UTF-8 decoding in the ground state.
  char32_t utf8_code_point_ = 0;
  uint8_t utf8_remaining_ = 0;
  uint8_t utf8_lower_ = 0x80;
  uint8_t utf8_upper_ = 0xBF;
};

template <typename Performer>
void VtParser::advance(Performer& performer, std::span<const uint8_t> bytes) {
  const uint8_t* p = bytes.data();
  const uint8_t* end = p + bytes.size();
  while (p < end) {
    // Runs of printable ASCII are the bulk of terminal output.
    if (state_ == State::Ground && utf8_remaining_ == 0) {
      const uint8_t* run = p;
      while (p < end && *p >= 0x20 && *p < 0x7F) ++p;
      if (p != run) performer.print_ascii(std::span<const uint8_t>(run, p));
      if (p == end) break;
      // ESC [ opens a CSI sequence, as the two steps through the escape state would.
      if (*p == 0x1B && end - p >= 2 && p[1] == '[') {
        clear_sequence();
        subparam_next_ = false;
        state_ = State::CsiEntry;
        p += 2;
        continue;
      }
      // Whole UTF-8 characters inside this read are decoded in one step.
      if (size_t len = complete_utf8(p, end)) {
        performer.print(decode_utf8(p, len));
        p += len;
        continue;
      }
    } else if (state_ == State::CsiParam || state_ == State::CsiEntry) {
      // Digits and separators of CSI parameters, the bulk of colour sequences.
      while (p < end) {
        uint8_t b = *p;
        if (b >= '0' && b <= '9') {
          param_digit(b);
        } else if (b == ';' || b == ':') {
          end_param(b == ':');
        } else {
          break;
        }
        state_ = State::CsiParam;
        ++p;
      }
      if (p == end) break;
      // The final byte.
      if (*p >= 0x40 && *p < 0x7F) {
        finish_params();
        performer.csi_dispatch(params_, intermediates_, ignoring_, *p++);
        state_ = State::Ground;
        continue;
      }
    }
    advance_byte(performer, *p++);
  }
}

template <typename Performer>
void VtParser::utf8_byte(Performer& performer, uint8_t byte) {
  if (utf8_remaining_ > 0) {
    if (byte >= utf8_lower_ && byte <= utf8_upper_) {
      utf8_code_point_ = (utf8_code_point_ << 6) | (byte & 0x3F);
      utf8_lower_ = 0x80;
      utf8_upper_ = 0xBF;
      if (--utf8_remaining_ == 0) performer.print(utf8_code_point_);
      return;
    }
    // A broken sequence: one replacement character, then the byte starts afresh.
    utf8_remaining_ = 0;
    performer.print(U'\uFFFD');
    if (byte < 0x80) {
      advance_byte(performer, byte);
      return;
    }
  }
  utf8_lower_ = 0x80;
  utf8_upper_ = 0xBF;
  if (byte >= 0xC2 && byte <= 0xDF) {
    utf8_remaining_ = 1;
    utf8_code_point_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    utf8_remaining_ = 2;
    utf8_code_point_ = byte & 0x0F;
    if (byte == 0xE0) utf8_lower_ = 0xA0;
    if (byte == 0xED) utf8_upper_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    utf8_remaining_ = 3;
    utf8_code_point_ = byte & 0x07;
    if (byte == 0xF0) utf8_lower_ = 0x90;
    if (byte == 0xF4) utf8_upper_ = 0x8F;
  } else {
    performer.print(U'\uFFFD');
  }
}

template <typename Performer>
void VtParser::enter(Performer& performer, State next) {
  if (state_ == State::DcsPassthrough) performer.unhook();
  state_ = next;
  switch (next) {
    case State::Escape:
    case State::CsiEntry:
    case State::DcsEntry:
      clear_sequence();
      subparam_next_ = false;
      break;
    case State::OscString:
      osc_start();
      break;
    default:
      break;
  }
}

template <typename Performer>
void VtParser::osc_end(Performer& performer, bool bell) {
  if (osc_overflow_) {
    performer.osc_overflow();
  } else {
    if (osc_.count_ < OscParams::kMaxParams) {
      osc_.ends_[osc_.count_] = osc_.data_.size();
      ++osc_.count_;
    }
    performer.osc_dispatch(osc_, bell);
  }
}

template <typename Performer>
void VtParser::advance_byte(Performer& performer, uint8_t byte) {
  // Transitions from anywhere.
  if (byte == 0x1B) {
    if (state_ == State::Ground && utf8_remaining_ > 0) {
      utf8_remaining_ = 0;
      performer.print(U'\uFFFD');
    }
    if (state_ == State::OscString) osc_end(performer, false);
    enter(performer, State::Escape);
    return;
  }
  if (byte == 0x18 || byte == 0x1A) {
    if (state_ == State::Ground && utf8_remaining_ > 0) {
      utf8_remaining_ = 0;
      performer.print(U'\uFFFD');
    }
    enter(performer, State::Ground);
    performer.execute(byte);
    return;
  }

  switch (state_) {
    case State::Ground:
      if (byte < 0x20 || byte == 0x7F) {
        if (utf8_remaining_ > 0) {
          utf8_remaining_ = 0;
          performer.print(U'\uFFFD');
        }
        if (byte != 0x7F) performer.execute(byte);
      } else if (byte < 0x80 && utf8_remaining_ == 0) {
        performer.print(byte);
      } else {
        utf8_byte(performer, byte);
      }
      return;

    case State::Escape:
    case State::EscapeIntermediate:
      if (byte < 0x20) {
        performer.execute(byte);
      } else if (byte < 0x30) {
        collect(byte);
        state_ = State::EscapeIntermediate;
      } else if (byte < 0x7F) {
        if (state_ == State::Escape) {
          switch (byte) {
            case '[': enter(performer, State::CsiEntry); return;
            case ']': enter(performer, State::OscString); return;
            case 'P': enter(performer, State::DcsEntry); return;
            case 'X':
            case '^':
            case '_': enter(performer, State::SosPmApcString); return;
            default: break;
          }
        }
        performer.esc_dispatch(intermediates_, ignoring_, byte);
        state_ = State::Ground;
      }
      return;

    case State::CsiEntry:
    case State::CsiParam:
    case State::CsiIntermediate:
    case State::CsiIgnore:
      if (byte < 0x20) {
        performer.execute(byte);
        return;
      }
      if (byte >= 0x80 || byte == 0x7F) return;
      if (state_ == State::CsiIgnore) {
        if (byte >= 0x40) state_ = State::Ground;
        return;
      }
      if (byte >= 0x40) {
        finish_params();
        performer.csi_dispatch(params_, intermediates_, ignoring_, byte);
        state_ = State::Ground;
        return;
      }
      if (byte < 0x30) {
        collect(byte);
        state_ = State::CsiIntermediate;
        return;
      }
      if (state_ == State::CsiIntermediate) {
        state_ = State::CsiIgnore;
      } else if (byte <= '9') {
        param_digit(byte);
        state_ = State::CsiParam;
      } else if (byte == ';' || byte == ':') {
        end_param(byte == ':');
        state_ = State::CsiParam;
      } else if (state_ == State::CsiEntry) {
        collect(byte);  // private marker
        state_ = State::CsiParam;
      } else {
        state_ = State::CsiIgnore;
      }
      return;

    case State::DcsEntry:
    case State::DcsParam:
    case State::DcsIntermediate:
      if (byte < 0x20 || byte >= 0x80 || byte == 0x7F) {
        if (byte == 0x9C) state_ = State::Ground;
        return;
      }
      if (byte >= 0x40) {
        finish_params();
        performer.hook(params_, intermediates_, ignoring_, byte);
        state_ = State::DcsPassthrough;
        return;
      }
      if (byte < 0x30) {
        collect(byte);
        state_ = State::DcsIntermediate;
        return;
      }
      if (state_ == State::DcsIntermediate) {
        state_ = State::DcsIgnore;
      } else if (byte <= '9') {
        param_digit(byte);
        state_ = State::DcsParam;
      } else if (byte == ';' || byte == ':') {
        state_ = end_param(byte == ':') ? State::DcsParam : State::DcsIgnore;
      } else if (state_ == State::DcsEntry) {
        collect(byte);
        state_ = State::DcsParam;
      } else {
        state_ = State::DcsIgnore;
      }
      return;

    case State::DcsPassthrough:
      if (byte == 0x9C) {
        enter(performer, State::Ground);
      } else if (byte != 0x7F) {
        performer.put(byte);
      }
      return;

    case State::DcsIgnore:
    case State::SosPmApcString:
      if (byte == 0x9C) state_ = State::Ground;
      return;

    case State::OscString:
      if (byte == 0x07) {
        osc_end(performer, true);
        state_ = State::Ground;
      } else if (byte == 0x9C && osc_utf8_remaining_ == 0) {
        osc_end(performer, false);
        state_ = State::Ground;
      } else if (byte >= 0x20) {
        osc_put(byte);
      }
      return;
  }
}

inline void VtParser::osc_put(uint8_t byte) {
  if (byte >= 0xC0) {
    osc_utf8_remaining_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
  } else if (byte >= 0x80 && osc_utf8_remaining_ > 0) {
    --osc_utf8_remaining_;
  } else {
    osc_utf8_remaining_ = 0;
  }
  if (osc_overflow_) return;
  if (osc_.data_.size() >= kMaxOscBytes) {
    osc_overflow_ = true;
    return;
  }
  if (byte == ';' && osc_.count_ < OscParams::kMaxParams) {
    osc_.ends_[osc_.count_] = osc_.data_.size();
    ++osc_.count_;
    if (osc_.count_ < OscParams::kMaxParams) {
      osc_.starts_[osc_.count_] = osc_.data_.size() + 1;
    }
    osc_.data_.push_back(static_cast<char>(byte));
    return;
  }
  if (osc_.count_ >= OscParams::kMaxParams) return;  // after the sixteenth separator
  osc_.data_.push_back(static_cast<char>(byte));
}

}  // namespace vorn::terminal
