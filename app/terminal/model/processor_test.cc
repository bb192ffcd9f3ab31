/*
 * Feeds raw byte sequences through a Processor and compares the Handler calls that come out,
 * written as text, with the expected list. The Recorder notes each call and passes it on to a real
 * grid, so tests can check the resulting cells as well. Later tests cover hook messages, which
 * arrive as hex-encoded JSON in a device control string: the nonce check, splitting across reads,
 * size limits and what reaches the log.
 */
#include "app/terminal/model/processor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/terminal/model/forwarding_handler.h"
#include "app/terminal/model/test_terminal.h"
#include "base/test_log_capture.h"

namespace vorn::terminal {
namespace {

using testing::CollectingWriter;
using testing::RecordingEvents;
using V = std::vector<std::string>;

constexpr std::string_view kNonce = "n0nce";

// Records the Handler calls (except printing) while a real grid handler carries them out.
class Recorder final : public ForwardingHandler {
 public:
  Recorder() {
    set_trace([this](const std::string& call) {
      // Printed characters arrive as input(...) calls; leaving them out keeps the expected lists
      // to control functions.
      if (!call.starts_with("input(")) calls.push_back(call);
    });
  }
  // The parser state lives in `processor`, so a sequence may be split over several calls on the
  // same Recorder.
  void feed(std::string_view bytes) { processor.advance(*this, replies, bytes); }
  // Leaves `calls` empty, so a second take sees only what was fed in between.
  V take() { return std::exchange(calls, {}); }

  V calls;
  std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
  // Members are initialized in declaration order, so `events` must stay above `grid`, which copies
  // the pointer.
  GridHandler grid{SizeInfo{10, 20, 24, 80}, {}, events};
  Processor processor{ProcessorOptions{std::string(kNonce)}};
  CollectingWriter replies;

