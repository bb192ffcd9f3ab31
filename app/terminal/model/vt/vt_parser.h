#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/terminal/model/vt/param_accumulator.h"
#include "app/terminal/model/vt/params.h"
#include "app/terminal/model/vt/vt_parser_table.h"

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
// decoding in the ground state. Its transitions are the table in vt_parser_table.h; two fast
// paths, `ground_run` and `csi_params_run`, take the bulk of output without a table look-up
// per byte. It is resumable: any sequence, UTF-8 character or string may be split anywhere
// between calls to `advance`. The performer receives:
//   print(char32_t), execute(uint8_t),
//   esc_dispatch(const Intermediates&, bool ignored, uint8_t final),
//   csi_dispatch(const Params&, const Intermediates&, bool ignored, uint8_t final),
//   hook(const Params&, const Intermediates&, bool ignored, uint8_t final), put(uint8_t),
//   unhook(), osc_dispatch(const OscParams&, bool bell_terminated),
//   osc_overflow() when an OSC string exceeded kMaxOscBytes and was dropped,
//   print_ascii(std::span<const uint8_t>) for a run of printable ASCII in the ground state,
//   print_run(std::span<const char32_t>) for a run of other text there.
class VtParser {
 public:
  // Large enough for OSC 52 clipboard payloads of several hundred kilobytes.
  static constexpr size_t kMaxOscBytes = 1 << 20;

  template <typename Performer>
  void advance(Performer& performer, std::span<const uint8_t> bytes);

 private:
  using State = vt_table::State;
  using Action = vt_table::Action;

  // Printable ASCII runs, CSI sequences and whole UTF-8 characters in the ground state. Returns
  // where it stopped: at a byte for the table, or inside a CSI sequence it did not finish.
  template <typename Performer>
  const uint8_t* ground_run(Performer& performer, const uint8_t* p, const uint8_t* end);
  // Whole UTF-8 characters and the short pieces of ASCII between them, printed as one run.
  template <typename Performer>
  const uint8_t* text_run(Performer& performer, const uint8_t* p, const uint8_t* end);
  // Digits and separators of CSI parameters, and the final byte after them.
  template <typename Performer>
  const uint8_t* csi_params_run(Performer& performer, const uint8_t* p, const uint8_t* end);

  template <typename Performer>
  void step(Performer& performer, uint8_t byte);
  // Carries out a transition's action; returns the state to move to.
  template <typename Performer>
  State perform(Performer& performer, vt_table::Transition transition, uint8_t byte);
  template <typename Performer>
  void utf8_byte(Performer& performer, uint8_t byte);
  template <typename Performer>
  void csi_dispatch(Performer& performer, uint8_t final) {
    finish_params();
    performer.csi_dispatch(params_.params(), intermediates_, ignoring_, final);
  }
  template <typename Performer>
  void osc_end(Performer& performer, bool bell);

  void clear_sequence() {
    params_.clear();
    intermediates_.clear();
    ignoring_ = false;
  }
  void collect(uint8_t byte) {
    if (intermediates_.full()) {
      ignoring_ = true;
    } else {
      intermediates_.push(byte);
    }
  }
  // A digit or separator; false when it went past the parameter limit.
  bool param_byte(uint8_t byte) {
    if (byte <= '9') {
      params_.digit(byte);
      return true;
    }
    return params_.separator(byte);
  }
  // In a CSI sequence, too many parameters dispatch it as ignored.
  void csi_param_byte(uint8_t byte) {
    if (!param_byte(byte)) ignoring_ = true;
  }
  void finish_params() {
    if (!params_.finish()) ignoring_ = true;
  }
  void osc_start() {
    osc_.data_.clear();
    osc_.count_ = 0;
    osc_.starts_[0] = 0;
    osc_overflow_ = false;
    osc_utf8_remaining_ = 0;
  }
  void osc_put(uint8_t byte);

