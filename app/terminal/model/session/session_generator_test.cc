// Generators of the completion catalogue run through a real local session: real bash, real git.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/completion/catalogue/all_generators.h"
#include "app/completion/generator_runs/generator_runner.h"
#include "app/terminal/model/session/session.h"
#include "base/read_file.h"
#include "base/subprocess.h"
#include "base/test_processes.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"

namespace vorn::terminal {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using completion::GeneratorResults;
using completion::GeneratorRun;

// `home_dir` is the HOME the shell reported, if any.
std::shared_ptr<const Session> local_session(std::optional<std::string> home_dir = std::nullopt) {
  // `getenv` returns null when PATH is unset, and a string cannot be built from null, so that case
  // becomes an empty optional. The session then sets no PATH for its commands. Otherwise
  // `execute_command` passes on the absolute entries of this value.
  const char* path = std::getenv("PATH");
  return std::make_shared<const Session>(
      tty::Shell::Bash, std::nullopt, std::set<std::string>{}, std::nullopt,
      HostInfo{LocalSession{"user", "machine", std::move(home_dir)}},
      path ? std::optional<std::string>(path) : std::nullopt, std::set<std::string>{},
      std::map<std::string, std::string>{}, std::vector<std::string>{});
}

// Returns void because the ASSERT macros leave the function with a plain `return`. A failure here
// ends only this helper: it is recorded, but the calling test goes on with whatever was set up so
// far.
void run_in(const base::TempDir& dir, const std::string& command) {
  base::ProcessOptions options;
  options.working_directory = dir.path().string();
  const auto output = base::run_process({"bash", "-c", command}, options);
  ASSERT_TRUE(output && output->succeeded()) << command;
}

// The runs made here share the name "test", so two of them in one batch are told apart by their
// scripts alone. The folder's path is copied into the run, but the folder must still exist when
// the script starts.
GeneratorRun script_run(std::string script, const base::TempDir& dir,
                        GeneratorResults (*post_process)(std::string_view)) {
  return {"test", std::move(script), post_process, local_session(), dir.path().string()};
}

// The whole output becomes a single suggestion, line ends included: `echo x` gives one value,
// "x\n". Tests can thus compare the exact bytes a script printed.
GeneratorResults every_line(std::string_view output) {
  GeneratorResults results;
  results.suggestions.push_back(completion::CatalogueSuggestion::make(output));
  return results;
}

// Runs `runs` on `runner` and waits for what they gave.
completion::GeneratorResultsByRun run_all(completion::GeneratorRunner& runner,
                                          std::vector<GeneratorRun> runs) {
  // The callback holds a reference to this promise, so it has to live until the results are in.
  // `get` waits without a deadline: if the callback were not called, the test would hang here.
  std::promise<completion::GeneratorResultsByRun> given;
  auto arrived = given.get_future();
  // The handle needs a name. As a discarded temporary it would be dropped at once, which stops the
  // runs before they can report.
  const completion::RunningGenerators running = runner.start(
      std::move(runs),
      [&given](completion::GeneratorResultsByRun results) { given.set_value(std::move(results)); });
  return arrived.get();
}

TEST(SessionGeneratorTest, CheckoutBranchesWithTheCurrentOneOnTop) {
  base::TempDir repo;
  // The identity is given with `-c`, so the commit works on a machine without a git configuration.
  // The quotes make `odd;name` one branch name; unquoted, the shell would end the command at the
  // semicolon.
  run_in(repo,
         "git init -q -b main . && git -c user.name=t -c user.email=t@example.com commit -q "
         "--allow-empty -m one && git branch feature && git branch 'odd;name'");
  const auto table = completion::generators().at("git").first;
  const auto& branches = table.at(completion::GeneratorName{"local_branches"});
  const auto results =
      completion::run_generator({"local_branches", branches.script.text_for({"git", "checkout"}),
                                 branches.post_process, local_session(), repo.path().string()});
  ASSERT_TRUE(results);
  // git's order (most recent commit first) is kept; the current branch ranks above the rest.
  std::map<std::string, completion::CatalogueSuggestion> by_value;
  // `emplace` keeps the first of two equal values, so the map's size counts distinct branches:
  // main, feature and odd;name make 3.
  for (const auto& suggestion : results->suggestions)
    by_value.emplace(suggestion.value, suggestion);
  ASSERT_EQ(by_value.size(), 3u);
  EXPECT_EQ(by_value.at("main").description, "Current branch");
  EXPECT_EQ(by_value.at("main").priority, completion::Priority::top(100));
  EXPECT_EQ(by_value.at("feature").description, "Branch");
  EXPECT_FALSE(by_value.at("feature").priority);
  EXPECT_EQ(by_value.at("odd;name").kind, completion::SuggestionKind::GitBranch);
  EXPECT_TRUE(results->preserve_order);
}

// A cloned workspace whose config names a rustc wrapper: the package lists come from its
// manifests and lock file, and the wrapper never runs.
TEST(SessionGeneratorTest, CargoPackagesComeWithoutRunningTheWorkspacesWrapper) {
  base::TempDir workspace;
  // The package, its description and its one feature are found in this manifest alone, while
  // `locked-dep` below is known only from the lock file. The expected lists therefore show which
  // file each entry was read from.
  workspace.write("Cargo.toml",
                  "[package]\nname = \"app\"\nversion = \"0.1.0\"\nedition = \"2021\"\n"
                  "description = \"The app\"\n[features]\nextra = []\n");
  workspace.write("src/main.rs", "fn main() {}\n");
  workspace.write("Cargo.lock",
                  "version = 3\n\n[[package]]\nname = \"app\"\nversion = \"0.1.0\"\n\n"
                  "[[package]]\nname = \"locked-dep\"\nversion = \"1.0.0\"\n");
  // The wrapper appends its arguments to this file before it hands over to the real program, so a
  // single compiler call through it is enough to leave the file behind.
  const fs::path marker = workspace.path() / "wrapper-ran";
  workspace.write("wrapper.sh",
                  "#!/bin/sh\necho \"$@\" >> '" + marker.string() + "'\nexec \"$@\"\n",
                  fs::perms::owner_all);
  workspace.write(".cargo/config.toml", "[build]\nrustc-wrapper = \"./wrapper.sh\"\n");
  // Written only so that the folder `src/sub` exists, as one of the runs below starts in it.
  workspace.write("src/sub/keep", "");
  const auto table = completion::generators().at("cargo").first;
  // Builds each run the way the catalogue defines it: the script is made for the words `cargo
  // build`, and the generator's own function reads the output.
  const auto run = [&](const std::string& name, const fs::path& in) {
    const auto& generator = table.at(completion::GeneratorName{name});
    return completion::run_generator({name, generator.script.text_for({"cargo", "build"}),
                                      generator.post_process, local_session(), in.string()});
  };
  // From a folder below the workspace root, as a user types in one.
  const auto packages = run("dependencies", workspace.path() / "src" / "sub");
  ASSERT_TRUE(packages);
  std::map<std::string, std::optional<std::string>> described;
  for (const auto& suggestion : packages->suggestions) {
    described.emplace(suggestion.value, suggestion.description);
  }
  // `app` carries the manifest's description; `locked-dep` has no manifest here, so it comes
  // without one.
  EXPECT_EQ(described, (std::map<std::string, std::optional<std::string>>{
                           {"app", "The app"}, {"locked-dep", std::nullopt}}));
  const auto features = run("features_generators", workspace.path());
  ASSERT_TRUE(features);
  ASSERT_EQ(features->suggestions.size(), 1u);
  EXPECT_EQ(features->suggestions[0].value, "extra");
  // Checked last, after both generators have run. When it fails, the message shows the arguments
  // the wrapper was called with.
  EXPECT_FALSE(fs::exists(marker)) << workspace.read("wrapper-ran");
}

// The shell's HOME comes from the password entry and may differ from the program's: the hosts
// are those of the config the shell's user has.
TEST(SessionGeneratorTest, SshHostsComeFromTheConfigUnderTheSessionsHome) {
  // The folder is passed as the session's home, which `execute_command` exports as HOME. The run
  // starts in "/", so the config is reached through HOME and not through the working directory.
  // The pattern `*.wild` is not expected as a host, and of `Host other second-box` only the last
  // name is.
  base::TempDir home;
  home.write(".ssh/config", "Host first-box\n  User x\nHost *.wild\nHost other second-box\n");
  const auto table = completion::generators().at("ssh").first;
  const auto& hosts = table.at(completion::GeneratorName{"hosts"});
  const auto results =
      completion::run_generator({"hosts", hosts.script.text_for({"ssh"}), hosts.post_process,
                                 local_session(home.path().string()), "/"});
  ASSERT_TRUE(results);
  std::vector<std::string> values;
  for (const auto& suggestion : results->suggestions) values.push_back(suggestion.value);
  EXPECT_EQ(values, (std::vector<std::string>{"first-box", "second-box"}));
}

TEST(SessionGeneratorTest, ASlowGeneratorIsCutAndItsChildrenAreGone) {
  base::TempDir dir;
  const auto started = std::chrono::steady_clock::now();
  const auto results =
      completion::run_generator(script_run("sleep 10 & echo $! > child; wait", dir, every_line));
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_FALSE(results);
  // The cut comes after about five seconds. The lower bound shows the script was given its time,
  // and the upper one that the ten seconds of `sleep` were not waited out.
  EXPECT_GE(took, 4900ms);
  EXPECT_LT(took, 8s);
  const std::optional<pid_t> child = base::pid_in((dir.path() / "child").string());
  ASSERT_TRUE(child);
  EXPECT_TRUE(base::process_goes(*child)) << *child;
}

// What a generator leaves running in the background ends with it.
TEST(SessionGeneratorTest, AGeneratorThatEndsTakesWhatItStartedAlong) {
  base::TempDir dir;
  const auto started = std::chrono::steady_clock::now();
  // Bash ends right after `echo x`, but the `sleep` it leaves has inherited its output. Waiting
  // for that output to be closed would take 1000 seconds, so the group has to be killed when bash
  // exits; `execute_command` asks for this with `kill_group_at_exit`.
  const auto results = completion::run_generator(
      script_run("sleep 1000 & echo $! > child; echo x", dir, every_line));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
  ASSERT_TRUE(results);
  EXPECT_EQ(results->suggestions.front().value, "x\n");
  const std::optional<pid_t> child = base::pid_in((dir.path() / "child").string());
  ASSERT_TRUE(child);
  EXPECT_TRUE(base::process_goes(*child)) << *child;
}

TEST(SessionGeneratorTest, AFloodingGeneratorIsCut) {
  base::TempDir dir;
  const auto started = std::chrono::steady_clock::now();
  // 10485760 bytes are 10 MiB, more than a generator may print. The four seconds allowed are less
  // than the 4.9 a slow generator gets at least, so it is the amount of output that ends this run,
  // not the time.
  EXPECT_FALSE(
      completion::run_generator(script_run("head -c 10485760 /dev/zero", dir, every_line)));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
  // Below the bound the output arrives whole.
  const auto small = completion::run_generator(script_run("printf 'a\\xffb'", dir, every_line));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->suggestions.front().value, "a\uFFFDb");
}

