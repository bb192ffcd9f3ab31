#include "app/completion/catalogue/generators/git_config_keys.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Argument branch(std::string_view name = "branch") {
  return arg(name, {generated("local_branches")});
}
Argument branch_or_remote_branch() {
  return arg("branch", {generated("local_branches"), generated("refs_remote_branches")});
}
Argument commit() { return arg("commit", {generated("commits")}); }
Argument remote() { return arg("remote", {generated("remotes")}); }
Argument changed_files() {
  return optional_variadic(arg("pathspec", {generated("get_changed_or_tracked_files"), files()}));
}
Opt quiet() { return flag({"-q", "--quiet"}, "Print only errors"); }
Opt verbose() { return flag({"-v", "--verbose"}, "Print more detail"); }

Argument config_key() {
  Argument key = arg("name", {generated("settings_generator")});
  constexpr std::string_view kDeprecated = " (deprecated)";
  for (std::string_view documented : config_key_values()) {
    if (documented.ends_with(kDeprecated)) {
      documented.remove_suffix(kDeprecated.size());
      key.value_sources.push_back(literal(documented, "Deprecated"));
    } else {
      key.value_sources.push_back(literal(documented));
    }
  }
  return key;
}

Signature add() {
  return record("add", "Add file contents to the index",
                {
                    flag({"-n", "--dry-run"}, "Only show what would be added"),
                    verbose(),
                    flag({"-f", "--force"}, "Allow adding ignored files"),
                    flag({"-i", "--interactive"}, "Pick what to add interactively"),
                    flag({"-p", "--patch"}, "Pick hunks to add interactively"),
                    flag({"-e", "--edit"}, "Edit the diff to add"),
                    flag({"-u", "--update"}, "Add changes of tracked files only"),
                    flag({"-A", "--all"}, "Add changes of every file, new ones included"),
                    flag({"--no-all", "--ignore-removal"}, "Leave removed files in the index"),
                    flag({"-N", "--intent-to-add"}, "Record only that the paths will be added"),
                    flag({"--refresh"}, "Refresh the stat information only"),
                    flag({"--ignore-errors"}, "Go on past files that cannot be added"),
                    flag({"--renormalize"}, "Apply the clean filters to tracked files again"),
                    option({"--chmod"}, "Set the executable bit of the added files",
                           one_of("mode", {"+x", "-x"})),
                },
                {optional_variadic(arg("pathspec", {generated("files_for_staging"), files()}))});
}

Signature branch_command() {
  return record(
      "branch", "List, create or delete branches",
      {
          flag({"-a", "--all"}, "List local and remote branches"),
          flag({"-r", "--remotes"}, "List or delete remote branches"),
          flag({"-l", "--list"}, "List branches matching a pattern"),
          option({"-d", "--delete"}, "Delete a merged branch",
                 variadic(arg("branch", {generated("local_or_remote_branch")}))),
          option({"-D"}, "Delete a branch, merged or not",
                 variadic(arg("branch", {generated("local_or_remote_branch")}))),
          option({"-m", "--move"}, "Rename a branch", branch()),
          option({"-M"}, "Rename a branch even if the new name exists", branch()),
          option({"-c", "--copy"}, "Copy a branch", branch()),
          flag({"--show-current"}, "Print the current branch's name"),
          option({"-u", "--set-upstream-to"}, "Set the upstream of the branch",
                 arg("upstream", {generated("remote_branches")})),
          flag({"--unset-upstream"}, "Remove the upstream of the branch"),
          option({"--contains"}, "Only branches that contain a commit", optional(commit())),
          option({"--merged"}, "Only branches merged into a commit", optional(commit())),
          option({"--no-merged"}, "Only branches not merged into a commit", optional(commit())),
          option({"--sort"}, "Sort by this key", arg("key")),
          flag({"-f", "--force"}, "Reset the branch even if it exists"),
          verbose(),
          quiet(),
      },
      {optional(arg("branchname", {generated("local_branches")}))});
}

