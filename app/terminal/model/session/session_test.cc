/*
 * Tests a session's commands, directory listings, aliases and executable lookups, on the local
 * machine and over ssh. Local tests run real programs on temporary folders. Remote ones create a
 * `FakeSsh` first and keep it while the session works; it records the arguments of each call, so a
 * test can check both the result and the exact command line. `make_session` joins either kind of
 * host with a PATH, and the expected ssh calls are built from the same default socket path that
 * `remote_host` uses.
 */
#include "app/terminal/model/session/session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stop_token>
#include <thread>

#include "app/terminal/model/blocks/baseline_commands.h"
#include "app/terminal/model/session/waiting_threads.h"
#include "app/terminal/model/session/session_test_support.h"

namespace vorn::terminal {
namespace {

using completer::EngineDirEntry;
using completer::EngineFileType;
using testing::FakeSsh;
using testing::kExecutable;
using testing::TempDir;
using ::testing::UnorderedElementsAre;

// No home directory is given, so local commands run without a HOME set by the session.
const HostInfo kLocal{LocalSession{"local:user", "local:machine"}};
const completion::CommandLimits kLimits{kAuxiliaryCommandTimeout};

Session make_session(HostInfo host, std::optional<std::string> path,
                     std::map<std::string, std::string> aliases = {}) {
  return Session(tty::Shell::Bash, "5.2.15(1)-release", {}, std::nullopt, std::move(host),
                 std::move(path), {}, std::move(aliases), {});
}

HostInfo remote_host(std::string socket_path = "/tmp/vorn-test-control.sock") {
  return HostInfo{SSHSession{std::move(socket_path), "me", "box", std::nullopt}};
}

// The words expected in front of the remote command. With password authentication off, ssh does
// not fall back to it when the control socket cannot be used.
std::vector<std::string> ssh_prefix(
    const std::string& socket_path = "/tmp/vorn-test-control.sock") {
  return {"-o", "PasswordAuthentication=no",  "-q",
          "-o", "ControlPath=" + socket_path, "vorn@control-socket.invalid"};
}

// Uses the default socket path, so it matches only calls made through a `remote_host()` without an
// argument.
std::vector<std::string> with_prefix(std::vector<std::string> words) {
  std::vector<std::string> call = ssh_prefix();
  call.insert(call.end(), words.begin(), words.end());
  return call;
}

TEST(Session, AliasValue) {
  // `alias_value` returns a view into the session's own map, so the session has to outlive the
  // values compared below.
  const Session session = make_session(kLocal, std::nullopt, {{"ll", "ls -l"}});
  EXPECT_EQ(session.alias_value("ll"), "ls -l");
  EXPECT_EQ(session.alias_value("la"), std::nullopt);
  EXPECT_EQ(BASELINE_COMMANDS(), (std::set<std::string>{"pwd", "whoami", "cd"}));
}

// Sets up a PATH of three folders whose entries differ in kind: a plain file, an executable, a
// folder, and links to the latter two. Only `tool` and `tool-link` count as commands.
class LocalExternalCommands : public ::testing::Test {
 protected:
  LocalExternalCommands() {
    dir_.write("a/readme", "text");
    dir_.write("a/tool", "#!/bin/sh\n", kExecutable);
    std::filesystem::create_directories(dir_.path() / "b/subdir");
    std::filesystem::create_symlink(dir_.path() / "a/tool", dir_.path() / "b/tool-link");
    std::filesystem::create_directory_symlink(dir_.path() / "b/subdir", dir_.path() / "b/dir-link");
    // The folder that does not exist comes first, so a lookup that gave up at an unreadable entry
    // would find nothing.
    path_ = (dir_.path() / "missing").string() + ":" + (dir_.path() / "a").string() + ":" +
            (dir_.path() / "b").string();
  }

