/*
 * Wraps a handler and the screens it hands out so that operations are described to a sink and then
 * carried out unchanged. Handler-level calls are reported and forwarded directly. Screen
 * operations take a detour: `on_screen` lets the inner handler choose the screens, puts a
 * temporary `TracingScreen` around each one and runs the operation on the wrapper. Reporting
 * always precedes forwarding, so the trace shows an operation before any effect it has.
 */
#include "app/terminal/model/vt/tracing_handler.h"

#include <fmt/format.h>

namespace vorn::terminal {
namespace {

// Keeps an absent string apart from an empty one: nullopt gives None, while an empty string gives
// Some(""). The `:?` format quotes and escapes the text, so control characters do not reach the
// trace raw.
std::string opt_text(const std::optional<std::string>& s) {
  return s ? fmt::format("Some({:?})", *s) : "None";
}

// Each operation: report its debug form, then pass it on unchanged.
#define VORN_FORWARD(call, ...)                                \
  report([&] { return fmt::format(__VA_ARGS__); });            \
  inner_.call

// A screen that reports each operation before the screen it wraps carries it out.
class TracingScreen final : public Screen {
 public:
  // No sink: the operation was reported on an earlier screen already.
  TracingScreen(Screen& inner, const TracingHandler::TraceSink* sink)
      : inner_(inner), sink_(sink) {}

