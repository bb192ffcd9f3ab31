/*
 * Builds the git completions: scripts that list commits, branches, files, remotes, tags, stashes
 * and config entries, and the post-processes that turn their output into suggestions. Most scripts
 * are fixed text; two are built from the words typed so far, so that an option such as --cached or
 * -r changes what is listed. Several post-processes first drop a leading message line and give
 * nothing when git reports a fatal error. Results whose order comes from git's own sorting are
 * marked to keep it.
 */
#include <re2/re2.h>

#include <algorithm>

#include "app/completion/catalogue/generators/git_config_keys.h"
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/regex_match.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

// Without a leading "warning:" or "error:" line.
std::string_view filter_messages(std::string_view output) {
  // Drops one line at most, so a second message in a row stays in the output. A message with no
  // line feed after it is all there is, and leaves nothing.
  if (!output.starts_with("warning:") && !output.starts_with("error:")) return output;
  const size_t newline = output.find('\n');
  return newline == std::string_view::npos ? std::string_view() : output.substr(newline + 1);
}

// Sets the kind that marks a suggestion as a git branch, so every branch reader here must go
// through this function.
CatalogueSuggestion branch(std::string_view value, std::string_view description) {
  CatalogueSuggestion suggestion = CatalogueSuggestion::with_description(value, description);
  suggestion.kind = SuggestionKind::GitBranch;
  return suggestion;
}