Signature checkout() {
  return record("checkout", "Switch branches or restore files",
                {
                    option({"-b"}, "Create a branch and switch to it", arg("new-branch")),
                    option({"-B"}, "Create or reset a branch and switch to it", arg("new-branch")),
                    flag({"-f", "--force"}, "Throw away local changes"),
                    flag({"-m", "--merge"}, "Merge local changes into the new branch"),
                    flag({"--detach"}, "Check out a commit without a branch"),
                    option({"--orphan"}, "Start a branch with no history", arg("new-branch")),
                    flag({"-t", "--track"}, "Set the upstream of the new branch"),
                    flag({"-p", "--patch"}, "Pick hunks to restore interactively"),
                    flag({"--ours"}, "Take our side of unmerged paths"),
                    flag({"--theirs"}, "Take their side of unmerged paths"),
                    quiet(),
                },
                {optional(branch_or_remote_branch()), changed_files()});
}

Signature switch_command() {
  return record(
      "switch", "Switch branches",
      {
          option({"-c", "--create"}, "Create a branch and switch to it", arg("new-branch")),
          option({"-C", "--force-create"}, "Create or reset a branch and switch to it",
                 arg("new-branch")),
          flag({"-d", "--detach"}, "Switch to a commit without a branch"),
          flag({"-f", "--force", "--discard-changes"}, "Throw away local changes"),
          flag({"-m", "--merge"}, "Merge local changes into the new branch"),
          option({"--orphan"}, "Start a branch with no history", arg("new-branch")),
          flag({"-t", "--track"}, "Set the upstream of the new branch"),
          quiet(),
      },
      {optional(branch_or_remote_branch())});
}

Signature commit_command() {
  return record(
      "commit", "Record changes to the repository",
      {
          flag({"-a", "--all"}, "Stage every modified and deleted file first"),
          option({"-m", "--message"}, "Use this commit message", arg("message")),
          option({"-F", "--file"}, "Take the message from a file", arg("file", {files()})),
          option({"-C", "--reuse-message"}, "Reuse the message of a commit", commit()),
          option({"--fixup"}, "Make a fixup commit for a later autosquash", commit()),
          option({"--squash"}, "Make a squash commit for a later autosquash", commit()),
          flag({"--amend"}, "Replace the tip of the current branch"),
          flag({"--no-edit"}, "Keep the message without opening the editor"),
          flag({"-e", "--edit"}, "Edit the message"),
          flag({"-s", "--signoff"}, "Add a Signed-off-by trailer"),
          flag({"-n", "--no-verify"}, "Skip the pre-commit and commit-msg hooks"),
          flag({"--allow-empty"}, "Allow a commit with no changes"),
          option({"--author"}, "Record this author", arg("author")),
          option({"--date"}, "Record this author date", arg("date")),
          option({"-S", "--gpg-sign"}, "Sign the commit with GPG", optional(arg("keyid"))),
          flag({"-p", "--patch"}, "Pick hunks to commit interactively"),
          flag({"--dry-run"}, "Only show what would be committed"),
          verbose(),
          quiet(),
      },
      {changed_files()});
}

Signature diff_command() {
  return record("diff", "Show changes between commits, the index and the work tree",
                {
                    flag({"--cached", "--staged"}, "Compare the index with a commit"),
                    flag({"--stat"}, "Show a summary of changes per file"),
                    flag({"--name-only"}, "Show only the names of changed files"),
                    flag({"--name-status"}, "Show the names and kinds of changes"),
                    flag({"-w", "--ignore-all-space"}, "Ignore white space"),
                    flag({"--word-diff"}, "Show changed words"),
                    flag({"--no-index"}, "Compare two paths outside a repository"),
                    option({"-U", "--unified"}, "Show this many lines of context", arg("n")),
                    option({"--color"}, "Colour the output",
                           optional(one_of("when", {"always", "never", "auto"}))),
                    flag({"--check"}, "Warn about white space errors"),
                },
                {optional(commit()), changed_files()});
}

