// The bootstrap scripts on real shells: each shell is started as the terminal starts it, the
// script is typed in as the terminal types it, and commands are written as the input writes
// them (ctrl-P, bracketed paste, the shell's terminator).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "app/config/assets/assets.h"
#include "app/terminal/tty/hook_nonce.h"
#include "app/terminal/tty/shell_process.h"
#include "app/terminal/tty/shell_starter.h"
#include "app/terminal/tty/shell_test_support.h"
#include "base/trim_blanks.h"

namespace vorn::terminal::tty {
namespace {

using nlohmann::json;
using testing::FoundHook;
using testing::PtyDriver;
using testing::TempDir;

struct ShellCase {
  std::string name;
  std::string path;
  std::string rc_file;  // the user's start-up file, relative to the home
  std::string rc_text;
  std::string history_file;  // relative to the home
};

std::ostream& operator<<(std::ostream& out, const ShellCase& shell) { return out << shell.name; }

const ShellCase kShells[] = {
    {"bash", "/bin/bash", ".bashrc",
     "alias vorn_alias='echo aliased'\nPS1='vorn-prompt> '\nexport VORN_RC_MARKER=from-rc\n",
     ".bash_history"},
    {"zsh", "/bin/zsh", ".zshrc",
     "alias vorn_alias='echo aliased'\nPROMPT='vorn-prompt> '\nHISTFILE=~/.zsh_history\n"
     "SAVEHIST=100\nHISTSIZE=100\nexport VORN_RC_MARKER=from-rc\n",
     ".zsh_history"},
    {"fish", "/usr/bin/fish", ".config/fish/config.fish",
     "abbr -a vorn_alias 'echo aliased'\nfunction fish_prompt; printf 'vorn-prompt> '; end\n"
     "set -gx VORN_RC_MARKER from-rc\n",
     ".local/share/fish/fish_history"},
};

// The start-up command lines the terminal uses (bash and fish announce themselves with
// InitShell; zsh's announcement is typed in as its first line).
ShellLaunch launch_for(const ShellCase& shell, const std::string& home) {
  auto starter = ShellStarter::from_path(shell.path);
  EXPECT_TRUE(starter.has_value()) << shell.path;
  SessionShellOptions options;
  options.size = {24, 80, 640, 480};
  options.working_directory = home;
  auto launch = shell_launch(*starter, options);
  EXPECT_TRUE(launch.has_value());
  return *launch;
}

// A program of the user that watches a folder: whenever anything in it is created or written,
// and every few milliseconds besides, it reads every file there.
class FolderWatcher {
 public:
  explicit FolderWatcher(std::filesystem::path folder)
      : folder_(std::move(folder)), inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(inotify_, folder_.c_str(),
                                IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO),
              0);
    thread_ = std::thread([this] { watch(); });
  }
  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;
  ~FolderWatcher() {
    stopped_ = true;
    thread_.join();
    close(inotify_);
  }

  // Every text a file of the folder held when it was read.
  std::set<std::string> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void watch() {
    while (!stopped_) {
      pollfd events{inotify_, POLLIN, 0};
      poll(&events, 1, 5);
      char drained[4096];
      while (::read(inotify_, drained, sizeof drained) > 0) {
      }
      std::error_code error;
      for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        // Shells keep pipes there too (fish's notifier), which an open would wait on.
        if (!entry.is_regular_file(error)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::lock_guard lock(mutex_);
        seen_.insert(entry.path().filename().string() + ": " + text);
      }
    }
  }

  std::filesystem::path folder_;
  int inotify_;
  std::atomic<bool> stopped_ = false;
  mutable std::mutex mutex_;
  std::set<std::string> seen_;
  std::thread thread_;
};

std::string decode_prompt(const json& precmd) {
  return testing::unhex(precmd["value"]["ps1"].get<std::string>()).value_or("<not hex>");
}