// Reads rows of a status and a path: "M src/a.cc" gives "src/a.cc". The fatal check comes after
// the leading message is dropped, so that a warning printed first cannot hide the error.
GeneratorResults post_process_tracked_files(std::string_view output) {
  const std::string_view filtered = filter_messages(output);
  if (filtered.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results;
  for (std::string_view line : base::lines(filtered)) {
    const std::vector<std::string_view> words = split_white_space(line);
    if (words.size() < 2) continue;
    CatalogueSuggestion file = CatalogueSuggestion::with_description(words[1], "Changed file");
    // Raises these files above suggestions of lower priority, as is done for the current branch.
    file.priority = Priority::top(100);
    file.kind = SuggestionKind::File;
    results.suggestions.push_back(std::move(file));
  }
  return results;
}

// Takes one ref name per line. The second member asks to keep the order, so git's sorting reaches
// the user.
GeneratorResults post_process_git_for_each_ref(std::string_view output) {
  GeneratorResults results{{}, true};
  for (std::string_view piece : split_at_newlines(output)) {
    if (!piece.empty()) results.suggestions.push_back(branch(trim_white_space(piece), "Branch"));
  }
  return results;
}

// The first run of characters that are not white space, which in a branch listing is either a
// marker or the name itself.
const re2::RE2& POST_PROCESS_BRANCHES_RE() {
  static const re2::RE2 pattern(R"(\S+)");
  return pattern;
}

// Reads `git branch` output, where a name may follow a marker: "*" for the current branch, "+" for
// one checked out in another work tree. The listing is sorted by commit date, so its order is
// kept.
GeneratorResults post_process_branches(std::string_view output) {
  const std::string_view filtered = filter_messages(output);
  if (filtered.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results{{}, true};
  for (std::string_view line : base::lines(filtered)) {
    const std::string_view trimmed = trim_white_space(line);
    // Blank lines are skipped before the match below, so there is a first word to find.
    if (trimmed.empty() || trimmed.starts_with("HEAD")) continue;
    const auto found = first_match(POST_PROCESS_BRANCHES_RE(), line);
    const std::string_view word = found ? *found->front() : std::string_view();
    if (word == "*") {
      // With no branch checked out, git stars a line like "* (HEAD detached at 1a2b3c4)", which
      // names no branch.
      if (line.find("HEAD detached") != std::string_view::npos) continue;
      // The marker is taken off first and the space after it trimmed next: "* main" becomes "
      // main", then "main".
      CatalogueSuggestion current = branch(trim_white_space(without(line, "*")), "Current branch");
      current.priority = Priority::top(100);
      results.suggestions.push_back(std::move(current));
    } else if (word == "+") {
      results.suggestions.push_back(branch(trim_white_space(without(line, "+")), "Branch"));
    } else {
      results.suggestions.push_back(branch(trimmed, "Branch"));
    }
  }
  return results;
}

// Serves both the log and the rev-list generators, as each prints a short hash, a space and the
// subject. "1a2b3c4 Fix typo" gives the hash, described by "Fix typo"; a line with no space is
// skipped.
GeneratorResults commits(std::string_view output) {
  const std::string_view filtered = filter_messages(output);
  if (filtered.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(filtered)) {
    const size_t space = piece.find(' ');
    if (space == std::string_view::npos) continue;
    results.suggestions.push_back(
        CatalogueSuggestion::with_description(piece.substr(0, space), piece.substr(space + 1)));
  }
  return results;
}

GeneratorResults git_aliases(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    if (!piece.starts_with("alias.")) continue;
    // 6 is the length of "alias.", so "alias.co checkout" leaves "co checkout".
    const std::string_view rest = piece.substr(6);
    const size_t space = rest.find(' ');
    // With no space there is no expansion: the whole rest becomes the name, and the description
    // stops after "Alias for ".
    const std::string_view expansion =
        space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    results.suggestions.push_back(CatalogueSuggestion::with_description(
        rest.substr(0, space), "Alias for " + std::string(expansion)));
  }
  return results;
}

// A stash line has three parts between colons: "stash@{0}: On main: wip" gives "stash@{0}"
// described as "wip". The middle part is not used, and a line with fewer than three is skipped.
GeneratorResults stashes(std::string_view output) {
  const std::string_view filtered = filter_messages(output);
  if (filtered.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(filtered)) {
    const std::vector<std::string_view> fields = split_at(piece, ":");
    if (fields.size() < 3) continue;
    results.suggestions.push_back(CatalogueSuggestion::with_description(
        trim_white_space(fields[0]), trim_white_space(fields[2])));
  }
  return results;
}

// Each line is a path and nothing else, so it is taken whole and a path with spaces stays in one
// piece.
GeneratorResults staged_files(std::string_view output) {
  const std::string_view filtered = filter_messages(output);
  if (filtered.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(filtered)) {
    CatalogueSuggestion file = CatalogueSuggestion::with_description(piece, "staged file");
    file.kind = SuggestionKind::File;
    results.suggestions.push_back(std::move(file));
  }
  return results;
}

GeneratorResults remotes(std::string_view output) {
  // Each remote prints a fetch and a push line: one entry per name.
  std::vector<std::string_view> names;
  for (std::string_view piece : split_at_newlines(output)) {
    // The name ends at the tab; a line without one is no remote and is skipped.
    const size_t tab = piece.find('\t');
    if (tab == std::string_view::npos) continue;
    const std::string_view name = piece.substr(0, tab);
    // A linear search is enough for a handful of remotes, and it keeps them in the order git
    // printed them, which a set would lose.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  GeneratorResults results;
  for (std::string_view name : names) {
    results.suggestions.push_back(CatalogueSuggestion::with_description(name, "remote"));
  }
  return results;
}

// Keeps the order of the script, which sorts by commit date with the newest first.
GeneratorResults tags(std::string_view output) {
  GeneratorResults results{{}, true};
  for (std::string_view line : base::lines(output)) {
    if (!line.empty()) results.suggestions.push_back(CatalogueSuggestion::make(line));
  }
  return results;
}

// Offers the keys found in the user's config that are not among the documented ones, such as keys
// of their own.
GeneratorResults settings(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : trimmed_lines(output)) {
    const size_t space = line.find(' ');
    // A key printed with no value has no space after it and is skipped.
    if (space == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, space);
    if (!is_documented_config_key(key))
      results.suggestions.push_back(CatalogueSuggestion::make(key));
  }
  return results;
}

// True when either spelling of an option is among the typed words. The comparison is exact, so
// "--cached" does not match a longer word that contains it.
bool has_word(const std::vector<std::string_view>& words, std::string_view a, std::string_view b) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view word) { return word == a || word == b; });
}

// Every git a generator runs leaves the repository's own commands off: a folder's `.git/` may
// come from an archive or a shared disk, and a tracked folder may itself be a bare repository.
#define VORN_GIT "git --no-optional-locks -c core.fsmonitor=false -c safe.bareRepository=explicit "

// Reading the config runs nothing, and the options above would be listed with it.
#define VORN_GIT_CONFIG "git --no-optional-locks config "

// Comparing the work tree with the index hashes a racily clean file through the clean filter its
// attributes name, whose command the repository's config holds: every filter driver is emptied
// first, through the environment, which takes any name as it is.
constexpr std::string_view kWorkTreeChanges =
    "n=0\n"
    "while IFS= read -r k; do [ -n \"$k\" ] && export \"GIT_CONFIG_KEY_$n=$k\" "
    "\"GIT_CONFIG_VALUE_$n=\" && n=$((n+1)); done <<VORN_FILTERS\n"
    "$(" VORN_GIT
    "config --name-only --get-regexp '^filter\\..*\\.(clean|process|required)$')\n"
    "VORN_FILTERS\n"
    "export GIT_CONFIG_COUNT=$n\n" VORN_GIT "diff-files --name-status --ignore-submodules";