Signature fetch() {
  return record("fetch", "Download objects and refs from another repository",
                {
                    flag({"--all"}, "Fetch every remote"),
                    flag({"-p", "--prune"}, "Remove remote branches that are gone"),
                    flag({"-t", "--tags"}, "Fetch every tag"),
                    option({"--depth"}, "Limit the history to this many commits", arg("depth")),
                    flag({"--unshallow"}, "Fetch the whole history"),
                    flag({"--dry-run"}, "Only show what would be fetched"),
                    flag({"-f", "--force"}, "Allow refs that do not fast-forward"),
                    verbose(),
                    quiet(),
                },
                {optional(remote()), optional(arg("refspec", {generated("remote_branches")}))});
}

Signature pull() {
  return record("pull", "Fetch and integrate with another branch",
                {
                    flag({"-r", "--rebase"}, "Rebase onto the upstream instead of merging"),
                    flag({"--no-rebase"}, "Merge the upstream"),
                    flag({"--ff-only"}, "Only fast-forward"),
                    flag({"--no-ff"}, "Always make a merge commit"),
                    flag({"--autostash"}, "Stash local changes around the operation"),
                    flag({"--all"}, "Fetch every remote"),
                    flag({"--tags"}, "Fetch every tag"),
                    verbose(),
                    quiet(),
                },
                {optional(remote()), optional(branch())});
}

Signature push() {
  return record(
      "push", "Update remote refs with local commits",
      {
          flag({"--all"}, "Push every branch"),
          flag({"--tags"}, "Push every tag"),
          flag({"--follow-tags"}, "Push the annotated tags of the pushed commits"),
          flag({"-d", "--delete"}, "Delete the named remote refs"),
          flag({"-f", "--force"}, "Overwrite remote refs"),
          option({"--force-with-lease"}, "Overwrite only if the remote ref is as expected",
                 optional(arg("refname"))),
          flag({"-u", "--set-upstream"}, "Make the pushed branch the upstream"),
          flag({"-n", "--dry-run"}, "Only show what would be pushed"),
          flag({"--no-verify"}, "Skip the pre-push hook"),
          option({"-o", "--push-option"}, "Send this option to the server", arg("option")),
          verbose(),
          quiet(),
      },
      {optional(remote()),
       optional_variadic(arg("refspec", {generated("local_branches"), generated("tags")}))});
}

Signature merge() {
  return record(
      "merge", "Join other histories into the current branch",
      {
          flag({"--ff-only"}, "Only fast-forward"),
          flag({"--no-ff"}, "Always make a merge commit"),
          flag({"--squash"}, "Stage the result without committing"),
          flag({"--abort"}, "Give up the merge in progress"),
          flag({"--continue"}, "Finish the merge after resolving conflicts"),
          option({"-m"}, "Use this merge message", arg("message")),
          option({"-s", "--strategy"}, "Use this merge strategy",
                 one_of("strategy", {"ort", "recursive", "resolve", "octopus", "ours", "subtree"})),
          flag({"--no-edit"}, "Accept the generated message"),
      },
      {optional_variadic(
          arg("commit", {generated("local_branches"), generated("remote_branches")}))});
}

Signature rebase() {
  return record(
      "rebase", "Reapply commits on top of another base",
      {
          flag({"-i", "--interactive"}, "Edit the list of commits to reapply"),
          option({"--onto"}, "Start the new commits at this base", branch("newbase")),
          flag({"--continue"}, "Go on after resolving a conflict"),
          flag({"--abort"}, "Give up and return to the starting point"),
          flag({"--skip"}, "Leave out the commit in conflict"),
          flag({"--autosquash"}, "Fold fixup and squash commits in"),
          flag({"--autostash"}, "Stash local changes around the operation"),
          option({"-x", "--exec"}, "Run a command after each commit", arg("cmd")),
      },
      {optional(arg("upstream", {generated("local_branches"), generated("remote_branches")})),
       optional(branch())});
}

Signature reset() {
  return record("reset", "Move the current branch or unstage files",
                {
                    flag({"--soft"}, "Keep the index and the work tree"),
                    flag({"--mixed"}, "Reset the index but keep the work tree"),
                    flag({"--hard"}, "Reset the index and the work tree"),
                    flag({"--merge"}, "Reset, keeping changes not in the index"),
                    flag({"--keep"}, "Reset, keeping local changes"),
                    flag({"-p", "--patch"}, "Pick hunks to unstage interactively"),
                    quiet(),
                },
                {optional(commit()), optional_variadic(arg("paths", {generated("treeish")}))});
}