  TempDir dir_;
  std::string path_;
};

TEST_F(LocalExternalCommands, OnlyExecutableFilesCount) {
  EXPECT_EQ(kLocal.external_commands(path_), (std::set<std::string>{"tool", "tool-link"}));
  EXPECT_EQ(kLocal.external_commands(std::nullopt), std::set<std::string>{});
}

TEST_F(LocalExternalCommands, LoadedOnceInTheBackground) {
  const Session session = make_session(kLocal, path_);
  EXPECT_EQ(session.external_commands(), nullptr);
  session.load_external_commands();
  // The lookup gives no signal when it is done, so the test polls. The deadline turns a lookup
  // that does not finish into a failure at the assertion below, not an endless loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (session.external_commands() == nullptr && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(session.external_commands(), nullptr);
  EXPECT_EQ(*session.external_commands(), (std::set<std::string>{"tool", "tool-link"}));
}

TEST_F(LocalExternalCommands, AListingAskedToStopEndsEarly) {
  std::stop_source stop;
  // Stopped before the listing starts, so the result is empty although the PATH holds two
  // commands. `load_external_commands` checks the same token and does not store such a partial
  // set.
  stop.request_stop();
  EXPECT_EQ(kLocal.external_commands(path_, stop.get_token()), std::set<std::string>{});
}

// What the program's exit relies on: lookups still running when the set goes are asked to stop
// and waited for.
TEST(WaitingThreads, RunningLookupsAreStoppedAndJoinedWhenTheSetGoes) {
  // Outside the inner scope, because the threads still add to it while the set is being destroyed;
  // atomic, because there are three of them.
  std::atomic<int> stopped = 0;
  {
    WaitingThreads lookups;
    for (int k = 0; k < 3; ++k) {
      // The loop has no other way out than the stop request. Without the request the join would
      // hang, and without the join the count could still be below 3 when it is read.
      lookups.start("External Command Resolver", [&stopped](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++stopped;
      });
    }
  }
  EXPECT_EQ(stopped, 3);
}

TEST(ExternalCommands, SecondFillKeepsTheFirst) {
  ExternalCommands cell;
  EXPECT_TRUE(cell.fill({"ls"}));
  // The refused fill returns false, which `load_external_commands` turns into a warning, and the
  // first set stays readable.
  EXPECT_FALSE(cell.fill({"cat"}));
  EXPECT_EQ(*cell.get(), std::set<std::string>{"ls"});
}

TEST(Session, ExecuteCommandLocallyWithTheSessionPath) {
  TempDir dir;
  dir.write("bin/vorn-greet", "#!/bin/sh\necho \"hello from $(pwd)\"\n", kExecutable);
  // All entries are absolute, so the PATH passes the session's filter unchanged and can be
  // expected back in full.
  const std::string path = (dir.path() / "bin").string() + ":/usr/bin:/bin";
  const Session session = make_session(kLocal, path);
  // The closing `cat` copies standard input. It must meet the end of input at once and add
  // nothing; with an open input it would wait until the limits cut the command.
  const auto output =
      session.execute_command("vorn-greet; printf %s \"$PATH\"; cat", "/tmp", kLimits);
  ASSERT_TRUE(output) << output.error().to_string();
  EXPECT_EQ(output->exit_code, 0);
  EXPECT_EQ(output->stdout_bytes, "hello from /tmp\n" + path);

  // A command that ran and failed is still a result: the exit code and the error output are in it.
  // An error is returned when the command could not be run, as with the missing folder below.
  const auto failed = session.execute_command("echo oops >&2; exit 4", "/tmp", kLimits);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->exit_code, 4);
  EXPECT_EQ(failed->stderr_bytes, "oops\n");