  // The end of the run of printable ASCII (0x20-0x7E) that starts at `p`.
  static const uint8_t* printable_ascii_end(const uint8_t* p, const uint8_t* end) {
#if defined(__SSE2__)
    // Sixteen bytes at a time: as signed bytes, printable ones are above 0x1F and not 0x7F.
    const __m128i below = _mm_set1_epi8(0x1F);
    const __m128i del = _mm_set1_epi8(0x7F);
    while (end - p >= 16) {
      __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      __m128i printable =
          _mm_andnot_si128(_mm_cmpeq_epi8(bytes, del), _mm_cmpgt_epi8(bytes, below));
      auto mask = static_cast<unsigned>(_mm_movemask_epi8(printable));
      if (mask != 0xFFFF) return p + __builtin_ctz(~mask);
      p += 16;
    }
#endif
    while (p < end && *p >= 0x20 && *p < 0x7F) ++p;
    return p;
  }
  // The decimal digits that begin the eight bytes at `p` and the value they spell, taken at
  // once: parameters of one, two or three digits in random order would otherwise mispredict
  // the end of nearly every number. Returns how many there are (1 to 7), or 0 when there are
  // none or eight, which the byte-by-byte path then takes.
  static size_t leading_digits(const uint8_t* p, uint32_t& value) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    constexpr uint64_t kEach = 0x0101010101010101;
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // Digits become 0-9 in their byte; any other byte has its top bit set or a value above 9.
    const uint64_t x = word ^ (kEach * '0');
    const uint64_t non_digits = (((x & (kEach * 0x7F)) + kEach * (0x80 - 10)) | x) & (kEach * 0x80);
    if (non_digits == 0) return 0;
    const auto count = static_cast<size_t>(std::countr_zero(non_digits)) / 8;
    if (count == 0) return 0;
    // The digits moved to the top bytes, behind leading zeros, then paired up in three steps.
    uint64_t v = x << (8 * (8 - count));
    v = (v * (10 * 256 + 1)) >> 8 & 0x00FF00FF00FF00FF;
    v = (v * (100 * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFF;
    value = static_cast<uint32_t>((v * (10000 * (uint64_t{1} << 32) + 1)) >> 32);
    return count;
  }
  // What a UTF-8 lead byte starts: the character's length in bytes (0 for a byte that starts
  // none) and the range its second byte must lie in (narrower after E0, ED, F0 and F4, which
  // keeps out overlong forms, surrogates and values past U+10FFFF). For decoding in one go: the
  // lead byte's payload bits, how far the four-byte form's value is shifted down, and the
  // mask and bits the third and fourth bytes (the third in the low half) must show.
  struct Utf8Lead {
    uint8_t length;
    uint8_t second_lo;
    uint8_t second_hi;
    uint8_t payload;
    uint8_t shift;
    uint16_t tail_mask;
    uint16_t tail_bits;
  };
  static constexpr std::array<Utf8Lead, 256> kUtf8Leads = [] {
    std::array<Utf8Lead, 256> leads;
    // A byte that starts no character admits no second byte either, so that one range test
    // turns it down.
    leads.fill(Utf8Lead{0, 0xFF, 0x00, 0, 0, 0, 0});
    for (unsigned b = 0xC2; b <= 0xDF; ++b) leads[b] = {2, 0x80, 0xBF, 0x1F, 12, 0, 0};
    for (unsigned b = 0xE0; b <= 0xEF; ++b) leads[b] = {3, 0x80, 0xBF, 0x0F, 6, 0x00C0, 0x0080};
    for (unsigned b = 0xF0; b <= 0xF4; ++b) leads[b] = {4, 0x80, 0xBF, 0x07, 0, 0xC0C0, 0x8080};
    leads[0xE0].second_lo = 0xA0;
    leads[0xED].second_hi = 0x9F;
    leads[0xF0].second_lo = 0x90;
    leads[0xF4].second_hi = 0x8F;
    return leads;
  }();
  // The same for text: printable ASCII is a character of one byte, whatever follows it.
  static constexpr std::array<Utf8Lead, 256> kTextLeads = [] {
    std::array<Utf8Lead, 256> leads = kUtf8Leads;
    for (unsigned b = 0x20; b < 0x7F; ++b) leads[b] = {1, 0x00, 0xFF, 0x7F, 18, 0, 0};
    return leads;
  }();

  // Decodes the character at `p`, which has at least four bytes from it on: printable ASCII or
  // a well-formed UTF-8 character. Returns its length, or 0 for anything else (controls,
  // malformed UTF-8), which the byte-by-byte path handles. Random text mixes lengths, so every
  // form is checked and decoded without a branch on the length.
  static size_t decode_text_char(const uint8_t* p, char32_t& c) {
    const Utf8Lead& lead = kTextLeads[p[0]];
    const uint32_t tail = p[2] | (uint32_t{p[3]} << 8);
    const bool bad = (p[1] < lead.second_lo) | (p[1] > lead.second_hi) |
                     ((tail & lead.tail_mask) != lead.tail_bits);
    if (bad) return 0;
    const uint32_t four = (uint32_t{p[0]} & lead.payload) << 18 | (uint32_t{p[1] & 0x3Fu} << 12) |
                          (uint32_t{p[2] & 0x3Fu} << 6) | (p[3] & 0x3Fu);
    c = four >> lead.shift;
    return lead.length;
  }

  State state_ = State::Ground;
  ParamAccumulator params_;
  Intermediates intermediates_;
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
    const uint8_t* before = p;
    if (state_ == State::Ground && utf8_remaining_ == 0) {
      p = ground_run(performer, p, end);
    } else if (state_ == State::CsiParam || state_ == State::CsiEntry) {
      p = csi_params_run(performer, p, end);
    }
    if (p == before) step(performer, *p++);
  }
}

