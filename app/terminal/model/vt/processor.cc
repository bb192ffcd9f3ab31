/*
 * Turns each action the parser reports into calls on the receiver. Screen operations go through
 * `on_screen` with a tag for their kind, while titles, colours, the alternate screen and
 * shell-hook data go to the receiver directly. Device queries take the reply writer along, so the
 * answer is composed by whoever knows it. A sequence that matches no case ends in a debug log
 * line. Between calls, the last printed character is kept for CSI `b`, and a DCS string is
 * gathered by `hook`, `put` and `unhook`, in that order.
 */
#include "app/terminal/model/vt/processor.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/terminal/model/vt/color_spec.h"
#include "app/terminal/model/vt/sgr.h"
#include "base/logging.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

spdlog::logger& processor_log() {
  // Looked up on first use and then kept, so later calls do not repeat the lookup.
  static const auto logger = base::logger("vorn::terminal::model::ansi");
  return *logger;
}

// Gives the marker of a sequence, such as `?` in `ESC [ ? 25 h`, or nothing for a plain one, in
// the form that `mode_from_primitive` and `identify_terminal` take.
std::optional<char> first_intermediate(const Intermediates& ints) {
  if (ints.size() == 0) return std::nullopt;
  return static_cast<char>(ints.bytes()[0]);
}

void log_unhandled_csi(const Params& params, const Intermediates& ints, uint8_t final) {
  processor_log().debug("[Unhandled CSI] action='{}', params={}, intermediates={}",
                        static_cast<char>(final), params.to_string(), ints.bytes());
}

// Only the command number is written out: the other parameters are program output (titles,
// clipboard data) and stay out of the log.
void log_unhandled_osc(const OscParams& params, int line) {
  // Leaves before the text is built, which would be wasted work with debug logging off.
  if (!processor_log().should_log(spdlog::level::debug)) return;
  std::string text = "[unhandled osc_dispatch]: [";
  for (size_t i = 0; i < params.size(); ++i) {
    // A longer first parameter may be no command number at all, so it too is shown by length only.
    // `777;x` becomes `['7''7''7'],<1 bytes>,`.
    if (i == 0 && params[0].size() <= 4) {
      text += "[";
      for (char c : params[0]) text += fmt::format("'{}'", c);
      text += "],";
    } else {
      text += fmt::format("<{} bytes>,", params[i].size());
    }
  }
  processor_log().debug("{}] at line {}", text, line);
}

// One or more digits whose value fits in 8 bits.
std::optional<uint8_t> decimal_u8(std::string_view s) {
  // Three digits hold `value` to 999, so it cannot overflow before the check against 255.
  if (s.empty() || s.size() > 3) return std::nullopt;
  unsigned value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value > 255) return std::nullopt;
  return static_cast<uint8_t>(value);
}