 protected:
  Handler& target() override { return grid; }
};

// Uses a new Recorder each time, so modes and parser state never carry over between table rows.
V dispatch(std::string_view bytes) {
  Recorder r;
  r.feed(bytes);
  return r.take();
}

// An empty call list means the sequence must be ignored. Parameters that are 0 or left out take
// their default, and cursor positions change from 1-based to 0-based: "5H" becomes goto_point(4,
// 0). Scrolling regions keep their 1-based rows. The literals are split before "8" and "E" because
// both are hex digits, which C++ would otherwise read as part of the \x1b escape.
TEST(Dispatch, CsiDefaultsAndTable) {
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
      {"\x1b[?1049h", {"set_mode(SwapScreenAndSetRestoreCursor)"}},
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
  };
  for (const auto& c : cases) {
    // The {:?} format escapes the control bytes, so a failure message shows the sequence without
    // sending it to the terminal.
    EXPECT_EQ(dispatch(c.bytes), c.calls) << fmt::format("{:?}", c.bytes);
  }
}

TEST(Dispatch, RepeatsThePrecedingCharacter) {
  Recorder r;
  r.feed("\x1b[3b");  // nothing printed yet
  // The "x" lands in column 0 and its three repeats in 1 to 3, leaving the cursor at 4. The
  // attribute change in between must not make the processor forget the character.
  r.feed("x\x1b[1m\x1b[3b");
  EXPECT_EQ(r.grid.grid().visible_row(0)[3].c, U'x');
  EXPECT_EQ(r.grid.grid().visible_row(0)[4].c, U' ');
  EXPECT_EQ(r.grid.grid().cursor.point.col, 4u);
}

// A query hands its own terminator (BEL or ESC \) to the handler. Codes 10, 11 and 12 map to color
// indices 256, 257 and 258; each further "?" moves on to the next code, and nothing follows 12. In
// a palette list the first pair that parses is the only one applied, so an unreadable "red" lets
// index 2 be set. The clipboard text is still base64 when stored: "aGk=" counts as 4 bytes.
TEST(Dispatch, OscTable) {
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
  auto all = dispatch("\x1b]104\x07");
  // Without an index, the reset covers palette entries 0 to 255 but not the dynamic colors from
  // 256 up.
  ASSERT_EQ(all.size(), 256u);
  EXPECT_EQ(all.back(), "reset_color(255)");
}

std::string hex(std::string_view text) {
  std::string out;
  // Iterating as unsigned char makes fmt print a number from 0 to 255, two digits per byte: "{"
  // becomes 7b.
  for (unsigned char c : text) out += fmt::format("{:02x}", c);
  return out;
}

// Frames the payload as ESC P, intermediate "$", final "d", the hex digits, and the single-byte
// string terminator 0x9c.
std::string hook_message(std::string_view json) { return "\x1bP$d" + hex(json) + "\x9c"; }

TEST(Dispatch, HookMessagesNeedTheSessionNonce) {
  EXPECT_EQ(dispatch(hook_message(
                R"({"hook":"BlockFinished","value":{"exit_code":3},"nonce":"n0nce"})")),
            (V{"block_finished(exit_code: 3)"}));
  // Without a nonce, or with another one as below, the message produces no call, although it is
  // otherwise well formed.
  EXPECT_EQ(dispatch(hook_message(R"({"hook":"BlockFinished","value":{"exit_code":3}})")), V{});
  EXPECT_EQ(dispatch(hook_message(
                R"({"hook":"Preexec","value":{},"nonce":"other"})")), V{});
  // No intermediate still counts as a hook message; another final is collected and ignored.
  EXPECT_EQ(dispatch("\x1bPd" + hex(R"({"hook":"Preexec","value":{},"nonce":"n0nce"})") + "\x9c"),
            (V{"preexec"}));
  EXPECT_EQ(dispatch("\x1bPq#0;2;0;0;0\x1b\\"), V{});
}

TEST(Dispatch, HookSplitAcrossReadsIsDeliveredOnce) {
  std::string msg = hook_message(
      R"({"hook":"Precmd","value":{"exit_code":0,"pwd":"/tmp"},"nonce":"n0nce"})");
  Recorder r;
  // Nine bytes are the four of the introducer and five hex digits, so the cut falls inside the
  // pair for one byte.
  r.feed(msg.substr(0, 9));
  EXPECT_TRUE(r.take().empty());
  r.feed(msg.substr(9));
  EXPECT_EQ(r.take(), (V{"precmd(pwd: Some(\"/tmp\"))"}));
}

TEST(Dispatch, BadHookMessageDoesNotStopTheNext) {
  Recorder r;
  r.feed("\x1bP$d7b7\x9c");  // odd number of digits
  r.feed(hook_message(R"({"hook":"Preexec","value":{},"nonce":"n0nce"})"));
  EXPECT_EQ(r.take(), (V{"preexec"}));
}

// The log of hook traffic, at every level, while it lives.
struct HookLog {
  // The logger is looked up by name and outlives the test, so the destructor puts its level back.
  // Otherwise later tests would run at trace level.
  HookLog() { base::logger("vorn::terminal::model::ansi")->set_level(spdlog::level::trace); }
  ~HookLog() { base::logger("vorn::terminal::model::ansi")->set_level(spdlog::level::info); }
  base::LogCapture capture{"vorn::terminal::model::ansi"};
};

TEST(Dispatch, HookTrafficIsLoggedAtDebugWithoutItsText) {
  HookLog log;
  Recorder r;
  r.feed(hook_message(
      R"({"hook":"Precmd","value":{"exit_code":0,"pwd":"/home/secret-dir"},"nonce":"n0nce"})"));
  r.feed(hook_message(R"({"hook":"Preexec","value":{},"nonce":"wrong-n0nce"})"));
  EXPECT_EQ(r.take(), (V{"precmd(pwd: Some(\"/home/secret-dir\"))"}));
  const std::string text = log.capture.text();
  EXPECT_FALSE(text.empty());
  for (const auto& line : log.capture.lines()) EXPECT_TRUE(line.starts_with("debug: ")) << line;
  // 7b22 is the hex form of {", with which these payloads begin; finding it would mean that the
  // raw payload was logged.
  for (std::string_view secret : {"n0nce", "secret-dir", "7b22"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
  }
}

TEST(Dispatch, HookErrorsAreRateLimited) {
  HookLog log;
  Recorder r;
  for (int i = 0; i < 1000; ++i) {
    r.feed("\x1bP$d7b7\x9c");                                         // not hex
    r.feed(hook_message(R"({"hook":"Precmd","value":[],"nonce":"n0nce"})"));  // not a hook
  }
  size_t errors = 0;
  for (const auto& line : log.capture.lines()) errors += line.starts_with("error: ");
  // The 2000 bad messages are of two kinds, yet together they may log just one error line.
  EXPECT_EQ(errors, 1u) << log.capture.text();
}

TEST(Dispatch, ALargeHookWithoutTheNonceIsRefusedBeforeItIsDecoded) {
  HookLog log;
  // Megabytes of payload that start with a non-hex digit: decoding it would log an error.
  const std::string junk = "zz" + std::string(Processor::kMaxDcsBytes - 4096, '7');
  const std::string forged = R"(,"nonce":"other"})";
  Recorder r;
  // Neither this payload, which ends in another nonce, nor the next, which has none, may log an
  // error; decoding "zz" would. Taking 4096 off the limit leaves room for the appended ending.
  r.feed("\x1bP$d" + junk + hex(forged) + "\x9c");
  r.feed("\x1bP$d" + junk + "\x9c");
  EXPECT_EQ(log.capture.text().find("error"), std::string::npos) << log.capture.text();
  // With the nonce at its end the payload is decoded, and its fault reported.
  r.feed("\x1bP$d" + junk + hex(R"(,"nonce":"n0nce"})" "\n") + "\x9c");
  EXPECT_NE(log.capture.text().find("error: Error when decoding dcs data"), std::string::npos)
      << log.capture.text();
  EXPECT_TRUE(r.take().empty());
  // Large genuine messages and the start line's short InitShell still arrive.
  const std::string big_prompt(1 << 20, 'a');
  // The prompt is 1 MiB, which hex doubles to 2 MiB on the wire. The newline after the JSON must
  // not hide the nonce.
  r.feed(hook_message(R"({"hook":"Precmd","value":{"exit_code":0,"ps1":")" + big_prompt +
                      R"("},"nonce":"n0nce"})" "\n"));
  // This message carries no nonce and must be delivered all the same.
  r.feed(hook_message(R"({"hook":"InitShell","value":{"shell":"bash"}})"));
  V calls = r.take();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].starts_with("precmd(")) << calls[0].substr(0, 40);
  EXPECT_TRUE(calls[1].starts_with("init_shell(")) << calls[1];
}

TEST(Dispatch, OversizedDcsIsDropped) {
  Recorder r;
  // Exceeds the limit by two digits. The Preexec that follows shows that parsing resumes after the
  // dropped message.
  r.feed("\x1bP$d" + std::string(Processor::kMaxDcsBytes + 2, '7') + "\x9c");
  r.feed(hook_message(R"({"hook":"Preexec","value":{},"nonce":"n0nce"})"));
  EXPECT_EQ(r.take(), (V{"preexec"}));
}

}  // namespace
}  // namespace vorn::terminal
