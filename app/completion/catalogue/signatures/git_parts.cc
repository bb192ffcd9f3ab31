/*
 * Makes the small git arguments and options that several command records share, returning a fresh
 * value from each call so a caller can wrap or extend its copy without affecting others.
 */
#include "app/completion/catalogue/signatures/git_parts.h"

namespace vorn::completion::signatures {

Argument git_branch_arg(std::string_view name) { return arg(name, {generated("local_branches")}); }
Argument git_branch_or_remote_branch_arg() {
  return arg("branch", {generated("local_branches"), generated("refs_remote_branches")});
}
Argument git_commit_arg() { return arg("commit", {generated("commits")}); }
Argument git_remote_arg() { return arg("remote", {generated("remotes")}); }
Argument git_changed_files() {
  return optional_variadic(arg("pathspec", {generated("get_changed_or_tracked_files"), files()}));
}
std::vector<Opt> git_pathspec_file_options() {
  return {option({"--pathspec-from-file"}, "Read pathspec from file", arg("file", {files()})),
          flag({"--pathspec-file-nul"},
               "With --pathspec-from-file, pathspec elements are separated with NUL character")};
}
// Suits only commands that accept both spellings; fast-import, for one, lists --quiet without -q
// and so writes its own flag.
Opt git_quiet() { return flag({"-q", "--quiet"}, "Print only errors"); }
Opt git_verbose() { return flag({"-v", "--verbose"}, "Print more detail"); }

}  // namespace vorn::completion::signatures