Signature restore() {
  return record("restore", "Restore work tree files",
                {
                    option({"-s", "--source"}, "Restore from this commit", commit()),
                    flag({"-S", "--staged"}, "Restore the index"),
                    flag({"-W", "--worktree"}, "Restore the work tree"),
                    flag({"-p", "--patch"}, "Pick hunks to restore interactively"),
                    flag({"--ours"}, "Take our side of unmerged paths"),
                    flag({"--theirs"}, "Take their side of unmerged paths"),
                    quiet(),
                },
                {changed_files()});
}

Signature revert() {
  return record(
      "revert", "Make commits that undo earlier commits",
      {
          flag({"-n", "--no-commit"}, "Change the work tree without committing"),
          flag({"--no-edit"}, "Keep the generated message"),
          option({"-m", "--mainline"}, "Revert a merge against this parent", arg("parent-number")),
          flag({"--continue"}, "Go on after resolving a conflict"),
          flag({"--abort"}, "Give up the revert in progress"),
      },
      {variadic(commit())});
}

Signature cherry_pick() {
  return record("cherry-pick", "Apply the changes of existing commits",
                {
                    flag({"-n", "--no-commit"}, "Change the work tree without committing"),
                    flag({"-e", "--edit"}, "Edit the message"),
                    flag({"-x"}, "Note the original commit in the message"),
                    flag({"--continue"}, "Go on after resolving a conflict"),
                    flag({"--abort"}, "Give up the cherry-pick in progress"),
                    flag({"--skip"}, "Leave out the commit in conflict"),
                },
                {variadic(commit())});
}

Signature log() {
  return record("log", "Show commit logs",
                {
                    flag({"--oneline"}, "One line per commit"),
                    flag({"--graph"}, "Draw the history as a graph"),
                    flag({"--all"}, "Show every ref"),
                    flag({"-p", "--patch"}, "Show the changes of each commit"),
                    flag({"--stat"}, "Show a summary of changes per commit"),
                    option({"-n", "--max-count"}, "Show at most this many commits", arg("number")),
                    option({"--author"}, "Only commits by a matching author", arg("pattern")),
                    option({"--grep"}, "Only commits whose message matches", arg("pattern")),
                    option({"--since", "--after"}, "Only commits after a date", arg("date")),
                    option({"--until", "--before"}, "Only commits before a date", arg("date")),
                    flag({"--follow"}, "Follow a file across renames"),
                    option({"--format", "--pretty"}, "Print commits in this format", arg("format")),
                },
                {optional(arg("revision", {generated("revs")})), changed_files()});
}

Signature show() {
  return record("show", "Show objects such as commits and tags",
                {
                    flag({"--stat"}, "Show a summary of changes"),
                    flag({"--name-only"}, "Show only the names of changed files"),
                    option({"--format", "--pretty"}, "Print in this format", arg("format")),
                },
                {optional_variadic(arg("object", {generated("revs"), generated("tags")}))});
}

Signature stash() {
  const Argument stash = optional(arg("stash", {generated("stashes")}));
  return record("stash", "Put away local changes", {}, {},
                {
                    record("push", "Save local changes and clean the work tree",
                           {option({"-m", "--message"}, "Describe the stash", arg("message")),
                            flag({"-u", "--include-untracked"}, "Stash untracked files too"),
                            flag({"-k", "--keep-index"}, "Keep the staged changes"),
                            flag({"-p", "--patch"}, "Pick hunks to stash interactively")},
                           {changed_files()}),
                    record("list", "List the stashes"),
                    record("show", "Show the changes of a stash",
                           {flag({"-p", "--patch"}, "Show the diff")}, {stash}),
                    record("pop", "Apply a stash and drop it",
                           {flag({"--index"}, "Restore the index too")}, {stash}),
                    record("apply", "Apply a stash and keep it",
                           {flag({"--index"}, "Restore the index too")}, {stash}),
                    record("drop", "Remove a stash", {}, {stash}),
                    record("branch", "Make a branch from a stash", {}, {arg("branchname"), stash}),
                    record("clear", "Remove every stash"),
                });
}

