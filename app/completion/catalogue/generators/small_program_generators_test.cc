/*
 * Tests the smaller program tables in three ways. Parsers are run on fixtures or short literal
 * outputs; the kill, killall, terraform and kubectl scripts are also executed, against live
 * processes or temporary folders, and their real output is parsed; and log capture checks that
 * unreadable JSON does not leak into the log. Tests that depend on the machine first make sure
 * there is something to check, so that an empty listing cannot pass unnoticed. Expected texts
 * written as `value: description` come from `described`, plain ones from `values`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "app/completion/catalogue/generators/generator_test_support.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"
#include "base/read_file.h"
#include "base/subprocess.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::completion {
namespace {

using namespace generator_tests;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
namespace p = program_generators;

// A target without a comment gets the description `Make target`, and a comment of several lines
// keeps its line feed and later `##`.
TEST(MakeGeneratorsTest, TargetsOfAMakefileWithTheirComments) {
  const GeneratorResults targets = run(p::make(), "list_targets", fixture("Makefile"));
  // A comment on the line under a rule, .PHONY's included, belongs to the rule below it.
  EXPECT_THAT(
      described(targets),
      ElementsAre("all: Build everything", "build: Compile the program", "test: Run the test suite",
                  "clean: Remove build output\n## and the caches", "%.o: Make target",
                  "lint: Check the style", "install: Make target",
                  "deploy: Copy the program into place"));
  // All targets get the same priority, whether or not they have a comment.
  for (const CatalogueSuggestion& target : targets.suggestions) {
    EXPECT_EQ(target.priority, Priority::top(80)) << target.value;
  }
  // The glob lets the shell find either spelling, `Makefile` or `makefile`.
  EXPECT_EQ(generator(p::make(), "list_targets").script.text_for({}), "cat [Mm]akefile");
}

TEST(MakeGeneratorsTest, SpecialTargetsAndMissingMakefiles) {
  // Names with a leading dot configure make itself and are not offered as targets.
  EXPECT_THAT(values(run(p::make(), "list_targets", ".PHONY: a\n.POSIX:\n.SUFFIXES:\n")),
              IsEmpty());
  // The parser sees only text, and this message has the shape of a rule: a name, then a colon.
  EXPECT_THAT(values(run(p::make(), "list_targets", "cat: Makefile: No such file or directory\n")),
              ElementsAre("cat"))
      << "what cat prints names no target only by chance";
  EXPECT_THAT(values(run(p::make(), "list_targets", "")), IsEmpty());
}

// Hosts written as patterns in the config are left out, since they name no single machine to
// connect to.
TEST(SshGeneratorsTest, HostsOfAConfigWithoutPatterns) {
  const std::string config = fixture("ssh_config");
  EXPECT_THAT(described(run(p::ssh(), "hosts", config)),
              ElementsAre("build-box: SSH Host", "web-prod: SSH Host", "indented: SSH Host"));
  // Both generators must offer the same hosts from the same config.
  EXPECT_EQ(values(run(p::ssh(), "addresses", config)), values(run(p::ssh(), "hosts", config)));
  // Host fields are offered as they stand in the file: a hashed name stays hashed, and a bracketed
  // name keeps its port.
  EXPECT_THAT(
      values(run(p::ssh(), "known_hosts", fixture("known_hosts"))),
      ElementsAre("github.com", "|1|F1E1KeoE/eEWhi10WpGv4OdiO6Y=|3988QV0VE8wmZL7suNrYQLITLCg=",
                  "[git.example.com]:2222"));
}

// The tmux parser takes the text between the first and second colon as the description, so the
// creation time stops at `09`. The tmuxinator parser keeps everything after the first colon, so
// the same listing shows the full time. The double space is the listing's own space after the
// separator that `described` adds.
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
TEST(KillGeneratorsTest, LiveProcessesWithTheirCommandsByNumber) {
  // The table is held in a local so that the generator taken from it stays valid through the test.
  const CommandGenerators kill = p::kill();
  const Generator& processes = generator(kill, "process");
  const GeneratorResults results = processes.post_process(output_of(processes));
  EXPECT_THAT(described(results), Contains(std::to_string(getpid()) + ": vorn_app_tests"));
  EXPECT_THAT(values(results), ::testing::Not(Contains("PID")));
  // Numbers of different lengths, listed as numbers and kept so.
  std::vector<uint64_t> pids;
  // `std::stoull` throws on text that does not start with a number, so a stray heading or message
  // would fail the test here.
  for (const std::string& pid : values(results)) pids.push_back(std::stoull(pid));
  ASSERT_GT(pids.size(), 2u);
  // The first and last numbers must differ in length. With equal lengths, sorting as text and
  // sorting as numbers agree, and the order check below would prove nothing.
  EXPECT_LT(std::to_string(pids.front()).size(), std::to_string(pids.back()).size());
  EXPECT_TRUE(std::is_sorted(pids.begin(), pids.end()));
  // The flag tells later steps to keep the numeric order made here.
  EXPECT_TRUE(results.preserve_order);
  // Sorted as text, `100` would come before `9`. The line `ps: error` has no leading number and is
  // dropped.
  EXPECT_THAT(values(run(kill, "process", "  100 c\n9 b\n10 a\nps: error\n1 init\n")),
              ElementsAre("1", "9", "10", "100"));
}

// Unlike the process list, the signal names do not ask for their order to be kept, although HUP
// comes first in the result.
TEST(KillGeneratorsTest, SignalNamesOfTheKillProgram) {
  const GeneratorResults names = run(p::kill(), "signal_name", fixture("kill_l.txt"));
  EXPECT_THAT(values(names), Contains("TERM"));
  EXPECT_THAT(values(names), Contains("USR1"));
  EXPECT_EQ(names.suggestions.front().value, "HUP");
  EXPECT_FALSE(names.preserve_order);
}

// The names of this machine's processes: this test's own among them, once, and none of the
// kernel's threads, which the kernel lists as children of kthreadd.
TEST(KillallGeneratorsTest, NamesOfTheProcessesOfThisMachine) {
  const CommandGenerators killall = p::killall();
  const Generator& names = generator(killall, "process_name");
  // The raw listing is kept because the loop below checks the offered names against the same
  // snapshot of processes.
  const std::string listing = output_of(names);
  const GeneratorResults results = names.post_process(listing);
  EXPECT_THAT(values(results), Contains("vorn_app_tests"));
  const std::vector<std::string> offered = values(results);
  // Several processes may share a name, but each name may be offered just once.
  for (const std::string& name : offered) {
    EXPECT_EQ(std::count(offered.begin(), offered.end(), name), 1) << name;
  }
  // What the kernel says of each listed process: kthreadd is pid 2, its threads its children.
  const auto kernel_thread = [](std::string_view pid) {
    // A process may have ended since it was listed. Its file then reads as empty, no parenthesis
    // is found, and it is not counted as a kernel thread.
    const std::string stat =
        base::read_file("/proc/" + std::string(pid) + "/stat", 4096).value_or("");
    // The process name sits in parentheses and may itself contain spaces or parentheses, so the
    // fields are read after the last `)`. In `41 (a) b) S 2`, that leaves the state `S` and the
    // parent `2`.
    const size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) return false;
    std::istringstream fields(stat.substr(name_end + 1));
    std::string state, parent;
    fields >> state >> parent;
    return pid == "2" || parent == "2";
  };
  size_t kernel_threads = 0;
  for (std::string_view line : base::lines(listing)) {
    const std::vector<std::string_view> words = split_white_space(line);
    // The listing's columns are parent, pid and name, so `words[1]` is the pid and `words[2]` the
    // first word of the name.
    if (words.size() < 3 || !kernel_thread(words[1])) continue;
    ++kernel_threads;
    EXPECT_THAT(offered, ::testing::Not(Contains(std::string(words[2])))) << line;
  }
  // Without this, a machine that hides its kernel threads, as a container may, would pass the loop
  // without checking one name.
  EXPECT_GT(kernel_threads, 0u) << "this machine shows its kernel threads";

  // kthreadd (pid 2) and its child are dropped, the two bash processes become one entry, the rest
  // is sorted, and a name with a space stays whole.
  EXPECT_THAT(values(run(killall, "process_name",
                         "    0     1 init\n    0     2 kthreadd\n    2     3 kworker/0:1-events\n"
                         "    1    40 tmux: server\n    1    41 bash\n   40    42 bash\n")),
              ElementsAre("bash", "init", "tmux: server"));
}

TEST(KillallGeneratorsTest, UserNamesOfThisMachine) {
  const CommandGenerators killall = p::killall();
  const Generator& users = generator(killall, "user_name");
  const GeneratorResults results = users.post_process(output_of(users));
  EXPECT_THAT(values(results), Contains("root"));
  // Needs an account entry for the user running the test, since the returned pointer is read
  // directly.
  EXPECT_THAT(values(results), Contains(getpwuid(getuid())->pw_name));
  // A colon would mean that more than the first field of an account line was taken.
  for (const std::string& user : values(results)) EXPECT_EQ(user.find(':'), std::string::npos);
}

// The local workspaces are the folders of `terraform.tfstate.d/`, read with no terraform on the
// PATH; outside a terraform folder there is only the default one.
TEST(TerraformGeneratorsTest, LocalWorkspacesComeFromTheStateFolders) {
  base::TempDir dir;
  dir.write("project/terraform.tfstate.d/staging/terraform.tfstate", "{}");
  dir.write("project/terraform.tfstate.d/prod/terraform.tfstate", "{}");
  // A plain file among the state folders; it must not be listed as a workspace.
  dir.write("project/terraform.tfstate.d/not-a-workspace", "");
  std::filesystem::create_directories(dir.path() / "elsewhere");
  const CommandGenerators terraform = p::terraform();
  const Generator& workspaces = generator(terraform, "workspace_list");
  const auto listed = [&](const char* folder) {
    base::ProcessOptions options;
    // The script looks for the state folder relative to where it runs, so each call sets the
    // working directory.
    options.working_directory = (dir.path() / folder).string();
    options.environment = {{"PATH", "/usr/bin:/bin"}};
    const auto out =
        base::run_process({"bash", "-c", workspaces.script.text_for({"terraform"})}, options);
    // An `ASSERT` cannot be used in a lambda that returns a value, so the test goes on after a
    // failure and the next line falls back to empty output.
    EXPECT_TRUE(out && out->succeeded());
    return values(workspaces.post_process(out ? out->stdout_bytes : ""));
  };
  // `default` has no folder of its own here, yet it is expected. The order of the folders is not
  // checked.
  EXPECT_THAT(listed("project"), UnorderedElementsAre("default", "staging", "prod"));
  EXPECT_THAT(listed("elsewhere"), ElementsAre("default"));
}

// The contexts and clusters come from the typed kubeconfig, or the user's own, read as YAML:
// kubectl, which would run the file's exec plugin, is not asked.
TEST(KubectlGeneratorsTest, ContextsAndClustersAreReadFromTheKubeconfig) {
  base::TempDir dir;
  // One context has no `name` and must be skipped, while the cluster `prod` has nothing but a name
  // and still counts. The user's exec entry is there to show that reading the file does not
  // involve it.
  const std::string kubeconfig =
      "apiVersion: v1\nclusters:\n- name: kind\n  cluster: {server: 'https://x'}\n- name: prod\n"
      "contexts:\n- name: kind-ctx\n  context: {cluster: kind, user: u}\n- context: {}\n"
      "users:\n- name: u\n  user:\n    exec: {command: ./plugin}\n";
  // The space in the file name makes the run depend on the path being quoted in the script.
  dir.write("my config", kubeconfig);
  dir.write("home/.kube/config", "contexts:\n- name: own-ctx\nclusters: []\n");
  const std::string file = (dir.path() / "my config").string();
  // Points `~` at the temporary folder, so the default kubeconfig is the test's own and not that
  // of whoever runs it.
  const std::vector<std::pair<std::string, std::string>> home = {
      {"HOME", (dir.path() / "home").string()}};
  const CommandGenerators kubectl = p::kubectl();
  const auto offered = [&](const char* name, std::vector<std::string_view> words) {
    const Generator& found = generator(kubectl, name);
    return values(found.post_process(output_of(found, words, home)));
  };
  // The named file replaces the default one: `own-ctx` is not offered beside `kind-ctx`.
  EXPECT_THAT(offered("context", {"kubectl", "--kubeconfig", file, "--context"}),
              ElementsAre("kind-ctx"));
  // Covers the `--kubeconfig=file` form, here placed after the subcommand.
  const std::string joined = "--kubeconfig=" + file;
  EXPECT_THAT(offered("cluster", {"kubectl", "config", "delete-cluster", joined}),
              ElementsAre("kind", "prod"));
  EXPECT_THAT(offered("context", {"kubectl", "--context"}), ElementsAre("own-ctx"));
  EXPECT_THAT(offered("cluster", {"kubectl"}), IsEmpty());
  // A file that is not a kubeconfig offers nothing.
  for (const char* text : {"", "just text", "contexts: 3", "contexts: [", "- a\n- b\n"}) {
    // In turn: empty text, a bare scalar, `contexts` of the wrong type, YAML that does not parse,
    // and a list where a map is expected.
    EXPECT_THAT(values(generator(kubectl, "context").post_process(text)), IsEmpty()) << text;
  }
}

TEST(SmallProgramGeneratorsTest, OutputShapes) {
  // Several cases pin details that are easy to lose. A final line feed gives terraform's address
  // list an empty last entry, `: Address`. pip offers the whole line, version column included, and
  // a listing with just its two heading lines gives none. bosh reads the lower-case `tables` and
  // takes rows from the first one, so `other` is not offered. phpunit needs text on both sides of
  // `::`, which drops `::x` and `A::`. The current kubens context keeps its line feed.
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
  // Compares through `described`, so a wrong or missing description fails a case as well.
  expect_generator_cases(cases, described);
}

// The first output is not JSON; the second is, but has a number for a name. Each must leave one
// log line.
TEST(SmallProgramGeneratorsTest, BoshLogsWhereItsJsonFails) {
  base::LogCapture log("vorn_command_signatures::generators::bosh");
  EXPECT_TRUE(run(p::bosh(), "deployments", "secret-value {").preserve_order);
  EXPECT_TRUE(
      run(p::bosh(), "deployments", R"({"tables":[{"rows":[{"name":5}]}]})").suggestions.empty());
  // Has to stop the test on a wrong count, because the second line is read by index below.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_THAT(log.text(), ::testing::Not(::testing::HasSubstr("secret-value")));
  EXPECT_THAT(log.lines()[1], ::testing::StartsWith("info: Failed to serialize output for bosh "));
}

// The filter returns an optional suggestion: empty hides the entry, and a value is what gets
// offered, possibly with a changed priority.
TEST(SmallProgramGeneratorsTest, NodeFilesFilter) {
  const CommandGenerators node = p::node();
  const TemplateFilter filter =
      node.filter_templates.at(FilterTemplateSuggestion{"filter-node-files"});
  const auto passes = [&](std::string name, bool folder) {
    return filter(CatalogueSuggestion::make(name), folder);
  };
  // Script files are raised to a top priority, `.mjs` in the same way as `.js`.
  EXPECT_EQ(passes("index.js", false)->priority, Priority::top(76));
  EXPECT_EQ(passes("tool.mjs", false)->priority, Priority::top(76));
  EXPECT_FALSE(passes("main.ts", false));
  // A folder passes unchanged and without the raised priority, even when its name ends like a
  // rejected file.
  EXPECT_EQ(passes("src.ts", true), CatalogueSuggestion::make("src.ts"));
  EXPECT_TRUE(node.generators.empty());
}

}  // namespace
}  // namespace vorn::completion
