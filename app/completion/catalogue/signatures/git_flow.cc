/*
 * Builds the completion signature of git-flow as a tree of records that hold subcommands, options
 * and arguments. git_flow() is the entry point, and its helpers are private to the anonymous
 * namespace. The four branch kinds share one layout made by git_flow_branches(); the caller hands
 * in the finish options, since these differ between kinds. Nothing is cached, so each call of
 * git_flow() assembles a fresh tree.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// One definition keeps the spelling and wording of this flag the same in init, in the branch
// subcommands and in support's start. The list subcommands, config, log and version leave it out.
Opt git_flow_show_commands() {
  return flag({"--showcommands"}, "Print the git commands as they run");
}

// The options of finishing a release or a hotfix, which both end in a tag.
std::vector<Opt> git_flow_tagged_finish() {
  // Short letters do not carry over from feature_finish in git_flow(): here -p is --push, there it
  // is --preserve-merges and --push has only its long form. The two lists can't be merged as they
  // stand.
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
  // start and track take this name as it is, while finish, publish and delete wrap the same
  // argument in optional().
  const Argument name = arg("name");
  const Opt fetch = flag({"-F", "--fetch"}, "Fetch from origin first");
  // For "release" this gives a record with six subcommands, whose finish entry holds the fifteen
  // options of git_flow_tagged_finish(). The finish parameter is this call's own copy and has a
  // single use, which is why it can be moved; a second use after that could find it empty.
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
  // Passed by value for both feature and bugfix, so each call copies it and the move inside
  // git_flow_branches() takes from that copy alone.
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
  // support is spelled out instead of going through git_flow_branches(), because it has just list
  // and start, and its start takes a base that is not optional. In init, -f already means --force,
  // so --file has no short form. config set offers eight setting names but leaves the value open.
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
