/*
 * Builds the completion record of the GitHub command line as one nested tree: groups such as pr or
 * repo at the first level and their actions below. gh first makes the two parts that recur, then
 * copies them into the tree and returns it by value.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// The groups have no arguments of their own, so an empty list stands between their options and
// their subcommands. Leaving it out would shift the subcommands into the place of the arguments.
Signature gh() {
  // Used by six actions of pr: checkout, close, diff, merge, review and view. The number may be
  // left out, and list_pr names the generator that suggests it. The issue actions do not use it:
  // their number is required and has no source of suggestions.
  const Argument pull_request = optional(arg("number", {generated("list_pr")}));
  // Set on the issue and pr groups themselves and not repeated on their actions.
  const Opt repo = option({"-R", "--repo"}, "Work on this repository", arg("owner/repo"));
  // Deleting an alias draws on the list_alias generator, as the alias must exist already, while
  // set takes a new name and so offers nothing. The three merge methods are separate switches, as
  // gh spells them.
  return record(
      "gh", "Work with GitHub from the command line",
      {flag({"--version"}, "Print the version"), flag({"--help"}, "Show help")}, {},
      {
          record(
              "alias", "Manage command shortcuts", {}, {},
              {record("delete", "Remove an alias", {}, {arg("alias", {generated("list_alias")})}),
               record("list", "List the aliases"),
               record("set", "Make an alias", {}, {arg("alias"), arg("expansion")})}),
          record("auth", "Log in and out of GitHub", {}, {},
                 {record("login", "Log in"), record("logout", "Log out"),
                  record("status", "Show the login state")}),
          record(
              "issue", "Work with issues", {repo}, {},
              {record("create", "Open an issue",
                      {option({"-t", "--title"}, "Title", arg("title"))}),
               record("list", "List issues"), record("view", "Show an issue", {}, {arg("number")}),
               record("close", "Close an issue", {}, {arg("number")})}),
          record("pr", "Work with pull requests", {repo}, {},
                 {record("checkout", "Check out a pull request", {}, {pull_request}),
                  record("close", "Close a pull request", {}, {pull_request}),
                  record("create", "Open a pull request",
                         {option({"-t", "--title"}, "Title", arg("title")),
                          option({"-b", "--body"}, "Body", arg("body")),
                          option({"-B", "--base"}, "Base branch", arg("branch")),
                          flag({"-d", "--draft"}, "Open as a draft")}),
                  record("diff", "Show the changes of a pull request", {}, {pull_request}),
                  record("list", "List pull requests"),
                  record("merge", "Merge a pull request",
                         {flag({"-m", "--merge"}, "Make a merge commit"),
                          flag({"-s", "--squash"}, "Squash the commits"),
                          flag({"-r", "--rebase"}, "Rebase the commits")},
                         {pull_request}),
                  record("review", "Review a pull request", {}, {pull_request}),
                  record("view", "Show a pull request",
                         {flag({"-w", "--web"}, "Open in the browser")}, {pull_request})}),
          record("repo", "Work with repositories", {}, {},
                 {record("clone", "Clone a repository", {}, {arg("repository")}),
                  record("create", "Create a repository", {}, {optional(arg("name"))}),
                  record("view", "Show a repository", {}, {optional(arg("repository"))})}),
          record("run", "Work with workflow runs", {}, {},
                 {record("list", "List recent runs"),
                  record("view", "Show a run", {}, {optional(arg("run-id"))}),
                  record("watch", "Follow a run", {}, {optional(arg("run-id"))})}),
      });
}

}  // namespace vorn::completion::signatures
