/*
 * Sends hook messages along the path that program output takes: a Processor collects the DCS
 * string and calls Recorder::shell_hook, a HookReader decodes the data, and describe() turns the
 * hook into a short text to compare. hook_message() builds the bytes to feed, and HookLog captures
 * what the reader logs. The tests cover the nonce, split, broken and oversized messages, and the
 * content and number of log lines. The logger is looked up by name and shared, so a HookLog has to
 * exist before the traffic whose lines a test reads.
 */
#include "app/terminal/model/hooks/hook_reader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/terminal/model/grid/test_terminal.h"
#include "app/terminal/model/vt/processor.h"
#include "base/test_log_capture.h"

namespace vorn::terminal {
namespace {

using testing::CollectingWriter;
using testing::RecordingEvents;
using V = std::vector<std::string>;

constexpr std::string_view kReaderNonce = "n0nce";

// {:?} quotes and escapes the string, so control characters show up in a failure and a value never
// looks like None.
std::string opt_text(const std::optional<std::string>& s) {
  return s ? fmt::format("Some({:?})", *s) : "None";
}

// Shows at most one field of each kind, so equal texts do not prove that the other fields match.
// The final else takes whatever type is left and reads its shell: a new hook kind without such a
// field fails to compile here until it gets its own branch.
std::string describe(const DProtoHook& hook) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, BlockFinishedValue>) {
          return fmt::format("block_finished(exit_code: {})", v.exit_code);
        } else if constexpr (std::is_same_v<T, PrecmdValue>) {
          return fmt::format("precmd(pwd: {})", opt_text(v.pwd));
        } else if constexpr (std::is_same_v<T, PreexecValue>) {
          return "preexec";
        } else if constexpr (std::is_same_v<T, BootstrappedValue>) {
          return fmt::format("bootstrapped(shell: {:?})", v.shell);
        } else if constexpr (std::is_same_v<T, PreInteractiveSSHSessionValue>) {
          return "pre_interactive_ssh_session";
        } else if constexpr (std::is_same_v<T, SSHValue>) {
          return fmt::format("ssh(machine: {:?})", v.machine);
        } else {
          return fmt::format("init_shell(shell: {:?})", v.shell);
        }
      },
      hook);
}

// Output parsed onto a real grid handler; the hook messages among it are read as the live
// session reads them, and recorded.
class Recorder final : public Handler {
 public:
  // The processor keeps its state between calls, so one message may be spread over several feeds.
  void feed(std::string_view bytes) { processor.advance(*this, replies, bytes); }
  // Hands over the recorded texts and leaves the list empty, so each take shows only what came
  // since the last.
  V take() { return std::exchange(calls, {}); }
  void on_screen(ScreenOp, base::FunctionRef<void(Screen&)> perform) override { perform(grid); }
  void shell_hook(ReplyWriter&, std::string_view data) override {
    if (auto hook = reader.read(data)) calls.push_back(describe(*hook));
  }

  V calls;
  // Has to stay above grid: members are initialized in declaration order, and grid is given this
  // pointer.
  std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
  GridHandler grid{SizeInfo{10, 20, 24, 80}, {}, events};
  Processor processor;
  // Holds the limit on error lines, which therefore spans all the feeds of one Recorder.
  HookReader reader{std::string(kReaderNonce)};
  CollectingWriter replies;
};

// Starts from a new Recorder each time, so no parser state passes from one call to the next.
V dispatch(std::string_view bytes) {
  Recorder r;
  r.feed(bytes);
  return r.take();
}

std::string hex(std::string_view text) {
  std::string out;
  // unsigned char keeps a byte of 0x80 or more from turning negative, so each byte gives exactly
  // two digits: "{" becomes "7b".
  for (unsigned char c : text) out += fmt::format("{:02x}", c);
  return out;
}

// ESC P opens the DCS string, "$" is its intermediate and "d" its final byte; 0x9C is the one-byte
// string terminator. As hex, the JSON cannot contain a control byte that would end the string
// early.
std::string hook_message(std::string_view json) { return "\x1bP$d" + hex(json) + "\x9c"; }

TEST(HookDispatch, HookMessagesNeedTheSessionNonce) {
  EXPECT_EQ(dispatch(hook_message(
                R"({"hook":"BlockFinished","value":{"exit_code":3},"nonce":"n0nce"})")),
            (V{"block_finished(exit_code: 3)"}));
  EXPECT_EQ(dispatch(hook_message(R"({"hook":"BlockFinished","value":{"exit_code":3}})")), V{});
  EXPECT_EQ(dispatch(hook_message(
                R"({"hook":"Preexec","value":{},"nonce":"other"})")), V{});
  // No intermediate still counts as a hook message; another final is collected and ignored.
  EXPECT_EQ(dispatch("\x1bPd" + hex(R"({"hook":"Preexec","value":{},"nonce":"n0nce"})") + "\x9c"),
            (V{"preexec"}));
  EXPECT_EQ(dispatch("\x1bPq#0;2;0;0;0\x1b\\"), V{});
}

