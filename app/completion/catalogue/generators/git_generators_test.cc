/*
 * Runs the git generators' scripts in a temporary repository and checks the suggestions their
 * post-processes make of the real output. Two fixtures build that repository with shell commands;
 * the second adds settings whose commands leave a marker file when git runs them. Most repository
 * tests go through `generate`, which picks the script for the typed words, runs it and
 * post-processes what it printed. The last two tests need no repository: one feeds fixed output to
 * the post-processes, the other only compares script texts. The set-up lines depend on their
 * order, and the expected counts and names follow from the state they leave.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/completion/catalogue/generators/generator_test_support.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/subprocess.h"
#include "base/test_temp_dir.h"

namespace vorn::completion {
namespace {

using namespace generator_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace p = program_generators;
using ::testing::UnorderedElementsAre;

// A repository with two branches, tags, a stash, aliases, a remote and changed files, on
// which the generators' own scripts run.
class GitRepository : public ::testing::Test {
 protected:
  // Each line runs in a new shell, so only files and git's own state carry over from one to the
  // next. At the end a.txt has an unstaged change, b.txt a staged one, new.txt is untracked, and
  // the stash holds the earlier change to a.txt.
  void SetUp() override {
    for (const char* line : {
             "git init -q -b main . && git config user.email t@example.com",
             "git config user.name Tester && git config alias.co checkout",
             "git config alias.st status && git config my.custom true",
             "echo a > a.txt && git add a.txt && git commit -qm 'first commit'",
             "git branch feature/login && git tag v1.0",
             "echo b > b.txt && git add b.txt && git commit -qm 'add b: with a colon'",
             "git tag v1.1 && git init -q --bare ../remote.git",
             "git remote add origin ../remote.git && git push -q origin main feature/login",
             "git remote add upstream ../remote.git && git fetch -q upstream",
             "echo c >> a.txt && git stash -q && echo d >> a.txt && echo new > new.txt",
             "echo e > b.txt && git add b.txt",
         }) {
      shell(line);
    }
  }

  // HOME and GIT_CONFIG_NOSYSTEM keep the machine's own git settings out of the results. A failing
  // script marks the test as failed but does not stop it: the caller still gets what was printed,
  // or an empty string if there is no result.
  std::string shell(const std::string& script) {
    base::ProcessOptions options;
    options.working_directory = repo_.string();
    options.environment = {{"HOME", home_.path().string()}, {"GIT_CONFIG_NOSYSTEM", "1"}};
    auto out = base::run_process({"sh", "-c", script}, options);
    EXPECT_TRUE(out && out->succeeded()) << script << "\n" << (out ? out->stdout_bytes : "");
    return out ? out->stdout_bytes : std::string();
  }

  // Runs a generator's script for the typed words and post-processes what it printed.
  GeneratorResults generate(std::string_view name, std::vector<std::string_view> words = {}) {
    const Generator& found = generator(git_, name);
    return found.post_process(shell(found.script.text_for(words)));
  }

  base::TempDir home_;
  // Members are initialised in the order they are declared, so `home_` has to stay above this one.
  // The repository sits one level down so that `../remote.git` lands beside it, still inside the
  // temporary directory.
  std::filesystem::path repo_ = [this] {
    std::filesystem::create_directories(home_.path() / "repo");
    return home_.path() / "repo";
  }();
  CommandGenerators git_ = program_generators::git();
};

TEST_F(GitRepository, BranchesTagsAndRemotes) {
  const GeneratorResults local = generate("local_branches");
  EXPECT_TRUE(local.preserve_order);
  EXPECT_THAT(described(local),
              UnorderedElementsAre("main: Current branch", "feature/login: Branch"));
  for (const CatalogueSuggestion& branch : local.suggestions) {
    EXPECT_EQ(branch.kind, SuggestionKind::GitBranch);
    // Checks both directions: main, the current branch, has a priority and feature/login has none.
    EXPECT_EQ(branch.priority.has_value(), branch.value == "main");
  }
  // The typed `-r` switches the script to remote branches, so no local name is expected.
  EXPECT_THAT(values(generate("local_or_remote_branch", {"git", "branch", "-r"})),
              UnorderedElementsAre("origin/main", "origin/feature/login", "upstream/main",
                                   "upstream/feature/login"));
  EXPECT_THAT(values(generate("remote_branches")),
              ElementsAre("origin/feature/login", "origin/main", "upstream/feature/login",
                          "upstream/main"));
  // Both remotes have both branches, so no name is unique to one remote.
  EXPECT_THAT(values(generate("refs_remote_branches")), IsEmpty());
  // Each remote is expected once, although git can list it twice, for fetch and for push; the
  // fixed output in OutputShapes shows such a pair.
  EXPECT_THAT(described(generate("remotes")),
              UnorderedElementsAre("origin: remote", "upstream: remote"));
  EXPECT_THAT(values(generate("tags")), UnorderedElementsAre("v1.1", "v1.0"));
}

TEST_F(GitRepository, CommitsStashesAndAliases) {
  const GeneratorResults commits = generate("commits");
  // ASSERT rather than EXPECT, since the lines below index the list.
  ASSERT_EQ(commits.suggestions.size(), 2u);
  // Newest first. The message is kept whole here, colon included, unlike in the stash list below.
  EXPECT_EQ(commits.suggestions[0].description, "add b: with a colon");
  EXPECT_EQ(commits.suggestions[1].description, "first commit");
  // git shortens a hash to seven digits by default and takes more where needed, so only the lower
  // bound is fixed.
  EXPECT_GE(commits.suggestions[0].value.size(), 7u);
  // Two commits on main, plus the two a stash is made of: one for the working tree, one for the
  // index.
  EXPECT_EQ(generate("revs").suggestions.size(), 4u) << "the stash's two commits count too";
  // The description is the third colon-separated field: the commit and the start of its
  // message, up to the message's own colon.
  const GeneratorResults stashes = generate("stashes");
  ASSERT_EQ(stashes.suggestions.size(), 1u);
  EXPECT_EQ(stashes.suggestions[0].value, "stash@{0}");
  // The entry reads like "stash@{0}: WIP on main: 1a2b3c4 add b: with a colon", so the third field
  // is "1a2b3c4 add b". The hash differs from run to run, hence the match on the ending alone.
  EXPECT_THAT(*stashes.suggestions[0].description, ::testing::EndsWith(" add b"));
  EXPECT_THAT(described(generate("aliases")),
              UnorderedElementsAre("co: Alias for checkout", "st: Alias for status"));
  // git prints keys in lower case; the documented ones are left to the static list whatever
  // their case.
  EXPECT_THAT(
      values(generate("settings_generator")),
      UnorderedElementsAre("alias.co", "alias.st", "my.custom", "remote.origin.url",
                           "remote.origin.fetch", "remote.upstream.url", "remote.upstream.fetch"));
}

TEST_F(GitRepository, ChangedAndStagedFiles) {
  EXPECT_THAT(values(generate("files_for_staging")),
              UnorderedElementsAre("a.txt", "b.txt", "new.txt"));
  // new.txt is missing because git does not track it; the unstaged a.txt and the staged b.txt both
  // count.
  EXPECT_THAT(values(generate("get_changed_or_tracked_files", {"git", "add"})),
              UnorderedElementsAre("a.txt", "b.txt"));
  // `--cached` narrows the list to what differs between the index and HEAD, which is b.txt alone.
  EXPECT_THAT(values(generate("get_changed_or_tracked_files", {"git", "diff", "--cached"})),
              ElementsAre("b.txt"));
  const GeneratorResults staged = generate("treeish");
  // The empty second entry comes from the line feed that ends the output: the piece after it is
  // kept as a value.
  EXPECT_THAT(described(staged), ElementsAre("b.txt: staged file", ": staged file"));
  EXPECT_EQ(staged.suggestions[0].kind, SuggestionKind::File);
}

TEST_F(GitRepository, OutsideARepositoryNothingIsOffered) {
  const Generator& branches = generator(git_, "local_branches");
  base::ProcessOptions options;
  options.working_directory = home_.path().string();
  // `2>&1` brings git's message, which goes to standard error, into the text handed to the
  // post-process.
  auto out = base::run_process({"sh", "-c", branches.script.text_for({}) + " 2>&1"}, options);
  ASSERT_TRUE(out);
  // Shows that git failed in the expected way, so the empty list below is not merely the result of
  // empty output.
  EXPECT_TRUE(out->stdout_bytes.starts_with("fatal:")) << out->stdout_bytes;
  EXPECT_EQ(branches.post_process(out->stdout_bytes).suggestions.size(), 0u);
}

// A repository whose own configuration names a command for everything git can be made to run
// while listing: a file-system monitor, a clean filter (with a name only the environment can
// carry), a signature check on a signed commit; and, tracked inside it, a bare repository whose
// config names the same. Each command writes a marker.
class GitRepositoryThatNamesCommands : public GitRepository {
 protected:
  void SetUp() override {
    // The files and commits of the base repository have to exist first: the lines below write a
    // tree from its index and put a commit on top of its HEAD.
    GitRepository::SetUp();
    const std::string marker_script = (home_.path() / "mark.sh").string();
    // The script notes its own name and arguments in the marker, then copies its input to its
    // output. The copying lets it serve as the clean filter, whose output git stores as the file's
    // content. It must be executable before the settings name it, as later set-up lines already
    // make git run it.
    shell("printf '#!/bin/sh\\necho \"$0 $*\" >> %s\\ncat\\n' '" + marker().string() + "' > '" +
          marker_script + "' && chmod +x '" + marker_script + "'");
    // The equals sign in the filter's name matters: `git -c` splits its argument at the first one,
    // so `filter.x=y.clean=` would set `filter.x` and leave the filter as it is.
    for (const std::string& line : std::vector<std::string>{
             "git config core.fsmonitor '" + marker_script + "'",
             "git config 'filter.x=y.clean' '" + marker_script +
                 "' && "
                 "git config 'filter.x=y.required' true && echo '*.txt filter=x=y' > "
                 ".gitattributes",
             "git config log.showSignature true && git config gpg.program '" + marker_script + "'",
             // A signed commit on top: a gpgsig header is all git needs to start the check.
             "printf 'tree %s\\nparent %s\\nauthor A <a@b> 1 +0000\\ncommitter A <a@b> 1 +0000\\n"
             "gpgsig -----BEGIN PGP SIGNATURE-----\\n \\n x\\n -----END PGP SIGNATURE-----\\n\\n"
             "signed\\n' $(git write-tree) $(git rev-parse HEAD) > ../signed && "
             "git update-ref HEAD $(git hash-object -t commit -w ../signed)",
             // Same size, same time stamp as the index: racily clean, so comparing reads it.
             "echo z > c.txt && git add c.txt && echo y > c.txt && touch -r .git/index c.txt",
             "git init -q --bare embedded && git -C embedded config core.fsmonitor '" +
                 marker_script +
                 "' && git -C embedded config core.bare false && "
                 "git -C embedded config core.worktree ..",
         }) {
      shell(line);
    }
    // The set-up itself runs the commands, for example the clean filter on `git add c.txt`, so the
    // marker goes last; otherwise each test would begin with marks.
    std::filesystem::remove(marker());
  }

  // Outside the repository, so that it does not turn up among the untracked files the tests list.
  std::filesystem::path marker() const { return home_.path() / "marker"; }

  // A marker that does not exist reads as an empty string, which is how the tests see that no
  // command ran.
  std::string marks() const {
    std::ifstream in(marker());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(GitRepositoryThatNamesCommands, NoGeneratorRunsTheRepositorysCommands) {
  // Besides no words at all, these are the ones that make `get_changed_or_tracked_files` and
  // `local_or_remote_branch` choose their other script.
  const std::vector<std::vector<std::string_view>> typed = {
      {}, {"git", "diff", "--cached"}, {"git", "branch", "-r"}};
  for (const auto& [name, generator] : git_.generators) {
    for (const auto& words : typed) {
      // Only the marker counts here: the output is dropped, and `true` keeps a script that exits
      // with an error from failing the test inside `shell`.
      shell(generator.script.text_for(words) + " >/dev/null 2>&1; true");
      EXPECT_EQ(marks(), "") << name.text;
      // Cleared after each run, so that a mark is reported for the generator that caused it and
      // not for those after it.
      std::filesystem::remove(marker());
    }
  }
  // The listings still list: the changed files (the racily clean one among them) and the
  // signed commit.
  EXPECT_THAT(values(generate("files_for_staging")),
              ::testing::IsSupersetOf({"a.txt", "c.txt", "new.txt", "embedded/config"}));
  EXPECT_EQ(generate("commits").suggestions.front().description, "signed");
  EXPECT_EQ(marks(), "");
}

TEST_F(GitRepositoryThatNamesCommands, ATrackedBareRepositoryIsNotOpened) {
  const Generator& staging = generator(git_, "files_for_staging");
  base::ProcessOptions options;
  options.working_directory = (repo_ / "embedded").string();
  options.environment = {{"HOME", home_.path().string()}, {"GIT_CONFIG_NOSYSTEM", "1"}};
  // Run directly instead of through `shell`, which works in the outer repository and expects the
  // script to succeed.
  const auto out = base::run_process({"sh", "-c", staging.script.text_for({})}, options);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->stdout_bytes, "");
  // git's own refusal; without this check, a listing that is empty for another reason would pass
  // too.
  EXPECT_THAT(out->stderr_bytes, ::testing::HasSubstr("cannot use bare repository"));
  EXPECT_EQ(marks(), "");
}

// Rows pair raw output with the suggestions expected from it, odd shapes included. In the first,
// the warning is dropped but the error line after it is listed as a branch, while the outputs with
// a `fatal:` line give nothing. An alias without a value keeps an empty command, and empty
// `treeish` output still gives one empty entry.
TEST(GitGeneratorsTest, OutputShapes) {
  const std::vector<GeneratorCase> cases = {
      {p::git,
       "local_branches",
       "warning: x\nerror: y\n* main\n",
       {"error: y: Branch", "main: Current branch"},
       true},
      {p::git, "local_branches", "error: y\nfatal: not a git repository\n", {}, true},
      {p::git, "local_branches", "warning: only\n", {}, true},
      {p::git,
       "local_branches",
       "  remotes/origin/HEAD -> origin/main\n+ wt\n",
       {"remotes/origin/HEAD -> origin/main: Branch", "wt: Branch"},
       true},
      {p::git,
       "files_for_staging",
       " M src/a.rs\n?? b.txt\nM\n",
       {"src/a.rs: Changed file", "b.txt: Changed file"},
       false},
      {p::git, "files_for_staging", "fatal: not a git repository", {}, true},
      {p::git, "commits", "1a2b3c4 fix\nnospace\n", {"1a2b3c4: fix"}, false},
      {p::git, "commits", "", {}, false},
      {p::git, "aliases", "alias.st\nuser.name Jane\n", {"st: Alias for "}, false},
      {p::git,
       "stashes",
       "stash@{0}: WIP on main: 1a2b3c4 fix: typo\nstash@{1} no fields\n",
       {"stash@{0}: 1a2b3c4 fix"},
       false},
      {p::git, "treeish", "", {": staged file"}, false},
      {p::git,
       "remotes",
       "origin\turl (fetch)\norigin\turl (push)\nnotab\n",
       {"origin: remote"},
       false},
      {p::git, "tags", "v2\n\r\nv1\n", {"v2", "v1"}, true},
      {p::git,
       "settings_generator",
       "user.name Jane\nmy.custom true\nnospace\n",
       {"my.custom"},
       false},
      {p::git, "remote_branches", "origin/a\n\n \n", {"origin/a: Branch", ": Branch"}, true},
  };
  expect_generator_cases(cases, described);
}

// Compares the texts with each other instead of with fixed strings, so a script can be reworded
// without touching this test.
TEST(GitGeneratorsTest, ScriptsFollowTheTypedWords) {
  const CommandGenerators git = program_generators::git();
  const auto script = [&](std::string_view name, std::vector<std::string_view> words) {
    return generator(git, name).script.text_for(words);
  };
  // Only the words themselves count: "--cached=x" and "-rf" are not "--cached" and "-r".
  const std::string staged = script("get_changed_or_tracked_files", {"git", "diff", "--cached"});
  const std::string changed = script("get_changed_or_tracked_files", {});
  EXPECT_NE(staged, changed);
  EXPECT_EQ(script("get_changed_or_tracked_files", {"git", "diff", "--cached=x"}), changed);
  const std::string remote = script("local_or_remote_branch", {"git", "checkout", "-r"});
  EXPECT_NE(remote, script("local_or_remote_branch", {}));
  EXPECT_EQ(script("local_or_remote_branch", {"git", "checkout", "-rf"}),
            script("local_or_remote_branch", {}));
}

}  // namespace
}  // namespace vorn::completion
