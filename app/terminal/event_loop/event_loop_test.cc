#include "app/terminal/event_loop/event_loop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/config/scoped_flag.h"
#include "app/terminal/event_loop/test_session.h"
#include "app/terminal/model/blocks/serialized_block.h"
#include "app/terminal/tty/shell_starter.h"
#include "base/hex.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"

namespace vorn::terminal {
namespace {

namespace fs = std::filesystem;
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
  // 400 KB at once: at most one buffer is read before it is parsed, with one wakeup each.
  session.start(spawn("head -c 400000 /dev/zero | tr '\\0' x"), {});
  ASSERT_TRUE(session.wait_for<event::ChildExited>());
  session.collect();
  EXPECT_GE(session.wakeup_count, 400000u / EventLoop::kReadBufferSize);
}

// Output is parsed in slices of one read: a sequence cut by a slice's end still takes effect.
TEST(EventLoop, SequencesAcrossParseSlicesTakeEffect) {
  TestSession session;
  session.start(spawn("yes $'\\e[31mab\\e[0m' | head -c 200000"), {});
  ASSERT_TRUE(session.wait_for<event::ChildExited>());
  session.collect();
  const std::string text = active_output(*session.model->lock());
  EXPECT_NE(text.find("ab"), std::string::npos);
  EXPECT_EQ(text.find('['), std::string::npos) << text.substr(0, 200);
}

TEST(EventLoop, InputIsWrittenInOrderAndRepliesGoBack) {
  TestSession session;
  session.start(spawn("stty -echo; read -r a; read -r b; printf '\\e[5n';"
                      "read -rs -d n reply; printf 'got:%s,%s,%q\\r\\n' \"$a\" \"$b\" \"$reply\";"
                      "read -r wait"),
                {});
  ASSERT_TRUE(session.send(message::Input{"first\n"}));
  ASSERT_TRUE(session.send(message::Input{std::string(100'000, 'y') + "\n"}));
  // The reply comes last on the line, which may reach the model in more than one read.
  ASSERT_TRUE(session.wait_model([](const TerminalModel& model) {
    return active_output(model).find("$'\\E[0'") != std::string::npos;
  })) << active_output(*session.model->lock());
  auto text = active_output(*session.model->lock());
  EXPECT_NE(text.find("got:first,"), std::string::npos) << text;
}

// The flood: 500,000 cursor-position queries on one line, whose replies are 3 MB, three times
// what the reply queue holds. Without newlines the grid never grows, so the test's time is the
// parsing of the queries, not the scrolling of half a million rows.
constexpr std::string_view kQueryFlood = "yes $'\\e[6n' | tr -d '\\n' | head -c 2000000";

TEST(EventLoop, RepliesToAProgramThatDoesNotReadAreBoundedAndInputGoesFirst) {
  base::LogCapture log("vorn::terminal::model::ansi");
  base::TempDir dir;
  const auto go = dir.path() / "go";
  TestSession session;
  // Floods without reading, waits until told to read, then counts what came before the
  // user's "m".
  session.start(spawn(fmt::format("stty -icanon -echo; {}; printf 'flooded\\r\\n';"
                                  "while [ ! -e {} ]; do sleep 0.02; done;"
                                  "IFS= read -r -d m before; printf 'before:%d\\r\\n' ${{#before}};"
                                  "read -r wait",
                                  kQueryFlood, go.string())),
                {});
  ASSERT_TRUE(session.wait_model(
      [](const TerminalModel& model) {
        return active_output(model).find("flooded") != std::string::npos;
      },
      std::chrono::seconds(120)));
  ASSERT_TRUE(session.send(message::Input{"mark\n"}));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the loop has queued it
  std::ofstream(go).put('x');
  std::string text;
  ASSERT_TRUE(session.wait_model(
      [&](const TerminalModel& model) {
        text = active_output(model);
        return text.find("before:") != std::string::npos;
      },
      std::chrono::seconds(60)))
      << active_output(*session.model->lock()).substr(0, 200);
  std::smatch count;
  ASSERT_TRUE(std::regex_search(text, count, std::regex("before:([0-9]+)"))) << text;
  // Only what the PTY itself held when the program stopped reading.
  EXPECT_LT(std::stoul(count[1]), 256u * 1024) << text;
  EXPECT_EQ(log.count("warning: The program is not reading its input; dropping replies to its "
                      "queries"),
            1u)
      << log.text();
}

// The flooding program has finished (its command's end is announced) when the shell takes
// the terminal back: the replies it never read are dropped instead of reaching the shell's
// line editor. A later query is answered again.
TEST(EventLoop, RepliesLeftByAFinishedProgramNeverReachTheShell) {
  const std::string finished = "\\x1bP$d" +
                               base::hex_encode(R"({"hook":"BlockFinished","value":)"
                                                R"({"exit_code":130},"nonce":"n0nce"})") +
                               "\\x9c";
  TestSession session;
  // Floods without reading, announces its end, asks for the status (answered "ESC [ 0 n") and
  // counts what reaches it before that answer.
  session.start(spawn(fmt::format("stty -icanon -echo; {}; printf '{}';"
                                  "printf '\\e[5n'; IFS= read -r -d n before;"
                                  "printf 'before:%d\\r\\n' ${{#before}}; read -r wait",
                                  kQueryFlood, finished)),
                {.hook_nonce = "n0nce"});
  std::string text;
  ASSERT_TRUE(session.wait_model(
      [&](const TerminalModel& model) {
        text = active_output(model);
        return text.find("before:") != std::string::npos;
      },
      std::chrono::seconds(120)))
      << active_output(*session.model->lock()).substr(0, 200);
  std::smatch count;
  ASSERT_TRUE(std::regex_search(text, count, std::regex("before:([0-9]+)"))) << text;
  // Only what the PTY itself held when the program finished.
  EXPECT_LT(std::stoul(count[1]), 256u * 1024) << text;
}

// The shell is handed its script by the session's own thread as soon as its InitShell is parsed,
// while nobody reads the session's events; an InitShell without the nonce after it is ignored,
// and the file the script came in goes once the shell reports its bootstrap done.
TEST(EventLoop, AShellIsHandedItsBootstrapWhenItAsks) {
  base::TempDir dir;
  const auto hook = [](std::string_view json) {
    return "\\x1bP$d" + base::hex_encode(json) + "\\x9c";
  };
  const std::string init = hook(tty::init_shell_hook_text(tty::Shell::Fish));
  const std::string bootstrapped =
      hook(R"({"hook":"Bootstrapped","value":{"histfile":"","session_id":7,"shell":"fish",)"
           R"("home_dir":"","path":"","shell_version":""},"nonce":"n0nce"})");
  auto asked = std::make_shared<std::atomic<int>>(0);
  auto file_path = std::make_shared<std::string>();
  TestSession session;
  // Reports the bootstrap only after reading the file whose path it was typed.
  session.start(
      spawn(fmt::format("stty -echo; printf '{0}'; IFS= read -r file; printf '{0}';"
                        "[ \"$(cat \"$file\")\" = 'echo script' ] && printf '{1}'; read -r wait",
                        init, bootstrapped)),
      {.hook_nonce = "n0nce", .bootstrap = [&dir, asked, file_path](tty::Shell shell) {
         ++*asked;
         EXPECT_EQ(shell, tty::Shell::Fish);
         auto file = BootstrapFile::create(dir.path(), ".tmp", "echo script");
         EXPECT_TRUE(file.has_value());
         *file_path = file->path().string();
         return BootstrapInput{file->path().string() + "\n", std::move(*file)};
       }});
  ASSERT_TRUE(session.wait_model([](const TerminalModel& model) {
    return model.shell_bootstrapped();
  })) << active_output(*session.model->lock());
  EXPECT_TRUE(base::wait_until([&] { return !fs::exists(*file_path); })) << *file_path;
  EXPECT_EQ(asked->load(), 1);
  session.collect();
  EXPECT_EQ(
      std::count_if(session.events.begin(), session.events.end(),
                    [](const Event& e) { return std::holds_alternative<event::InitShell>(e); }),
      1);
}

// A block with a long output is finished by the session's thread in steps after its prompt,
// and its completion goes out with the record written at once, also when the pane closes
// before the steps are done.
TEST(EventLoop, ALongOutputsBlockIsFinishedInStepsAndSentWhole) {
  const auto hook = [](std::string_view name, std::string_view value) {
    const std::string json =
        fmt::format(R"({{"hook":"{}","value":{},"nonce":"n0nce"}})", name, value);
    return "\\x1bP$d" + base::hex_encode(json) + "\\x9c";
  };
  const std::string bootstrapped =
      hook("Bootstrapped", R"({"histfile":"","session_id":7,"shell":"bash","home_dir":"",)"
                           R"("path":"","shell_version":""})");
  const std::string finished = hook("BlockFinished", R"({"exit_code":0})");
  const std::string prompt = hook("Precmd", R"({"exit_code":0})");
  const std::string script = fmt::format(
      "stty -echo; printf '{0}{1}{2}long\\r\\n{3}'; seq 1 12000; printf '{1}{2}'; read -r wait",
      bootstrapped, finished, prompt, hook("Preexec", "{}"));
  // Once the prompt after it has been parsed.
  const auto finished_block = [](const TerminalModel& model) -> const Block* {
    const auto& blocks = model.block_list().blocks();
    for (size_t i = 0; i + 1 < blocks.size(); ++i) {
      if (blocks[i]->command_grid.contents_to_string(false, std::nullopt) == "long") {
        return blocks[i].get();
      }
    }
    return nullptr;
  };
  for (bool close_halfway : {false, true}) {
    SCOPED_TRACE(close_halfway ? "closed halfway" : "left open");
    TestSession session;
    session.start(spawn(script), {.hook_nonce = "n0nce"});
    ASSERT_TRUE(session.wait_model([&](const TerminalModel& model) {
      if (!finished_block(model)) return false;
      if (close_halfway && model.block_list().has_blocks_to_finish()) {
        EXPECT_TRUE(session.send(message::Shutdown{}));
      }
      return true;
    }));
    std::optional<event::BlockCompleted> completed;
    if (close_halfway) {
      session.manager.reset();
      session.collect();
      for (Event& e : session.events) {
        if (auto* c = std::get_if<event::BlockCompleted>(&e)) completed = *c;
      }
    } else {
      while ((completed = session.wait_for<event::BlockCompleted>())) {
        if (std::holds_alternative<event::block_type::User>(completed->block_type)) break;
      }
    }
    ASSERT_TRUE(completed.has_value());
    auto* user = std::get_if<event::block_type::User>(&completed->block_type);
    ASSERT_NE(user, nullptr);
    auto model = session.model->lock();
    EXPECT_FALSE(model->block_list().has_blocks_to_finish());
    const Block& block = *finished_block(*model);
    EXPECT_TRUE(block.output_grid.grid().is_compact());
    EXPECT_EQ(*user->serialized_block, SerializedBlock::from(block));
    EXPECT_EQ(user->serialized_block->stylized_command, "long\r\n");
    EXPECT_TRUE(user->serialized_block->stylized_output.ends_with("11999\r\n12000\r\n"));
  }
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
  features::testing::ScopedFlag recording(features::FeatureFlag::RecordingMode, false);
  TestSession session;
  EventLoopOptions options;
  options.recording_path = path;
  session.start(spawn("read -r a; printf 'after:%s' \"$a\"; read -r b"), std::move(options));
  ASSERT_TRUE(session.send(message::Input{"x\n"}));
  ASSERT_TRUE(session.wait_model([](const TerminalModel& model) {
    return active_output(model).find("after:x") != std::string::npos;
  }));
  EXPECT_FALSE(std::filesystem::exists(path));
  recording.set(true);
  ASSERT_TRUE(session.send(message::Input{"y\n"}));  // a turn of the loop opens the file
  ASSERT_TRUE(session.wait_for<event::ChildExited>());
  recording.set(false);
  session.manager.reset();
  ASSERT_TRUE(std::filesystem::exists(path));
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str().find("after:x"), std::string::npos) << content.str();
}

TEST(EventLoop, RecordingIsRetriedAfterBeingSwitchedOffAndOn) {
  base::TempDir dir;
  const auto path = dir.path() / "later" / "vorn.pty.recording";
  auto enabled = std::make_shared<std::atomic<bool>>(true);
  TestSession session;
  EventLoopOptions options;
  options.recording_path = path;
  options.recording_enabled = [enabled] { return enabled->load(); };
  session.start(spawn("for step in 1 2 3 4; do read -r a; printf 'step%s:%s\\r\\n' $step $a; done;"
                      "read -r wait"),
                std::move(options));
  auto step = [&](std::string_view input, std::string_view shown) {
    ASSERT_TRUE(session.send(message::Input{std::string(input)}));
    ASSERT_TRUE(session.wait_model([&](const TerminalModel& model) {
      return active_output(model).find(shown) != std::string::npos;
    }));
  };
  step("a\n", "step1:a");  // the directory is missing: creating the file fails
  std::filesystem::create_directory(path.parent_path());
  step("b\n", "step2:b");  // not retried every turn
  EXPECT_FALSE(std::filesystem::exists(path));
  enabled->store(false);
  step("c\n", "step3:c");
  enabled->store(true);
  step("d\n", "step4:d");
  session.manager.reset();
  ASSERT_TRUE(std::filesystem::exists(path));
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_NE(content.str().find("step4:d"), std::string::npos) << content.str();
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