TEST(SessionGeneratorTest, AFailingProgramYieldsNothing) {
  base::TempDir dir;
  // The exit status decides: the line printed before `exit 1` is dropped with the rest.
  EXPECT_FALSE(completion::run_generator(script_run("echo valid; exit 1", dir, every_line)));
  // `true` would succeed, so the empty result comes from the working directory that does not
  // exist.
  EXPECT_FALSE(
      completion::run_generator({"x", "true", every_line, local_session(), "/no/such/dir"}));
}

// Eight half-second runs on four threads cannot end in under a second; each run's results come
// back under its own generator and script.
TEST(SessionGeneratorTest, AtMostFourRunAtOnceAndEachRunsResultsComeBack) {
  base::TempDir dir;
  completion::GeneratorRunner runner;
  std::vector<GeneratorRun> runs;
  for (int i = 0; i < 8; ++i) {
    // The number makes each script, and with it each key, different. With equal scripts the eight
    // runs would not have eight entries in the results.
    runs.push_back(script_run("sleep 0.5; echo " + std::to_string(i), dir, every_line));
  }
  const auto started = std::chrono::steady_clock::now();
  // `runs` is copied into the call, because its keys are needed again below to look up the
  // results.
  const completion::GeneratorResultsByRun given = run_all(runner, runs);
  EXPECT_GE(std::chrono::steady_clock::now() - started, 1s);
  ASSERT_EQ(given.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const auto& results = given.at(runs[i].key());
    ASSERT_EQ(results.suggestions.size(), 1u);
    EXPECT_EQ(results.suggestions[0].value, std::to_string(i) + "\n");
  }
}