Signature tag() {
  return record(
      "tag", "Create, list or delete tags",
      {
          flag({"-a", "--annotate"}, "Make an annotated tag"),
          option({"-m", "--message"}, "Use this tag message", arg("message")),
          flag({"-s", "--sign"}, "Make a GPG-signed tag"),
          option({"-d", "--delete"}, "Delete tags", variadic(arg("tagname", {generated("tags")}))),
          flag({"-l", "--list"}, "List tags matching a pattern"),
          flag({"-f", "--force"}, "Replace a tag that exists"),
      },
      {optional(arg("tagname")), optional(commit())});
}

Signature remote_command() {
  const Argument name = arg("name", {generated("remotes")});
  return record("remote", "Manage the tracked repositories", {verbose()}, {},
                {
                    record("add", "Add a remote", {}, {arg("name"), arg("url")}),
                    record("remove", "Remove a remote", {}, {name}),
                    record("rename", "Rename a remote", {}, {name, arg("new")}),
                    record("set-url", "Change a remote's URL", {}, {name, arg("newurl")}),
                    record("get-url", "Print a remote's URL", {}, {name}),
                    record("show", "Describe a remote", {}, {name}),
                    record("prune", "Remove stale remote branches", {}, {name}),
                });
}

Signature config() {
  return record("config", "Get and set repository or global options",
                {
                    flag({"--global"}, "Use the user's configuration file"),
                    flag({"--system"}, "Use the system configuration file"),
                    flag({"--local"}, "Use the repository's configuration file"),
                    option({"-f", "--file"}, "Use this configuration file", arg("file", {files()})),
                    flag({"-l", "--list"}, "List every variable"),
                    flag({"--get"}, "Print a variable's value"),
                    flag({"--get-all"}, "Print every value of a variable"),
                    flag({"--unset"}, "Remove a variable"),
                    flag({"--add"}, "Add a value without replacing others"),
                    flag({"-e", "--edit"}, "Open the configuration file in the editor"),
                    flag({"--show-origin"}, "Show where each value is set"),
                },
                {optional(config_key()), optional(arg("value"))});
}

Signature rm_command() {
  return record("rm", "Remove files from the work tree and the index",
                {
                    flag({"--cached"}, "Remove from the index only"),
                    flag({"-f", "--force"}, "Remove files with changes"),
                    flag({"-r"}, "Remove folders recursively"),
                    flag({"-n", "--dry-run"}, "Only show what would be removed"),
                    quiet(),
                },
                {changed_files()});
}

Signature help() {
  return record(
      "help", "Show help about git",
      {flag({"-a", "--all"}, "List every command"), flag({"-g", "--guides"}, "List the guides")},
      {optional(arg("command", {generated("aliases")}))});
}

}  // namespace

