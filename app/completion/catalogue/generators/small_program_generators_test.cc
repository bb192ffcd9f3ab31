#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/completion/catalogue/generators/generator_test_support.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/subprocess.h"
#include "base/test_log_capture.h"

namespace vorn::completion {
namespace {

using namespace generator_tests;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace p = program_generators;

TEST(MakeGeneratorsTest, TargetsOfAMakefileWithTheirComments) {
  const GeneratorResults targets = run(p::make(), "list_targets", fixture("Makefile"));
  EXPECT_THAT(
      described(targets),
      ElementsAre("all: Build everything", "build: Compile the program", "test: Run the test suite",
                  "clean: Remove build output\n## and the caches", "%.o: Make target"));
  for (const CatalogueSuggestion& target : targets.suggestions) {
    EXPECT_EQ(target.priority, Priority::top(80)) << target.value;
  }
  EXPECT_EQ(generator(p::make(), "list_targets").script.text_for({}), "cat [Mm]akefile");
}

TEST(MakeGeneratorsTest, SpecialTargetsAndMissingMakefiles) {
  EXPECT_THAT(values(run(p::make(), "list_targets", ".PHONY: a\n.POSIX:\n.SUFFIXES:\n")),
              IsEmpty());
  EXPECT_THAT(values(run(p::make(), "list_targets", "cat: Makefile: No such file or directory\n")),
              ElementsAre("cat"))
      << "what cat prints names no target only by chance";
  EXPECT_THAT(values(run(p::make(), "list_targets", "")), IsEmpty());
}

TEST(SshGeneratorsTest, HostsOfAConfigWithoutPatterns) {
  const std::string config = fixture("ssh_config");
  EXPECT_THAT(described(run(p::ssh(), "hosts", config)),
              ElementsAre("build-box: SSH Host", "web-prod: SSH Host", "indented: SSH Host"));
  EXPECT_EQ(values(run(p::ssh(), "addresses", config)), values(run(p::ssh(), "hosts", config)));
  EXPECT_THAT(
      values(run(p::ssh(), "known_hosts", fixture("known_hosts"))),
      ElementsAre("github.com", "|1|F1E1KeoE/eEWhi10WpGv4OdiO6Y=|3988QV0VE8wmZL7suNrYQLITLCg=",
                  "[git.example.com]:2222"));
}

TEST(TmuxGeneratorsTest, ListingsOfARealServer) {
  EXPECT_THAT(described(run(p::tmux(), "target_session", fixture("tmux_ls.txt"))),
              ElementsAre("notes:  1 windows (created Mon Dec 28 09",
                          "work:  2 windows (created Mon Dec 28 09"));
  EXPECT_THAT(values(run(p::tmux(), "window_name", fixture("tmux_lsw.txt"))), ElementsAre("0"));
  EXPECT_THAT(values(run(p::tmux(), "src_pane", fixture("tmux_lsp.txt"))), ElementsAre("0"));
  EXPECT_THAT(described(run(p::tmux(), "buffer_name", fixture("tmux_lsb.txt"))),
              ElementsAre("buffer0:  12 bytes"));
  EXPECT_THAT(described(run(p::tmuxinator(), "session_names", fixture("tmux_ls.txt"))),
              ElementsAre("notes:  1 windows (created Mon Dec 28 09:58:47 2026)",
                          "work:  2 windows (created Mon Dec 28 09:58:47 2026)"));
}

// The script runs here, so this test process is among the processes it lists.
TEST(KillGeneratorsTest, LiveProcessesWithTheirCommands) {
  const CommandGenerators kill = p::kill();
  const Generator& processes = generator(kill, "process");
  auto out = base::run_process({"sh", "-c", processes.script.text_for({})});
  ASSERT_TRUE(out && out->succeeded());
  const GeneratorResults results = processes.post_process(out->stdout_bytes);
  EXPECT_THAT(described(results), Contains(std::to_string(getpid()) + ": vorn_app_tests"));
  EXPECT_THAT(values(results), ::testing::Not(Contains("PID")));
}

TEST(KillGeneratorsTest, SignalNamesOfTheKillProgram) {
  const GeneratorResults names = run(p::kill(), "signal_name", fixture("kill_l.txt"));
  EXPECT_THAT(values(names), Contains("TERM"));
  EXPECT_THAT(values(names), Contains("USR1"));
  EXPECT_EQ(names.suggestions.front().value, "HUP");
  EXPECT_FALSE(names.preserve_order);
}

TEST(KillallGeneratorsTest, ProcessNamesFromPaths) {
  EXPECT_THAT(
      described(run(p::killall(), "process_name", "COMM\n/usr/sbin/sshd\nbash\n/opt/dir/\n")),
      ElementsAre("sshd: /usr/sbin/sshd"));
  EXPECT_THAT(values(run(p::killall(), "user_name", " root\nalice \n")),
              ElementsAre("root", "alice"));
}

TEST(SmallProgramGeneratorsTest, OutputShapes) {
  const std::vector<GeneratorCase> cases = {
      {p::terraform,
       "workspace_list",
       fixture("terraform_workspace_list.txt"),
       {"default: workspace", "staging: workspace"},
       false},
      {p::terraform,
       "address_list",
       "aws_instance.web\nmodule.db.aws_db.main\n",
       {"aws_instance.web: Address", "module.db.aws_db.main: Address", ": Address"},
       false},
      {p::terraform, "address_list", "No state file was found!\n", {}, true},
      {p::terraform, "address_list", "Error: Backend initialization required\n", {}, true},
      {p::pip,
       "list_packages",
       fixture("pip_list.txt"),
       {"annotated-types           0.7.0", "antlr4-python3-runtime    4.13.2",
        "asttokens                 3.0.1", "attrs                     26.1.0"},
       false},
      {p::pip_3, "list_packages", "Package Version\n------- -------\n", {}, false},
      {p::tmuxinator,
       "projects",
       "tmuxinator projects:\nblog\nshop\n",
       {"blog: Project", "shop: Project"},
       false},
      {p::tmuxinator, "projects", "fatal: no projects", {}, true},
      {p::bosh,
       "deployments",
       R"({"Tables":[],"tables":[{"Content":"deployments","rows":[{"name":"cf","os":"x"},{"name":"redis"}]},{"rows":[{"name":"other"}]}]})",
       {"cf: deployment", "redis: deployment"},
       false},
      {p::bosh, "deployments", R"({"tables":[{"rows":[]}]})", {}, true},
      {p::bosh, "deployments", R"({"tables":[]})", {}, true},
      {p::bosh, "deployments", "fatal: not logged in", {}, true},
      {p::defaults,
       "domain_generator",
       "com.apple.dock, com.apple.finder,NSGlobalDomain\n",
       {"com.apple.dock", "com.apple.finder", "NSGlobalDomain"},
       false},
      {p::phpunit_watcher,
       "tests",
       "PHPUnit 10.0\nAvailable tests:\n - Tests\\UserTest::test_login\n::x\nA::\n",
       {"test_login"},
       false},
      {p::tar, "list_tar_files", "a.tar\nb.tar.gz\n", {"a.tar", "b.tar.gz"}, false},
      {p::kubens, "kubens_context", "default\n\nkube-system\n", {"default", "kube-system"}, false},
      {p::kubens, "context", "", {}, true},
      {p::kubens, "context", "default\n", {"default\n"}, false},
  };
  expect_generator_cases(cases, described);
}

TEST(SmallProgramGeneratorsTest, BoshLogsWhereItsJsonFails) {
  base::LogCapture log("vorn_command_signatures::generators::bosh");
  EXPECT_TRUE(run(p::bosh(), "deployments", "secret-value {").preserve_order);
  EXPECT_TRUE(
      run(p::bosh(), "deployments", R"({"tables":[{"rows":[{"name":5}]}]})").suggestions.empty());
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_THAT(log.text(), ::testing::Not(::testing::HasSubstr("secret-value")));
  EXPECT_THAT(log.lines()[1], ::testing::StartsWith("info: Failed to serialize output for bosh "));
}

TEST(SmallProgramGeneratorsTest, NodeFilesFilter) {
  const CommandGenerators node = p::node();
  const TemplateFilter filter =
      node.filter_templates.at(FilterTemplateSuggestion{"filter-node-files"});
  const auto passes = [&](std::string name, bool folder) {
    return filter(CatalogueSuggestion::make(name), folder);
  };
  EXPECT_EQ(passes("index.js", false)->priority, Priority::top(76));
  EXPECT_EQ(passes("tool.mjs", false)->priority, Priority::top(76));
  EXPECT_FALSE(passes("main.ts", false));
  EXPECT_EQ(passes("src.ts", true), CatalogueSuggestion::make("src.ts"));
  EXPECT_TRUE(node.generators.empty());
}

}  // namespace
}  // namespace vorn::completion