  // Reported as the characters printed one by one.
  void input_ascii(std::span<const uint8_t> run) override {
    // A run "hi" is reported as input(U+0068) and input(U+0069), yet reaches the inner screen as
    // one call, so tracing does not change how runs are batched. An empty run reports nothing and
    // is still forwarded.
    for (uint8_t b : run) report([&] { return fmt::format("input(U+{:04X})", b); });
    inner_.input_ascii(run);
  }
  void input_run(std::span<const char32_t> run) override {
    for (char32_t c : run) {
      // The cast is needed because fmt does not format char32_t. Four digits are a minimum:
      // U+1F600 prints with all five.
      report([&] { return fmt::format("input(U+{:04X})", static_cast<uint32_t>(c)); });
    }
    inner_.input_run(run);
  }
  void set_cursor_style(std::optional<CursorStyle> style) override {
    // The macro expands to two statements, so it needs a braced body: under an `if` without
    // braces, the forwarding would run regardless of the condition. The description is built
    // first, while the arguments are still untouched.
    VORN_FORWARD(set_cursor_style(style), "set_cursor_style({})",
                 style ? "Some(" + to_string(*style) + ")" : "None");
  }
  void set_cursor_shape(CursorShape shape) override {
    // The enumeration is formatted through the formatter in terminal_types.h, which calls
    // `to_string` and gives, for example, set_cursor_shape(Beam).
    VORN_FORWARD(set_cursor_shape(shape), "set_cursor_shape({})", shape);
  }
  void input(char32_t c) override {
    VORN_FORWARD(input(c), "input(U+{:04X})", static_cast<uint32_t>(c));
  }
  void goto_point(size_t line, size_t col) override {
    VORN_FORWARD(goto_point(line, col), "goto_point({}, {})", line, col);
  }
  void goto_line(size_t line) override {
    VORN_FORWARD(goto_line(line), "goto_line({})", line);
  }
  void goto_col(size_t col) override { VORN_FORWARD(goto_col(col), "goto_col({})", col); }
  void insert_blank(size_t n) override {
    VORN_FORWARD(insert_blank(n), "insert_blank({})", n);
  }
  void move_up(size_t n) override { VORN_FORWARD(move_up(n), "move_up({})", n); }
  void move_down(size_t n) override { VORN_FORWARD(move_down(n), "move_down({})", n); }
  void identify_terminal(ReplyWriter& w, std::optional<char> i) override {
    // The writer is handed on and left out of the report, here and in the other queries: the trace
    // shows that a question was asked, not what was answered.
    VORN_FORWARD(identify_terminal(w, i), "identify_terminal({})",
                 i ? fmt::format("Some('{}')", *i) : "None");
  }
  void device_status(ReplyWriter& w, size_t q) override {
    VORN_FORWARD(device_status(w, q), "device_status({})", q);
  }
  void move_forward(size_t n) override {
    VORN_FORWARD(move_forward(n), "move_forward({})", n);
  }
  void move_backward(size_t n) override {
    VORN_FORWARD(move_backward(n), "move_backward({})", n);
  }
  void move_down_and_cr(size_t n) override {
    VORN_FORWARD(move_down_and_cr(n), "move_down_and_cr({})", n);
  }
  void move_up_and_cr(size_t n) override {
    VORN_FORWARD(move_up_and_cr(n), "move_up_and_cr({})", n);
  }
  void put_tab(uint16_t n) override { VORN_FORWARD(put_tab(n), "put_tab({})", n); }
  void backspace() override { VORN_FORWARD(backspace(), "backspace"); }
  void carriage_return() override { VORN_FORWARD(carriage_return(), "carriage_return"); }
  void linefeed() override { VORN_FORWARD(linefeed(), "linefeed"); }
  void bell() override { VORN_FORWARD(bell(), "bell"); }
  void substitute() override { VORN_FORWARD(substitute(), "substitute"); }
  void set_horizontal_tabstop() override {
    VORN_FORWARD(set_horizontal_tabstop(), "set_horizontal_tabstop");
  }
  void scroll_up(size_t n) override { VORN_FORWARD(scroll_up(n), "scroll_up({})", n); }
  void scroll_down(size_t n) override {
    VORN_FORWARD(scroll_down(n), "scroll_down({})", n);
  }
  void insert_blank_lines(size_t n) override {
    VORN_FORWARD(insert_blank_lines(n), "insert_blank_lines({})", n);
  }
  void delete_lines(size_t n) override {
    VORN_FORWARD(delete_lines(n), "delete_lines({})", n);
  }
  void erase_chars(size_t n) override {
    VORN_FORWARD(erase_chars(n), "erase_chars({})", n);
  }
  void delete_chars(size_t n) override {
    VORN_FORWARD(delete_chars(n), "delete_chars({})", n);
  }
  void move_backward_tabs(uint16_t n) override {
    VORN_FORWARD(move_backward_tabs(n), "move_backward_tabs({})", n);
  }
  void move_forward_tabs(uint16_t n) override {
    VORN_FORWARD(move_forward_tabs(n), "move_forward_tabs({})", n);
  }
  void save_cursor_position() override {
    VORN_FORWARD(save_cursor_position(), "save_cursor_position");
  }
  void restore_cursor_position() override {
    VORN_FORWARD(restore_cursor_position(), "restore_cursor_position");
  }
  void clear_line(LineClearMode m) override {
    VORN_FORWARD(clear_line(m), "clear_line({})", m);
  }
  void clear_screen(ClearMode m) override {
    VORN_FORWARD(clear_screen(m), "clear_screen({})", m);
  }
  void clear_tabs(TabulationClearMode m) override {
    VORN_FORWARD(clear_tabs(m), "clear_tabs({})", m);
  }
  void reset_state() override { VORN_FORWARD(reset_state(), "reset_state"); }
  void reverse_index() override { VORN_FORWARD(reverse_index(), "reverse_index"); }
  // Reported as the attributes applied one by one.
  void terminal_attributes(std::span<const Attr> attrs) override {
    // One line per attribute, such as terminal_attribute(Bold), while the inner screen gets the
    // whole span at once.
    for (const Attr& a : attrs) report([&] { return fmt::format("terminal_attribute({})", a); });
    inner_.terminal_attributes(attrs);
  }
  void set_mode(Mode m) override { VORN_FORWARD(set_mode(m), "set_mode({})", m); }
  void unset_mode(Mode m) override { VORN_FORWARD(unset_mode(m), "unset_mode({})", m); }
  void set_scrolling_region(size_t top, std::optional<size_t> bottom) override {
    // An absent bottom is passed on as absent and printed as None; choosing the actual last line
    // is left to the inner screen.
    VORN_FORWARD(set_scrolling_region(top, bottom), "set_scrolling_region({}, {})", top,
                 bottom ? fmt::format("Some({})", *bottom) : "None");
  }
  void set_keypad_application_mode() override {
    VORN_FORWARD(set_keypad_application_mode(), "set_keypad_application_mode");
  }
  void unset_keypad_application_mode() override {
    VORN_FORWARD(unset_keypad_application_mode(), "unset_keypad_application_mode");
  }
  void set_active_charset(CharsetSlot s) override {
    VORN_FORWARD(set_active_charset(s), "set_active_charset({})", s);
  }
  void configure_charset(CharsetSlot s, CharsetKind k) override {
    VORN_FORWARD(configure_charset(s, k), "configure_charset({}, {})", s, k);
  }
  void clipboard_store(uint8_t s, std::string_view data) override {
    // Only the size of the stored data is reported, which keeps clipboard contents out of the
    // trace. The cast makes fmt print the selector as a character: 99 would otherwise appear as a
    // number instead of 'c'.
    VORN_FORWARD(clipboard_store(s, data), "clipboard_store('{}', {} bytes)", static_cast<char>(s),
                 data.size());
  }
  void clipboard_load(uint8_t s, std::string_view t) override {
    // The string is printed quoted and escaped, since it comes in as raw text.
    VORN_FORWARD(clipboard_load(s, t), "clipboard_load('{}', {:?})", static_cast<char>(s), t);
  }
  void decaln() override { VORN_FORWARD(decaln(), "decaln"); }
  void text_area_size_pixels(ReplyWriter& w) override {
    VORN_FORWARD(text_area_size_pixels(w), "text_area_size_pixels");
  }
  void text_area_size_chars(ReplyWriter& w) override {
    VORN_FORWARD(text_area_size_chars(w), "text_area_size_chars");
  }