  EXPECT_FALSE(session.execute_command("true", (dir.path() / "missing").string(), kLimits));
}

// Empty and relative PATH entries name folders of wherever the command runs: a folder's own git
// is never the one found, here or on a remote host.
TEST(Session, CommandsFindProgramsInAbsolutePathEntriesOnly) {
  TempDir dir;
  // Each `git` prints its own line, so the output tells which folder it was found in.
  dir.write("work/git", "#!/bin/sh\necho the folder git\n", kExecutable);
  dir.write("work/bin/git", "#!/bin/sh\necho the folder bin/git\n", kExecutable);
  dir.write("tools/git", "#!/bin/sh\necho the user git\n", kExecutable);
  const std::string tools = (dir.path() / "tools").string();
  const std::string work = (dir.path() / "work").string();
  FakeSsh ssh;
  for (const HostInfo& host : {kLocal, remote_host()}) {
    // Each PATH is paired with what should be left of it. In the second, `.`, `bin` and the two
    // empty entries go, so only the tools folder and `/bin` remain, joined by a single colon.
    const std::vector<std::pair<std::string, std::string>> paths = {
        {":" + tools + ":/usr/bin:/bin", tools + ":/usr/bin:/bin"},
        {".:bin:" + tools + "::/bin:", tools + ":/bin"},
        {"bin:" + tools + ":/bin:.", tools + ":/bin"},
    };
    for (const auto& [path, searched] : paths) {
      const Session session = make_session(host, path);
      // Started in `work`, where an empty entry or `.` would find `work/git`, and `bin` would find
      // `work/bin/git`.
      const auto output = session.execute_command("git; printf %s \"$PATH\"", work, kLimits);
      ASSERT_TRUE(output) << output.error().to_string();
      EXPECT_EQ(output->stdout_bytes, "the user git\n" + searched) << path;
    }
  }
}

TEST(Session, LocalListFiles) {
  TempDir dir;
  dir.write("file", "x");
  std::filesystem::create_directory(dir.path() / "sub");
  // Links are followed: one to a folder completes as a folder, a dangling one as a file.
  std::filesystem::create_directory_symlink(dir.path() / "sub", dir.path() / "to-sub");
  std::filesystem::create_symlink(dir.path() / "gone", dir.path() / "dangling");
  const Session session = make_session(kLocal, std::nullopt);
  // The order of directory entries is not defined, so the comparison ignores it.
  EXPECT_THAT(session.list_files(dir.path().string()).value(),
              UnorderedElementsAre(EngineDirEntry{"file", EngineFileType::File},
                                   EngineDirEntry{"sub", EngineFileType::Directory},
                                   EngineDirEntry{"to-sub", EngineFileType::Directory},
                                   EngineDirEntry{"dangling", EngineFileType::File}));
  EXPECT_EQ(session.list_files((dir.path() / "missing").string()), std::nullopt);
}

TEST(RemoteCommandLine, Forms) {
  EXPECT_EQ(remote_command_line(std::nullopt, std::nullopt, "compgen -c"), "compgen -c");
  EXPECT_EQ(remote_command_line("/a b:/c", std::nullopt, "ls"), "PATH='/a b:/c'; ls");
  // The braces make `&&` cover the whole command. Without them, `a; b` after a failed `cd` would
  // skip `a` but still run `b`. The line breaks keep a comment at the end of the command from
  // swallowing the closing brace.
  EXPECT_EQ(remote_command_line(std::nullopt, "/x", "ls"), "cd '/x' && {\nls\n}");
  // A single quote cannot stand inside single quotes, so the text is closed, an escaped quote is
  // added, and the text is opened again.
  EXPECT_EQ(remote_command_line("/p", "it's", "a; b"), "PATH='/p'; cd 'it'\\''s' && {\na; b\n}");
}

TEST(RemoteSession, ExecuteCommandEntersAnAwkwardDirectoryLiterally) {
  FakeSsh ssh;
  TempDir dir;
  // The quote would end a naively quoted word, after which the shell would run `touch pwned` and
  // expand `$HOME`. Taken literally, all of it is just a folder name.
  const std::filesystem::path awkward = dir.path() / "it's; touch pwned; echo $HOME";
  std::filesystem::create_directory(awkward);
  const Session session = make_session(remote_host(), "/usr/bin:/bin");

  const auto output =
      session.execute_command("pwd; printf %s \"$PATH\"", awkward.string(), kLimits);
  ASSERT_TRUE(output) << output.error().to_string();
  EXPECT_EQ(output->exit_code, 0);
  EXPECT_EQ(output->stdout_bytes, awkward.string() + "\n/usr/bin:/bin");
  // Both folders are checked, since a stray `touch` could run before or after the directory
  // change.
  EXPECT_FALSE(std::filesystem::exists(ssh.remote_home() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(awkward / "pwned"));
  EXPECT_THAT(ssh.calls(), ::testing::ElementsAre(with_prefix({remote_command_line(
                               "/usr/bin:/bin", awkward.string(), "pwd; printf %s \"$PATH\"")})));
}

TEST(RemoteSession, FailedDirectoryChangeRunsNothing) {
  FakeSsh ssh;
  const Session session = make_session(remote_host(), std::nullopt);
  // Were only `true` tied to the `cd`, the `touch` after it would still run in the remote home.
  const auto output = session.execute_command("true; touch ran", "/nonexistent dir", kLimits);
  // The remote shell did run, so there is an output with a non-zero exit code. Locally, a missing
  // folder gives an error instead.
  ASSERT_TRUE(output);
  EXPECT_NE(output->exit_code, 0);
  EXPECT_FALSE(std::filesystem::exists(ssh.remote_home() / "ran"));
}

TEST(RemoteSession, ExternalCommandsFromCompgen) {
  FakeSsh ssh;
  // The PATH given is not used for a remote host: the recorded call is the bare `compgen -c`. That
  // command also lists the shell's builtins, so `cd` is among the names.
  const std::set<std::string> names = remote_host().external_commands("/ignored");
  EXPECT_TRUE(names.contains("cd"));
  EXPECT_TRUE(names.contains("printf"));
  EXPECT_THAT(ssh.calls(), ::testing::ElementsAre(with_prefix({"compgen -c"})));
}

TEST(RemoteSession, ListFilesRoundTripsEveryName) {
  FakeSsh ssh;
  TempDir dir;
  // `list_files` joins the output lines with commas into one array and parses it, so each entry
  // must stay on one line with its quotes, backslashes and control characters escaped. The name
  // with `%s` would be changed if it were used as a format.
  const std::string names[] = {"plain",       ".hidden",   "with space", "quo\"te",
                               "back\\slash", "per%scent", "new\nline",  "tab\there",
                               "it's",        "ctl\x01x",  "naïve"};
  for (const auto& name : names) {
    dir.write(name, "");
  }
  std::filesystem::create_directory(dir.path() / "sub dir");
  const Session session = make_session(remote_host(), "/usr/bin:/bin");

  const auto entries = session.list_files(dir.path().string());
  ASSERT_TRUE(entries);
  std::vector<EngineDirEntry> expected{{"sub dir", EngineFileType::Directory}};
  for (const auto& name : names) {
    expected.push_back({name, EngineFileType::File});
  }
  EXPECT_THAT(*entries, ::testing::UnorderedElementsAreArray(expected));

  // Created only after the first listing, which would otherwise contain it. No output lines give
  // an empty list, which differs from the missing result for a folder that cannot be listed.
  std::filesystem::create_directory(dir.path() / "empty");
  EXPECT_EQ(session.list_files((dir.path() / "empty").string()), std::vector<EngineDirEntry>{});
  EXPECT_EQ(session.list_files((dir.path() / "missing").string()), std::nullopt);
}

TEST(RemoteSession, SocketPathMustBeUtf8) {
  FakeSsh ssh;
  // The byte FF does not occur in valid UTF-8. The session is still created; the path is refused
  // when a command is to run, before ssh is called, and `list_files` turns that error into a
  // missing result.
  const Session session = make_session(remote_host("/tmp/\xFF.sock"), std::nullopt);
  const auto output = session.execute_command("true", "/", kLimits);
  ASSERT_FALSE(output);
  EXPECT_EQ(output.error().message(), "socket path must exist");
  EXPECT_EQ(session.list_files("/"), std::nullopt);
  EXPECT_TRUE(ssh.calls().empty());
}

}  // namespace
}  // namespace vorn::terminal
