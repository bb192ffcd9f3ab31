/*
 * Builds the completion descriptions for the kubectl commands that change, compare or wait on
 * cluster resources, plus kustomize and shell completion. File-local helpers gather the options
 * for one command or a pair of related ones, mixing shared kubectl parts with a few flags written
 * in place. The function at the end wraps those sets in records, adding what a single command
 * takes on top, its positional arguments and, for apply, nested subcommands. No state is kept
 * here, so a call rebuilds the whole tree and returns it by value.
 */
#include "app/completion/catalogue/signatures/kubectl_parts.h"

namespace vorn::completion::signatures {
namespace {

using namespace kubectl_parts;

// Serves both label and annotate through label_command, so an option added here shows up on two
// commands. It hands joined 4 print options, 3 file options and 10 single ones, 17 in total, with
// none of them in two groups.
std::vector<Opt> label_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), all_namespaces_option(), dry_run_option(), field_manager_option(),
                  field_selector_option(), list_option(), local_option(), overwrite_option(),
                  resource_version_option(), selector_option()}});
}

// Common ground of apply and replace: 4 print, 3 file and 9 single options. Apply's record adds
// eight more and replace's adds two. When an option moves in here, take it out of the record that
// lists it, or joined receives it twice; selector_option(), for example, is listed by apply alone
// of the two.
std::vector<Opt> apply_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {cascade_option(), dry_run_option(), field_manager_option(), force_option(),
                  grace_period_option(), subresource_option(), timeout_option(), validate_option(),
                  wait_option()}});
}

std::vector<Opt> patch_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {dry_run_option(), field_manager_option(), subresource_option()}});
}

// Picks filename and recursive one by one instead of calling kubectl_file_options(), which would
// also offer -k/--kustomize. The timeout is added next to --for in the wait record.
std::vector<Opt> wait_shared_options() {
  return joined({kubectl_print_options(),
                 {all_option(), all_namespaces_option(), field_selector_option(), filename_option(),
                  local_option(), recursive_option(), selector_option()}});
}

// Leaves out kubectl_print_options(), so diff offers neither -o nor --template; the managed-fields
// flag is the one print option it takes, picked singly. Adding the whole print group later would
// mean removing that flag here, since the group already contains it.
std::vector<Opt> diff_shared_options() {
  return joined(
      {kubectl_file_options(),
       {field_manager_option(),
        flag({"--force-conflicts"}, "Server-side apply will force the changes against conflicts"),
        option({"--prune-allowlist"},
               "Overwrite the default allowlist with <group/version/kind> for --prune",
               arg("prune-allowlist")),
        selector_option(),
        flag({"--server-side"}, "Apply runs in the server instead of the client"),
        show_managed_fields_option()}});
}

std::vector<Opt> edit_last_applied_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {field_manager_option(), validate_option(), windows_line_endings_option()}});
}

// Takes -f alone from the file options, without -k or -R. The record adds --create-annotation,
// which makes 4 + 2 + 1 = 7 options for the subcommand.
std::vector<Opt> set_last_applied_shared_options() {
  return joined({kubectl_print_options(), {dry_run_option(), filename_option()}});
}

// Uses named_output_option() in place of the print group, so -o takes an open value instead of one
// from the fixed format list. Joining the print group as well would describe -o/--output twice.
std::vector<Opt> view_last_applied_shared_options() {
  return joined({kubectl_file_options(), {all_option(), named_output_option(), selector_option()}});
}

// Label and annotate differ just in name and description; options and positionals are the same.
// The resource type comes first and is required, then any number of resource names, including
// none. Both callers pass string literals, whose storage lasts for the whole program, so the views
// stay valid after the call.
Signature label_command(std::string_view name, std::string_view description) {
  return record(name, description, label_options(),
                {arg("type", {generated("resource_type")}),
                 optional_variadic(arg("name", {generated("resource")}))});
}

}  // namespace

