/*
 * Describes git's branch, merge and history-replaying subcommands as completion records, each
 * joining a name, a summary, options and positional arguments. The per-command builders are
 * private to this file, and git_branch_commands() collects their results into the list that git()
 * appends to its own. Options that two commands share come from helper functions returning a fresh
 * vector, which joined() combines with the command's own. A spelling therefore belongs either in
 * the shared list or in the command's list, not in both.
 */
#include "app/completion/catalogue/signatures/git_parts.h"

// From git 2.39's own help and man pages.
namespace vorn::completion::signatures {
namespace {

// One git command covers listing, creating, renaming and deleting, so the modes appear as options,
// and the sole positional argument is optional: a bare `git branch` lists. Short letters differing
// only in case are separate entries, as with -d for merged branches and -D for any branch.
Signature git_branch() {
  // The source of suggestions follows what an option acts on. -d and -D draw on
  // local_or_remote_branch, since with -r they delete remote-tracking branches; -u draws on
  // remote_branches; the positional name draws on local_branches. Deletion is variadic, so in `git
  // branch -d a b` both names belong to -d.
  return record(
      "branch", "List, create or delete branches",
      {flag({"-a", "--all"}, "List local and remote branches"),
       flag({"-r", "--remotes"}, "List or delete remote branches"),
       flag({"-l", "--list"}, "List branches matching a pattern"),
       option({"-d", "--delete"}, "Delete a merged branch",
              variadic(arg("branch", {generated("local_or_remote_branch")}))),
       option({"-D"}, "Delete a branch, merged or not",
              variadic(arg("branch", {generated("local_or_remote_branch")}))),
       option({"-m", "--move"}, "Rename a branch", git_branch_arg()),
       option({"-M"}, "Rename a branch even if the new name exists", git_branch_arg()),
       option({"-c", "--copy"}, "Copy a branch", git_branch_arg()),
       flag({"--show-current"}, "Print the current branch's name"),
       option({"-u", "--set-upstream-to"}, "Set the upstream of the branch",
              arg("upstream", {generated("remote_branches")})),
       flag({"--unset-upstream"}, "Remove the upstream of the branch"),
       option({"--contains"}, "Only branches that contain a commit", optional(git_commit_arg())),
       option({"--merged"}, "Only branches merged into a commit", optional(git_commit_arg())),
       option({"--no-merged"}, "Only branches not merged into a commit",
              optional(git_commit_arg())),
       option({"--sort"}, "Sort by this key", arg("key")),
       flag({"-f", "--force"}, "Reset the branch even if it exists"),
       git_verbose(),
       git_quiet(),
       flag({"--no-track"}, "Set no upstream"),
       option({"-t", "--track"}, "Set branch tracking configuration",
              optional(arg("value", {folders()}))),
       option({"--color"}, "Use colored output", optional(arg("when"))),
       option({"--no-contains"}, "Print only branches that don't contain the commit",
              arg("commit")),
       option({"--abbrev"}, "Use <n> digits to display object names", optional(arg("n"))),
       flag({"-C"}, "Copy a branch, even if target exists"),
       flag({"--create-reflog"}, "Create the branch's reflog"),
       flag({"--edit-description"}, "Edit the description for the branch"),
       option({"--column"}, "List branches in columns", optional(arg("style"))),
       option({"--points-at"}, "Print only branches of the object", arg("object")),
       flag({"-i", "--ignore-case"}, "Sorting and filtering are case insensitive"),
       flag({"--recurse-submodules"}, "Recurse through submodules"),
       option({"--format"}, "Format to use for the output", arg("format"))},
      {optional(arg("branchname", {generated("local_branches")}))});
}

// What checkout and switch both take to move to a branch.
std::vector<Opt> git_branch_move_options() {
  // An entry here reaches both git_checkout and git_switch, so it must mean the same in both.
  // Letters are not uniform across git: -m is a valueless merge flag here, but a rename in
  // git_branch and a message in git_merge. Negated forms are separate entries because they may
  // differ in shape: --recurse-submodules accepts an optional value, while --no-recurse-submodules
  // takes none.
  return {
      flag({"-m", "--merge"}, "Merge local changes into the new branch"),
      option({"--orphan"}, "Start a branch with no history", arg("new-branch")),
      flag({"--no-track"}, "Set no upstream"),
      flag({"-t", "--track"}, "Set the upstream of the new branch"),
      git_quiet(),
      flag({"--no-guess"}, "Do not guess a remote branch to track"),
      flag({"--guess"}, "Take a remote branch of the name given as the upstream"),
      flag({"--no-recurse-submodules"}, "Leave submodules alone"),
      option({"--recurse-submodules"}, "Control recursive updating of submodules",
             optional(arg("checkout"))),
      flag({"--no-progress"}, "Do not report progress"),
      flag({"--progress"}, "Force progress reporting"),
      option({"--conflict"}, "Conflict style (merge, diff3, or zdiff3)", arg("style")),
      flag({"--overwrite-ignore"}, "Update ignored files"),
      flag({"--ignore-other-worktrees"},
           "Do not check if another worktree is holding the given ref"),
  };
}

// Checkout does two jobs, moving to a branch and restoring files, so it combines three option
// lists: its own, the branch-moving ones shared with git_switch, and the pathspec-file ones that
// switch does without.
Signature git_checkout() {
  // --detach is listed here rather than in the shared helper because its spellings differ: switch
  // also accepts -d, checkout does not. --force is split for the same reason, as switch adds
  // --discard-changes. The positional order matters: in `git checkout main a.txt`, main fills the
  // branch slot and a.txt the files slot. The branch is optional because git also accepts paths
  // alone.
  return record(
      "checkout", "Switch branches or restore files",
      joined(
          {{option({"-b"}, "Create a branch and switch to it", arg("new-branch")),
            option({"-B"}, "Create or reset a branch and switch to it", arg("new-branch")),
            flag({"-f", "--force"}, "Throw away local changes"),
            flag({"--detach"}, "Check out a commit without a branch"),
            flag({"-p", "--patch"}, "Pick hunks to restore interactively"),
            flag({"--ours"}, "Take our side of unmerged paths"),
            flag({"--theirs"}, "Take their side of unmerged paths"),
            flag({"-l"}, "Create reflog for new branch"),
            flag({"--no-overlay"}, "Remove tracked files missing from the source"),
            flag({"--overlay"}, "Use overlay mode"),
            flag({"--ignore-skip-worktree-bits"}, "Do not limit pathspecs to sparse entries only")},
           git_branch_move_options(),
           git_pathspec_file_options()}),
      {optional(git_branch_or_remote_branch_arg()), git_changed_files()});
}

// The branch-only counterpart of git_checkout: it shares the move options but has neither pathspec
// options nor a file argument, because git switch does not restore individual files.
Signature git_switch() {
  // Creating a branch is spelled -c and -C here, where checkout uses -b and -B, so these pairs
  // cannot move into git_branch_move_options. The positional branch is optional because `git
  // switch -c topic` already names its target through the option's own value.
  return record(
      "switch", "Switch branches",
      joined({{option({"-c", "--create"}, "Create a branch and switch to it", arg("new-branch")),
               option({"-C", "--force-create"}, "Create or reset a branch and switch to it",
                      arg("new-branch")),
               flag({"-d", "--detach"}, "Switch to a commit without a branch"),
               flag({"-f", "--force", "--discard-changes"}, "Throw away local changes")},
              git_branch_move_options()}),
      {optional(git_branch_or_remote_branch_arg())});
}

// Adds merge's own options to those of git_merge_commit_options, which is defined further down and
// so relies on its declaration in the included header.
Signature git_merge() {
  // Some related spellings are split between the two lists: --signoff is here and --no-signoff is
  // in the shared one, likewise --summary here and --stat there. --signoff has no short form
  // because -s already selects the strategy. The commits are optional_variadic since git accepts
  // none, one or several: `git merge` uses the configured upstream, and `git merge a b` joins two
  // branches at once.
  return record(
      "merge", "Join other histories into the current branch",
      joined(
          {{flag({"--abort"}, "Give up the merge in progress"),
            flag({"--continue"}, "Finish the merge after resolving conflicts"),
            option({"-m"}, "Use this merge message", arg("message")),
            flag({"--no-edit"}, "Accept the generated message"),
            flag({"--summary"}, "(synonym to --stat)"),
            flag({"-e", "--edit"}, "Edit message before committing"),
            flag({"--no-rerere-autoupdate"}, "Do not let rerere update the index"),
            flag({"--rerere-autoupdate"},
                 "Update the index with reused conflict resolution if possible"),
            option({"-F", "--file"}, "Read message from file", arg("path")),
            option({"--into-name"}, "Use <name> instead of the real target", arg("name")),
            flag({"-v", "--verbose"}, "Be more verbose"), flag({"-q", "--quiet"}, "Be more quiet"),
            flag({"--quit"}, "--abort but leave index and working tree alone"),
            flag({"--no-progress"}, "Do not report progress"),
            flag({"--progress"}, "Force progress reporting"),
            flag({"--overwrite-ignore"}, "Update ignored files"),
            flag({"--signoff"}, "Add a Signed-off-by trailer"),
            flag({"--no-verify"}, "Bypass pre-merge-commit and commit-msg hooks")},
           git_merge_commit_options()}),
      {optional_variadic(
          arg("commit", {generated("local_branches"), generated("remote_branches")}))});
}

// Like git_branch, this covers creating, listing, deleting and verifying in one command, so both
// positional arguments are optional and `git tag` alone is complete. It uses no shared option
// list.
Signature git_tag() {
  // Only -d draws on the existing tags, and it is variadic, so `git tag -d v1 v2` gives both names
  // to the option. The positional tagname has no generator, as it usually names a tag that does
  // not exist yet. The order is name, then commit: in `git tag v3 HEAD~2`, v3 is the new tag and
  // HEAD~2 what it points at. The count of -n is optional, so a bare -n is also accepted.
  return record(
      "tag", "Create, list or delete tags",
      {flag({"-a", "--annotate"}, "Make an annotated tag"),
       option({"-m", "--message"}, "Use this tag message", arg("message")),
       flag({"-s", "--sign"}, "Make a GPG-signed tag"),
       option({"-d", "--delete"}, "Delete tags", variadic(arg("tagname", {generated("tags")}))),
       flag({"-l", "--list"}, "List tags matching a pattern"),
       flag({"-f", "--force"}, "Replace a tag that exists"),
       option({"-n"}, "Print <n> lines of each tag message", optional(arg("n"))),
       flag({"-v", "--verify"}, "Verify tags"),
       option({"-F", "--file"}, "Read message from file", arg("file", {files()})),
       flag({"-e", "--edit"}, "Force edit of tag message"),
       option({"--cleanup"}, "How to strip spaces and #comments from message", arg("mode")),
       option({"-u", "--local-user"}, "Use another key to sign the tag", arg("key-id")),
       flag({"--create-reflog"}, "Create a reflog"),
       option({"--column"}, "Show tag list in columns", optional(arg("style"))),
       option({"--contains"}, "Print only tags that contain the commit", arg("commit")),
       option({"--no-contains"}, "Print only tags that don't contain the commit", arg("commit")),
       option({"--merged"}, "Print only tags that are merged", arg("commit")),
       option({"--no-merged"}, "Print only tags that are not merged", arg("commit")),
       option({"--sort"}, "Field name to sort on", arg("key")),
       option({"--points-at"}, "Print only tags of the object", arg("object")),
       option({"--format"}, "Format to use for the output", arg("format")),
       option({"--color"}, "Respect format colors", optional(arg("when"))),
       flag({"-i", "--ignore-case"}, "Sorting and filtering are case insensitive")},
      {optional(arg("tagname")), optional(git_commit_arg())});
}

// Lists its options in full although --continue, --abort, --skip and --quit also appear in
// git_sequencer_options. That helper cannot be reused here, because letters clash: -n is --no-stat
// here but --no-commit there, -m is a valueless --merge here but takes a parent number there, and
// -s is the strategy here but the signoff there.
Signature git_rebase() {
  // The positional order is upstream, then branch: `git rebase main topic` replays topic's commits
  // on top of main. Both are optional, as git falls back to the configured upstream and the
  // current branch. --onto reuses git_branch_arg under the label newbase, so the new base is
  // completed as a branch. --empty is a closed choice of drop, keep or ask, while --strategy takes
  // free text, unlike the fixed list in git_merge_commit_options.
  return record(
      "rebase", "Reapply commits on top of another base",
      {flag({"-i", "--interactive"}, "Edit the list of commits to reapply"),
       option({"--onto"}, "Start the new commits at this base", git_branch_arg("newbase")),
       flag({"--continue"}, "Go on after resolving a conflict"),
       flag({"--abort"}, "Give up and return to the starting point"),
       flag({"--skip"}, "Leave out the commit in conflict"),
       flag({"--no-autosquash"}, "Do not reorder fixup! and squash! commits"),
       flag({"--autosquash"}, "Fold fixup and squash commits in"),
       flag({"--no-autostash"}, "Do not stash local changes around the command"),
       flag({"--autostash"}, "Stash local changes around the operation"),
       option({"-x", "--exec"}, "Run a command after each commit", arg("cmd")),
       flag({"--keep-base"}, "Use the merge-base of upstream and branch as the current base"),
       flag({"--no-verify"}, "Allow pre-rebase hook to run"),
       flag({"-q", "--quiet"}, "Be quiet"),
       flag({"-v", "--verbose"}, "Display a diffstat of what changed upstream"),
       flag({"-n", "--no-stat"}, "Do not show diffstat of what changed upstream"),
       flag({"--signoff"}, "Add a Signed-off-by trailer to each commit"),
       flag({"--committer-date-is-author-date"}, "Make committer date match author date"),
       flag({"--reset-author-date"}, "Ignore author date and use current date"),
       option({"-C"}, "Passed to 'git apply'", arg("n")),
       flag({"--ignore-whitespace"}, "Ignore changes in whitespace"),
       option({"--whitespace"}, "Passed to 'git apply'", arg("action")),
       flag({"-f", "--force-rebase"}, "Cherry-pick all commits, even if unchanged"),
       flag({"--no-ff"}, "Cherry-pick all commits, even if unchanged"),
       flag({"--quit"}, "Abort but keep HEAD where it is"),
       flag({"--edit-todo"}, "Edit the todo list during an interactive rebase"),
       flag({"--show-current-patch"}, "Show the patch file being applied or merged"),
       flag({"--apply"}, "Use apply strategies to rebase"),
       flag({"-m", "--merge"}, "Use merging strategies to rebase"),
       flag({"--no-rerere-autoupdate"}, "Do not let rerere update the index"),
       flag({"--rerere-autoupdate"},
            "Update the index with reused conflict resolution if possible"),
       flag({"--keep-empty"}, "Keep commits that start out empty"),
       flag({"--no-keep-empty"}, "Drop commits that start out empty"),
       option({"--empty"}, "How to handle commits that become empty",
              one_of("value", {"drop", "keep", "ask"})),
       flag({"--update-refs"}, "Update branches that point to commits that are being rebased"),
       flag({"--no-gpg-sign"}, "Do not sign the commits"),
       option({"-S", "--gpg-sign"}, "GPG-sign commits", optional(arg("key-id"))),
       option({"-r", "--rebase-merges"}, "Try to rebase merges instead of skipping them",
              optional(arg("mode"))),
       flag({"--fork-point"}, "Use 'merge-base --fork-point' to refine upstream"),
       option({"-s", "--strategy"}, "Use the given merge strategy", arg("strategy")),
       option({"-X", "--strategy-option"}, "Pass the argument through to the merge strategy",
              arg("option")),
       flag({"--root"}, "Rebase all reachable commits up to the root(s)"),
       flag({"--reschedule-failed-exec"}, "Automatically re-schedule any `exec` that fails"),
       flag({"--reapply-cherry-picks"}, "Apply all changes, even those already present upstream")},
      {optional(arg("upstream", {generated("local_branches"), generated("remote_branches")})),
       optional(git_branch_arg())});
}

// What cherry-pick and revert both take to replay commits one by one.
std::vector<Opt> git_sequencer_options() {
  // An entry here shows up in both git_cherry_pick and git_revert. -s means --signoff, which is
  // why --strategy is listed without a short form, unlike in rebase and merge. -m needs a number
  // because a merge commit has several parents: `git revert -m 1 <merge>` treats the first parent
  // as the mainline and undoes what the other side brought in.
  return {
      flag({"-n", "--no-commit"}, "Change the work tree without committing"),
      flag({"-e", "--edit"}, "Edit the message"),
      option({"-m", "--mainline"}, "Take this parent of a merge as the mainline",
             arg("parent-number")),
      flag({"--continue"}, "Go on after resolving a conflict"),
      flag({"--abort"}, "Give up and return to the starting point"),
      flag({"--quit"}, "End revert or cherry-pick sequence"),
      flag({"--skip"}, "Leave out the commit in conflict"),
      option({"--cleanup"}, "How to strip spaces and #comments from message", arg("mode")),
      flag({"-s", "--signoff"}, "Add a Signed-off-by trailer"),
      flag({"--no-rerere-autoupdate"}, "Do not let rerere update the index"),
      flag({"--rerere-autoupdate"}, "Update the index with reused conflict resolution if possible"),
      option({"--strategy"}, "Merge strategy", arg("strategy")),
      option({"-X", "--strategy-option"}, "Option for merge strategy", arg("option")),
      flag({"--no-gpg-sign"}, "Do not sign the commits"),
      option({"-S", "--gpg-sign"}, "GPG sign commit", optional(arg("key-id"))),
  };
}

// Its own list holds what revert does not take: the -x note, fast-forwarding and the handling of
// empty commits. The argument is variadic rather than optional_variadic as in git_merge, since
// starting a pick needs at least one commit and has no upstream to fall back on.
Signature git_cherry_pick() {
  return record("cherry-pick", "Apply the changes of existing commits",
                joined({{flag({"-x"}, "Note the original commit in the message"),
                         flag({"--ff"}, "Allow fast-forward"),
                         flag({"--allow-empty"}, "Preserve initially empty commits"),
                         flag({"--allow-empty-message"}, "Allow commits with empty messages"),
                         flag({"--keep-redundant-commits"}, "Keep redundant, empty commits")},
                        git_sequencer_options()}),
                {variadic(git_commit_arg())});
}

// Shares the replay options with git_cherry_pick, including --edit; only the negation --no-edit is
// added here. As there, several commits can be named: `git revert a b` undoes both, with one new
// commit for each unless -n is given.
Signature git_revert() {
  return record("revert", "Make commits that undo earlier commits",
                joined({{flag({"--no-edit"}, "Keep the generated message"),
                         flag({"--reference"}, "Use the 'reference' format to refer to commits")},
                        git_sequencer_options()}),
                {variadic(git_commit_arg())});
}

}  // namespace

// Defined outside the unnamed namespace, so code in other sources can link to it, unlike the
// helpers above. Look for callers besides git_merge before changing an entry, since the change
// reaches them too.
std::vector<Opt> git_merge_commit_options() {
  // These entries are joined with a caller's own list, so the caller should not repeat them and
  // must keep clear of the letters taken here: -s, -n, -X and -S. The strategy is a closed choice
  // of six names, so a further strategy has to be added by hand. --log takes an optional count, so
  // both `--log` and `--log=5` fit, while --no-log is a separate flag without a value.
  return {flag({"--ff-only"}, "Only fast-forward"),
          flag({"--no-ff"}, "Always make a merge commit"),
          flag({"--no-squash"}, "Make a merge commit (cancels --squash)"),
          flag({"--squash"}, "Stage the result without committing"),
          option({"-s", "--strategy"}, "Use this merge strategy",
                 one_of("strategy", {"ort", "recursive", "resolve", "octopus", "ours", "subtree"})),
          flag({"-n"}, "Do not show a diffstat at the end of the merge"),
          flag({"--stat"}, "Show a diffstat at the end of the merge"),
          flag({"--no-log"}, "Leave out the merged commits' one-line log"),
          option({"--log"}, "Add (at most <n>) entries from shortlog to merge commit message",
                 optional(arg("n"))),
          flag({"--commit"}, "Perform a commit if the merge succeeds"),
          option({"--cleanup"}, "How to strip spaces and #comments from message", arg("mode")),
          flag({"--ff"}, "Allow fast-forward"),
          flag({"--no-verify-signatures"}, "Do not check the signatures of merged commits"),
          flag({"--verify-signatures"}, "Verify that the named commit has a valid GPG signature"),
          option({"-X", "--strategy-option"}, "Option for selected merge strategy", arg("option")),
          flag({"--allow-unrelated-histories"}, "Allow merging unrelated histories"),
          flag({"--no-gpg-sign"}, "Do not sign the commits"),
          option({"-S", "--gpg-sign"}, "GPG sign commit", optional(arg("key-id"))),
          flag({"--no-autostash"}, "Do not stash local changes around the command"),
          flag({"--autostash"}, "Stash local changes around the operation"),
          flag({"--no-signoff"}, "Add no Signed-off-by trailer")};
}

// The file's entry point for git(), which calls it third, after the setup and snapshot groups. A
// new subcommand needs a builder above and a line here; a builder that is not listed never reaches
// the completion list.
std::vector<Signature> git_branch_commands() {
  // The order is kept when git() appends these records, so branch comes first and revert last.
  // mergetool is written in place since it shares no options with the others. Its files are
  // optional_variadic because git runs the tool on every conflicted file when none is named, and
  // -O completes a file because the resolving order is read from one.
  return {
      git_branch(),
      git_checkout(),
      git_switch(),
      git_merge(),
      record("mergetool", "Run merge conflict resolution tools to resolve merge conflicts",
             {option({"-t", "--tool"}, "Use this merge tool", arg("tool")),
              flag({"--tool-help"}, "List the usable merge tools"),
              flag({"-y", "--no-prompt"}, "Start the tool without asking"),
              flag({"--prompt"}, "Ask before starting the tool"),
              flag({"-g", "--gui"}, "Use the GUI merge tool"),
              flag({"--no-gui"}, "Use the usual merge tool"),
              option({"-O"}, "Resolve files in the order this file gives",
                     arg("orderfile", {files()}))},
             {optional_variadic(arg("file", {files()}))}),
      git_tag(),
      git_rebase(),
      git_cherry_pick(),
      git_revert(),
  };
}

}  // namespace vorn::completion::signatures
