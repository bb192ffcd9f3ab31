#include "app/terminal/model/session/history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "app/terminal/model/session/session_test_support.h"
#include "base/test_log_capture.h"

namespace vorn::terminal {
namespace {

using base::LogCapture;
using ::testing::ElementsAre;
using testing::FakeSsh;
using ::testing::HasSubstr;
using testing::TempDir;
using Views = std::vector<std::string_view>;

const HostInfo kLocal{LocalSession{"local:user", "local:machine"}};

Session make_session(tty::Shell shell, std::optional<std::string> histfile,
                     HostInfo host = kLocal) {
  return Session(shell, std::nullopt, {}, std::move(histfile), std::move(host), std::nullopt, {},
                 {}, {});
}

// Sets the session up, running the history read (if one is needed) at once.
void init(History& history, uint64_t id, const Session& session) {
  if (auto read = history.init_session(SessionId{id}, session)) {
    history.shell_history_loaded(read->shell_host, read->read());
  }
}

class HistoryTest : public ::testing::Test {
 protected:
  std::string write_history(std::string_view name, std::string_view bytes) {
    return home_.write(name, bytes).string();
  }

  TempDir home_;
  History history_{home_.path().string()};
};

TEST_F(HistoryTest, SecondLocalSessionReusesTheReadAndSeesEarlierRecordings) {
  const auto file = write_history(".zsh_history", "ls -la\n");
  const Session a = make_session(tty::Shell::Zsh, file);
  const Session b = make_session(tty::Shell::Zsh, file);
  init(history_, 1, a);
  history_.append_command(SessionId{1}, "git status");

  LogCapture log("vorn::terminal::history");
  EXPECT_FALSE(history_.init_session(SessionId{2}, b)) << "read once per host";
  EXPECT_THAT(log.text(), HasSubstr("History file already read for (zsh), not re-loading"));
  EXPECT_THAT(log.text(),
              HasSubstr("Setting shell history for shell \"zsh\" and session id SessionId(2)"));
  EXPECT_EQ(history_.commands(SessionId{2}), (Views{"ls -la", "git status"}));
}

TEST_F(HistoryTest, ZshFileIsParsedWhenRead) {
  // Extended history, a continued line, "é" metafied (C3 A9 stored as C3 83 89), a repeat.
  const auto file = write_history(".zsh_history",
                                  ": 1625846400:0;ls -la\n"
                                  ": 1625846401:0;echo a\\\nb\n"
                                  ": 1625846402:0;echo caf\xC3\x83\x89\n"
                                  "ls -la\n");
  init(history_, 1, make_session(tty::Shell::Zsh, file));
  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"echo a\nb", "echo café", "ls -la"}));
}

TEST_F(HistoryTest, OtherSessionsDoNotSeeLaterRecordings) {
  const auto file = write_history(".bash_history", "#1625846400\nmake\n#1625846401\npwd\n");
  init(history_, 1, make_session(tty::Shell::Bash, file));
  init(history_, 2, make_session(tty::Shell::Bash, file));
  history_.append_command(SessionId{1}, "make");

  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"pwd", "make"}));
  EXPECT_EQ(history_.commands(SessionId{2}), (Views{"make", "pwd"}));
}

TEST_F(HistoryTest, RecordingTwiceShowsOnceAtTheLaterPlace) {
  const auto file = write_history(".bash_history", "pwd\n");
  init(history_, 1, make_session(tty::Shell::Bash, file));
  init(history_, 2, make_session(tty::Shell::Bash, file));
  history_.append_command(SessionId{1}, "ls");
  history_.append_command(SessionId{1}, "cd /");
  history_.append_command(SessionId{1}, "ls");

  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"pwd", "cd /", "ls"}));
  EXPECT_EQ(history_.commands(SessionId{2}), (Views{"pwd"}));
}

TEST_F(HistoryTest, AppendCommandsHidesEmptyAndEarlierCopies) {
  const auto file = write_history("fish_history",
                                  "- cmd: ls\n"
                                  "  when: 1625846400\n"
                                  "- cmd: printf a\\nb\n"
                                  "  when: 1625846401\n");
  const Session session = make_session(tty::Shell::Fish, file);
  init(history_, 7, session);
  ASSERT_TRUE(history_.append_commands(SessionId{7}, {"ls", "", "cd x", "ls"}));

  EXPECT_EQ(history_.commands(SessionId{7}), (Views{"printf a\nb", "cd x", "ls"}));
  EXPECT_EQ(history_.total_history_session_commands_for(session), 4u);
}

