/*
 * Builds the completion records of the git commands that stage, commit, undo, stash and annotate
 * work. git_snapshot_commands is the way in: it calls the builders of the unnamed namespace,
 * writes the smaller records inline and returns them together by value. A record is filled by
 * position with name, description, options, arguments and subcommands, so an empty {} holds the
 * place of a part that a command lacks before one that it has. Options that several git commands
 * share come from the git_ helpers and are merged into a command's own list with joined. The
 * builders keep no state between calls.
 */
#include "app/completion/catalogue/signatures/git_parts.h"

// From git 2.39's own help and man pages.
namespace vorn::completion::signatures {
namespace {

// Joins the command's own options with the shared pathspec file options, then adds one argument
// that may be left out or repeated. That argument has two sources, the files_for_staging generator
// and plain files, where the other builders for changed paths take git_changed_files() instead.
// The generator is referred to by its name as a string, so renaming it means changing the string
// here as well.
Signature git_add() {
  // The values of --chmod are a closed pair, and "-x" is one of them: after --chmod it is a value
  // and not a switch, which is why both are listed through one_of. --no-all and --ignore-removal
  // are two spellings of one switch and so share an entry.
  return record(
      "add", "Add file contents to the index",
      joined({{flag({"-n", "--dry-run"}, "Only show what would be added"), git_verbose(),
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
               flag({"--ignore-missing"}, "Check if - even missing - files are ignored in dry run"),
               flag({"--sparse"}, "Allow updating entries outside of the sparse-checkout cone")},
              git_pathspec_file_options()}),
      {optional_variadic(arg("pathspec", {generated("files_for_staging"), files()}))});
}

// Several short letters mean something else here than in the neighbouring commands, so entries
// can't be copied across unread. -n is --no-verify, which leaves --dry-run with its long form
// only, while in add, rm, mv and clean -n is the dry run. -i is --include and not --interactive,
// and -u is --untracked-files with a mode and not add's --update switch.
Signature git_commit() {
  // Letter case also tells options apart: -C reuses a message as it is and -c opens it for
  // editing, while -s adds a trailer and -S signs. The values of -S and -u are wrapped in optional
  // because git accepts both options bare. A plain arg there would make the next word count as the
  // key or the mode.
  return record(
      "commit", "Record changes to the repository",
      joined(
          {{flag({"-a", "--all"}, "Stage every modified and deleted file first"),
            option({"-m", "--message"}, "Use this commit message", arg("message")),
            option({"-F", "--file"}, "Take the message from a file", arg("file", {files()})),
            option({"-C", "--reuse-message"}, "Reuse the message of a commit", git_commit_arg()),
            option({"--fixup"}, "Make a fixup commit for a later autosquash", git_commit_arg()),
            option({"--squash"}, "Make a squash commit for a later autosquash", git_commit_arg()),
            flag({"--amend"}, "Replace the tip of the current branch"),
            flag({"--no-edit"}, "Keep the message without opening the editor"),
            flag({"-e", "--edit"}, "Edit the message"),
            flag({"--no-signoff"}, "Add no Signed-off-by trailer"),
            flag({"-s", "--signoff"}, "Add a Signed-off-by trailer"),
            flag({"-n", "--no-verify"}, "Skip the pre-commit and commit-msg hooks"),
            flag({"--allow-empty"}, "Allow a commit with no changes"),
            option({"--author"}, "Record this author", arg("author")),
            option({"--date"}, "Record this author date", arg("date")),
            flag({"--no-gpg-sign"}, "Do not sign the commits"),
            option({"-S", "--gpg-sign"}, "Sign the commit with GPG", optional(arg("keyid"))),
            flag({"-p", "--patch"}, "Pick hunks to commit interactively"),
            flag({"--dry-run"}, "Only show what would be committed"),
            git_verbose(),
            git_quiet(),
            option({"-c", "--reedit-message"}, "Reuse and edit message from specified commit",
                   arg("commit")),
            flag({"--reset-author"}, "The commit is authored by me now (used with -C/-c/--amend)"),
            option({"--trailer"}, "Add custom trailer(s)", arg("trailer")),
            option({"-t", "--template"}, "Use specified template file", arg("file", {files()})),
            option({"--cleanup"}, "How to strip spaces and #comments from message", arg("mode")),
            flag({"--status"}, "Include status in commit message template"),
            flag({"-i", "--include"}, "Add specified files to index for commit"),
            flag({"--interactive"}, "Interactively add files"),
            flag({"-o", "--only"}, "Commit only specified files"),
            flag({"--short"}, "Show status concisely"),
            flag({"--branch"}, "Show branch information"),
            flag({"--ahead-behind"}, "Compute full ahead/behind values"),
            flag({"--porcelain"}, "Machine-readable output"),
            flag({"--long"}, "Show status in long format"),
            flag({"-z", "--null"}, "Terminate entries with NUL"),
            flag({"--no-post-rewrite"}, "Bypass post-rewrite hook"),
            option({"-u", "--untracked-files"},
                   "Show untracked files, optional modes: all, normal, no", optional(arg("mode")))},
           git_pathspec_file_options()}),
      {git_changed_files()});
}

// -s and -S are different options: -s takes the commit to restore from, -S is a switch that picks
// the index as the target. -m is a switch too, for --merge, whereas in commit and stash push the
// same letter takes a message. --recurse-submodules may stand without its value, hence the
// optional around it.
Signature git_restore() {
  return record(
      "restore", "Restore work tree files",
      joined(
          {{option({"-s", "--source"}, "Restore from this commit", git_commit_arg()),
            flag({"-S", "--staged"}, "Restore the index"),
            flag({"-W", "--worktree"}, "Restore the work tree"),
            flag({"-p", "--patch"}, "Pick hunks to restore interactively"),
            flag({"--ours"}, "Take our side of unmerged paths"),
            flag({"--theirs"}, "Take their side of unmerged paths"), git_quiet(),
            flag({"--ignore-unmerged"}, "Ignore unmerged entries"),
            flag({"--overlay"}, "Use overlay mode"),
            option({"--recurse-submodules"}, "Control recursive updating of submodules",
                   optional(arg("checkout"))),
            flag({"--progress"}, "Force progress reporting"),
            flag({"-m", "--merge"}, "Perform a 3-way merge with the new branch"),
            option({"--conflict"}, "Conflict style (merge, diff3, or zdiff3)", arg("style")),
            flag({"--ignore-skip-worktree-bits"}, "Do not limit pathspecs to sparse entries only")},
           git_pathspec_file_options()}),
      {git_changed_files()});
}

// The two positions have an order: a commit first, then the paths, and both may be missing. In
// "git reset HEAD~1 a.txt" the first word is the commit and the second a path. The paths come from
// the treeish generator and not from git_changed_files(), unlike the arguments of commit, restore
// and rm.
Signature git_reset() {
  // --soft, --mixed, --hard, --merge and --keep are separate switches without values, not choices
  // of one option, since git spells them that way. -p stands for picking hunks here as in add, but
  // works in the other direction, out of the index.
  return record(
      "reset", "Move the current branch or unstage files",
      joined({{flag({"--soft"}, "Keep the index and the work tree"),
               flag({"--mixed"}, "Reset the index but keep the work tree"),
               flag({"--hard"}, "Reset the index and the work tree"),
               flag({"--merge"}, "Reset, keeping changes not in the index"),
               flag({"--keep"}, "Reset, keeping local changes"),
               flag({"-p", "--patch"}, "Pick hunks to unstage interactively"), git_quiet(),
               flag({"--no-refresh"}, "Skip refreshing the index after reset"),
               option({"--recurse-submodules"}, "Control recursive updating of submodules",
                      optional(arg("reset"))),
               flag({"-N", "--intent-to-add"},
                    "Record only the fact that removed paths will be added later")},
              git_pathspec_file_options()}),
      {optional(git_commit_arg()), optional_variadic(arg("paths", {generated("treeish")}))});
}

// -r has no long spelling in git, so its name list holds a single entry. -f here lets files with
// changes go, a different permission from add, where it lets ignored files in. The paths are the
// same argument that commit, restore and status use.
Signature git_rm() {
  return record(
      "rm", "Remove files from the work tree and the index",
      joined({{flag({"--cached"}, "Remove from the index only"),
               flag({"-f", "--force"}, "Remove files with changes"),
               flag({"-r"}, "Remove folders recursively"),
               flag({"-n", "--dry-run"}, "Only show what would be removed"), git_quiet(),
               flag({"--ignore-unmatch"}, "Exit with a zero status even if nothing matched"),
               flag({"--sparse"}, "Allow updating entries outside of the sparse-checkout cone")},
              git_pathspec_file_options()}),
      {git_changed_files()});
}

// The stash command itself gets neither options nor arguments, and the two empty lists keep its
// subcommands in the fifth position. Everything that can be typed after it hangs on the
// subcommands.
Signature git_stash() {
  // Shared by show, pop, apply, drop and branch, so that one change reaches the five of them. It
  // is optional because git falls back to the latest stash when none is named. push, list and
  // clear do not take it.
  const Argument stash = optional(arg("stash", {generated("stashes")}));
  // In branch the required name comes before the optional stash; the other way round, a single
  // word would be ambiguous between the two. pop and apply carry the same --index switch and
  // differ in whether the stash is dropped afterwards. -p picks hunks in push but prints a diff in
  // show, so the two are written separately.
  return record("stash", "Put away local changes", {}, {},
                {
                    record("push", "Save local changes and clean the work tree",
                           {option({"-m", "--message"}, "Describe the stash", arg("message")),
                            flag({"-u", "--include-untracked"}, "Stash untracked files too"),
                            flag({"-k", "--keep-index"}, "Keep the staged changes"),
                            flag({"-p", "--patch"}, "Pick hunks to stash interactively")},
                           {git_changed_files()}),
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

// From git notes' help and its subcommands' -h.
Signature git_notes() {
  // Optional, since git notes works on HEAD when no object is given. It serves list, add, append,
  // edit and show; remove builds its own because it accepts several objects.
  const Argument object = optional(arg("object", {generated("revs")}));
  // The ways to supply a note's text, kept as a list because add, append and edit all need them.
  // As in commit, -c opens the old text for editing and -C takes it unchanged. The object after
  // either option is required, so it is built here and not taken from the optional one above.
  const std::vector<Opt> message = {
      option({"-m", "--message"}, "Take the note from this text", arg("message")),
      option({"-F", "--file"}, "Take the note from this file", arg("file", {files()})),
      option({"-c", "--reedit-message"}, "Edit the note of this object as the new note",
             arg("object", {generated("revs")})),
      option({"-C", "--reuse-message"}, "Reuse the note of this object",
             arg("object", {generated("revs")})),
      flag({"--allow-empty"}, "Store the note even if empty")};
  // Kept out of the message list because append and edit take no -f; add and copy are the two
  // commands that use it.
  const Opt force = flag({"-f", "--force"}, "Replace notes that exist");
  // For copy and remove, which can read their objects from a pipe. That is one reason why their
  // arguments are optional.
  const Opt stdin_objects = flag({"--stdin"}, "Read the objects from standard input");
  // add gets the five message options plus force, six in total, while append and edit get the five
  // as they are. The force option is wrapped in braces because joined takes lists, not single
  // options. --ref belongs to notes itself, as git wants it before the subcommand. The ref of
  // merge is optional since --commit and --abort continue a merge already begun and need none.
  // copy labels its two objects differently to show the direction.
  return record(
      "notes", "Add or inspect object notes",
      {option({"--ref"}, "Use notes from <notes-ref>", arg("notes-ref"))}, {},
      {record("list", "List the notes, or the note of an object", {}, {object}),
       record("add", "Add a note to an object", joined({message, {force}}), {object}),
       record("copy", "Copy the note of one object to another",
              {force, stdin_objects,
               option({"--for-rewrite"}, "Copy as this command's rewrite config says",
                      one_of("command", {"amend", "rebase"}))},
              {optional(arg("from-object", {generated("revs")})),
               optional(arg("to-object", {generated("revs")}))}),
       record("append", "Add to the note of an object", message, {object}),
       record("edit", "Edit the note of an object", message, {object}),
       record("show", "Print the note of an object", {}, {object}),
       record("merge", "Merge another notes ref into the current one",
              {git_verbose(), git_quiet(),
               option({"-s", "--strategy"}, "Resolve note conflicts this way",
                      one_of("strategy", {"manual", "ours", "theirs", "union", "cat_sort_uniq"})),
               flag({"--commit"}, "Finish a merge by committing the resolved notes"),
               flag({"--abort"}, "Give up the merge in progress")},
              {optional(arg("notes-ref"))}),
       record("remove", "Remove the notes of objects",
              {flag({"--ignore-missing"}, "Go on past objects without notes"), stdin_objects},
              {optional_variadic(arg("object", {generated("revs")}))}),
       record("prune", "Remove the notes of objects that no longer exist",
              {flag({"-n", "--dry-run"}, "Only show what would be removed"),
               flag({"-v", "--verbose"}, "Report the pruned notes")}),
       record("get-ref", "Print the notes ref in use")});
}

}  // namespace

// The one function here with external linkage. Each call builds the whole list again, so a caller
// that needs it often should hold on to the result.
std::vector<Signature> git_snapshot_commands() {
  // The vector holds eleven records, in the order written. For mv the repeated source comes before
  // a required destination: in "git mv a b dir" the last word is the destination and a and b are
  // sources. In clean, -x adds the ignored files to what is removed, whereas -X removes nothing
  // but those. In sparse-checkout, set repeats the four switches of init and adds --stdin and the
  // folders, so a change to the cone or index switches has to be made in both places.
  return {
      git_add(),
      record(
          "status", "Show the state of the work tree",
          {flag({"-s", "--short"}, "Use the short format"),
           flag({"-b", "--branch"}, "Show branch information"),
           flag({"--porcelain"}, "Use a stable format for scripts"),
           option({"-u", "--untracked-files"}, "Show untracked files",
                  optional(one_of("mode", {"no", "normal", "all"}))),
           flag({"-v", "--verbose"}, "Be verbose"),
           flag({"--show-stash"}, "Show stash information"),
           flag({"--no-ahead-behind"}, "Do not count commits ahead and behind"),
           flag({"--ahead-behind"}, "Compute full ahead/behind values"),
           flag({"--long"}, "Show status in long format"),
           flag({"-z", "--null"}, "Terminate entries with NUL"),
           option({"--ignored"}, "Show ignored files, optional modes: traditional, matching, no",
                  optional(arg("mode"))),
           option({"--ignore-submodules"},
                  "Ignore changes to submodules, optional when: all, dirty, untracked",
                  optional(arg("when"))),
           option({"--column"}, "List untracked files in columns", optional(arg("style"))),
           flag({"--no-renames"}, "Do not detect renames"), flag({"--renames"}, "Detect renames"),
           option({"-M", "--find-renames"}, "Detect renames, optionally set similarity index",
                  optional(arg("n")))},
          {git_changed_files()}),
      git_commit(),
      git_notes(),
      git_restore(),
      git_reset(),
      git_rm(),
      record("mv", "Move or rename a tracked file",
             {flag({"-f", "--force"}, "Overwrite the destination"),
              flag({"-n", "--dry-run"}, "Only show what would happen"),
              flag({"-v", "--verbose"}, "Be verbose"), flag({"-k"}, "Skip move/rename errors"),
              flag({"--sparse"}, "Allow updating entries outside of the sparse-checkout cone")},
             {variadic(arg("source", {files(), folders()})), arg("destination")}),
      record(
          "clean", "Remove untracked files",
          {flag({"-n", "--dry-run"}, "Only show what would be removed"),
           flag({"-f", "--force"}, "Really remove"), flag({"-d"}, "Remove untracked folders too"),
           flag({"-x"}, "Remove ignored files too"),
           flag({"-i", "--interactive"}, "Pick what to remove interactively"),
           flag({"-q", "--quiet"}, "Do not print names of files removed"),
           option({"-e", "--exclude"}, "Add <pattern> to ignore rules", arg("pattern")),
           flag({"-X"}, "Remove only ignored files")}),
      git_stash(),
      record("sparse-checkout", "Reduce your working tree to a subset of tracked files", {}, {},
             {record("init", "Turn on sparse checkout (deprecated, use set)",
                     {flag({"--cone"}, "Match whole folders"),
                      flag({"--no-cone"}, "Match gitignore-style patterns"),
                      flag({"--sparse-index"}, "Shrink the index to the sparse folders"),
                      flag({"--no-sparse-index"}, "Keep a full index")}),
              record("list", "List the sparse folders or patterns"),
              record("set", "Check out only these folders or patterns",
                     {flag({"--cone"}, "Match whole folders"),
                      flag({"--no-cone"}, "Match gitignore-style patterns"),
                      flag({"--sparse-index"}, "Shrink the index to the sparse folders"),
                      flag({"--no-sparse-index"}, "Keep a full index"),
                      flag({"--stdin"}, "Read the folders or patterns from standard input")},
                     {optional_variadic(arg("directory", {folders()}))}),
              record("add", "Check out these folders or patterns too",
                     {flag({"--stdin"}, "Read the folders or patterns from standard input")},
                     {optional_variadic(arg("directory", {folders()}))}),
              record("reapply", "Apply the sparse patterns to the work tree again"),
              record("disable", "Check out every file again")}),
  };
}

}  // namespace vorn::completion::signatures
