/*
 * Declares a pass-through handler that derived classes build on by naming a target and overriding
 * selected operations. A call enters through the Handler interface, is reported if a sink is set,
 * and continues to the target. An override that should still forward calls the ForwardingHandler
 * version; one that doesn't is neither reported nor passed on by this class.
 */
#pragma once

#include <functional>
#include <string>

#include "app/terminal/model/vt/handler.h"

namespace vorn::terminal {

// Passes every operation on to the handler `target()` names, optionally reporting each call's
// debug form ("goto_point(4, 0)") first. Layers that route operations between surfaces derive
// from it and override what they handle themselves.
class ForwardingHandler : public Handler {
 public:
  using TraceSink = std::function<void(const std::string&)>;

  // Replaces the previous sink; an empty function turns tracing off. The sink runs on the calling
  // thread before the target sees the operation, so an exception it throws stops that operation
  // from being forwarded.
  void set_trace(TraceSink sink) { trace_ = std::move(sink); }

  void set_title(std::optional<std::string> title) override;
  void set_cursor_style(std::optional<CursorStyle> style) override;
  void set_cursor_shape(CursorShape shape) override;
  void input(char32_t c) override;
  void goto_point(size_t line, size_t col) override;
  void goto_line(size_t line) override;
  void goto_col(size_t col) override;
  void insert_blank(size_t count) override;
  void move_up(size_t count) override;
  void move_down(size_t count) override;
  void identify_terminal(ReplyWriter& writer, std::optional<char> intermediate) override;
  void device_status(ReplyWriter& writer, size_t query) override;
  void move_forward(size_t columns) override;
  void move_backward(size_t columns) override;
  void move_down_and_cr(size_t count) override;
  void move_up_and_cr(size_t count) override;
  void put_tab(uint16_t count) override;
  void backspace() override;
  void carriage_return() override;
  void linefeed() override;
  void bell() override;
  void substitute() override;
  void set_horizontal_tabstop() override;
  void scroll_up(size_t count) override;
  void scroll_down(size_t count) override;
  void insert_blank_lines(size_t count) override;
  void delete_lines(size_t count) override;
  void erase_chars(size_t columns) override;
  void delete_chars(size_t count) override;
  void move_backward_tabs(uint16_t count) override;
  void move_forward_tabs(uint16_t count) override;
  void save_cursor_position() override;
  void restore_cursor_position() override;
  void clear_line(LineClearMode mode) override;
  void clear_screen(ClearMode mode) override;
  void clear_tabs(TabulationClearMode mode) override;
  void reset_state() override;
  void reverse_index() override;
  void terminal_attribute(const Attr& attr) override;
  void set_mode(Mode mode) override;
  void unset_mode(Mode mode) override;
  void set_scrolling_region(size_t top, std::optional<size_t> bottom) override;
  void set_keypad_application_mode() override;
  void unset_keypad_application_mode() override;
  void set_active_charset(CharsetSlot slot) override;
  void configure_charset(CharsetSlot slot, CharsetKind charset) override;
  void set_color(size_t index, Rgba color) override;
  void dynamic_color_sequence(ReplyWriter& writer, uint8_t osc, size_t index,
                              std::string_view terminator) override;
  void reset_color(size_t index) override;
  void clipboard_store(uint8_t selector, std::string_view base64) override;
  void clipboard_load(uint8_t selector, std::string_view terminator) override;
  void decaln() override;
  void push_title() override;
  void pop_title() override;
  void text_area_size_pixels(ReplyWriter& writer) override;
  void text_area_size_chars(ReplyWriter& writer) override;
  void shell_hook(std::string_view data) override;

 protected:
  // Asked for anew on each operation, after the report, so a derived class can switch surfaces
  // between calls. It must not return this same object, or a forwarded call would come straight
  // back here without end. The target may itself be a forwarding layer, which then reports to its
  // own sink.
  virtual Handler& target() = 0;
  // Reports one call when tracing is on; `describe` runs only then.
  template <typename F>
  void report(F&& describe) {
    // The text is a temporary that lives only until the sink returns, so a sink that keeps it must
    // copy it.
    if (trace_) trace_(describe());
  }

 private:
  // Empty until set_trace() is given a sink, so tracing starts off.
  TraceSink trace_;
};

}  // namespace vorn::terminal
