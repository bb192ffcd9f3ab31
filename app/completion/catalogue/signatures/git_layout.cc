/*
 * Builds the completion records for git's worktree, maintenance and submodule commands as plain
 * data; no git command is run to make them. Three file-local builders return one Signature apiece,
 * and git_layout_commands gathers them into the vector its callers get. Where several subcommands
 * take the same option or argument, a builder makes it once as a const local and places it in
 * their lists, so an edit to that local changes those subcommands together. The builders keep no
 * state and don't depend on one another, so their order matters only for the order of the result.
 */
#include "app/completion/catalogue/signatures/git_parts.h"

// From git 2.39's man pages for git-worktree, git-maintenance and git-submodule.
namespace vorn::completion::signatures {
namespace {

// The top-level command has no options or arguments of its own here, so everything it accepts
// hangs on a subcommand.
Signature git_worktree() {
  // Stands for an existing work tree in lock, move, remove and unlock. The path of add and the
  // new-path of move name a place to be filled, and repair takes any number of paths, so those are
  // built separately.
  const Argument worktree = arg("worktree", {folders()});
  // Shared by add and lock. In git, add accepts a reason only together with --lock, while lock
  // takes it alone.
  const Opt reason = option({"--reason"}, "Say why the work tree is locked", arg("string"));
  // Position decides meaning: options come third, arguments fourth, subcommands fifth. Empty
  // braces hold a place, so unlock passes {} before {worktree} to keep the work tree in the
  // argument slot, while lock fills both with {reason} and {worktree}.
  return record(
      "worktree", "Manage several work trees", {}, {},
      {record("add", "Add a work tree",
              {flag({"-f", "--force"}, "Add even if the branch is checked out elsewhere"),
               option({"-b"}, "Create a branch", arg("new-branch")),
               option({"-B"}, "Create or reset a branch", arg("new-branch")),
               flag({"-d", "--detach"}, "Detach HEAD at the commit"),
               flag({"--checkout"}, "Fill the new work tree"),
               flag({"--no-checkout"}, "Leave the new work tree empty"),
               flag({"--track"}, "Set the new branch's upstream"),
               flag({"--lock"}, "Keep the new work tree locked"), reason,
               flag({"-q", "--quiet"}, "Report no progress")},
              {arg("path", {folders()}), optional(arg("commit-ish", {generated("revs")}))}),
       record("list", "List the work trees",
              {flag({"-v", "--verbose"}, "Also say why work trees are locked or prunable"),
               flag({"--porcelain"}, "Use a stable format for scripts"),
               flag({"-z"}, "With --porcelain, end lines with NUL")}),
       record("lock", "Keep a work tree from being pruned, moved or removed", {reason}, {worktree}),
       record("move", "Move a work tree", {flag({"-f", "--force"}, "Move even if locked")},
              {worktree, arg("new-path", {folders()})}),
       record("prune", "Remove stale work tree records",
              {flag({"-n", "--dry-run"}, "Only say what would be removed"),
               flag({"-v", "--verbose"}, "Report every removal"),
               option({"--expire"}, "Only records older than this", arg("time"))}),
       record("remove", "Remove a work tree",
              {flag({"-f", "--force"}, "Remove even with changes or untracked files")}, {worktree}),
       record("repair", "Repair the links between work trees and the repository", {},
              {optional_variadic(arg("path", {folders()}))}),
       record("unlock", "Unlock a work tree", {}, {worktree})});
}

// Options with a closed set of values use one_of, which gets the placeholder first and then the
// choices: --schedule has the placeholder frequency and the values hourly, daily and weekly. These
// lists are kept by hand, so a new task or scheduler must be added here to be listed.
Signature git_maintenance() {
  // Trailing parts can be left off, as stop, register and unregister do by passing only a name and
  // a description. Parts in the middle can't, hence the two empty braces before the subcommands.
  return record("maintenance", "Run tasks to optimize Git repository data", {}, {},
                {record("run", "Run maintenance tasks",
                        {flag({"--auto"}, "Run only the tasks the repository needs"),
                         option({"--schedule"}, "Run the tasks due at this frequency",
                                one_of("frequency", {"hourly", "daily", "weekly"})),
                         flag({"--quiet"}, "Report nothing on standard error"),
                         option({"--task"}, "Run this task",
                                one_of("task", {"commit-graph", "prefetch", "gc", "loose-objects",
                                                "incremental-repack", "pack-refs"}))}),
                 record("start", "Register the repository and schedule maintenance",
                        {option({"--scheduler"}, "Schedule with this",
                                one_of("scheduler", {"auto", "crontab", "systemd-timer",
                                                     "launchctl", "schtasks"}))}),
                 record("stop", "Stop the scheduled maintenance"),
                 record("register", "Add the repository to the scheduled maintenance"),
                 record("unregister", "Remove the repository from the scheduled maintenance")});
}

Signature git_submodule() {
  // Zero paths is valid input: git then acts on all submodules for commands such as status and
  // update. Commands that need exactly one path, set-branch and set-url, build a required argument
  // instead.
  const Argument paths = optional_variadic(arg("path", {folders()}));
  const Opt recursive = flag({"--recursive"}, "Also act on nested submodules");
  // The wording is general because add, deinit and update share it, and git refuses for different
  // reasons in each, such as an ignored path in add or local changes in deinit.
  const Opt force = flag({"-f", "--force"}, "Act even where it would be refused");
  // Goes with dissociate in both add and update, since --dissociate only has an effect on objects
  // borrowed through --reference.
  const Opt reference = option({"--reference"}, "Borrow objects from this repository",
                               arg("repository", {folders()}));
  const Opt dissociate = flag({"--dissociate"}, "Copy the borrowed objects after cloning");
  const Opt depth = option({"--depth"}, "Clone only this many commits", arg("depth"));
  const Opt cached = flag({"--cached"}, "Use the commit in the index");
  // The quiet flag sits on submodule itself, so it belongs before the subcommand, as in "git
  // submodule --quiet update". In summary the optional commit must stay ahead of the paths,
  // because arguments are matched to words by position.
  return record(
      "submodule", "Initialize, update or inspect submodules",
      {flag({"-q", "--quiet"}, "Print only errors")}, {},
      {record("add", "Add a submodule",
              {option({"-b", "--branch"}, "Track this branch", arg("branch")), force,
               option({"--name"}, "Name the submodule", arg("name")), reference, dissociate, depth},
              {arg("repository"), optional(arg("path", {folders()}))}),
       record("status", "Show the submodules' state", {cached, recursive}, {paths}),
       record("init", "Record the submodules in the configuration", {}, {paths}),
       record("deinit", "Unregister submodules",
              {force, flag({"--all"}, "Unregister every submodule")}, {paths}),
       record("update", "Check out the recorded commits of the submodules",
              {flag({"--init"}, "Initialize the submodules first"),
               flag({"--remote"}, "Use the remote branch's commit"),
               flag({"-N", "--no-fetch"}, "Do not fetch new objects"),
               flag({"--checkout"}, "Check out the commit, detached"),
               flag({"--merge"}, "Merge the commit into the submodule's branch"),
               flag({"--rebase"}, "Rebase the submodule's branch onto the commit"), force,
               flag({"--progress"}, "Report progress"), reference, dissociate, recursive, depth,
               option({"-j", "--jobs"}, "Clone this many submodules at once", arg("n")),
               option({"--filter"}, "Clone with this partial clone filter", arg("filter-spec"))},
              {paths}),
       record("set-branch", "Set the branch a submodule tracks",
              {option({"-b", "--branch"}, "Track this branch", arg("branch")),
               flag({"-d", "--default"}, "Track the remote's default branch")},
              {arg("path", {folders()})}),
       record("set-url", "Set a submodule's URL", {}, {arg("path", {folders()}), arg("newurl")}),
       record("summary", "Summarize the submodules' changes",
              {cached, flag({"--files"}, "Compare the index with the work tree"),
               option({"-n", "--summary-limit"}, "Show at most this many commits", arg("n"))},
              {optional(git_commit_arg()), paths}),
       record("foreach", "Run a command in each submodule", {recursive}, {arg("command")}),
       record("sync", "Copy the submodules' URLs into the configuration", {recursive}, {paths}),
       record("absorbgitdirs", "Move the submodules' repositories into the superproject's", {},
              {paths})});
}

}  // namespace

// The only function here with external linkage; the builders sit in an unnamed namespace, so their
// names can't clash with those of other source files.
std::vector<Signature> git_layout_commands() {
  return {git_worktree(), git_maintenance(), git_submodule()};
}

}  // namespace vorn::completion::signatures
