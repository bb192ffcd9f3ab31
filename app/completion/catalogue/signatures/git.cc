/*
 * Builds the completion record for the git program itself by gathering the subcommand lists of
 * nine group functions into one vector and attaching it to git's global options. Nothing is cached
 * here, so a call to git() builds the whole tree again.
 */
#include "app/completion/catalogue/signatures/git_parts.h"
#include "app/completion/catalogue/signatures/program_records.h"

// git's own options; its subcommands come from the git_*_commands files.
namespace vorn::completion::signatures {

Signature git() {
  std::vector<Signature> subcommands;
  // The group is taken by value because a braced list's elements are const: moving out of a const
  // reference would quietly copy each record. The list order is the final order, so setup commands
  // come first and layout commands last.
  for (std::vector<Signature> group :
       {git_setup_commands(), git_snapshot_commands(), git_branch_commands(),
        git_sharing_commands(), git_comparison_commands(), git_patch_commands(),
        git_administration_commands(), git_inspection_commands(), git_layout_commands()}) {
    for (Signature& command : group) subcommands.push_back(std::move(command));
  }
  // The empty braces stand where other records put their positional arguments; git has none of its
  // own, only subcommands. Case matters among the options: -C takes a folder, -c a name=value
  // pair. subcommands is moved in as its last use.
  return record(
      "git", "Track changes with the git version control system",
      {
          flag({"-v", "--version"}, "Print the version"),
          flag({"-h", "--help"}, "Show help"),
          option({"--config-env"}, "Set a configuration value from an environment variable",
                 arg("name=envvar")),
          option({"--exec-path"}, "Print or set where git's programs are",
                 optional(arg("path", {folders()}))),
          flag({"--html-path"}, "Print where the HTML documentation is"),
          flag({"--man-path"}, "Print where the man pages are"),
          flag({"--info-path"}, "Print where the info files are"),
          option({"--namespace"}, "Use this git namespace", arg("path")),
          option({"--super-prefix"}, "Act as if inside this superproject path", arg("path")),
          flag({"--no-replace-objects"}, "Do not use replacement refs"),
          flag({"--literal-pathspecs"}, "Treat pathspecs literally"),
          flag({"--glob-pathspecs"}, "Treat pathspecs as glob patterns"),
          flag({"--noglob-pathspecs"}, "Treat pathspecs literally, magic aside"),
          flag({"--icase-pathspecs"}, "Match pathspecs ignoring letter case"),
          option({"--list-cmds"}, "List commands of these groups", arg("group")),
          option({"-C"}, "Run as if started in this folder", arg("path", {folders()})),
          option({"-c"}, "Set a configuration value for this command", arg("name=value")),
          flag({"-p", "--paginate"}, "Page the output"),
          flag({"-P", "--no-pager"}, "Do not page the output"),
          option({"--git-dir"}, "Use this repository folder", arg("path", {folders()})),
          option({"--work-tree"}, "Use this work tree", arg("path", {folders()})),
          flag({"--bare"}, "Treat the repository as bare"),
          flag({"--no-optional-locks"}, "Take no optional locks"),
      },
      {}, std::move(subcommands));
}

}  // namespace vorn::completion::signatures
