#pragma once

#include <string_view>
#include <vector>

#include "app/completion/catalogue/signatures/record_parts.h"

// Pieces of git's record that live in more than one file.
namespace vorn::completion::signatures {

// Arguments naming a local branch (called `name`), a local or remote branch, a commit, a remote.
Argument git_branch_arg(std::string_view name = "branch");
Argument git_branch_or_remote_branch_arg();
Argument git_commit_arg();
Argument git_remote_arg();
// Any number of paths, changed or tracked ones first.
Argument git_changed_files();
// --pathspec-from-file and --pathspec-file-nul, for commands that take paths.
std::vector<Opt> git_pathspec_file_options();
// The -q/--quiet and -v/--verbose switches in their usual sense.
Opt git_quiet();
Opt git_verbose();

// What log, show and whatchanged print as their shared help.
std::vector<Opt> git_log_family_options();
// How a commit's message is printed: log, show, whatchanged and rev-list.
std::vector<Opt> git_message_format_options();
// Whether notes are printed: log, show and whatchanged.
std::vector<Opt> git_notes_display_options();
// Which commits a walk visits and in what order: log, whatchanged and rev-list.
std::vector<Opt> git_commit_limiting_options();
// How each commit of a walk is drawn: log, whatchanged and rev-list.
std::vector<Opt> git_walk_format_options();

// How changes are printed: diff, log, show and whatchanged.
std::vector<Opt> git_diff_output_options();

// What diff and range-diff take beyond those: exit status, quiet and rename following.
std::vector<Opt> git_diff_command_options();

// How merge commits' changes are printed: log and show.
std::vector<Opt> git_merge_diff_options();

// How merge and pull join histories and make the merge commit.
std::vector<Opt> git_merge_commit_options();

// Subcommands that make, copy and set up repositories, and git's own help.
std::vector<Signature> git_setup_commands();
// Subcommands that stage, record and put away changes of the work tree.
std::vector<Signature> git_snapshot_commands();
// Subcommands that make, move between and join branches, and rewrite commits.
std::vector<Signature> git_branch_commands();
// Subcommands that exchange history with other repositories.
std::vector<Signature> git_sharing_commands();
// Subcommands that show and compare history, and search it for bugs.
std::vector<Signature> git_comparison_commands();
// Subcommands that write and apply patches.
std::vector<Signature> git_patch_commands();
// Subcommands that check, clean and tune the repository's object store.
std::vector<Signature> git_administration_commands();
// Subcommands that inspect history or refs, or serve and mail repositories.
std::vector<Signature> git_inspection_commands();
// Subcommands that manage work trees, submodules and upkeep.
std::vector<Signature> git_layout_commands();

}  // namespace vorn::completion::signatures
