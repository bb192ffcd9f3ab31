/*
 * Checks the program tables from both ends: the shell text a generator builds from the typed
 * words, and the suggestions its post-processing makes from the program's output. Most tests feed
 * fixed text to `post_process`, so they need none of the programs installed. The man test also
 * runs the generated script, first on a made-up manual path and then on this machine's own. The
 * last tests cover what is logged when JSON cannot be read, and the registry that collects the
 * tables by program name.
 */
#include "app/completion/catalogue/generators/program_generators.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/completion/catalogue/all_generators.h"
#include "app/completion/catalogue/generators/generator_test_support.h"
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/text/unicode_text.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::completion {
namespace {

using namespace generator_tests;

// Each case names a table builder, a generator in it, the raw output and the values expected from
// it.
TEST(ProgramGeneratorsTest, PostProcesses) {
  namespace p = program_generators;
  // Parsers differ in how they treat blank pieces, and the cases pin this: `asm\ncgo\n` gives go a
  // third, empty value, while `a\nunbound-x\nb\n` gives brew just a and b. Errors differ too: one
  // error line among kubectl's pods discards the pod before it, while git skips a warning line and
  // keeps branch b.
  const std::vector<GeneratorCase> cases = {
      {p::brew, "services", "a\nunbound-x\nb\n", {"a", "b"}, false},
      {p::brew, "formulae_generator", "==> Formulae\nwget\n", {"wget"}, false},
      {p::brew,
       "brew_info_generator",
       "/x/Formula:\ngit.rb\n\nzsh.rb",
       {"", "git", "", "zsh"},
       false},
      {p::brew, "repositories_generator", "  homebrew/core \n", {"homebrew/core"}, false},
      {p::conda,
       "get_conda_environments",
       "# conda environments:\n#\nbase  * /opt\nml /x",
       {"base", "ml"},
       false},
      {p::conda, "get_conda_configs", "h1\nh2\nchannels:\n  - x", {"channels", "  - x"}, false},
      {p::go, "tool_generator", "asm\ncgo\n", {"asm", "cgo", ""}, false},
      {p::heroku,
       "get_app_generator",
       R"([{"name":"web","id":1},{"name":"api"}])",
       {"web", "api"},
       false},
      {p::man, "list_man_pages", "/usr/share/man/man1:\nls\n\n git \n", {"ls", "git"}, true},
      {p::pyenv,
       "version_list",
       "Available versions:\n  3.11.0\n  3.12.1\n",
       {"3.11.0", "3.12.1"},
       false},
      {p::pyenv,
       "global_list",
       "  system\n* 3.11.0 (set by /x)\n\n",
       {"system", "3.11.0 (set by /x)"},
       false},
      {p::kubectx, "delete_context", "", {"."}, false},
      {p::kubectx, "delete_context", "a\n\nb\n", {".", "a", "b"}, false},
      {p::kubectx, "context", "", {}, true},
      {p::kubectx, "context", "prod\n", {"prod\n"}, false},
      {p::kubectl, "resource_type", "pods\n\nnodes\n", {"pods", "nodes"}, false},
      {p::kubectl, "running_pods", "pod/a\nerror: gone\n", {}, true},
      {p::kubectl, "node", "The connection to the server was refused", {}, true},
      {p::git,
       "local_branches",
       "* main\n  feature\n+ wt\n  HEAD -> x\n",
       {"main", "feature", "wt"},
       true},
      {p::git, "local_branches", "warning: x\n* (HEAD detached at 1a)\n  b\n", {"b"}, true},
      {p::git, "local_branches", "fatal: not a git repository", {}, true},
  };
  // `values` compares the suggestion values alone; descriptions and priorities are left to other
  // tests.
  expect_generator_cases(cases, values);
}

// The current branch is raised by its priority, not by its position: `main` stays second, as git
// printed it.
TEST(ProgramGeneratorsTest, CurrentBranchLeadsWithTopPriority) {
  const auto results =
      generator(program_generators::git(), "local_branches").post_process("  a\n* main\n");
  ASSERT_EQ(results.suggestions.size(), 2u);
  EXPECT_EQ(results.suggestions[1].description, "Current branch");
  EXPECT_EQ(results.suggestions[1].priority, Priority::top(100));
  EXPECT_EQ(results.suggestions[1].kind, SuggestionKind::GitBranch);
  EXPECT_EQ(results.suggestions[0].description, "Branch");
  // Other branches carry no priority at all, so the current one stands out from them.
  EXPECT_FALSE(results.suggestions[0].priority);
}

// Typed words end up inside a shell command, so each expected text shows both where a word lands
// and how it is escaped.
TEST(ProgramGeneratorsTest, DynamicScriptsQuoteTypedWords) {
  const auto script = [](CommandGenerators table, std::string name,
                         std::vector<std::string_view> words) {
    return generator(table, name).script.text_for(words);
  };
  namespace p = program_generators;
  // The sed part turns the colon-separated manual path into a list of section folders: with
  // section 3, `/a:/b` becomes `/a/man3 /b/man3`. The second expression, on `$`, is what gives the
  // last element its folder.
  const auto man_script = [](std::string section) {
    return "ls -1 $(man -w | sed 's#:#/man" + section + " #g; s#$#/man" + section +
           "#') 2>/dev/null | sed -E 's/\\.(gz|bz2|xz|lzma|zst|Z)$//; s/\\.[^.]*$//' | sort | uniq";
  };
  EXPECT_EQ(script(p::man(), "list_man_pages", {"man", "3"}), man_script("3"));
  // `10` is not taken as a section, so it gives the same script as no section: the glob `[18]`,
  // which covers man1 and man8.
  EXPECT_EQ(script(p::man(), "list_man_pages", {"man", "10"}), man_script("[18]"));
  EXPECT_EQ(script(p::man(), "list_man_pages", {"man"}), man_script("[18]"));
  // With no words there is no command to build on, so the script is empty.
  EXPECT_EQ(script(p::kubectl(), "resource", {}), "");
  EXPECT_EQ(script(p::kubectl(), "resource", {"kubectl", "get", "pods"}),
            "kubectl get pods -o custom-columns=:.metadata.name");
  // The semicolon, spaces and tilde are escaped, so the shell sees one argument and starts no
  // second command.
  EXPECT_EQ(script(p::kubectl(), "resource", {"kubectl", "get", "x;rm -rf ~"}),
            "kubectl get x\\;rm\\ -rf\\ \\~ -o custom-columns=:.metadata.name");
  EXPECT_EQ(script(p::kubectl(), "context",
                   {"kubectl", "--kubeconfig", "/tmp/my config;x", "config", "use-context"}),
            "cat -- /tmp/my\\ config\\;x");
  EXPECT_EQ(script(p::kubectl(), "context", {"kubectl", "--kubeconfig=$(x)"}), "cat -- \\$\\(x\\)");
  // A flag with no value after it falls back to the default file. Its tilde stays unescaped so
  // that the shell expands it.
  EXPECT_EQ(script(p::kubectl(), "context", {"kubectl", "--kubeconfig"}), "cat -- ~/.kube/config");
  // When the flag is repeated, the first value is used.
  EXPECT_EQ(script(p::kubectl(), "cluster", {"kubectl", "--kubeconfig", "k", "--kubeconfig", "j"}),
            "cat -- k");
  EXPECT_EQ(script(p::kubectl(), "deployments", {}),
            "kubectl get deployments -o custom-columns=:.metadata.name");
}

// man's own manual path, each element with its section folder: pages of every element, the
// last one included, by their whole names; no folder of an element is offered.
TEST(ManGeneratorsTest, SectionPagesOfEveryManualPathElement) {
  base::TempDir dir;
  // The names exercise both suffix cuts: `printf.h.3head.gz` loses `.gz`, then `.3head`, and keeps
  // `printf.h`. The page under `last/de` lies one folder too deep and must not be offered.
  for (const char* page :
       {"first/man3/alpha.3.gz", "first/man3/printf.h.3head.gz", "first/man1/ls.1.gz",
        "last/man3/omega.3", "last/man8/mount.8.xz", "last/de/man3/x.3.gz"}) {
    dir.write(page, "");
  }
  const std::string manpath =
      (dir.path() / "first").string() + ":" + (dir.path() / "last").string();
  const CommandGenerators man = program_generators::man();
  const Generator& pages = generator(man, "list_man_pages");
  // Runs the real script with MANPATH set, so `man -w` reports the folders made above.
  const auto offered = [&](std::vector<std::string_view> words) {
    return values(pages.post_process(output_of(pages, words, {{"MANPATH", manpath}})));
  };
  EXPECT_THAT(offered({"man", "3"}), ::testing::ElementsAre("alpha", "omega", "printf.h"));
  EXPECT_THAT(offered({"man", "1"}), ::testing::ElementsAre("ls"));
  EXPECT_THAT(offered({"man"}), ::testing::ElementsAre("ls", "mount"));

  // This machine's manual path: its last element's own folders are not pages.
  auto path = base::run_process({"man", "-w"});
  // Stops the test here if `man` cannot be run, because the next lines read its output.
  ASSERT_TRUE(path && path->succeeded());
  // The elements are views into `path`, which must outlive them. Trimming first keeps the final
  // line feed out of the last element, which is opened as a folder below.
  const std::vector<std::string_view> elements =
      split_at(trim_white_space(path->stdout_bytes), ":");
  const std::filesystem::path last(elements.back());
  const std::vector<std::string> system_pages =
      values(pages.post_process(output_of(pages, {"man", "3"})));
  // An empty list would let the checks below pass without proving anything.
  ASSERT_FALSE(system_pages.empty());
  for (const auto& entry : std::filesystem::directory_iterator(last)) {
    if (!entry.is_directory()) continue;
    EXPECT_THAT(system_pages,
                ::testing::Not(::testing::Contains(entry.path().filename().string())));
  }
}

// The output may hold anything the program printed; the log holds only where reading failed.
TEST(ProgramGeneratorsTest, HerokuJsonErrorsLogNoOutputText) {
  base::LogCapture log("vorn_command_signatures::generators::heroku");
  const CommandGenerators heroku = program_generators::heroku();
  const Generator& apps = generator(heroku, "get_app_generator");
  // Text that is not JSON gives the "nothing" result, which is recognised here by its
  // `preserve_order` flag.
  EXPECT_TRUE(apps.post_process("secret-token-123 [").preserve_order);
  // Valid JSON with a number where the name should be a string fails as a data error instead of a
  // syntax error.
  EXPECT_TRUE(apps.post_process(R"([{"name": 5}])").suggestions.empty());
  EXPECT_EQ(log.text().find("secret-token"), std::string::npos);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "info: Unable to deserialize heroku output Error(syntax, byte 1)",
                             "info: Unable to deserialize heroku output Error(data)"}));
}

// The count matches the builders declared in the header, so adding a registered program means
// changing it here. Keys are the program's own spelling, such as `react-native` for
// `react_native()`.
TEST(GeneratorRegistryTest, ThirtyFiveProgramsByName) {
  const GeneratorRegistry registry = generators();
  EXPECT_EQ(registry.size(), 35u);
  EXPECT_EQ(registry.at("kubectl").first.size(), 9u);
  EXPECT_EQ(registry.at("brew").first.size(), 6u);
  EXPECT_TRUE(registry.contains("react-native"));
}

}  // namespace
}  // namespace vorn::completion