// Compares the index with HEAD only: no work-tree file is read.
constexpr std::string_view kStagedChanges = VORN_GIT "diff --cached --name-status";

// One line per path, the first: a file can be both staged and changed since.
constexpr std::string_view kFirstLinePerPath = " | awk -F'\\t' '!seen[$2]++'";

// Staged, changed and untracked files, in the form of `git status --short`'s first two columns.
std::string files_for_staging_script() {
  return "{ " + std::string(kStagedChanges) + "\n" + std::string(kWorkTreeChanges) +
         "\n" VORN_GIT "ls-files --others --exclude-standard | sed 's/^/??\\t/'; }" +
         std::string(kFirstLinePerPath);
}

// Called with the words typed so far. The grep keeps modified and added files, so deleted ones are
// not offered.
std::string changed_or_tracked_files_script(const std::vector<std::string_view>& words) {
  // With either option only the index matters, so the work tree is not compared. A single diff
  // lists a path once, which is why no awk step follows.
  if (has_word(words, "--staged", "--cached")) {
    return std::string(kStagedChanges) + " | grep -E '^[MA]'";
  }
  // Both listings can name the same path, so the rows are cut down to one per path at the end. The
  // shell needs the semicolon before the closing brace to see it as the end of the group.
  return "{ " + std::string(kStagedChanges) + "\n" + std::string(kWorkTreeChanges) +
         "; } | grep -E '^[MA]'" + std::string(kFirstLinePerPath);
}

// Shared by the fixed local_branches generator and the one that depends on typed words, so both
// list local branches alike, newest commit first.
constexpr std::string_view kLocalBranches = VORN_GIT "branch --no-color --sort=-committerdate";

// Lists remote branches when either spelling of the option has been typed, and local ones
// otherwise. Both forms of output are read by the same post-process.
std::string local_or_remote_branch_script(const std::vector<std::string_view>& words) {
  if (has_word(words, "-r", "--remotes")) {
    return VORN_GIT "branch -r --no-color --sort=-committerdate";
  }
  return std::string(kLocalBranches);
}

// Shorthand for a script that does not depend on what has been typed; the two that do are built
// with GeneratorScript::dynamic below.
Generator fixed(std::string_view script, GeneratorResults (*post_process)(std::string_view)) {
  return {GeneratorScript::fixed(script), post_process};
}

}  // namespace

// Pairs each script with the post-process that knows its output format, so the two must change
// together. For refs_remote_branches, strip=3 cuts "refs/remotes/origin/main" to "main", the sort
// puts equal names side by side, and `uniq -u` then keeps only names found once: a branch that
// exists on two remotes is left out. remote_branches strips one part fewer and keeps
// "origin/main".
CommandGenerators git() {
  return CommandGenerators::make("git")
      .add_generator("commits", fixed(VORN_GIT "log --oneline --no-show-signature", commits))
      .add_generator("revs",
                     fixed(VORN_GIT "rev-list --all --oneline --no-show-signature", commits))
      .add_generator("aliases", fixed(VORN_GIT_CONFIG "--get-regexp '^alias.'", git_aliases))
      .add_generator("stashes", fixed(VORN_GIT "stash list --no-show-signature", stashes))
      .add_generator("treeish", fixed(VORN_GIT "diff --cached --name-only", staged_files))
      .add_generator("refs_remote_branches",
                     fixed(VORN_GIT "for-each-ref --format=\"%(refname:strip=3)\" "
                                    "--sort=\"refname:strip=3\" \\\n"
                                    "                \"refs/remotes/**\" | uniq -u",
                           post_process_git_for_each_ref))
      .add_generator(
          "remote_branches",
          fixed(VORN_GIT "for-each-ref --format=\"%(refname:strip=2)\" \"refs/remotes/**\"",
                post_process_git_for_each_ref))
      .add_generator("local_branches", fixed(kLocalBranches, post_process_branches))
      .add_generator("remotes", fixed(VORN_GIT "remote -v", remotes))
      .add_generator("tags", fixed(VORN_GIT "tag --list --sort=-committerdate", tags))
      .add_generator("files_for_staging",
                     fixed(files_for_staging_script(), post_process_tracked_files))
      .add_generator("settings_generator", fixed(VORN_GIT_CONFIG "--get-regexp '.*'", settings))
      .add_generator(
          "get_changed_or_tracked_files",
          {GeneratorScript::dynamic(changed_or_tracked_files_script), post_process_tracked_files})
      .add_generator(
          "local_or_remote_branch",
          {GeneratorScript::dynamic(local_or_remote_branch_script), post_process_branches});
}

#undef VORN_GIT
#undef VORN_GIT_CONFIG

}  // namespace vorn::completion::program_generators
