/*
 * Builds the completion descriptions of two command lines, each as one tree of nested records that
 * starts at the program and branches into its subcommands. Pieces that several subcommands accept
 * are built first as constant values and then placed in each record that needs them, so a change
 * to such a piece reaches every place that uses it. The two trees share nothing with each other.
 * Each call builds its tree anew, with no stored state and no order of calls to keep.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Tools for developing Apple-platform and Swift projects, from their authors' command-line
// references: CocoaPods' pod and the Vapor toolbox.
namespace vorn::completion::signatures {

// The tree is up to three levels deep: the program, its commands, and a further set under repo,
// spec, lib, trunk and cache. The shared options are repeated in each record rather than left to
// the parent, so a new subcommand must be given common as well, alone or through joined, to offer
// them.
Signature pod() {
  // Goes into the root and each subcommand. The list is const, so no record can empty it by moving
  // from it, which matters because it is used again right to the end of the tree. --version stays
  // out of it and is joined on for the root alone.
  const std::vector<Opt> common = {
      flag({"--silent"}, "Print nothing"), flag({"--verbose"}, "Print more"),
      flag({"--no-ansi"}, "Use no colours"), flag({"--help"}, "Show help"),
      flag({"--allow-root"}, "Allow running as root")};
  // Shared by install, update and outdated. It completes folders and not files, because the value
  // is the directory that holds the Podfile rather than the Podfile itself.
  const Opt project_directory =
      option({"--project-directory"}, "Folder of the Podfile", arg("dir", {folders()}));
  // Goes to update and outdated. install offers the opposite switch, --repo-update, so this one
  // does not belong in a list that install shares.
  const Opt no_repo_update = flag({"--no-repo-update"}, "Do not update the Podspec repositories");
  // Shared by install and update; outdated takes the project folder too but not this flag.
  const Opt clean_install = flag({"--clean-install"}, "Ignore the cache of the project");
  // For the four commands that check a podspec: repo push, spec lint, lib lint and trunk push.
  // Each hands this list to joined ahead of common, so spec lint passes these 13 options followed
  // by the 5 shared ones. An option added here shows up in all four, so one that a single command
  // accepts belongs in that command's own record.
  const std::vector<Opt> linting = {
      flag({"--quick"}, "Skip the checks that need a build"),
      flag({"--allow-warnings"}, "Pass despite warnings"),
      option({"--subspec"}, "Lint only this subspec", arg("name")),
      flag({"--no-subspecs"}, "Lint no subspecs"),
      flag({"--no-clean"}, "Keep the build folder"),
      flag({"--fail-fast"}, "Stop at the first failing platform or subspec"),
      flag({"--use-libraries"}, "Build static libraries"),
      flag({"--use-modular-headers"}, "Use modular headers"),
      option({"--sources"}, "Spec sources to use", arg("urls")),
      option({"--platforms"}, "Only these platforms", arg("platforms")),
      option({"--swift-version"}, "Swift version", arg("version")),
      flag({"--skip-import-validation"}, "Do not check that the pod imports"),
      flag({"--skip-tests"}, "Build no tests")};
  // Zero or more files, for repo push, spec lint and lib lint. trunk push builds its own optional
  // argument instead, because it takes at most one podspec.
  const Argument podspec = optional_variadic(arg("podspec", {files()}));
  // The parts of a record go by position: name, description, options, arguments, subcommands.
  // Empty braces before a nested list mean no arguments and keep the subcommands in fifth place;
  // without them the nested records would land where arguments are expected. Trailing parts can be
  // left out, as in env, which stops after its options. A label such as name|url is one argument
  // that can be either kind, not two.
  return record(
      "pod", "Manage CocoaPods dependencies",
      joined({common, {flag({"--version"}, "Print the version")}}), {},
      {record("install", "Install the pods of the Podfile.lock",
              joined({{flag({"--repo-update"}, "Update the Podspec repositories first"),
                       flag({"--deployment"}, "Refuse changes to the Podfile.lock"), clean_install,
                       project_directory},
                      common})),
       record("update", "Update the pods",
              joined({{option({"--sources"}, "Spec sources to update from", arg("urls")),
                       option({"--exclude-pods"}, "Pods to leave alone", arg("pods")),
                       clean_install, project_directory, no_repo_update},
                      common}),
              {optional_variadic(arg("pod"))}),
       record("outdated", "List the pods with newer versions",
              joined({{flag({"--ignore-prerelease"}, "Ignore prereleases"), no_repo_update,
                       project_directory},
                      common})),
       record("init", "Write a Podfile for the project", common,
              {optional(arg("xcodeproj", {files()}))}),
       record("deintegrate", "Remove CocoaPods from the project", common,
              {optional(arg("xcodeproj", {files()}))}),
       record("search", "Search the pods",
              joined({{flag({"--regex"}, "Read the query as a regular expression"),
                       flag({"--simple"}, "Search only the names"),
                       flag({"--stats"}, "Show statistics"),
                       flag({"--web"}, "Search on the website"), flag({"--ios"}, "Only iOS pods"),
                       flag({"--osx"}, "Only macOS pods"), flag({"--watchos"}, "Only watchOS pods"),
                       flag({"--tvos"}, "Only tvOS pods"), flag({"--no-pager"}, "Use no pager")},
                      common}),
              {arg("query")}),
       record(
           "repo", "Manage Podspec repositories", common, {},
           {record("add", "Add a spec repository", common,
                   {arg("name"), arg("url"), optional(arg("branch"))}),
            record("update", "Update spec repositories", common, {optional(arg("name"))}),
            record("remove", "Remove a spec repository", common, {arg("name")}),
            record("list", "List the Podspec repositories", common),
            record("lint", "Check the specs of a repository", common, {optional(arg("name|dir"))}),
            record("push", "Push a podspec to a repository", joined({linting, common}),
                   {arg("repo"), podspec})}),
       record(
           "spec", "Work with podspecs", common, {},
           {record("create", "Write a podspec", common, {optional(arg("name|url"))}),
            record("lint", "Check a podspec", joined({linting, common}), {podspec}),
            record("cat", "Print a pod's podspec", common, {optional(arg("name"))}),
            record("which", "Print the path of a pod's podspec", common, {optional(arg("name"))}),
            record("edit", "Edit a pod's podspec", common, {optional(arg("name"))})}),
       record("lib", "Develop pods", common, {},
              {record("create", "Create a pod from the template", common, {arg("name")}),
               record("lint", "Check a pod with its local files", joined({linting, common}),
                      {podspec})}),
       record(
           "trunk", "Publish pods to the trunk", common, {},
           {record("register", "Register a session", common, {arg("email"), optional(arg("name"))}),
            record("push", "Publish a podspec", joined({linting, common}),
                   {optional(arg("podspec", {files()}))}),
            record("me", "Show the registered session", common),
            record("add-owner", "Add an owner of a pod", common, {arg("pod"), arg("email")}),
            record("remove-owner", "Remove an owner of a pod", common, {arg("pod"), arg("email")}),
            record("deprecate", "Deprecate a pod", common, {arg("name")}),
            record("delete", "Delete a version of a pod", common, {arg("name"), arg("version")}),
            record("info", "Show a pod's versions and owners", common, {arg("name")})}),
       record("cache", "Manage the download cache", common, {},
              {record("list", "List the cached pods", common, {optional(arg("name"))}),
               record("clean", "Remove cached pods",
                      joined({{flag({"--all"}, "Remove every pod")}, common}),
                      {optional(arg("name"))})}),
       record("env", "Print information for bug reports", common),
       record("list", "List the pods", common),
       record("setup", "Set up the CocoaPods environment", common),
       record("try", "Try a pod's demo project", common, {arg("name|url")})});
}

// A root with help as its single option and one subcommand. No list is shared here, so new does
// not repeat the help flag.
Signature vapor() {
  // Two spellings in one braced list make one entry, so -n and --no are the same switch with one
  // description.
  return record("vapor", "Develop Vapor server apps", {flag({"-h", "--help"}, "Show help")}, {},
                {record("new", "Create a Vapor project",
                        {option({"--template"}, "Template repository", arg("url")),
                         flag({"-n", "--no"}, "Answer no to every question"),
                         flag({"-y", "--yes"}, "Answer yes to every question")},
                        {arg("name")})});
}

}  // namespace vorn::completion::signatures
