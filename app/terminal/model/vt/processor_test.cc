/*
 * Feeds raw bytes through the parser and dispatcher and compares the resulting handler calls,
 * written out as text, with the expected ones. The calls also reach a real grid, so a test can
 * look at cells and the cursor where the call list is not enough. Each table row runs on a fresh
 * `Recorder`, which keeps one sequence from affecting the next.
 */
#include "app/terminal/model/vt/processor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/terminal/model/grid/test_terminal.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "app/terminal/model/vt/tracing_handler.h"

namespace vorn::terminal {
namespace {

using testing::CollectingWriter;
using testing::RecordingEvents;
using V = std::vector<std::string>;

// Records the Handler calls (except printing) while a real grid handler carries them out.
struct Recorder {
  // Feeds of one recorder share its processor, so the last printed character and an unfinished
  // sequence carry over from one to the next.
  void feed(std::string_view bytes) { processor.advance(traced, replies, bytes); }
  // Leaves an empty list behind, so a later call returns only what was recorded since.
  V take() { return std::exchange(calls, {}); }

  V calls;
  std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
  // The order of these members matters: `grid` is built from `events`, `screen` from `grid` and
  // `traced` from `screen`, and members are initialised in the order they are declared.
  GridHandler grid{SizeInfo{10, 20, 24, 80}, {}, events};
  SingleScreenHandler screen{grid};
  TracingHandler traced{screen, [this](const std::string& call) {
                          // The bracket is part of the prefix, so other calls whose names merely
                          // begin with `input` would still be recorded.
                          if (!call.starts_with("input(")) calls.push_back(call);
                        }};
  Processor processor;
  CollectingWriter replies;
};

V dispatch(std::string_view bytes) {
  Recorder r;
  r.feed(bytes);
  return r.take();
}

TEST(Dispatch, CsiDefaultsAndTable) {
  // An empty list means that the sequence must cause no recorded call, be it for an unknown value
  // (`4J`) or an unexpected marker (`>5A`). Some literals are split, as in `"\x1b" "c"`, because a
  // hex escape swallows every hex digit after it, and `c`, `E` and `8` are such digits.
  struct Case {
    std::string_view bytes;
    V calls;
  } cases[] = {
      {"\x1b[0A", {"move_up(1)"}},
      {"\x1b[5H", {"goto_point(4, 0)"}},
      {"\x1b[;7H", {"goto_point(0, 6)"}},
      {"\x1b[0;0f", {"goto_point(0, 0)"}},
      {"\x1b[3J", {"clear_screen(Saved)"}},
      {"\x1b[4J", {}},
      {"\x1b[?1049h", {"set_alt_screen(true)"}},
      {"\x1b[?1049l", {"set_alt_screen(false)"}},
      {"\x1b" "c", {"full_reset", "reset_state"}},
      {"\x1b[?47h", {}},
      {"\x1b[4h", {"set_mode(Insert)"}},
      {"\x1b[?4h", {}},
      {"\x1b[?25;1000l", {"unset_mode(ShowCursor)", "unset_mode(ReportMouseClicks)"}},
      {"\x1b[?25;47;1000l", {"unset_mode(ShowCursor)", "unset_mode(ReportMouseClicks)"}},
      {"\x1b[ q", {"set_cursor_style(None)"}},
      {"\x1b[2 q", {"set_cursor_style(Some(CursorStyle { shape: Block, blinking: false }))"}},
      {"\x1b[5 q", {"set_cursor_style(Some(CursorStyle { shape: Beam, blinking: true }))"}},
      {"\x1b[7 q", {}},
      {"\x1b[>c", {"identify_terminal(Some('>'))"}},
      {"\x1b[c", {"identify_terminal(None)"}},
      {"\x1b[1c", {}},
      {"\x1b[r", {"set_scrolling_region(1, None)"}},
      {"\x1b[5;0r", {"set_scrolling_region(5, None)"}},
      {"\x1b[2;10r", {"set_scrolling_region(2, Some(10))"}},
      {"\x1b[!#p", {}},
      {"\x1b[>5A", {}},
      {"\x1b[14t", {"text_area_size_pixels"}},
      {"\x1b[22t\x1b[23t", {"push_title", "pop_title"}},
      {"\x1b[3b", {}},
      {"\x1b(0\x1b)B\x1b(A", {"configure_charset(G0, SpecialCharacterAndLineDrawing)",
                              "configure_charset(G1, Ascii)"}},
      {"\x1b#8\x1b" "8", {"decaln", "restore_cursor_position"}},
      {"\x1b" "E", {"linefeed", "carriage_return"}},
      {"\x1bZ", {"identify_terminal(None)"}},
      {"\x0e\x0f\x1a", {"set_active_charset(G1)", "set_active_charset(G0)", "substitute"}},
      {"\x1b[38;5;300;1m", {"terminal_attribute(Bold)"}},
      {"\x1b[1;4;38;5;300;31m",
       {"terminal_attribute(Bold)", "terminal_attribute(Underline)",
        "terminal_attribute(Foreground(Named(Red)))"}},
      {"\x1b[26;53m", {}},
  };
  for (const auto& c : cases) {
    // `{:?}` prints the input escaped, so that a failure message shows the control bytes instead
    // of sending them to the terminal.
    EXPECT_EQ(dispatch(c.bytes), c.calls) << fmt::format("{:?}", c.bytes);
  }
}

TEST(Dispatch, RepeatsThePrecedingCharacter) {
  Recorder r;
  r.feed("\x1b[3b");  // nothing printed yet
  // The bold sequence in between must not make the processor forget the `x`. One printed and three
  // repeated characters fill columns 0 to 3, so column 4 stays blank and the cursor stands there.
  r.feed("x\x1b[1m\x1b[3b");
  EXPECT_EQ(r.grid.grid().visible_row(VisibleLine(0))[3].c, U'x');
  EXPECT_EQ(r.grid.grid().visible_row(VisibleLine(0))[4].c, U' ');
  EXPECT_EQ(r.grid.grid().cursor.point.col.value, 4u);
}

TEST(Dispatch, OscTable) {
  // Strings end in BEL or in `ESC \`, and the expected query calls name the terminator, which
  // checks that the right one is passed on.
  struct Case {
    std::string_view bytes;
    V calls;
  } cases[] = {
      {"\x1b]0;hello world\x07", {"set_title(Some(\"hello world\"))"}},
      {"\x1b]2;a;b\x07", {"set_title(Some(\"a;b\"))"}},
      {"\x1b]2;  padded \x07", {"set_title(Some(\"padded\"))"}},
      {"\x1b]2;ok;\xff\x07", {"set_title(Some(\"ok\"))"}},
      {"\x1b]0\x07", {}},
      {"\x1b]4;1;rgb:ff/00/00\x07", {"set_color(1, Rgba { r: 255, g: 0, b: 0, a: 255 })"}},
      {"\x1b]4;1;rgb:ff/00/00;2;#00ff00\x07",
       {"set_color(1, Rgba { r: 255, g: 0, b: 0, a: 255 })"}},
      {"\x1b]4;1;red;2;#00ff00\x07", {"set_color(2, Rgba { r: 0, g: 255, b: 0, a: 255 })"}},
      {"\x1b]4;1\x07", {}},
      {"\x1b]10;?\x07", {"dynamic_color_sequence(10, 256, \"\\x07\")"}},
      {"\x1b]10;?\x1b\\", {"dynamic_color_sequence(10, 256, \"\\x1b\\\\\")"}},
      {"\x1b]10;?;?\x07", {"dynamic_color_sequence(10, 256, \"\\x07\")",
                           "dynamic_color_sequence(11, 257, \"\\x07\")"}},
      {"\x1b]12;?;?\x07", {"dynamic_color_sequence(12, 258, \"\\x07\")"}},
      {"\x1b]11;#102030\x07", {"set_color(257, Rgba { r: 16, g: 32, b: 48, a: 255 })"}},
      {"\x1b]52;;?\x07", {"clipboard_load('c', \"\\x07\")"}},
      {"\x1b]52;p;aGk=\x07", {"clipboard_store('p', 4 bytes)"}},
      {"\x1b]104;3;x\x07", {"reset_color(3)"}},
      {"\x1b]110\x07\x1b]111\x07\x1b]112\x07", {"reset_color(256)", "reset_color(257)",
                                                "reset_color(258)"}},
      {"\x1b]50;CursorShape=1\x07", {"set_cursor_shape(Beam)"}},
      {"\x1b]50;CursorShape=3\x07", {}},
      {"\x1b]777;x\x07", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dispatch(c.bytes), c.calls) << fmt::format("{:?}", c.bytes);
  }
  // The bare command makes one call per indexed colour, 0 to 255, so the count and the last call
  // are checked in place of a full list.
  auto all = dispatch("\x1b]104\x07");
  ASSERT_EQ(all.size(), 256u);
  EXPECT_EQ(all.back(), "reset_color(255)");
}

}  // namespace
}  // namespace vorn::terminal
