// Generators of the completion catalogue run through a real local session: real bash, real git.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/completion/catalogue/all_generators.h"
#include "app/completion/generator_runs/generator_runner.h"
#include "app/terminal/model/session/session.h"
#include "base/read_file.h"
#include "base/subprocess.h"
#include "base/test_temp_dir.h"

namespace vorn::terminal {
namespace {

using namespace std::chrono_literals;
using completion::GeneratorResults;
using completion::GeneratorRun;

// `home_dir` is the HOME the shell reported, if any.
std::shared_ptr<const Session> local_session(std::optional<std::string> home_dir = std::nullopt) {
  const char* path = std::getenv("PATH");
  return std::make_shared<const Session>(
      tty::Shell::Bash, std::nullopt, std::set<std::string>{}, std::nullopt,
      HostInfo{LocalSession{"user", "machine", std::move(home_dir)}},
      path ? std::optional<std::string>(path) : std::nullopt, std::set<std::string>{},
      std::map<std::string, std::string>{}, std::vector<std::string>{});
}

void run_in(const base::TempDir& dir, const std::string& command) {
  base::ProcessOptions options;
  options.working_directory = dir.path().string();
  const auto output = base::run_process({"bash", "-c", command}, options);
  ASSERT_TRUE(output && output->succeeded()) << command;
}

GeneratorRun script_run(std::string script, const base::TempDir& dir,
                        GeneratorResults (*post_process)(std::string_view)) {
  return {"test", std::move(script), post_process, local_session(), dir.path().string()};
}

GeneratorResults every_line(std::string_view output) {
  GeneratorResults results;
  results.suggestions.push_back(completion::CatalogueSuggestion::make(output));
  return results;
}

// Whether a process is gone: no entry, or a zombie left for its new parent to reap.
bool process_gone(const std::string& pid) {
  const auto stat = base::read_file("/proc/" + pid + "/stat", 4096);
  if (!stat) return true;
  const size_t close = stat->rfind(')');
  return close != std::string::npos && close + 2 < stat->size() && (*stat)[close + 2] == 'Z';
}

TEST(SessionGeneratorTest, CheckoutBranchesWithTheCurrentOneOnTop) {
  base::TempDir repo;
  run_in(repo,
         "git init -q -b main . && git -c user.name=t -c user.email=t@example.com commit -q "
         "--allow-empty -m one && git branch feature && git branch 'odd;name'");
  const auto table = completion::generators().at("git").first;
  const auto& branches = table.at(completion::GeneratorName{"local_branches"});
  const auto results = completion::GENERATOR_RUNNER()
                           .run({"local_branches", branches.script.text_for({"git", "checkout"}),
                                 branches.post_process, local_session(), repo.path().string()})
                           .get();
  ASSERT_TRUE(results);
  // git's order (most recent commit first) is kept; the current branch ranks above the rest.
  std::map<std::string, completion::CatalogueSuggestion> by_value;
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

// The shell's HOME comes from the password entry and may differ from the program's: the hosts
// are those of the config the shell's user has.
TEST(SessionGeneratorTest, SshHostsComeFromTheConfigUnderTheSessionsHome) {
  base::TempDir home;
  home.write(".ssh/config", "Host first-box\n  User x\nHost *.wild\nHost other second-box\n");
  const auto table = completion::generators().at("ssh").first;
  const auto& hosts = table.at(completion::GeneratorName{"hosts"});
  const auto results = completion::GENERATOR_RUNNER()
                           .run({"hosts", hosts.script.text_for({"ssh"}), hosts.post_process,
                                 local_session(home.path().string()), "/"})
                           .get();
  ASSERT_TRUE(results);
  std::vector<std::string> values;
  for (const auto& suggestion : results->suggestions) values.push_back(suggestion.value);
  EXPECT_EQ(values, (std::vector<std::string>{"first-box", "second-box"}));
}

TEST(SessionGeneratorTest, ASlowGeneratorIsCutAndItsChildrenAreGone) {
  base::TempDir dir;
  const auto started = std::chrono::steady_clock::now();
  const auto results = completion::GENERATOR_RUNNER()
                           .run(script_run("sleep 10 & echo $! > child; wait", dir, every_line))
                           .get();
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_FALSE(results);
  EXPECT_GE(took, 4900ms);
  EXPECT_LT(took, 8s);
  const auto child = base::read_file(dir.path() / "child", 64);
  ASSERT_TRUE(child);
  std::string pid = *child;
  while (!pid.empty() && pid.back() == '\n') pid.pop_back();
  const auto deadline = std::chrono::steady_clock::now() + 2s;
  while (!process_gone(pid) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(process_gone(pid)) << pid;
}

TEST(SessionGeneratorTest, AFloodingGeneratorIsCut) {
  base::TempDir dir;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(completion::GENERATOR_RUNNER()
                   .run(script_run("head -c 10485760 /dev/zero", dir, every_line))
                   .get());
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
  // Below the bound the output arrives whole.
  const auto small =
      completion::GENERATOR_RUNNER().run(script_run("printf 'a\\xffb'", dir, every_line)).get();
  ASSERT_TRUE(small);
  EXPECT_EQ(small->suggestions.front().value, "a\uFFFDb");
}

TEST(SessionGeneratorTest, AFailingProgramYieldsNothing) {
  base::TempDir dir;
  EXPECT_FALSE(
      completion::GENERATOR_RUNNER().run(script_run("echo valid; exit 1", dir, every_line)).get());
  EXPECT_FALSE(completion::GENERATOR_RUNNER()
                   .run({"x", "true", every_line, local_session(), "/no/such/dir"})
                   .get());
}

// Eight half-second runs on four threads cannot end in under a second.
TEST(SessionGeneratorTest, AtMostFourRunAtOnce) {
  base::TempDir dir;
  completion::GeneratorRunner runner;
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::future<std::optional<GeneratorResults>>> runs;
  for (int i = 0; i < 8; ++i) runs.push_back(runner.run(script_run("sleep 0.5", dir, every_line)));
  for (auto& run : runs) EXPECT_TRUE(run.get());
  EXPECT_GE(std::chrono::steady_clock::now() - started, 1s);
}

}  // namespace
}  // namespace vorn::terminal