template <typename Performer>
const uint8_t* VtParser::ground_run(Performer& performer, const uint8_t* p, const uint8_t* end) {
  while (p < end) {
    const uint8_t* run = p;
    p = printable_ascii_end(p, end);
    if (p != run) performer.print_ascii(std::span<const uint8_t>(run, p));
    if (p == end) break;
    // ESC [ opens a CSI sequence, as the two steps through the escape state would.
    // A sequence of digits and separators alone is read and dispatched here, and the text
    // after it goes on in this loop.
    if (*p == 0x1B && end - p >= 2 && p[1] == '[') {
      clear_sequence();
      state_ = State::CsiEntry;
      p = csi_params_run(performer, p + 2, end);
      if (state_ != State::Ground) return p;
      continue;
    }
    const uint8_t* after = text_run(performer, p, end);
    if (after == p) break;
    p = after;
  }
  return p;
}

template <typename Performer>
const uint8_t* VtParser::text_run(Performer& performer, const uint8_t* p, const uint8_t* end) {
  // A longer stretch of ASCII ends the run: the byte path writes it faster.
  constexpr size_t kAsciiStretch = 8;
  std::array<char32_t, 64> chars;
  size_t n = 0;
  // Printable ASCII characters at the end of the run.
  size_t ascii = 0;
  // The last three bytes of the input go byte by byte, so that decoding may read four.
  while (end - p >= 4 && n < chars.size()) {
    const size_t len = decode_text_char(p, chars[n]);
    if (len == 0) break;
    ++n;
    p += len;
    ascii = (ascii + 1) & (size_t{0} - (len == 1));  // no branch on the length
    if (ascii == kAsciiStretch) {
      n -= kAsciiStretch;
      p -= kAsciiStretch;
      break;
    }
  }
  if (n > 0) performer.print_run(std::span<const char32_t>(chars.data(), n));
  return p;
}

template <typename Performer>
const uint8_t* VtParser::csi_params_run(Performer& performer, const uint8_t* p,
                                        const uint8_t* end) {
  while (p < end) {
    uint32_t value;
    size_t digits;
    if (end - p >= 8 && params_.at_value_start() && (digits = leading_digits(p, value)) > 0) {
      params_.set_digits(value);
      state_ = State::CsiParam;
      p += digits;
    }
    uint8_t b = *p;
    if (b < '0' || b > ';') break;
    csi_param_byte(b);
    state_ = State::CsiParam;
    ++p;
  }
  if (p < end && *p >= 0x40 && *p < 0x7F) {
    csi_dispatch(performer, *p);
    state_ = State::Ground;
    ++p;
  }
  return p;
}

template <typename Performer>
void VtParser::step(Performer& performer, uint8_t byte) {
  const vt_table::Transition transition = vt_table::transition(state_, byte);
  // A character cut short by anything else than its own bytes.
  if (state_ == State::Ground && utf8_remaining_ > 0 && transition.action != Action::Utf8) {
    utf8_remaining_ = 0;
    performer.print(U'\uFFFD');
  }
  if (transition.next != State::Stay && state_ == State::DcsPassthrough) performer.unhook();
  const State next = perform(performer, transition, byte);
  if (next == State::Stay) return;
  state_ = next;
  switch (next) {
    case State::Escape:
    case State::CsiEntry:
    case State::DcsEntry:
      clear_sequence();
      break;
    case State::OscString:
      osc_start();
      break;
    default:
      break;
  }
}

template <typename Performer>
vt_table::State VtParser::perform(Performer& performer, vt_table::Transition transition,
                                  uint8_t byte) {
  switch (transition.action) {
    case Action::Ignore:
      break;
    case Action::Print:
      performer.print(byte);
      break;
    case Action::Utf8:
      utf8_byte(performer, byte);
      break;
    case Action::Execute:
      performer.execute(byte);
      break;
    case Action::Collect:
      collect(byte);
      break;
    case Action::Param:
      csi_param_byte(byte);
      break;
    case Action::DcsParam:
      if (!param_byte(byte)) return State::DcsIgnore;
      break;
    case Action::EscDispatch:
      performer.esc_dispatch(intermediates_, ignoring_, byte);
      break;
    case Action::CsiDispatch:
      csi_dispatch(performer, byte);
      break;
    case Action::Hook:
      finish_params();
      performer.hook(params_.params(), intermediates_, ignoring_, byte);
      break;
    case Action::Put:
      performer.put(byte);
      break;
    case Action::OscPut:
      osc_put(byte);
      break;
    case Action::OscPutOrEnd:
      if (osc_utf8_remaining_ > 0) {
        osc_put(byte);
        break;
      }
      osc_end(performer, false);
      return State::Ground;
    case Action::OscEnd:
      osc_end(performer, false);
      break;
    case Action::OscEndBell:
      osc_end(performer, true);
      break;
  }
  return transition.next;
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
  }
  const Utf8Lead lead = kUtf8Leads[byte];
  if (lead.length == 0) {
    performer.print(U'\uFFFD');
    return;
  }
  utf8_remaining_ = lead.length - 1;
  utf8_code_point_ = byte & (0x7F >> lead.length);
  utf8_lower_ = lead.second_lo;
  utf8_upper_ = lead.second_hi;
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
