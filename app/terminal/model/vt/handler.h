#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/terminal/model/vt/color.h"
#include "app/terminal/model/vt/reply_writer.h"
#include "app/terminal/model/vt/terminal_types.h"
#include "base/function_ref.h"

namespace vorn::terminal {

// Palette indices beyond the 256 indexed colours, as OSC 10-12 and 110-112 name them.
inline constexpr size_t kForegroundIndex = 256;
inline constexpr size_t kBackgroundIndex = 257;
inline constexpr size_t kCursorIndex = 258;

// The operations a screen carries out on its grid, as the dispatcher (Processor) decodes them.
// `GridHandler` is their implementation.
class Screen {
 public:
  virtual ~Screen() = default;

  virtual void set_cursor_style(std::optional<CursorStyle> style) = 0;
  virtual void set_cursor_shape(CursorShape shape) = 0;
  virtual void input(char32_t c) = 0;
  // `input` for each byte of a run of printable ASCII.
  virtual void input_ascii(std::span<const uint8_t> run) = 0;
  // `input` for each character of a run of printed text.
  virtual void input_run(std::span<const char32_t> run) = 0;
  virtual void goto_point(size_t line, size_t col) = 0;
  virtual void goto_line(size_t line) = 0;
  virtual void goto_col(size_t col) = 0;
  virtual void insert_blank(size_t count) = 0;
  virtual void move_up(size_t count) = 0;
  virtual void move_down(size_t count) = 0;
  virtual void identify_terminal(ReplyWriter& writer, std::optional<char> intermediate) = 0;
  virtual void device_status(ReplyWriter& writer, size_t query) = 0;
  virtual void move_forward(size_t columns) = 0;
  virtual void move_backward(size_t columns) = 0;
  virtual void move_down_and_cr(size_t count) = 0;
  virtual void move_up_and_cr(size_t count) = 0;
  virtual void put_tab(uint16_t count) = 0;
  virtual void backspace() = 0;
  virtual void carriage_return() = 0;
  virtual void linefeed() = 0;
  virtual void bell() = 0;
  virtual void substitute() = 0;
  virtual void set_horizontal_tabstop() = 0;
  virtual void scroll_up(size_t count) = 0;
  virtual void scroll_down(size_t count) = 0;
  virtual void insert_blank_lines(size_t count) = 0;
  virtual void delete_lines(size_t count) = 0;
  virtual void erase_chars(size_t columns) = 0;
  virtual void delete_chars(size_t count) = 0;
  virtual void move_backward_tabs(uint16_t count) = 0;
  virtual void move_forward_tabs(uint16_t count) = 0;
  virtual void save_cursor_position() = 0;
  virtual void restore_cursor_position() = 0;
  virtual void clear_line(LineClearMode mode) = 0;
  virtual void clear_screen(ClearMode mode) = 0;
  virtual void clear_tabs(TabulationClearMode mode) = 0;
  virtual void reset_state() = 0;
  virtual void reverse_index() = 0;
  // The attributes of one SGR sequence, in order, at once.
  virtual void terminal_attributes(std::span<const Attr> attrs) = 0;
  virtual void set_mode(Mode mode) = 0;
  virtual void unset_mode(Mode mode) = 0;
  // `top` counts from 1; no `bottom` means the last line.
  virtual void set_scrolling_region(size_t top, std::optional<size_t> bottom) = 0;
  virtual void set_keypad_application_mode() = 0;
  virtual void unset_keypad_application_mode() = 0;
  virtual void set_active_charset(CharsetSlot slot) = 0;
  virtual void configure_charset(CharsetSlot slot, CharsetKind charset) = 0;
  virtual void clipboard_store(uint8_t selector, std::string_view base64) = 0;
  virtual void clipboard_load(uint8_t selector, std::string_view terminator) = 0;
  virtual void decaln() = 0;
  virtual void text_area_size_pixels(ReplyWriter& writer) = 0;
  virtual void text_area_size_chars(ReplyWriter& writer) = 0;
};

// What a screen operation is, for receivers that do their own work around some of them.
enum class ScreenOp : uint8_t {
  Print,     // `input`, `input_ascii`, `input_run`
  Linefeed,  // `linefeed`
  Other,     // any other operation on the screen shown
  // The pen, the modes and the full reset, which every screen of the receiver follows, so
  // that a screen shown later continues with them.
  EveryScreen,
};

// The receiver of parsed output: the live terminal model, a block list replaying restored
// blocks, one screen alone (a prompt being rendered). It picks the screen each screen operation
// lands on and carries out the operations of the terminal as a whole, which a receiver without
// titles, palette, a second screen or shell integration ignores.
class Handler {
 public:
  virtual ~Handler() = default;

  // Runs `perform` on the screen the operation lands on (for `EveryScreen`, on each screen in
  // turn), with the receiver's own work around it.
  virtual void on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) = 0;

  virtual void set_title(std::optional<std::string> /*title*/) {}
  virtual void push_title() {}
  virtual void pop_title() {}
  virtual void set_color(size_t /*index*/, Rgba /*color*/) {}
  virtual void reset_color(size_t /*index*/) {}
  virtual void dynamic_color_sequence(ReplyWriter& /*writer*/, uint8_t /*osc*/, size_t /*index*/,
                                      std::string_view /*terminator*/) {}
  // Mode 1049: set shows the alternate screen, reset the primary one.
  virtual void set_alt_screen(bool /*shown*/) {}
  // A full reset (RIS) of what the receiver keeps beside its screens; each screen then gets
  // `reset_state`.
  virtual void full_reset() {}
  // The data of a shell-hook DCS string (final byte `d`), still hex-encoded as it arrived.
  // Only the live session reads it: it alone knows the nonce the message must carry. `writer`
  // takes the replies, whose leftovers a finished command leaves behind.
  virtual void shell_hook(ReplyWriter& /*writer*/, std::string_view /*data*/) {}
};

}  // namespace vorn::terminal