 private:
  // Takes a callable and not a finished string, so that without a sink no text is formatted.
  template <typename F>
  void report(F&& describe) {
    if (sink_) (*sink_)(describe());
  }

  Screen& inner_;
  // Null on the second and later screens of one operation; otherwise it points to the handler's
  // own sink, which outlives this wrapper.
  const TracingHandler::TraceSink* sink_;
};

}  // namespace

void TracingHandler::on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) {
  // An operation that reaches every screen is reported once.
  bool reported = false;
  // The inner handler decides how often this runs. With two screens, the first wrapper gets the
  // sink and the second a null pointer, so the operation is performed twice and reported once;
  // with no screen, nothing is reported.
  inner_.on_screen(op, [&](Screen& screen) {
    // A local object: the `Screen&` that `perform` receives must not be kept after it returns.
    TracingScreen traced(screen, reported ? nullptr : &sink_);
    reported = true;
    perform(traced);
  });
}

void TracingHandler::set_title(std::optional<std::string> title) {
  // `title` is copied into the inner call and not moved, because the macro uses the same
  // expression style for all its arguments.
  VORN_FORWARD(set_title(title), "set_title({})", opt_text(title));
}
void TracingHandler::set_color(size_t i, Rgba c) {
  // Calls `to_string` explicitly because the generic formatter in terminal_types.h excludes
  // `Rgba`.
  VORN_FORWARD(set_color(i, c), "set_color({}, {})", i, to_string(c));
}
void TracingHandler::dynamic_color_sequence(ReplyWriter& w, uint8_t osc, size_t i,
                                            std::string_view t) {
  // `osc` is a uint8_t and is left uncast here, so it prints as a number, unlike the clipboard
  // selector above.
  VORN_FORWARD(dynamic_color_sequence(w, osc, i, t), "dynamic_color_sequence({}, {}, {:?})", osc,
               i, t);
}
void TracingHandler::reset_color(size_t i) {
  VORN_FORWARD(reset_color(i), "reset_color({})", i);
}
void TracingHandler::push_title() { VORN_FORWARD(push_title(), "push_title"); }
void TracingHandler::pop_title() { VORN_FORWARD(pop_title(), "pop_title"); }
// Hook messages carry the session's nonce: only their size is reported.
void TracingHandler::shell_hook(ReplyWriter& writer, std::string_view data) {
  VORN_FORWARD(shell_hook(writer, data), "shell_hook({} bytes)", data.size());
}
void TracingHandler::set_alt_screen(bool shown) {
  VORN_FORWARD(set_alt_screen(shown), "set_alt_screen({})", shown);
}
void TracingHandler::full_reset() { VORN_FORWARD(full_reset(), "full_reset"); }

#undef VORN_FORWARD

}  // namespace vorn::terminal