// The result is a view into `s`; `osc_dispatch` copies it into a string of its own before the
// source goes away.
std::string_view trim_ascii_space(std::string_view s) {
  // The range from tab to carriage return also takes in line feed, vertical tab and form feed, and
  // does not depend on the locale.
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// One operation on the screen (or, for `EveryScreen`, the screens) that the receiver picks.
#define VORN_ON_SCREEN(op, ...) \
  handler.on_screen(ScreenOp::op, [&](Screen& screen) { screen.__VA_ARGS__; })

void Processor::execute(Handler& handler, uint8_t byte) {
  switch (byte) {
    case 0x07: VORN_ON_SCREEN(Other, bell()); break;
    case 0x08: VORN_ON_SCREEN(Other, backspace()); break;
    case 0x09: VORN_ON_SCREEN(Other, put_tab(1)); break;
    // Vertical tab and form feed act as a line feed too.
    case 0x0A:
    case 0x0B:
    case 0x0C: VORN_ON_SCREEN(Linefeed, linefeed()); break;
    case 0x0D: VORN_ON_SCREEN(Other, carriage_return()); break;
    // These two bytes only choose the active slot; what the slot holds is set by
    // `configure_charset` from `esc_dispatch`.
    case 0x0E: VORN_ON_SCREEN(Other, set_active_charset(CharsetSlot::G1)); break;
    case 0x0F: VORN_ON_SCREEN(Other, set_active_charset(CharsetSlot::G0)); break;
    case 0x1A: VORN_ON_SCREEN(Other, substitute()); break;
    default:
      processor_log().debug("[unhandled] execute byte={:02x}", byte);
      break;
  }
}

// A case returns once it has acted and breaks to reach the log line at the end. `ESC 7` with an
// unexpected intermediate is therefore logged and does not save the cursor.
void Processor::esc_dispatch(Handler& handler, ReplyWriter& writer, const Intermediates& ints,
                             uint8_t final) {
  // Exactly one intermediate names the slot: `ESC ( 0` puts line drawing in G0, `ESC ) B` puts
  // ASCII in G1.
  auto charset_slot = [&]() -> std::optional<CharsetSlot> {
    if (ints.size() != 1) return std::nullopt;
    switch (ints.bytes()[0]) {
      case '(': return CharsetSlot::G0;
      case ')': return CharsetSlot::G1;
      case '*': return CharsetSlot::G2;
      case '+': return CharsetSlot::G3;
      default: return std::nullopt;
    }
  };
  bool none = ints.size() == 0;
  switch (final) {
    case '0':
    case 'B':
      if (auto slot = charset_slot()) {
        const CharsetKind kind =
            final == '0' ? CharsetKind::SpecialCharacterAndLineDrawing : CharsetKind::Ascii;
        VORN_ON_SCREEN(Other, configure_charset(*slot, kind));
        return;
      }
      break;
    case '7': if (none) { VORN_ON_SCREEN(Other, save_cursor_position()); return; } break;
    case '8':
      if (none) { VORN_ON_SCREEN(Other, restore_cursor_position()); return; }
      // The same final byte has two meanings: `ESC 8` restores the cursor, `ESC # 8` runs the
      // alignment test.
      if (ints.size() == 1 && ints.bytes()[0] == '#') { VORN_ON_SCREEN(Other, decaln()); return; }
      break;
    case '=': if (none) { VORN_ON_SCREEN(Other, set_keypad_application_mode()); return; } break;
    case '>': if (none) { VORN_ON_SCREEN(Other, unset_keypad_application_mode()); return; } break;
    case 'D': if (none) { VORN_ON_SCREEN(Linefeed, linefeed()); return; } break;
    case 'E':
      if (none) {
        // Sent as two operations with their own tags, so that a receiver doing its own work around
        // line feeds sees this one as well.
        VORN_ON_SCREEN(Linefeed, linefeed());
        VORN_ON_SCREEN(Other, carriage_return());
        return;
      }
      break;
    case 'H': if (none) { VORN_ON_SCREEN(Other, set_horizontal_tabstop()); return; } break;
    case 'M': if (none) { VORN_ON_SCREEN(Other, reverse_index()); return; } break;
    case 'Z':
      if (none) {
        VORN_ON_SCREEN(Other, identify_terminal(writer, std::nullopt));
        return;
      }
      break;
    // The tail of the string terminator that closes an OSC or DCS string. It asks for nothing
    // itself, so it is accepted without a log line.
    case '\\': if (none) return; break;
    case 'c':
      if (none) {
        // The receiver's own state goes first and the screens follow; the dispatch test expects
        // the calls in this order.
        handler.full_reset();
        VORN_ON_SCREEN(EveryScreen, reset_state());
        return;
      }
      break;
    default: break;
  }
  processor_log().debug("[unhandled] esc_dispatch ints={}, byte='{}' ({:02x})", ints.bytes(),
                        static_cast<char>(final), final);
}

// `next_or` treats a missing parameter and a zero alike, so `ESC [ A` and `ESC [ 0 A` both move up
// by 1. Cases that break instead of returning reach the log call at the end.
void Processor::csi_dispatch(Handler& handler, ReplyWriter& writer, const Params& params,
                             const Intermediates& ints, bool ignored, uint8_t final) {
  // A sequence past the parameter limit arrives as ignored with its values cut off, so acting on
  // it could carry out something other than what was asked.
  if (ignored || ints.size() > 1) {
    log_unhandled_csi(params, ints, final);
    return;
  }
  auto unhandled = [&] { log_unhandled_csi(params, ints, final); };
  Params::Reader next(params);
  const bool none = ints.size() == 0;
  // Most cases below do not look at the intermediate, so without this check `ESC [ > 5 A` would
  // move the cursor up by 5. `c`, `h` and `l` pass theirs on, and a marked `q` gets through only
  // with a space.
  if (!none && final != 'c' && final != 'h' && final != 'l' &&
      !(final == 'q' && ints.bytes()[0] == ' ')) {
    unhandled();
    return;
  }
  switch (final) {
    // In the one-line cases the parameter is read inside the callback, which relies on the
    // receiver running an `Other` operation once: a second run would read the next group. The
    // `EveryScreen` operations run once per screen, so their arguments are read beforehand.
    case '@': VORN_ON_SCREEN(Other, insert_blank(next.next_or(1))); return;
    case 'A': VORN_ON_SCREEN(Other, move_up(next.next_or(1))); return;
    case 'B':
    case 'e': VORN_ON_SCREEN(Other, move_down(next.next_or(1))); return;
    case 'C':
    case 'a': VORN_ON_SCREEN(Other, move_forward(next.next_or(1))); return;
    case 'D': VORN_ON_SCREEN(Other, move_backward(next.next_or(1))); return;
    case 'E': VORN_ON_SCREEN(Other, move_down_and_cr(next.next_or(1))); return;
    case 'F': VORN_ON_SCREEN(Other, move_up_and_cr(next.next_or(1))); return;
    case 'G':
    // Sequences count columns from 1 and the screen from 0. As `next_or(1)` never gives 0, the
    // subtraction cannot wrap around.
    case '`': VORN_ON_SCREEN(Other, goto_col(next.next_or(1) - 1u)); return;
    case 'H':
    case 'f': {
      // The row comes first, and separate statements fix that order, which the arguments of a
      // single call would not. `ESC [ 5 H` gives y = 5 and x = 1, hence `goto_point(4, 0)`; `ESC [
      // ; 7 H` gives `goto_point(0, 6)`.
      size_t y = next.next_or(1);
      size_t x = next.next_or(1);
      VORN_ON_SCREEN(Other, goto_point(y - 1, x - 1));
      return;
    }
    case 'I': VORN_ON_SCREEN(Other, move_forward_tabs(next.next_or(1))); return;
    case 'J':
      // The default is 0 here because 0 is itself a choice: a bare `ESC [ J` clears below the
      // cursor.
      switch (next.next_or(0)) {
        case 0: VORN_ON_SCREEN(Other, clear_screen(ClearMode::Below)); return;
        case 1: VORN_ON_SCREEN(Other, clear_screen(ClearMode::Above)); return;
        case 2: VORN_ON_SCREEN(Other, clear_screen(ClearMode::All)); return;
        case 3: VORN_ON_SCREEN(Other, clear_screen(ClearMode::Saved)); return;
        default: unhandled(); return;
      }
    case 'K':
      switch (next.next_or(0)) {
        case 0: VORN_ON_SCREEN(Other, clear_line(LineClearMode::Right)); return;
        case 1: VORN_ON_SCREEN(Other, clear_line(LineClearMode::Left)); return;
        case 2: VORN_ON_SCREEN(Other, clear_line(LineClearMode::All)); return;
        default: unhandled(); return;
      }
    case 'L': VORN_ON_SCREEN(Other, insert_blank_lines(next.next_or(1))); return;
    case 'M': VORN_ON_SCREEN(Other, delete_lines(next.next_or(1))); return;
    case 'P': VORN_ON_SCREEN(Other, delete_chars(next.next_or(1))); return;
    case 'S': VORN_ON_SCREEN(Other, scroll_up(next.next_or(1))); return;
    case 'T': VORN_ON_SCREEN(Other, scroll_down(next.next_or(1))); return;
    case 'X': VORN_ON_SCREEN(Other, erase_chars(next.next_or(1))); return;
    case 'Z': VORN_ON_SCREEN(Other, move_backward_tabs(next.next_or(1))); return;
    case 'b': {
      uint16_t n = next.next_or(1);
      // Empty until the stream has printed something, so there may be nothing to repeat.
      if (!preceding_char_) {
        processor_log().debug("tried to repeat with no preceding char");
        return;
      }
      // The remembered character stays as it is, so a second repeat prints the same one. Parameter
      // values are capped at 65535, which the 16-bit counter can still reach and stop at.
      for (uint16_t i = 0; i < n; ++i) VORN_ON_SCREEN(Print, input(*preceding_char_));
      return;
    }
    case 'c':
      if (next.next_or(0) != 0) {
        unhandled();
        return;
      }
      // The marker goes along so that the screen can tell `ESC [ > c` from `ESC [ c`.
      VORN_ON_SCREEN(Other, identify_terminal(writer, first_intermediate(ints)));
      return;
    case 'd': VORN_ON_SCREEN(Other, goto_line(next.next_or(1) - 1u)); return;
    case 'g':
      switch (next.next_or(0)) {
        case 0: VORN_ON_SCREEN(Other, clear_tabs(TabulationClearMode::Current)); return;
        case 3: VORN_ON_SCREEN(Other, clear_tabs(TabulationClearMode::All)); return;
        default: unhandled(); return;
      }
    case 'h':
    case 'l':
      // One sequence may name several modes, and each stands alone: in `ESC [ ? 25 ; 47 ; 1000 l`
      // the unknown 47 is logged while 25 and 1000 are still unset.
      while (!next.done()) {
        uint16_t number = next.next_group()[0];
        // The marker is part of the lookup, as a number means different things with and without
        // it: `ESC [ 4 h` sets insert mode, `ESC [ ? 4 h` is unknown here.
        if (auto mode = mode_from_primitive(first_intermediate(ints), number)) {
          // This mode decides which screen is shown, so it goes to the receiver and is not set on
          // the screens.
          if (*mode == Mode::SwapScreenAndSetRestoreCursor) {
            handler.set_alt_screen(final == 'h');
          } else if (final == 'h') {
            VORN_ON_SCREEN(EveryScreen, set_mode(*mode));
          } else {
            VORN_ON_SCREEN(EveryScreen, unset_mode(*mode));
          }
        } else {
          unhandled();
        }
      }
      return;
    case 'm': {
      // The screens take the whole sequence in one operation, not one per attribute.
      size_t count = 0;
      // `count` stays within `sgr_attrs_` as long as each read takes at least one group, since
      // there are no more groups than array slots. A failed read leaves `count` alone and its slot
      // is used again: `38;5;300;1` yields just bold.
      while (!next.done()) {
        if (next_sgr_attr(next, sgr_attrs_[count])) {
          ++count;
        } else {
          unhandled();
        }
      }
      // The span points into a member that the next SGR sequence overwrites, so it may be used
      // only during the call.
      if (count > 0) VORN_ON_SCREEN(EveryScreen, terminal_attributes({sgr_attrs_.data(), count}));
      return;
    }
    case 'n': VORN_ON_SCREEN(Other, device_status(writer, next.next_or(0))); return;
    case 'q': {
      if (none) break;
      uint16_t p = next.next_or(0);
      if (p > 6) {
        unhandled();
        return;
      }
      if (p == 0) {
        VORN_ON_SCREEN(Other, set_cursor_style(std::nullopt));
        return;
      }
      // `p` is 1 to 6 here, two values to a shape, and the odd one of each pair blinks: 2 is a
      // steady block, 5 a blinking beam.
      CursorShape shape = p <= 2 ? CursorShape::Block
                          : p <= 4 ? CursorShape::Underline : CursorShape::Beam;
      VORN_ON_SCREEN(Other, set_cursor_style(CursorStyle{shape, p % 2 == 1}));
      return;
    }
    case 'r': {
      size_t top = next.next_or(1);
      std::optional<size_t> bottom;
      // Read by hand because a missing bottom and a zero both mean "no bottom", which `next_or`
      // cannot express: `ESC [ 5 ; 0 r` gives top 5 and no bottom.
      if (!next.done()) {
        uint16_t b = next.next_group()[0];
        if (b != 0) bottom = b;
      }
      VORN_ON_SCREEN(Other, set_scrolling_region(top, bottom));
      return;
    }
    case 's': VORN_ON_SCREEN(Other, save_cursor_position()); return;
    case 't':
      switch (next.next_or(1)) {
        case 14: VORN_ON_SCREEN(Other, text_area_size_pixels(writer)); return;
        case 18: VORN_ON_SCREEN(Other, text_area_size_chars(writer)); return;
        case 22: handler.push_title(); return;
        case 23: handler.pop_title(); return;
        default: unhandled(); return;
      }
    case 'u': VORN_ON_SCREEN(Other, restore_cursor_position()); return;
    default: break;
  }
  unhandled();
}

// The parameters are the strings between the semicolons, and the command number is compared as
// text, so `02` is not taken for `2`.
void Processor::osc_dispatch(Handler& handler, ReplyWriter& writer, const OscParams& params,
                             bool bell) {
  if (params.size() == 0 || params[0].empty()) return;
  // Handed on with colour and clipboard queries, so that the answer can end the way the query did.
  const std::string_view terminator = bell ? "\x07" : "\x1b\\";
  const std::string_view command = params[0];

  if (command == "0" || command == "2") {
    if (params.size() < 2) return log_unhandled_osc(params, __LINE__);
    // The title was split at its own semicolons and is joined again here: `2;a;b` gives `a;b`. A
    // piece that is not valid UTF-8 is left out together with its separator.
    std::string title;
    bool first = true;
    for (size_t i = 1; i < params.size(); ++i) {
      if (!base::is_valid_utf8(params[i])) continue;
      if (!first) title += ';';
      title += params[i];
      first = false;
    }
    handler.set_title(std::string(trim_ascii_space(title)));
    return;
  }
  if (command == "4") {
    // The command plus pairs of index and colour make an odd count of at least 3.
    if (params.size() < 3 || params.size() % 2 == 0) return log_unhandled_osc(params, __LINE__);
    for (size_t i = 1; i + 1 < params.size(); i += 2) {
      auto index = decimal_u8(params[i]);
      auto color = xparse_color(params[i + 1]);
      // The first pair in which both halves parse is applied and ends the command.
      // `4;1;red;2;#00ff00` sets only index 2, since `red` does not parse.
      if (index && color) {
        handler.set_color(*index, *color);
        return;
      }
    }
    return log_unhandled_osc(params, __LINE__);
  }
  if (command == "10" || command == "11" || command == "12") {
    if (params.size() < 2) return log_unhandled_osc(params, __LINE__);
    uint8_t number = static_cast<uint8_t>(command == "10" ? 10 : command == "11" ? 11 : 12);
    size_t index = kForegroundIndex + (number - 10u);
    // Each further value belongs to the next command number: `10;?;?` asks for 10 and then 11. The
    // cursor colour is the last, so the second value of `12;?;?` is logged.
    for (size_t i = 1; i < params.size(); ++i, ++number, ++index) {
      if (index > kCursorIndex) {
        log_unhandled_osc(params, __LINE__);
        break;
      }
      if (auto color = xparse_color(params[i])) {
        handler.set_color(index, *color);
      } else if (params[i] == "?") {
        handler.dynamic_color_sequence(writer, number, index, terminator);
      } else {
        log_unhandled_osc(params, __LINE__);
      }
    }
    return;
  }
  if (command == "50") {
    // The prefix is 12 characters long, so a size of 13 makes sure that the digit at position 12
    // exists.
    if (params.size() < 2 || params[1].size() < 13 || !params[1].starts_with("CursorShape=")) {
      return log_unhandled_osc(params, __LINE__);
    }
    switch (params[1][12]) {
      case '0': VORN_ON_SCREEN(Other, set_cursor_shape(CursorShape::Block)); return;
      case '1': VORN_ON_SCREEN(Other, set_cursor_shape(CursorShape::Beam)); return;
      case '2': VORN_ON_SCREEN(Other, set_cursor_shape(CursorShape::Underline)); return;
      default: return log_unhandled_osc(params, __LINE__);
    }
  }
  if (command == "52") {
    if (params.size() < 3) return log_unhandled_osc(params, __LINE__);
    // An empty selector stands for `c`; of a longer one only the first byte counts.
    uint8_t selector = params[1].empty() ? 'c' : static_cast<uint8_t>(params[1][0]);
    if (params[2] == "?") {
      VORN_ON_SCREEN(Other, clipboard_load(selector, terminator));
    } else {
      VORN_ON_SCREEN(Other, clipboard_store(selector, params[2]));
    }
    return;
  }
  if (command == "104") {
    // With no index given, the 256 indexed colours are reset; foreground, background and cursor
    // have commands 110 to 112.
    if (params.size() == 1) {
      for (size_t i = 0; i < 256; ++i) handler.reset_color(i);
      return;
    }
    for (size_t i = 1; i < params.size(); ++i) {
      if (auto index = decimal_u8(params[i])) {
        handler.reset_color(*index);
      } else {
        log_unhandled_osc(params, __LINE__);
      }
    }
    return;
  }
  if (command == "110") return handler.reset_color(kForegroundIndex);
  if (command == "111") return handler.reset_color(kBackgroundIndex);
  if (command == "112") return handler.reset_color(kCursorIndex);
  log_unhandled_osc(params, __LINE__);
}

void Processor::osc_overflow() {
  processor_log().debug("Dropped an OSC string longer than {} bytes", VtParser::kMaxOscBytes);
}

// Stores the final byte by which `put` and `unhook` decide whether the string matters. Resetting
// the buffer here means that a string that never reached `unhook` leaves nothing behind for the
// next one.
void Processor::hook(const Intermediates& ints, uint8_t final) {
  dcs_intermediates_ = ints;
  dcs_action_ = final;
  dcs_buffer_.clear();
  dcs_overflow_ = false;
}

void Processor::put(uint8_t byte) {
  // Only hook messages are read; other DCS strings (sixel and the like) are not collected.
  if (dcs_action_ != 'd' || dcs_overflow_) return;
  if (dcs_buffer_.size() >= kMaxDcsBytes) {
    // The flag makes `put` skip the rest of the string until the next `hook`, and `unhook` then
    // drops the message whole instead of passing on a part.
    dcs_overflow_ = true;
    dcs_buffer_ = std::string();
    return;
  }
  dcs_buffer_.push_back(static_cast<char>(byte));
}

void Processor::unhook(Handler& handler, ReplyWriter& writer) {
  if (dcs_action_ != 'd') return;
  if (dcs_overflow_) {
    processor_log().debug("Dropped a DCS string longer than {} bytes", kMaxDcsBytes);
    return;
  }
  // The receiver gets a view of `dcs_buffer_`, which the next `hook` clears, so data needed later
  // must be copied during the call.
  handler.shell_hook(writer, dcs_buffer_);
}

#undef VORN_ON_SCREEN

}  // namespace vorn::terminal
