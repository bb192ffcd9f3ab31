/*
 * Implements a handler layer that hands each terminal operation to another handler. Every method
 * goes through one macro, which first offers a debug text to the trace sink and then makes the
 * same call on whatever target() returns at that moment. The text is built inside a lambda, so
 * with tracing off an operation costs one check and the forwarded call. Arguments reach the target
 * in full even where the text shortens or omits them.
 */
#include "app/terminal/model/vt/forwarding_handler.h"

#include <fmt/format.h>

namespace vorn::terminal {
namespace {

// The {:?} form quotes the string and escapes control characters, so a title holding a newline
// still reports as one line. Quoting also keeps an empty title, Some(""), distinct from None.
std::string opt_text(const std::optional<std::string>& s) {
  return s ? fmt::format("Some({:?})", *s) : "None";
}

}  // namespace

// Each operation: report its debug form, then pass it on unchanged.
#define VORN_FORWARD(call, ...)                                \
  report([&] { return fmt::format(__VA_ARGS__); });            \
  target().call

void ForwardingHandler::set_title(std::optional<std::string> title) {
  // The macro expands to two statements, so it can't be the body of an if without braces. Its
  // lambda captures by reference, which holds because report() runs it, if at all, before the call
  // is forwarded.
  VORN_FORWARD(set_title(title), "set_title({})", opt_text(title));
}
void ForwardingHandler::set_cursor_style(std::optional<CursorStyle> style) {
  // Both branches must have one type: the concatenation is a std::string, and "None" converts to
  // it.
  VORN_FORWARD(set_cursor_style(style), "set_cursor_style({})",
               style ? "Some(" + to_string(*style) + ")" : "None");
}
void ForwardingHandler::set_cursor_shape(CursorShape shape) {
  VORN_FORWARD(set_cursor_shape(shape), "set_cursor_shape({})", shape);
}
void ForwardingHandler::input(char32_t c) {
  // The cast prints the code point as a number, in at least four hex digits: 'A' reports as
  // input(U+0041), and a code point above U+FFFF simply takes more digits.
  VORN_FORWARD(input(c), "input(U+{:04X})", static_cast<uint32_t>(c));
}
void ForwardingHandler::goto_point(size_t line, size_t col) {
  // The comma inside goto_point(line, col) is protected by its parentheses, so the macro takes the
  // call as its first argument and the format string with its values as the rest.
  VORN_FORWARD(goto_point(line, col), "goto_point({}, {})", line, col);
}
void ForwardingHandler::goto_line(size_t line) {
  VORN_FORWARD(goto_line(line), "goto_line({})", line);
}
void ForwardingHandler::goto_col(size_t col) { VORN_FORWARD(goto_col(col), "goto_col({})", col); }
void ForwardingHandler::insert_blank(size_t n) {
  VORN_FORWARD(insert_blank(n), "insert_blank({})", n);
}
void ForwardingHandler::move_up(size_t n) { VORN_FORWARD(move_up(n), "move_up({})", n); }
void ForwardingHandler::move_down(size_t n) { VORN_FORWARD(move_down(n), "move_down({})", n); }
void ForwardingHandler::identify_terminal(ReplyWriter& w, std::optional<char> i) {
  // The writer goes to the target, which may answer through it, but is left out of the text. With
  // '>' as the intermediate the report reads identify_terminal(Some('>')).
  VORN_FORWARD(identify_terminal(w, i), "identify_terminal({})",
               i ? fmt::format("Some('{}')", *i) : "None");
}
void ForwardingHandler::device_status(ReplyWriter& w, size_t q) {
  VORN_FORWARD(device_status(w, q), "device_status({})", q);
}
void ForwardingHandler::move_forward(size_t n) {
  VORN_FORWARD(move_forward(n), "move_forward({})", n);
}
void ForwardingHandler::move_backward(size_t n) {
  VORN_FORWARD(move_backward(n), "move_backward({})", n);
}
void ForwardingHandler::move_down_and_cr(size_t n) {
  VORN_FORWARD(move_down_and_cr(n), "move_down_and_cr({})", n);
}
void ForwardingHandler::move_up_and_cr(size_t n) {
  VORN_FORWARD(move_up_and_cr(n), "move_up_and_cr({})", n);
}
void ForwardingHandler::put_tab(uint16_t n) { VORN_FORWARD(put_tab(n), "put_tab({})", n); }
// An operation without arguments still needs its text: the name alone serves as the format string,
// with no parentheses in the report.
void ForwardingHandler::backspace() { VORN_FORWARD(backspace(), "backspace"); }
void ForwardingHandler::carriage_return() { VORN_FORWARD(carriage_return(), "carriage_return"); }
void ForwardingHandler::linefeed() { VORN_FORWARD(linefeed(), "linefeed"); }
void ForwardingHandler::bell() { VORN_FORWARD(bell(), "bell"); }
void ForwardingHandler::substitute() { VORN_FORWARD(substitute(), "substitute"); }
void ForwardingHandler::set_horizontal_tabstop() {
  VORN_FORWARD(set_horizontal_tabstop(), "set_horizontal_tabstop");
}
void ForwardingHandler::scroll_up(size_t n) { VORN_FORWARD(scroll_up(n), "scroll_up({})", n); }
void ForwardingHandler::scroll_down(size_t n) {
  VORN_FORWARD(scroll_down(n), "scroll_down({})", n);
}
void ForwardingHandler::insert_blank_lines(size_t n) {
  VORN_FORWARD(insert_blank_lines(n), "insert_blank_lines({})", n);
}
void ForwardingHandler::delete_lines(size_t n) {
  VORN_FORWARD(delete_lines(n), "delete_lines({})", n);
}
void ForwardingHandler::erase_chars(size_t n) {
  VORN_FORWARD(erase_chars(n), "erase_chars({})", n);
}
void ForwardingHandler::delete_chars(size_t n) {
  VORN_FORWARD(delete_chars(n), "delete_chars({})", n);
}
void ForwardingHandler::move_backward_tabs(uint16_t n) {
  VORN_FORWARD(move_backward_tabs(n), "move_backward_tabs({})", n);
}
void ForwardingHandler::move_forward_tabs(uint16_t n) {
  VORN_FORWARD(move_forward_tabs(n), "move_forward_tabs({})", n);
}
void ForwardingHandler::save_cursor_position() {
  VORN_FORWARD(save_cursor_position(), "save_cursor_position");
}
void ForwardingHandler::restore_cursor_position() {
  VORN_FORWARD(restore_cursor_position(), "restore_cursor_position");
}
void ForwardingHandler::clear_line(LineClearMode m) {
  // The mode is formatted directly, so its type needs an fmt formatter; without one this line
  // doesn't compile. The same holds for the other enum and attribute arguments passed straight to
  // the format.
  VORN_FORWARD(clear_line(m), "clear_line({})", m);
}
void ForwardingHandler::clear_screen(ClearMode m) {
  VORN_FORWARD(clear_screen(m), "clear_screen({})", m);
}
void ForwardingHandler::clear_tabs(TabulationClearMode m) {
  VORN_FORWARD(clear_tabs(m), "clear_tabs({})", m);
}
void ForwardingHandler::reset_state() { VORN_FORWARD(reset_state(), "reset_state"); }
void ForwardingHandler::reverse_index() { VORN_FORWARD(reverse_index(), "reverse_index"); }
void ForwardingHandler::terminal_attribute(const Attr& a) {
  VORN_FORWARD(terminal_attribute(a), "terminal_attribute({})", a);
}
void ForwardingHandler::set_mode(Mode m) { VORN_FORWARD(set_mode(m), "set_mode({})", m); }
void ForwardingHandler::unset_mode(Mode m) { VORN_FORWARD(unset_mode(m), "unset_mode({})", m); }
void ForwardingHandler::set_scrolling_region(size_t top, std::optional<size_t> bottom) {
  // An absent bottom is passed on as absent: no default is filled in here, so the target decides
  // what it means. A top of 1 without a bottom reports as set_scrolling_region(1, None).
  VORN_FORWARD(set_scrolling_region(top, bottom), "set_scrolling_region({}, {})", top,
               bottom ? fmt::format("Some({})", *bottom) : "None");
}
void ForwardingHandler::set_keypad_application_mode() {
  VORN_FORWARD(set_keypad_application_mode(), "set_keypad_application_mode");
}
void ForwardingHandler::unset_keypad_application_mode() {
  VORN_FORWARD(unset_keypad_application_mode(), "unset_keypad_application_mode");
}
void ForwardingHandler::set_active_charset(CharsetSlot s) {
  VORN_FORWARD(set_active_charset(s), "set_active_charset({})", s);
}
void ForwardingHandler::configure_charset(CharsetSlot s, CharsetKind k) {
  VORN_FORWARD(configure_charset(s, k), "configure_charset({}, {})", s, k);
}
void ForwardingHandler::set_color(size_t i, Rgba c) {
  // The colour is converted by hand because color.h gives a formatter to Color, not to Rgba.
  VORN_FORWARD(set_color(i, c), "set_color({}, {})", i, to_string(c));
}
void ForwardingHandler::dynamic_color_sequence(ReplyWriter& w, uint8_t osc, size_t i,
                                               std::string_view t) {
  // The terminator is escaped by {:?}, so a BEL shows as "\x07" instead of reaching the trace as a
  // raw control byte. The osc value is a uint8_t, which fmt prints as a number.
  VORN_FORWARD(dynamic_color_sequence(w, osc, i, t), "dynamic_color_sequence({}, {}, {:?})", osc,
               i, t);
}
void ForwardingHandler::reset_color(size_t i) {
  VORN_FORWARD(reset_color(i), "reset_color({})", i);
}
void ForwardingHandler::clipboard_store(uint8_t s, std::string_view data) {
  // Only the size of the data is reported, so clipboard contents stay out of the trace. The cast
  // shows the selector as a character: 99 reports as 'c'.
  VORN_FORWARD(clipboard_store(s, data), "clipboard_store('{}', {} bytes)", static_cast<char>(s),
               data.size());
}
void ForwardingHandler::clipboard_load(uint8_t s, std::string_view t) {
  // Here the text is the sequence's terminator, not clipboard contents, so it is reported whole,
  // in escaped form.
  VORN_FORWARD(clipboard_load(s, t), "clipboard_load('{}', {:?})", static_cast<char>(s), t);
}
void ForwardingHandler::decaln() { VORN_FORWARD(decaln(), "decaln"); }
void ForwardingHandler::push_title() { VORN_FORWARD(push_title(), "push_title"); }
void ForwardingHandler::pop_title() { VORN_FORWARD(pop_title(), "pop_title"); }
void ForwardingHandler::text_area_size_pixels(ReplyWriter& w) {
  // The reply is left to the target: this layer writes nothing to the writer itself, so a query
  // passing through several layers isn't answered by them as well.
  VORN_FORWARD(text_area_size_pixels(w), "text_area_size_pixels");
}
void ForwardingHandler::text_area_size_chars(ReplyWriter& w) {
  VORN_FORWARD(text_area_size_chars(w), "text_area_size_chars");
}
// Hook messages carry the session's nonce: only their size is reported.
void ForwardingHandler::shell_hook(std::string_view data) {
  // The shortening affects the report alone; the target receives the complete message.
  VORN_FORWARD(shell_hook(data), "shell_hook({} bytes)", data.size());
}

#undef VORN_FORWARD

}  // namespace vorn::terminal