Signature git() {
  return record(
      "git", "Track changes with the git version control system",
      {
          flag({"--version"}, "Print the version"),
          flag({"--help"}, "Show help"),
          option({"-C"}, "Run as if started in this folder", arg("path", {folders()})),
          option({"-c"}, "Set a configuration value for this command", arg("name=value")),
          flag({"-p", "--paginate"}, "Page the output"),
          flag({"-P", "--no-pager"}, "Do not page the output"),
          option({"--git-dir"}, "Use this repository folder", arg("path", {folders()})),
          option({"--work-tree"}, "Use this work tree", arg("path", {folders()})),
          flag({"--bare"}, "Treat the repository as bare"),
          flag({"--no-optional-locks"}, "Take no optional locks"),
      },
      {},
      {
          add(),
          record("bisect", "Find the commit that introduced a bug by binary search", {}, {},
                 {record("start", "Start a bisection", {}, {optional_variadic(commit())}),
                  record("bad", "Mark a commit bad", {}, {optional(commit())}),
                  record("good", "Mark a commit good", {}, {optional(commit())}),
                  record("skip", "Skip a commit", {}, {optional(commit())}),
                  record("reset", "End the bisection", {}, {optional(commit())}),
                  record("log", "Show the bisection so far")}),
          record("blame", "Show who last changed each line of a file",
                 {option({"-L"}, "Only these lines", arg("range"))},
                 {optional(commit()), arg("file", {files()})}),
          branch_command(),
          checkout(),
          cherry_pick(),
          record("clean", "Remove untracked files",
                 {flag({"-n", "--dry-run"}, "Only show what would be removed"),
                  flag({"-f", "--force"}, "Really remove"),
                  flag({"-d"}, "Remove untracked folders too"),
                  flag({"-x"}, "Remove ignored files too"),
                  flag({"-i", "--interactive"}, "Pick what to remove interactively")}),
          record("clone", "Copy a repository into a new folder",
                 {option({"-b", "--branch"}, "Check out this branch", arg("name")),
                  option({"--depth"}, "Limit the history to this many commits", arg("depth")),
                  flag({"--recurse-submodules"}, "Clone the submodules too"),
                  flag({"--bare"}, "Make a bare repository"),
                  flag({"--mirror"}, "Make a mirror repository"),
                  option({"-o", "--origin"}, "Name the remote like this", arg("name")), quiet()},
                 {arg("repository"), optional(arg("directory", {folders()}))}),
          commit_command(),
          config(),
          record("describe", "Name a commit after the nearest tag",
                 {flag({"--tags"}, "Use any tag, not only annotated ones"),
                  flag({"--always"}, "Fall back to the abbreviated commit")},
                 {optional(commit())}),
          diff_command(),
          fetch(),
          record("grep", "Print lines of tracked files that match a pattern",
                 {flag({"-i", "--ignore-case"}, "Ignore letter case"),
                  flag({"-n", "--line-number"}, "Print line numbers"),
                  flag({"-w", "--word-regexp"}, "Match whole words only")},
                 {arg("pattern")}),
          help(),
          record(
              "init", "Create an empty repository",
              {flag({"--bare"}, "Make a bare repository"),
               option({"-b", "--initial-branch"}, "Name the first branch", arg("name")), quiet()},
              {optional(arg("directory", {folders()}))}),
          log(),
          merge(),
          record("mv", "Move or rename a tracked file",
                 {flag({"-f", "--force"}, "Overwrite the destination"),
                  flag({"-n", "--dry-run"}, "Only show what would happen")},
                 {variadic(arg("source", {files(), folders()})), arg("destination")}),
          pull(),
          push(),
          rebase(),
          record("reflog", "Show where refs have pointed", {}, {optional(branch("ref"))}),
          remote_command(),
          reset(),
          restore(),
          revert(),
          rm_command(),
          show(),
          stash(),
          record("status", "Show the state of the work tree",
                 {flag({"-s", "--short"}, "Use the short format"),
                  flag({"-b", "--branch"}, "Show branch information"),
                  flag({"--porcelain"}, "Use a stable format for scripts"),
                  option({"-u", "--untracked-files"}, "Show untracked files",
                         optional(one_of("mode", {"no", "normal", "all"})))},
                 {changed_files()}),
          switch_command(),
          tag(),
          record("worktree", "Manage several work trees", {}, {},
                 {record("add", "Add a work tree",
                         {option({"-b"}, "Create a branch", arg("new-branch"))},
                         {arg("path", {folders()}), optional(branch())}),
                  record("list", "List the work trees"),
                  record("remove", "Remove a work tree", {}, {arg("worktree", {folders()})}),
                  record("prune", "Remove stale work tree records")}),
      });
}