TEST(HookDispatch, HookSplitAcrossReadsIsDeliveredOnce) {
  std::string msg = hook_message(
      R"({"hook":"Precmd","value":{"exit_code":0,"pwd":"/tmp"},"nonce":"n0nce"})");
  Recorder r;
  // Nine bytes are the four of the introducer and five hex digits, "7b226", so the cut falls in
  // the middle of the pair that encodes "h".
  r.feed(msg.substr(0, 9));
  EXPECT_TRUE(r.take().empty());
  r.feed(msg.substr(9));
  EXPECT_EQ(r.take(), (V{"precmd(pwd: Some(\"/tmp\"))"}));
}

// One Recorder takes both messages, so this shows that a failed decode leaves neither the
// processor nor the reader stuck.
TEST(HookDispatch, BadHookMessageDoesNotStopTheNext) {
  Recorder r;
  r.feed("\x1bP$d7b7\x9c");  // odd number of digits
  r.feed(hook_message(R"({"hook":"Preexec","value":{},"nonce":"n0nce"})"));
  EXPECT_EQ(r.take(), (V{"preexec"}));
}

// The log of hook traffic, at every level, while it lives.
struct HookLog {
  HookLog() { base::logger("vorn::terminal::model::ansi")->set_level(spdlog::level::trace); }
  ~HookLog() { base::logger("vorn::terminal::model::ansi")->set_level(spdlog::level::info); }
  // Constructed before the constructor body raises the level and destroyed after the destructor
  // body lowers it.
  base::LogCapture capture{"vorn::terminal::model::ansi"};
};

TEST(HookDispatch, HookTrafficIsLoggedAtDebugWithoutItsText) {
  HookLog log;
  Recorder r;
  r.feed(hook_message(
      R"({"hook":"Precmd","value":{"exit_code":0,"pwd":"/home/secret-dir"},"nonce":"n0nce"})"));
  r.feed(hook_message(R"({"hook":"Preexec","value":{},"nonce":"wrong-n0nce"})"));
  EXPECT_EQ(r.take(), (V{"precmd(pwd: Some(\"/home/secret-dir\"))"}));
  const std::string text = log.capture.text();
  // Without this, the checks below would also pass on a log that captured nothing.
  EXPECT_FALSE(text.empty());
  for (const auto& line : log.capture.lines()) EXPECT_TRUE(line.starts_with("debug: ")) << line;
  // "7b22" is the hex of the two characters that open each of these JSON objects, so finding it
  // would mean the undecoded payload was logged.
  for (std::string_view secret : {"n0nce", "secret-dir", "7b22"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
  }
}

TEST(HookDispatch, HookErrorsAreRateLimited) {
  HookLog log;
  Recorder r;
  // Two thousand failures of two different sorts draw on the same limit, and one error line is
  // expected for all of them.
  for (int i = 0; i < 1000; ++i) {
    r.feed("\x1bP$d7b7\x9c");                                         // not hex
    r.feed(hook_message(R"({"hook":"Precmd","value":[],"nonce":"n0nce"})"));  // not a hook
  }
  size_t errors = 0;
  // starts_with gives a bool, which adds 0 or 1.
  for (const auto& line : log.capture.lines()) errors += line.starts_with("error: ");
  EXPECT_EQ(errors, 1u) << log.capture.text();
}

TEST(HookDispatch, ALargeHookWithoutTheNonceIsRefusedBeforeItIsDecoded) {
  HookLog log;
  // Megabytes of payload that start with a non-hex digit: decoding it would log an error.
  const std::string junk = "zz" + std::string(Processor::kMaxDcsBytes - 4096, '7');
  const std::string forged = R"(,"nonce":"other"})";
  Recorder r;
  r.feed("\x1bP$d" + junk + hex(forged) + "\x9c");
  r.feed("\x1bP$d" + junk + "\x9c");
  // The leading "zz" would make hex_decode fail and log an error, so a log without one shows that
  // decoding was never tried.
  EXPECT_EQ(log.capture.text().find("error"), std::string::npos) << log.capture.text();
  // With the nonce at its end the payload is decoded, and its fault reported.
  r.feed("\x1bP$d" + junk + hex(R"(,"nonce":"n0nce"})" "\n") + "\x9c");
  EXPECT_NE(log.capture.text().find("error: Error when decoding dcs data"), std::string::npos)
      << log.capture.text();
  EXPECT_TRUE(r.take().empty());
  // Large genuine messages and the start line's short InitShell still arrive.
  const std::string big_prompt(1 << 20, 'a');
  r.feed(hook_message(R"({"hook":"Precmd","value":{"exit_code":0,"ps1":")" + big_prompt +
                      R"("},"nonce":"n0nce"})" "\n"));
  // Carries no nonce and is still expected to arrive, unlike the BlockFinished message without one
  // in the first test.
  r.feed(hook_message(R"({"hook":"InitShell","value":{"shell":"bash"}})"));
  V calls = r.take();
  // ASSERT, not EXPECT, because the lines below index into the list.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].starts_with("precmd(")) << calls[0].substr(0, 40);
  EXPECT_TRUE(calls[1].starts_with("init_shell(")) << calls[1];
}

TEST(HookDispatch, OversizedDcsIsDropped) {
  Recorder r;
  r.feed("\x1bP$d" + std::string(Processor::kMaxDcsBytes + 2, '7') + "\x9c");
  // Shows that the parser is back in its normal state once the dropped string has ended.
  r.feed(hook_message(R"({"hook":"Preexec","value":{},"nonce":"n0nce"})"));
  EXPECT_EQ(r.take(), (V{"preexec"}));
}

}  // namespace
}  // namespace vorn::terminal