class BootstrapScriptTest : public ::testing::TestWithParam<ShellCase> {
 protected:
  void SetUp() override {
    // Nothing the shells do may reach the real user's files.
    const auto& root = home_.path();
    testing::isolate_shell_environment(root);
    home_.write(GetParam().rc_file, GetParam().rc_text);
    // The folder the terminal would put private files in, watched from before the shell starts.
    if (const char* runtime = getenv("XDG_RUNTIME_DIR")) saved_runtime_dir_ = runtime;
    setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    runtime_watcher_.emplace(runtime_.path());

    auto started = start_shell(launch_for(GetParam(), root.string()),
                               {"vorn-test", root.string(), GetParam().path});
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    nonce_ = started->hook_nonce;
    // Held as the session holds it.
    nonce_pipe_.emplace(std::move(started->nonce_pipe));
    shell_.emplace(std::move(started->pty));

    auto init = shell_->wait_hook("InitShell");
    ASSERT_TRUE(init.has_value()) << shell_->text();
    EXPECT_EQ(init->message["value"]["shell"], GetParam().name);
    ASSERT_TRUE(type_bootstrap_script());
    auto bootstrapped = shell_->wait_hook("Bootstrapped");
    ASSERT_TRUE(bootstrapped.has_value()) << shell_->text() << dump_hooks();
    bootstrapped_ = bootstrapped->message;
    ASSERT_TRUE(shell_->wait_hook("Precmd").has_value());  // the first prompt
  }