TEST_F(HistoryTest, SecondInitOfOneSessionChangesNothing) {
  const auto file = write_history(".bash_history", "a\nb\n");
  const Session session = make_session(tty::Shell::Bash, file);
  init(history_, 1, session);
  history_.append_command(SessionId{1}, "c");

  LogCapture log("vorn::terminal::history");
  EXPECT_FALSE(history_.init_session(SessionId{1}, session));
  EXPECT_THAT(log.text(),
              HasSubstr("In init_session but history was already initialized for session "
                        "SessionId(1)"));
  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"a", "b", "c"}));
}

TEST_F(HistoryTest, UnknownSessions) {
  const Session session = make_session(tty::Shell::Bash, std::nullopt);
  EXPECT_EQ(history_.commands(SessionId{9}), std::nullopt);
  EXPECT_EQ(history_.total_history_session_commands_for(session), std::nullopt);
  EXPECT_EQ(history_.append_commands(SessionId{9}, {"ls"}).error().message(),
            "session_start_index should be set before appending command");
  history_.append_command(SessionId{9}, "ls");
  EXPECT_EQ(history_.commands(SessionId{9}), std::nullopt);
  EXPECT_EQ(history_.total_history_session_commands_for(session), std::nullopt);
}

TEST_F(HistoryTest, LocalZshFallsBackToZhistoryInTheHome) {
  write_history(".zhistory", "from zhistory\n");
  init(history_, 1, make_session(tty::Shell::Zsh, std::nullopt));
  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"from zhistory"}));
}

TEST_F(HistoryTest, MissingHistoryStartsEmpty) {
  init(history_, 1, make_session(tty::Shell::Bash, (home_.path() / "none").string()));
  EXPECT_EQ(history_.commands(SessionId{1}), Views{});
  history_.append_command(SessionId{1}, "first");
  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"first"}));
}

TEST_F(HistoryTest, WhatSessionsDoWhileTheFileIsReadIsKeptInOrder) {
  const auto file = write_history(".bash_history", "old\nls\n");
  auto read = history_.init_session(SessionId{1}, make_session(tty::Shell::Bash, file));
  ASSERT_TRUE(read);
  EXPECT_EQ(history_.commands(SessionId{1}), std::nullopt) << "not set up until read";
  ASSERT_TRUE(history_.append_commands(SessionId{1}, {"restored"}));
  history_.append_command(SessionId{1}, "ls");
  EXPECT_FALSE(history_.init_session(SessionId{2}, make_session(tty::Shell::Bash, file)))
      << "one read per host";
  history_.append_command(SessionId{2}, "mine");

  auto commands = std::async(std::launch::async, [&] { return read->read(); }).get();
  history_.shell_history_loaded(read->shell_host, std::move(commands));

  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"old", "restored", "ls"}));
  EXPECT_EQ(history_.commands(SessionId{2}), (Views{"old", "restored", "ls", "mine"}));
  history_.shell_history_loaded(read->shell_host, {"stale"});
  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"old", "restored", "ls"}));
}

TEST_F(HistoryTest, RemoteHistoryTriesTheNextCandidate) {
  FakeSsh ssh;
  std::filesystem::create_directories(ssh.remote_home());
  std::ofstream(ssh.remote_home() / ".zhistory") << ": 1625846400:0;uptime\nuptime\nhtop\n";
  const HostInfo remote{SSHSession{"/tmp/vorn-test-control.sock", "me", "box", std::nullopt}};
  auto read =
      history_.init_session(SessionId{3}, make_session(tty::Shell::Zsh, std::nullopt, remote));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->shell_host, (ShellHost{"me", "box", tty::Shell::Zsh}));
  auto commands = std::async(std::launch::async, [&] { return read->read(); }).get();
  history_.shell_history_loaded(read->shell_host, std::move(commands));

  EXPECT_EQ(history_.commands(SessionId{3}), (Views{"uptime", "htop"}));
  const auto calls = ssh.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_THAT(calls[0], ElementsAre("-o", "PasswordAuthentication=no", "-q", "-o",
                                    "ControlPath=/tmp/vorn-test-control.sock",
                                    "vorn@control-socket.invalid", "cat", "~/'.zsh_history'"));
  EXPECT_EQ(calls[1].back(), "~/'.zhistory'");
}

TEST_F(HistoryTest, HostsAreKeptApart) {
  const auto zsh_file = write_history("z", "zsh only\n");
  const auto bash_file = write_history("b", "bash only\n");
  init(history_, 1, make_session(tty::Shell::Zsh, zsh_file));
  init(history_, 2, make_session(tty::Shell::Bash, bash_file));
  history_.append_command(SessionId{1}, "shared");
  EXPECT_EQ(history_.commands(SessionId{2}), (Views{"bash only"}));
  EXPECT_EQ(history_.commands(SessionId{1}), (Views{"zsh only", "shared"}));
}

}  // namespace
}  // namespace vorn::terminal
