#include "app/terminal/event_loop/event_loop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/terminal/event_loop/test_session.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"

namespace vorn::terminal {
namespace {

using testing::TestSession;

tty::Pty spawn(const std::string& script) {
  tty::ChildCommand command{"/bin/bash",
                            {"--noprofile", "--norc", "-c", script},
                            {"PATH=/usr/bin:/bin", "TERM=xterm-256color"},
                            std::nullopt};
  auto pty = tty::Pty::spawn(command, {24, 80, 800, 480});
  EXPECT_TRUE(pty.has_value());
  return std::move(*pty);
}

std::string active_output(const TerminalModel& model) {
  return model.block_list().active_block().active_grid().contents_to_string(false, std::nullopt);
}

TEST(EventLoop, OutputReachesTheModelAndTheExitIsReported) {
  TestSession session;
  session.start(spawn("printf 'hello\\r\\nworld'"), {});
  ASSERT_TRUE(session.wait_for<event::ChildExited>());
  EXPECT_GE(session.wakeup_count, 1u);
  auto text = active_output(*session.model->lock());
  EXPECT_NE(text.find("hello"), std::string::npos) << text;
  EXPECT_NE(text.find("world"), std::string::npos) << text;
}

TEST(EventLoop, HeavyOutputIsParsedInSeveralLockHolds) {
  TestSession session;
  // 400 KB at once: each hold ends after at most two full reads, with one wakeup each.
  session.start(spawn("head -c 400000 /dev/zero | tr '\\0' x"), {});
  ASSERT_TRUE(session.wait_for<event::ChildExited>());
  session.collect();
  EXPECT_GE(session.wakeup_count, 400000u / (2 * EventLoop::kReadBufferSize));
}

TEST(EventLoop, InputIsWrittenInOrderAndRepliesGoBack) {
  TestSession session;
  session.start(spawn("stty -echo; read -r a; read -r b; printf '\\e[5n';"
                      "read -rs -d n reply; printf 'got:%s,%s,%q\\r\\n' \"$a\" \"$b\" \"$reply\";"
                      "read -r wait"),
                {});
  ASSERT_TRUE(session.send(message::Input{"first\n"}));
  ASSERT_TRUE(session.send(message::Input{std::string(100'000, 'y') + "\n"}));
  ASSERT_TRUE(session.wait_model([](const TerminalModel& model) {
    return active_output(model).find("got:first,") != std::string::npos;
  })) << active_output(*session.model->lock());
  auto text = active_output(*session.model->lock());
  EXPECT_NE(text.find("$'\\E[0'"), std::string::npos) << text;
}

TEST(EventLoop, ShutdownKillsTheShellAndDroppingJoins) {
  TestSession session;
  session.start(spawn("read -r never"), {});
  session.manager.reset();  // blocks until the thread has ended
  session.collect();
  for (const auto& event : session.events) {
    EXPECT_FALSE(std::holds_alternative<event::ChildExited>(event));
  }
}

TEST(EventLoop, DroppingAfterTheThreadEndedStillJoins) {
  base::LogCapture log("vorn::terminal::terminal_manager");
  TestSession session;
  session.start(spawn("exit 0"), {});
  ASSERT_TRUE(session.wait_for<event::ChildExited>());
  ASSERT_TRUE(base::wait_until([&] { return !session.send(message::Resize{}); }));
  session.manager.reset();
  EXPECT_NE(log.text().find("info: Failed to send Shutdown"), std::string::npos) << log.text();
}

TEST(EventLoop, RecordingFollowsTheFeatureFlag) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.pty.recording";
  features::FLAG_STATES().insert(features::FeatureFlag::RecordingMode, false);
  TestSession session;
  EventLoopOptions options;
  options.recording_path = path;
  session.start(spawn("read -r a; printf 'after:%s' \"$a\"; read -r b"), std::move(options));
  ASSERT_TRUE(session.send(message::Input{"x\n"}));
  ASSERT_TRUE(session.wait_model([](const TerminalModel& model) {
    return active_output(model).find("after:x") != std::string::npos;
  }));
  EXPECT_FALSE(std::filesystem::exists(path));
  features::FLAG_STATES().insert(features::FeatureFlag::RecordingMode, true);
  ASSERT_TRUE(session.send(message::Input{"y\n"}));  // a turn of the loop opens the file
  ASSERT_TRUE(session.wait_for<event::ChildExited>());
  features::FLAG_STATES().insert(features::FeatureFlag::RecordingMode, false);
  session.manager.reset();
  ASSERT_TRUE(std::filesystem::exists(path));
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str().find("after:x"), std::string::npos) << content.str();
}

TEST(EventLoop, RecordingIsPrivateAndHoldsTheRawOutput) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.pty.recording";
  TestSession session;
  EventLoopOptions options;
  options.recording_path = path;
  options.recording_enabled = [] { return true; };
  session.start(spawn("printf 'rec\\e[1mbold'"), std::move(options));
  ASSERT_TRUE(session.wait_for<event::ChildExited>());
  session.manager.reset();
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "rec\x1b[1mbold");
}

}  // namespace
}  // namespace vorn::terminal