// Returns nine top-level commands. The three last-applied entries are not among them, because they
// hang under apply and are typed as in "kubectl apply set-last-applied". The vector is filled from
// an initializer list, which copies each Signature, so Signature has to stay copyable.
std::vector<Signature> kubectl_changes_commands() {
  // The arguments of record go by position: name, description, options, positionals, subcommands.
  // Trailing lists are left out when there is nothing to pass, but the two empty braces hold a
  // place: apply has no positionals and needs its subcommands in the fifth slot, and completion
  // has no options and needs its shell choice in the fourth. Kustomize passes one plain list
  // without joined, as it shares just -o with the other commands, and its folder is a single
  // optional argument, not a repeating one.
  return {
      record(
          "diff", "Diff the live version against a would-be applied version",
          joined({diff_shared_options(),
                  {option({"--concurrency"},
                          "Number of objects to process in parallel when diffing against the live",
                          arg("concurrency")),
                   flag({"--prune"}, "Include resources that would be deleted by pruning")}})),
      record(
          "apply", "Apply a configuration to a resource by file name or stdin",
          joined({apply_shared_options(),
                  {all_option(),
                   flag({"--force-conflicts"},
                        "Server-side apply will force the changes against conflicts"),
                   flag({"--openapi-patch"},
                        "Use openapi to calculate diff when the openapi presents and the resource"),
                   overwrite_option(), flag({"--prune"}, "Automatically delete resource objects"),
                   option({"--prune-allowlist"},
                          "Overwrite the default allowlist with <group/version/kind> for --prune",
                          arg("prune-allowlist")),
                   selector_option(),
                   flag({"--server-side"}, "Apply runs in the server instead of the client")}}),
          {},
          {record("edit-last-applied",
                  "Edit latest last-applied-configuration annotations of a resource/object",
                  edit_last_applied_shared_options()),
           record("set-last-applied",
                  "Set the last-applied-configuration annotation on a live object to match",
                  joined({set_last_applied_shared_options(),
                          {flag({"--create-annotation"},
                                "Will create 'last-applied-configuration' annotations if "
                                "current objects")}})),
           record("view-last-applied",
                  "View the latest last-applied-configuration annotations of a resource/object",
                  view_last_applied_shared_options())}),
      record("patch", "Update fields of a resource",
             joined({patch_shared_options(),
                     {local_option(),
                      option({"-p", "--patch"}, "The patch to be applied to the resource JSON file",
                             arg("patch")),
                      option({"--patch-file"},
                             "A file containing a patch to be applied to the resource",
                             arg("patch-file")),
                      type_option()}}),
             {arg("type", {generated("resource_type")}),
              optional_variadic(arg("name", {generated("resource")}))}),
      record("replace", "Replace a resource by file name or stdin",
             joined({apply_shared_options(), {raw_option(), save_config_option()}})),
      record("wait", "Experimental: Wait for a specific condition on one or many resources",
             joined({wait_shared_options(),
                     {option({"--for"}, "The condition to wait", arg("for")), timeout_option()}}),
             {arg("type", {generated("resource_type")}),
              optional_variadic(arg("name", {generated("resource")}))}),
      record(
          "kustomize", "Build a kustomization target from a directory or URL",
          {flag({"--as-current-user"},
                "Use the uid and gid of the command executor to run the function in"),
           flag({"--enable-alpha-plugins"}, "Enable kustomize plugins"),
           flag({"--enable-helm"}, "Enable use of the Helm chart inflator generator"),
           option({"-e", "--env"}, "A list of environment variables to be used by functions",
                  arg("env")),
           option({"--helm-api-versions"},
                  "Kubernetes api versions used by Helm for Capabilities.APIVersions",
                  arg("helm-api-versions")),
           option({"--helm-command"}, "Helm command", arg("helm-command")),
           flag({"--helm-debug"}, "Enable debug output from the Helm chart inflator generator"),
           option({"--helm-kube-version"},
                  "Kubernetes version used by Helm for Capabilities.KubeVersion",
                  arg("helm-kube-version")),
           option({"--load-restrictor"}, "If set to 'LoadRestrictionsNone'",
                  arg("load-restrictor")),
           option({"--mount"}, "A list of storage options read from the filesystem", arg("mount")),
           flag({"--network"}, "Enable network access for functions that declare it"),
           option({"--network-name"}, "The docker network to run the container in",
                  arg("network-name")),
           named_output_option()},
          {optional(arg("folder", {folders()}))}),
      label_command("label", "Update the labels on a resource"),
      label_command("annotate", "Update the annotations on a resource"),
      record("completion", "Output shell completion code for the specified shell", {},
             {one_of("shell", {"bash", "zsh", "fish", "powershell"})})};
}

}  // namespace vorn::completion::signatures
