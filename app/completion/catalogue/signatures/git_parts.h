#pragma once

#include <vector>

#include "app/completion/catalogue/signatures/record_parts.h"

// Pieces of git's record that live in more than one file.
namespace vorn::completion::signatures {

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

// How merge commits' changes are printed: log and show.
std::vector<Opt> git_merge_diff_options();

// Subcommands that inspect history or refs, or serve and mail repositories.
std::vector<Signature> git_inspection_commands();
// Subcommands that manage work trees, submodules and upkeep.
std::vector<Signature> git_layout_commands();

}  // namespace vorn::completion::signatures