namespace {

Opt git_flow_show_commands() {
  return flag({"--showcommands"}, "Print the git commands as they run");
}

// The options of finishing a release or a hotfix, which both end in a tag.
std::vector<Opt> git_flow_tagged_finish() {
  return {
      git_flow_show_commands(),
      flag({"-F", "--fetch"}, "Fetch from origin first"),
      flag({"-s", "--sign"}, "Sign the tag"),
      option({"-u", "--signingkey"}, "Sign the tag with this GPG key", arg("key_id")),
      option({"-m", "--message"}, "Message of the tag", arg("message")),
      option({"-f", "--messagefile"}, "Read the tag message from a file", arg("file", {files()})),
      flag({"-p", "--push"}, "Push to origin afterwards"),
      flag({"-k", "--keep"}, "Keep the branch"),
      flag({"--keepremote"}, "Keep the remote branch"),
      flag({"--keeplocal"}, "Keep the local branch"),
      flag({"-D", "--force_delete"}, "Delete the branch even if not merged"),
      flag({"-n", "--notag"}, "Do not tag"),
      flag({"-b", "--nobackmerge"}, "Do not merge back into develop"),
      flag({"-S", "--squash"}, "Squash the branch while merging"),
      option({"-T", "--tagname"}, "Name of the tag", arg("tag")),
  };
}

// The subcommands of one kind of branch: feature, bugfix, release, hotfix.
Signature git_flow_branches(std::string_view kind, std::string_view description,
                            std::vector<Opt> finish) {
  const Argument name = arg("name");
  const Opt fetch = flag({"-F", "--fetch"}, "Fetch from origin first");
  return record(
      kind, description, {}, {},
      {
          record("list", "List the branches of this kind",
                 {flag({"-v", "--verbose"}, "Print more detail")}),
          record("start", "Start a branch", {git_flow_show_commands(), fetch},
                 {name, optional(arg("base"))}),
          record("finish", "Merge a branch and remove it", std::move(finish), {optional(name)}),
          record("publish", "Push a branch to origin", {git_flow_show_commands()},
                 {optional(name)}),
          record("track", "Check out a branch from origin", {git_flow_show_commands()}, {name}),
          record("delete", "Delete a branch",
                 {git_flow_show_commands(), flag({"-f", "--force"}, "Delete even if not merged"),
                  flag({"-r", "--remote"}, "Delete the remote branch too")},
                 {optional(name)}),
      });
}

}  // namespace

Signature git_flow() {
  const std::vector<Opt> feature_finish = {
      git_flow_show_commands(),
      flag({"-F", "--fetch"}, "Fetch from origin first"),
      flag({"-r", "--rebase"}, "Rebase before merging"),
      flag({"-p", "--preserve-merges"}, "Keep merges while rebasing"),
      flag({"--push"}, "Push to origin afterwards"),
      flag({"-k", "--keep"}, "Keep the branch"),
      flag({"--keepremote"}, "Keep the remote branch"),
      flag({"--keeplocal"}, "Keep the local branch"),
      flag({"-D", "--force_delete"}, "Delete the branch even if not merged"),
      flag({"-S", "--squash"}, "Squash the branch while merging"),
      flag({"--no-ff"}, "Always make a merge commit"),
  };
  return record(
      "git-flow", "Use the git-flow branching model", {flag({"-h", "--help"}, "Show help")}, {},
      {
          record(
              "init", "Set up the branching model in a repository",
              {git_flow_show_commands(), flag({"-d", "--defaults"}, "Use the default branch names"),
               flag({"-f", "--force"}, "Set up again even if already set up"),
               flag({"--local"}, "Write the repository's configuration"),
               flag({"--global"}, "Write the user's configuration"),
               flag({"--system"}, "Write the system configuration"),
               option({"--file"}, "Write this configuration file", arg("file", {files()}))}),
          git_flow_branches("feature", "Manage feature branches", feature_finish),
          git_flow_branches("bugfix", "Manage bugfix branches", feature_finish),
          git_flow_branches("release", "Manage release branches", git_flow_tagged_finish()),
          git_flow_branches("hotfix", "Manage hotfix branches", git_flow_tagged_finish()),
          record("support", "Manage support branches", {}, {},
                 {record("list", "List the support branches"),
                  record("start", "Start a support branch", {git_flow_show_commands()},
                         {arg("version"), arg("base")})}),
          record("config", "Show or change the git-flow configuration", {}, {},
                 {record("list", "Show the configuration"),
                  record("set", "Change one setting", {},
                         {one_of("name", {"master", "develop", "feature", "bugfix", "hotfix",
                                          "release", "support", "versiontagprefix"}),
                          arg("value")})}),
          record("log", "Show the commits that differ from the base branch"),
          record("version", "Print the version"),
      });
}

}  // namespace vorn::completion::signatures
