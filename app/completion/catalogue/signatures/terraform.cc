/*
 * Builds the completion record for terraform and its subcommands. Small helpers return single
 * options, arguments or groups of options, and joined() strings the groups together into one list
 * per subcommand. The larger subcommands, init, state, workspace and providers, have functions of
 * their own, and terraform() places them in the tree; it is the only function here visible
 * outside. Everything is built anew on each call and returned by value. Because groups are reused
 * widely, a change to one reaches every subcommand that joins it, and an option should not sit in
 * two groups that are joined together.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Terraform's options as its 1.11 release lists them; it writes a value after "=", so "-lock"
// stands for "-lock=false".
namespace vorn::completion::signatures {
namespace {

// For options that need an explicit value, mostly ones that are on unless turned off, such as
// -lock, -refresh and -input. Options that only switch something on use flag() instead and take no
// value.
Argument true_or_false() { return one_of("bool", {"true", "false"}); }
// The address of a resource already known to Terraform. It serves as the value of -target and
// -replace and also as a positional argument, for example in taint and "state show".
Argument address() { return arg("address", {generated("address_list")}); }
// For workspaces that exist already, so select and delete use it. "workspace new" takes a plain
// name instead.
Argument workspace_name() { return arg("name", {generated("workspace_list")}); }

Opt no_color() { return flag({"-no-color"}, "Print without colour"); }
Opt json() { return flag({"-json"}, "Print machine-readable JSON"); }
Opt test_directory() {
  return option({"-test-directory"}, "Folder of the test files", arg("path", {folders()}));
}
// Takes a value because asking is the default: a script that must not stop at a prompt passes
// -input=false.
Opt input() { return option({"-input"}, "Ask for values that are not set", true_or_false()); }

// For subcommands that may write state. Those that only read it, such as "state list", "state
// show" and output, leave this group out.
std::vector<Opt> lock_options() {
  return {option({"-lock"}, "Hold a state lock during the operation", true_or_false()),
          option({"-lock-timeout"}, "Retry a state lock for this long", arg("duration"))};
}

// Joined into plan_options() and also used directly by console, import, refresh and test, which
// evaluate the configuration and so may need its input variables.
std::vector<Opt> variable_options() {
  return {option({"-var"}, "Set an input variable", arg("name=value")),
          option({"-var-file"}, "Read input variables from a file", arg("file", {files()}))};
}

// What the local backend alone still reads.
std::vector<Opt> legacy_state_options() {
  // Includes -state, so a subcommand that joins this group must not add -state itself. Subcommands
  // that only read a state file, such as output and console, declare -state alone, as -state-out
  // and -backup would have no meaning there.
  return {option({"-state"}, "State file to read", arg("path", {files()})),
          option({"-state-out"}, "State file to write", arg("path", {files()})),
          option({"-backup"}, "Back the state up to this file", arg("path", {files()}))};
}

// Added one by one where it applies: init, import, taint, untaint and the state subcommands mv, rm
// and replace-provider. It is not part of lock_options(), because "state push" and the workspace
// subcommands take the lock options without it.
Opt ignore_remote_version() {
  return flag({"-ignore-remote-version"}, "Go on though the remote Terraform version differs");
}

// What shapes a plan, which apply and destroy take too.
std::vector<Opt> plan_options() {
  // Returns 13 options: the nine written here, then two for locking and two for variables from the
  // inner joined(). It leaves out -state on purpose of its callers: plan adds -state alone, while
  // apply and destroy bring it in with legacy_state_options(), so putting it here would list it
  // twice for all three.
  return joined({{
                     flag({"-destroy"}, "Plan to destroy every managed object"),
                     flag({"-refresh-only"}, "Plan only to update the state to the remote objects"),
                     option({"-refresh"}, "Check remote objects for changes", true_or_false()),
                     option({"-replace"}, "Replace this resource instance", address()),
                     option({"-target"}, "Limit the operation to this resource", address()),
                     flag({"-compact-warnings"}, "Show warnings in short form"),
                     input(),
                     no_color(),
                     option({"-parallelism"}, "Operations to run at once", arg("n")),
                 },
                 joined({lock_options(), variable_options()})});
}

Signature init() {
  // The outer braces of joined() hold the groups and the inner ones the first group, so the
  // options written here and lock_options() become one flat list. -backend-config completes files,
  // though its value may also be a key=value pair typed by hand. -lockfile has readonly as its
  // single choice.
  return record(
      "init", "Prepare the working folder",
      joined({{option({"-backend"}, "Initialise the backend", true_or_false()),
               option({"-backend-config"}, "Backend configuration, a file or key=value",
                      arg("path", {files()})),
               flag({"-force-copy"}, "Copy state without asking"),
               option({"-from-module"}, "Copy this module into the folder first", arg("source")),
               option({"-get"}, "Download modules", true_or_false()), input(), no_color(), json(),
               option({"-plugin-dir"}, "Look for providers in this folder only",
                      arg("dir", {folders()})),
               flag({"-reconfigure"}, "Ignore the saved backend configuration"),
               flag({"-migrate-state"}, "Move the state to the reconfigured backend"),
               flag({"-upgrade"}, "Upgrade modules and providers"),
               option({"-lockfile"}, "How to treat the dependency lock file",
                      one_of("mode", {"readonly"})),
               ignore_remote_version(), test_directory()},
              lock_options()}),
      {optional(arg("dir", {folders()}))});
}

Signature state() {
  // Five options, two for locking and three for state files, shared by mv, rm and
  // replace-provider. Each of these puts two options of its own in front, which gives seven.
  const std::vector<Opt> changing = joined({lock_options(), legacy_state_options()});
  // Used by mv and rm only. replace-provider has no dry run here and offers -auto-approve in its
  // place.
  const Opt dry_run = flag({"-dry-run"}, "Print what would change without changing it");
  // For list and show, which read the state without changing it. It repeats the -state entry
  // already inside changing, so the two must not be given to the same subcommand.
  const Opt state_file = option({"-state"}, "State file to read", arg("path", {files()}));
  // For mv only the source is completed from known addresses; the destination is free text, since
  // it normally is not in the state yet. rm needs at least one address, whereas list may go
  // without and then covers the whole state. push joins only the lock options, because the file to
  // read is its positional argument.
  return record(
      "state", "Inspect and change the state", {}, {},
      {
          record("list", "List the resources in the state",
                 {state_file, option({"-id"}, "Only the instances with this ID", arg("id"))},
                 {optional_variadic(address())}),
          record("mv", "Move a resource in the state",
                 joined({{dry_run, ignore_remote_version()}, changing}),
                 {address(), arg("destination")}),
          record("pull", "Print the remote state"),
          record("push", "Overwrite the remote state with a local file",
                 joined({{flag({"-force"}, "Write even if the lineage or serial differ")},
                         lock_options()}),
                 {arg("path", {files()})}),
          record(
              "replace-provider", "Replace the provider of resources in the state",
              joined({{flag({"-auto-approve"}, "Do not ask for approval"), ignore_remote_version()},
                      changing}),
              {arg("from"), arg("to")}),
          record("rm", "Forget resources", joined({{dry_run, ignore_remote_version()}, changing}),
                 {variadic(address())}),
          record("show", "Show a resource in the state", {state_file}, {address()}),
      });
}

// The function name is plural but the record is called "workspace", which is the word typed. The
// -state of new is written out here because it means something else than in the shared helpers:
// the file is copied into the new workspace rather than used as the state to work on.
Signature workspaces() {
  return record(
      "workspace", "Manage workspaces", {}, {},
      {record("list", "List workspaces"),
       record("new", "Create a workspace",
              joined({{option({"-state"}, "Copy this state file into the workspace",
                              arg("path", {files()}))},
                      lock_options()}),
              {arg("name")}),
       record("select", "Switch to a workspace",
              {option({"-or-create"}, "Create the workspace if it is missing", true_or_false())},
              {workspace_name()}),
       record("delete", "Delete a workspace",
              joined({{flag({"-force"}, "Delete even with resources")}, lock_options()}),
              {workspace_name()}),
       record("show", "Print the current workspace")});
}

Signature providers() {
  // Shared by lock and mirror. The five literals are common os_arch pairs, each an operating
  // system and a processor joined by an underscore, as in linux_arm64.
  const Opt platform = option(
      {"-platform"}, "Target platform, as os_arch",
      arg("os_arch", {literal("linux_amd64"), literal("linux_arm64"), literal("darwin_amd64"),
                      literal("darwin_arm64"), literal("windows_amd64")}));
  // Works both alone and with a subcommand: -test-directory belongs to plain "terraform
  // providers", and the subcommands list their own options. The -lock-file of mirror takes true or
  // false, unlike the -lockfile of init, which takes a mode; the two spellings differ and must be
  // kept so.
  return record(
      "providers", "Show the providers the configuration needs", {test_directory()}, {},
      {record("lock", "Write provider checksums to the lock file",
              {option({"-fs-mirror"}, "Read providers from this folder", arg("dir", {folders()})),
               option({"-net-mirror"}, "Read providers from this network mirror", arg("url")),
               platform, flag({"-enable-plugin-cache"}, "Use the configured plugin cache")},
              {optional_variadic(arg("provider"))}),
       record("mirror", "Save the needed providers into a folder",
              {platform, option({"-lock-file"}, "Follow the provider lock file", true_or_false())},
              {arg("dir", {folders()})}),
       record("schema", "Print the schemas of the providers", {json()})});
}

}  // namespace

Signature terraform() {
  const Opt auto_approve = flag({"-auto-approve"}, "Do not ask for approval");
  // One list for apply and destroy, so both always offer the same options: one for approval, three
  // for state files and 13 for planning, 17 in all. The braces around auto_approve make it a group
  // of one, since joined() takes groups and not single options.
  const std::vector<Opt> apply_options =
      joined({{auto_approve}, legacy_state_options(), plan_options()});
  // Options given here, such as -chdir, come before the subcommand. apply and destroy differ in
  // one point: only apply accepts a saved plan file. refresh spells out its options instead of
  // using plan_options(), because -destroy, -refresh-only, -refresh and -replace do not belong to
  // it; an option added to plan_options() therefore has to be considered for refresh separately.
  // taint and untaint carry the same options in two copies, so a change to one usually belongs in
  // the other too. fmt also accepts "-", which stands for standard input.
  return record(
      "terraform", "Provision infrastructure with Terraform",
      {option({"-chdir"}, "Run in this folder", arg("dir", {folders()})),
       flag({"-help"}, "Show help"), flag({"-version"}, "Print the version")},
      {},
      {
          init(),
          record("validate", "Check the configuration",
                 {json(), no_color(), flag({"-no-tests"}, "Do not check test files"),
                  test_directory()},
                 {optional(arg("dir", {folders()}))}),
          record(
              "plan", "Show the changes the configuration needs",
              joined(
                  {{flag({"-detailed-exitcode"}, "Exit with 2 when there are changes"),
                    option({"-generate-config-out"}, "Write configuration for imported resources",
                           arg("path", {files()})),
                    option({"-out"}, "Save the plan to a file", arg("path", {files()})),
                    option({"-state"}, "State file of the local backend", arg("path", {files()}))},
                   plan_options()})),
          record("apply", "Make the planned changes", apply_options,
                 {optional(arg("plan", {files()}))}),
          record("destroy", "Destroy the managed infrastructure", apply_options),
          record("console", "Try expressions at a prompt",
                 joined({{option({"-state"}, "State file of the local backend",
                                 arg("path", {files()})),
                          flag({"-plan"}, "Evaluate against a new plan")},
                         variable_options()})),
          record("fmt", "Format the configuration files",
                 {option({"-list"}, "List the files whose formatting differs", true_or_false()),
                  option({"-write"}, "Write the formatted files", true_or_false()),
                  flag({"-diff"}, "Show the formatting changes"),
                  flag({"-check"}, "Only check the formatting"), no_color(),
                  flag({"-recursive"}, "Format subfolders too")},
                 {optional_variadic(arg("target", {files(), folders(), literal("-")}))}),
          record("force-unlock", "Release a stuck state lock",
                 {flag({"-force"}, "Do not ask for confirmation")}, {arg("lock_id")}),
          record("get", "Download the modules",
                 {flag({"-update"}, "Check downloaded modules for updates"), no_color(),
                  test_directory()}),
          record("graph", "Print a Graphviz graph of the steps",
                 {option({"-plan"}, "Draw this saved plan", arg("file", {files()})),
                  flag({"-draw-cycles"}, "Colour the edges of cycles"),
                  option({"-type"}, "The operation to draw",
                         one_of("type", {"plan", "plan-refresh-only", "plan-destroy", "apply"})),
                  option({"-module-depth"}, "Ignored, kept for old scripts", arg("n"))}),
          record(
              "import", "Bring an existing resource under Terraform",
              joined({{option({"-config"}, "Folder of the configuration", arg("path", {folders()})),
                       input(), no_color(), ignore_remote_version()},
                      lock_options(),
                      variable_options(),
                      legacy_state_options()}),
              {address(), arg("id")}),
          record("login", "Save credentials for a host", {}, {optional(arg("hostname"))}),
          record("logout", "Remove the saved credentials of a host", {},
                 {optional(arg("hostname"))}),
          record("metadata", "Print metadata of Terraform", {}, {},
                 {record("functions", "Print the signatures of the functions", {json()})}),
          record("modules", "List the declared modules", {json()}),
          record("output", "Print output values",
                 {option({"-state"}, "State file to read", arg("path", {files()})), no_color(),
                  json(), flag({"-raw"}, "Print a string value without quotes")},
                 {optional(arg("name"))}),
          providers(),
          record(
              "refresh", "Update the state to the remote objects",
              joined({{flag({"-compact-warnings"}, "Show warnings in short form"), input(),
                       no_color(), option({"-parallelism"}, "Operations to run at once", arg("n")),
                       option({"-target"}, "Limit the operation to this resource", address())},
                      lock_options(),
                      variable_options(),
                      legacy_state_options()})),
          record("show", "Show the state or a saved plan", {no_color(), json()},
                 {optional(arg("path", {files()}))}),
          state(),
          record("taint", "Mark a resource for replacement",
                 joined({{flag({"-allow-missing"}, "Succeed though the resource is missing"),
                          ignore_remote_version()},
                         joined({lock_options(), legacy_state_options()})}),
                 {address()}),
          record("test", "Run the module's tests",
                 joined({{option({"-cloud-run"}, "Run the tests remotely from this module source",
                                 arg("source")),
                          option({"-filter"}, "Run only this test file", arg("file", {files()})),
                          json(), no_color(), test_directory(),
                          flag({"-verbose"}, "Print the plan or state of each run")},
                         variable_options()})),
          record("untaint", "Remove the replacement mark",
                 joined({{flag({"-allow-missing"}, "Succeed though the resource is missing"),
                          ignore_remote_version()},
                         joined({lock_options(), legacy_state_options()})}),
                 {address()}),
          record("version", "Print the version", {json()}),
          workspaces(),
      });
}

}  // namespace vorn::completion::signatures