  void TearDown() override {
    if (saved_runtime_dir_) {
      setenv("XDG_RUNTIME_DIR", saved_runtime_dir_->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    if (!shell_) {
      return;
    }
    // Every hook after InitShell is one of ours: it carries the session's nonce.
    for (const auto& hook : shell_->hooks()) {
      if (hook.message.value("hook", "") != "InitShell") {
        EXPECT_EQ(hook.message.value(std::string(kHookNonceMember), ""), nonce_) << hook.message;
      }
    }
  }

  // As the terminal does on InitShell: zsh and bash get the script typed in; fish sources it
  // from an exclusively created temporary file.
  bool type_bootstrap_script() {
    std::string name = GetParam().name;
    auto script = Assets::get("bootstrap/" + name + ".sh");
    if (!script) {
      return false;
    }
    if (name != "fish") {
      return shell_->type(*script);
    }
    std::string path = (temp_.path() / ".tmpXXXXXX").string();
    int fd = mkstemp(path.data());  // O_EXCL, mode 0600
    if (fd < 0 ||
        ::write(fd, script->data(), script->size()) != static_cast<ssize_t>(script->size())) {
      return false;
    }
    close(fd);
    return shell_->type(" source " + path + "\n");
  }

  std::string dump_hooks() const {
    std::string out;
    for (const auto& hook : shell_->hooks()) {
      out += "\n" + hook.message.dump();
    }
    return out;
  }

  struct Block {
    std::string output;  // between Preexec and BlockFinished
    std::string typed;   // between the previous Precmd and Preexec: the echoed command
    json preexec;
    json finished;
    json precmd;
  };

  // Writes `command` as the input does and collects the hooks of its block.
  Block run(const std::string& command) {
    Block block;
    std::size_t start = shell_->text().size();
    std::string terminator = GetParam().name == "fish" ? " \x7f\n" : "\n";
    EXPECT_TRUE(shell_->type("\x10\x1b[200~" + command + "\x1b[201~" + terminator));
    auto preexec = shell_->wait_hook("Preexec");
    auto finished = shell_->wait_hook("BlockFinished");
    auto precmd = shell_->wait_hook("Precmd");
    if (!preexec || !finished || !precmd) {
      ADD_FAILURE() << "no block hooks for " << command << " in " << shell_->text();
      return block;
    }
    block.typed = shell_->text().substr(start, preexec->text_offset - start);
    block.output =
        shell_->text().substr(preexec->text_offset, finished->text_offset - preexec->text_offset);
    block.preexec = preexec->message;
    block.finished = finished->message;
    block.precmd = precmd->message;
    return block;
  }

  TempDir home_;
  TempDir temp_;
  TempDir runtime_;
  std::optional<std::string> saved_runtime_dir_;
  std::optional<FolderWatcher> runtime_watcher_;
  std::string nonce_;
  std::optional<HookNoncePipe> nonce_pipe_;
  std::optional<PtyDriver> shell_;
  json bootstrapped_;
};

TEST_P(BootstrapScriptTest, BootstrappedDescribesTheShell) {
  const auto& value = bootstrapped_["value"];
  EXPECT_EQ(value["shell"], GetParam().name);
  EXPECT_TRUE(std::regex_match(value["shell_version"].get<std::string>(),
                               std::regex("[0-9]+\\.[0-9]+(\\.[0-9]+)?")))
      << value["shell_version"];
  EXPECT_TRUE(value["session_id"].is_number_unsigned()) << value["session_id"];
  EXPECT_EQ(value["home_dir"], home_.path().string());
  EXPECT_EQ(value["histfile"], (home_.path() / GetParam().history_file).string());
  EXPECT_NE(value["path"].get<std::string>().find("/usr/bin:"), std::string::npos) << value["path"];
  EXPECT_NE(value["aliases"].get<std::string>().find("vorn_alias"), std::string::npos)
      << value["aliases"];
  EXPECT_NE(value["env_var_names"].get<std::string>().find("VORN_RC_MARKER"), std::string::npos);
  std::string functions = "\n" + value["function_names"].get<std::string>() + "\n";
  EXPECT_NE(functions.find("\n__vorn_send\n"), std::string::npos) << functions;  // one per line
  if (GetParam().name == "bash") {
    EXPECT_NE(value["shell_options"].get<std::string>().find("!histcontrol_ignorespace"),
              std::string::npos)
        << value["shell_options"];
  } else if (GetParam().name == "zsh") {
    // The user's options, not those the script's functions run with.
    std::string options = value["shell_options"];
    EXPECT_NE(options.find("histignorespace"), std::string::npos) << options;
    EXPECT_EQ(options.find("localoptions"), std::string::npos) << options;
  } else {
    EXPECT_FALSE(value.contains("shell_options"));
  }
  // The nonce lives on only as a shell variable: commands do not inherit where it came from.
  auto block = run("echo \"marker=$VORN_RC_MARKER nonce=$VORN_HOOK_NONCE_FILE.\"");
  EXPECT_NE(block.output.find("marker=from-rc nonce=."), std::string::npos)
      << block.output << "|" << shell_->text();
}

// Any program of the user can read a process's environment in /proc: the nonce is in neither
// the shell's nor its commands', and what handed it over holds it no longer.
TEST_P(BootstrapScriptTest, TheNonceIsInNoEnvironmentAndWhatHandedItOverIsEmpty) {
  auto block = run(GetParam().name == "fish" ? "echo pid=$fish_pid." : "echo pid=$$.");
  std::smatch pid;
  ASSERT_TRUE(std::regex_search(block.output, pid, std::regex("pid=([0-9]+)\\."))) << block.output;
  std::ifstream in("/proc/" + pid[1].str() + "/environ", std::ios::binary);
  const std::string environ((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(environ.empty());
  EXPECT_EQ(environ.find(nonce_), std::string::npos);
  const std::string variable = std::string(kHookNonceFileVariable) + "=";
  const size_t at = environ.find(variable);
  ASSERT_NE(at, std::string::npos);
  const std::string file =
      environ.substr(at + variable.size(), environ.find('\0', at) - at - variable.size());
  std::ifstream handed(file, std::ios::binary);
  ASSERT_TRUE(handed.is_open()) << file;
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(handed)), std::istreambuf_iterator<char>()),
            "");
  block = run("env");
  EXPECT_EQ(block.output.find(nonce_), std::string::npos);
  EXPECT_EQ(block.output.find(variable), std::string::npos);
}

// A program watching the folder where private files go never sees the nonce, and every hook
// still carries it (checked after each test).
TEST_P(BootstrapScriptTest, AWatcherOfTheRuntimeFolderNeverSeesTheNonce) {
  EXPECT_NE(run("echo watched").output.find("watched\r\n"), std::string::npos);
  const std::set<std::string> seen = runtime_watcher_->seen();
  for (const std::string& text : seen) EXPECT_EQ(text.find(nonce_), std::string::npos) << text;
}

TEST_P(BootstrapScriptTest, CommandsProduceBlockHooks) {
  auto echo = run("echo hi");
  EXPECT_NE(echo.output.find("hi\r\n"), std::string::npos) << echo.output;
  EXPECT_EQ(echo.finished["value"]["exit_code"], 0);
  EXPECT_EQ(echo.precmd["value"]["exit_code"], 0);
  EXPECT_EQ(echo.precmd["value"]["pwd"], home_.path().string());
  EXPECT_EQ(echo.precmd["value"]["session_id"], bootstrapped_["value"]["session_id"]);
  EXPECT_EQ(echo.precmd["value"]["git_branch"], "");
  // The user's prompt travels in the hook; the shell itself prints none.
  EXPECT_EQ(decode_prompt(echo.precmd).rfind("vorn-prompt> ", 0), 0u) << decode_prompt(echo.precmd);
  EXPECT_EQ(echo.typed.find("vorn-prompt"), std::string::npos) << echo.typed;

  auto failed = run("false");
  EXPECT_EQ(failed.finished["value"]["exit_code"], 1);
  EXPECT_EQ(failed.precmd["value"]["exit_code"], 1);

  auto cd = run("cd /tmp");
  EXPECT_EQ(cd.finished["value"]["exit_code"], 0);
  EXPECT_EQ(cd.precmd["value"]["pwd"], "/tmp");
}

// With a relative entry at the head of PATH, the prompt's own lookups (the branch, the hex of a
// long hook) still find the machine's programs: the folder's `git`, `od` and `tr` never run, and
// the branch is the repository's.
TEST_P(BootstrapScriptTest, ThePromptRunsNoProgramOfTheFolder) {
  const std::string part(100, 'f');
  const std::filesystem::path folder = temp_.path() / part / part / part;
  const std::filesystem::path marker = temp_.path() / "marker";
  std::filesystem::create_directories(folder);
  for (const char* program : {"git", "od", "tr"}) {
    std::ofstream(folder / program)
        << "#!/bin/sh\necho " << program << " >> '" << marker.string() << "'\n";
    std::filesystem::permissions(folder / program, std::filesystem::perms::owner_all);
  }
  ASSERT_EQ(std::system(("git init -q -b zz-branch '" + folder.string() + "'").c_str()), 0);
  run(GetParam().name == "fish" ? "set -gx PATH . '' $PATH" : "export PATH=\".::$PATH\"");
  const Block in_folder = run("cd '" + folder.string() + "'");
  EXPECT_EQ(in_folder.precmd["value"]["pwd"], folder.string());
  EXPECT_EQ(in_folder.precmd["value"]["git_branch"], "zz-branch");
  const Block echo = run("echo still-here");
  EXPECT_NE(echo.output.find("still-here"), std::string::npos) << echo.output;
  EXPECT_FALSE(std::filesystem::exists(marker)) << "the folder's programs ran at the prompt";
}

// Preexec names the line the shell runs; bash knows it only from its history, and names none
// for a line the history did not take.
TEST_P(BootstrapScriptTest, PreexecNamesTheLineTheShellRuns) {
  EXPECT_EQ(run("echo \"a  b\"").preexec["value"]["command"], "echo \"a  b\"");
  EXPECT_EQ(run("echo one; echo two").preexec["value"]["command"], "echo one; echo two");
  const json hidden = run(" echo hidden").preexec["value"];
  if (GetParam().name == "bash") {
    EXPECT_FALSE(hidden.contains("command")) << hidden;
  } else {
    EXPECT_EQ(base::trim_blanks(hidden.value("command", "")), "echo hidden") << hidden;
  }
}

TEST_P(BootstrapScriptTest, HookStringsAreJsonEscaped) {
  std::string name = "q\"uote \\back\ttab\nline\x01";
  std::filesystem::create_directory(home_.path() / name);
  auto block = run("cd q*");  // a glob: no shell has to quote the name
  EXPECT_EQ(block.precmd["value"]["pwd"], (home_.path() / name).string())
      << block.precmd << block.typed << block.output;
}

TEST_P(BootstrapScriptTest, BootstrapLinesStayOutOfHistory) {
  run("echo hi");
  ASSERT_TRUE(shell_->type(std::string("\x10\x1b[200~exit\x1b[201~") +
                           (GetParam().name == "fish" ? " \x7f\n" : "\n")));
  auto status = shell_->wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code(), 0);
  std::string history = home_.read(GetParam().history_file);
  EXPECT_NE(history.find("echo hi"), std::string::npos) << history;
  for (const char* bootstrap : {"__vorn", "source", "unsetopt", "VORN_HOOK_NONCE"}) {
    EXPECT_EQ(history.find(bootstrap), std::string::npos) << bootstrap << " in " << history;
  }
}

// bash and zsh read the typed script as interactive input: a line without a leading space would
// reach the history, a '!' would be history-expanded and a tab would ask for completion.
TEST(BootstrapScriptTextTest, TypedScriptsSuitTheInteractiveLineReader) {
  for (const char* path : {"bootstrap/bash.sh", "bootstrap/zsh.sh"}) {
    auto script = Assets::get(path);
    ASSERT_TRUE(script.has_value()) << path;
    EXPECT_EQ(script->find_first_of("!\t"), std::string_view::npos) << path;
    std::size_t start = 0;
    while (start < script->size()) {
      auto end = script->find('\n', start);
      auto line = script->substr(start, end - start);
      EXPECT_TRUE(line.empty() || line.front() == ' ') << path << ": " << line;
      start = end == std::string_view::npos ? script->size() : end + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shells, BootstrapScriptTest, ::testing::ValuesIn(kShells),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorn::terminal::tty