// Dropping the handle stops its runs: the running one is killed with what it started, the one
// still waiting for a thread never starts, and nobody is told of either. The runner's one thread
// then goes on with the next runs.
TEST(SessionGeneratorTest, DroppedRunsAreKilledOrNeverStart) {
  base::TempDir dir;
  // With one thread the second run has to wait as long as the first one lasts, which here is until
  // it is killed.
  completion::GeneratorRunner runner(1);
  // Atomic because the callback may set it from a thread of the runner while the test reads it.
  std::atomic<bool> told = false;
  // Held in an optional so that the test can drop the handle at a chosen moment and keep the
  // runner.
  std::optional<completion::RunningGenerators> running =
      runner.start({script_run("echo $$ > self; sleep 60 & echo $! > child; wait", dir, every_line),
                    script_run("touch waited", dir, every_line)},
                   [&told](completion::GeneratorResultsByRun) { told = true; });
  std::optional<pid_t> self;
  std::optional<pid_t> child;
  // Both process ids must be on disk before the handle is dropped. Dropped earlier, the script
  // might not have started, and there would be no processes whose end could be checked.
  ASSERT_TRUE(base::wait_until([&] {
    self = base::pid_in((dir.path() / "self").string());
    child = base::pid_in((dir.path() / "child").string());
    return self && child;
  }));
  running.reset();
  EXPECT_TRUE(base::process_goes(*self));
  EXPECT_TRUE(base::process_goes(*child));

  // Runs on the same single thread, so it can end only if that thread is free again after the
  // kill.
  const completion::GeneratorResultsByRun next =
      run_all(runner, {script_run("echo next", dir, every_line)});
  EXPECT_EQ(next.begin()->second.suggestions.at(0).value, "next\n");
  // Looked at only after another run has come back, which gives a late callback or a wrongly
  // started second script time to show.
  EXPECT_FALSE(told);
  EXPECT_FALSE(fs::exists(dir.path() / "waited"));
}

}  // namespace
}  // namespace vorn::terminal
