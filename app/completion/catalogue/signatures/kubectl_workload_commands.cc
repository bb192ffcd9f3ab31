/*
 * Builds the completion records for ten kubectl subcommands that roll out and scale workloads or
 * manage certificates and nodes. Helpers ending in options gather option lists from the
 * kubectl_parts builders, and helpers ending in command wrap such a list into a whole record for
 * subcommands that differ just in name and description. kubectl_workload_commands puts the results
 * together, nesting the rollout, certificate, cluster-info and top subcommands under their
 * parents. None of the helpers keeps state, so the order of calls does not matter.
 */
#include "app/completion/catalogue/signatures/kubectl_parts.h"

namespace vorn::completion::signatures {
namespace {

using namespace kubectl_parts;

// Reached through pause_command, so an option added here appears on rollout pause, restart and
// resume alike.
std::vector<Opt> pause_options() {
  // The two single options share one inner list because joined merges lists of options.
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {field_manager_option(), selector_option()}});
}

// Serves both certificate approve and certificate deny through approve_command.
std::vector<Opt> approve_options() {
  // The lone force option still needs its own braces to count as a list.
  return joined({kubectl_print_options(), kubectl_file_options(), {force_option()}});
}

// Serves cordon and uncordon. No file or print options are included, since the node is named as a
// positional argument or picked by selector.
std::vector<Opt> cordon_options() { return {dry_run_option(), selector_option()}; }

// Options for scale, which appends the replica counts and the resource version.
std::vector<Opt> scale_shared_options() {
  // --all and the selector are ways to pick several objects, next to the type and name given as
  // positionals.
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), dry_run_option(), selector_option(), timeout_option()}});
}

// Options for autoscale, which appends --cpu-percent, --max and --min.
std::vector<Opt> autoscale_shared_options() {
  // --name is written in place because kubectl_parts has no builder for it. It names the object
  // being created, whereas the positional name in the record is the workload to scale.
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {dry_run_option(), field_manager_option(),
                  option({"--name"}, "The name for the newly created object", arg("name")),
                  save_config_option()}});
}

// Options for rollout undo, which appends --to-revision.
std::vector<Opt> undo_shared_options() {
  // Compared with history's list this adds the dry run, which fits a command that changes the
  // cluster.
  return joined(
      {kubectl_print_options(), kubectl_file_options(), {dry_run_option(), selector_option()}});
}

// The complete option list for taint, which passes it to record without joining anything more.
std::vector<Opt> taint_shared_options() {
  // No file options are merged in, so taint has no -f here; its target is the node positional,
  // --all or a selector.
  return joined({kubectl_print_options(),
                 {all_option(), dry_run_option(), field_manager_option(), overwrite_option(),
                  selector_option(), validate_option()}});
}

// Options for rollout history, which appends --revision.
std::vector<Opt> history_shared_options() {
  // History just reads, so neither a dry run nor a field manager is listed.
  return joined({kubectl_print_options(), kubectl_file_options(), {selector_option()}});
}

// Makes one record each for rollout pause, restart and resume. A subcommand that needs an option
// the other two lack should get a record of its own, because pause_options is common to all three.
Signature pause_command(std::string_view name, std::string_view description) {
  // The type is required and any number of names may follow: in "rollout restart deployment web
  // api", deployment is the type, and web and api are both names.
  return record(name, description, pause_options(),
                {arg("type", {generated("resource_type")}),
                 optional_variadic(arg("name", {generated("resource")}))});
}

// Makes the certificate approve and deny records, which differ in their two texts alone.
Signature approve_command(std::string_view name, std::string_view description) {
  return record(name, description, approve_options());
}

// Makes the cordon and uncordon records, both with one required node.
Signature cordon_command(std::string_view name, std::string_view description) {
  // The node comes from the same generator that drain, taint and top node use, so renaming it
  // means changing those places as well.
  return record(name, description, cordon_options(), {arg("node", {generated("node")})});
}

}  // namespace

// Has external linkage, as the header declares it, while the helpers above stay private to this
// file. Every call builds a new vector, so a caller may change its copy freely.
std::vector<Signature> kubectl_workload_commands() {
  // Parents such as rollout and top pass empty options and positionals, so their subcommands reach
  // the last parameter of record. scale and autoscale take the type from a fixed list of four
  // words, repeated in both records, so a new kind must be added twice. In "scale deployment web
  // --replicas 3", deployment is one of those words, web the optional name and 3 the option's
  // value. drain has two selectors: the shared one picks nodes, --pod-selector filters the pods on
  // them.
  return {
      record(
          "rollout", "Manage the rollout of a resource", {}, {},
          {record(
               "history", "View rollout history",
               joined({history_shared_options(),
                       {option({"--revision"},
                               "See the details, including podTemplate of the revision specified",
                               arg("revision"))}}),
               {arg("type", {generated("resource_type")}),
                optional_variadic(arg("name", {generated("resource")}))}),
           pause_command("pause", "Mark the provided resource as paused"),
           pause_command("restart", "Restart a resource"),
           pause_command("resume", "Resume a paused resource"),
           record("status", "Show the status of the rollout",
                  {filename_option(), kustomize_option(), recursive_option(),
                   option({"--revision"}, "Pin to a specific revision for showing its status",
                          arg("revision")),
                   selector_option(), timeout_option(), watch_option()},
                  {arg("type", {generated("resource_type")}),
                   optional_variadic(arg("name", {generated("resource")}))}),
           record("undo", "Undo a previous rollout",
                  joined({undo_shared_options(),
                          {option({"--to-revision"}, "The revision to rollback to",
                                  arg("to-revision"))}}),
                  {arg("type", {generated("resource_type")}),
                   optional_variadic(arg("name", {generated("resource")}))})}),
      record("scale", "Set a new size for a deployment, replica set, or replication controller",
             joined({scale_shared_options(),
                     {option({"--current-replicas"}, "Precondition for current size",
                             arg("current-replicas")),
                      option({"--replicas"}, "The new desired number of replicas", arg("replicas")),
                      resource_version_option()}}),
             {one_of("type", {"deployment", "replicaset", "replicationcontroller", "statefulset"}),
              optional(arg("name", {generated("deployments")}))}),
      record(
          "autoscale", "Auto-scale a deployment",
          joined(
              {autoscale_shared_options(),
               {option({"--cpu-percent"}, "The target average CPU utilization over all the pods",
                       arg("cpu-percent")),
                option({"--max"},
                       "The upper limit for the number of pods that can be set by the autoscaler",
                       arg("max")),
                option({"--min"},
                       "The lower limit for the number of pods that can be set by the autoscaler",
                       arg("min"))}}),
          {one_of("type", {"deployment", "replicaset", "replicationcontroller", "statefulset"}),
           optional(arg("name", {generated("deployments")}))}),
      record("certificate", "Modify certificate resources", {}, {},
             {approve_command("approve", "Approve a certificate signing request"),
              approve_command("deny", "Deny a certificate signing request")}),
      record(
          "cluster-info", "Display cluster information", {}, {},
          {record("dump", "Dump relevant information for debugging and diagnosis",
                  joined({kubectl_print_options(),
                          {all_namespaces_option(),
                           option({"--namespaces"}, "A comma separated list of namespaces to dump",
                                  arg("namespaces")),
                           option({"--output-directory"}, "Where to output the files",
                                  arg("output-directory")),
                           pod_running_timeout_option()}}))}),
      record(
          "top", "Display resource usage", {}, {},
          {record(
               "node", "Display resource usage of nodes",
               {no_headers_option(), selector_option(),
                flag({"--show-capacity"},
                     "Print node resources based on Capacity instead of Allocatable of the nodes"),
                sort_by_option(),
                flag({"--use-protocol-buffers"},
                     "Enables using protocol-buffers to access Metrics API")},
               {optional(arg("node", {generated("node")}))}),
           record("pod", "Display resource usage of pods",
                  {all_namespaces_option(),
                   flag({"--containers"}, "Print usage of containers within a pod"),
                   field_selector_option(), no_headers_option(), selector_option(),
                   sort_by_option(), flag({"--sum"}, "Print the sum of the resource usage"),
                   flag({"--use-protocol-buffers"},
                        "Enables using protocol-buffers to access Metrics API")},
                  {optional(arg("pod", {generated("running_pods")}))})}),
      cordon_command("cordon", "Mark node as unschedulable"),
      cordon_command("uncordon", "Mark node as schedulable"),
      record(
          "drain", "Drain node in preparation for maintenance",
          {chunk_size_option(),
           flag({"--delete-emptydir-data"}, "Continue even if there are pods using emptyDir"),
           flag({"--disable-eviction"}, "Force drain to use delete, even if eviction is supported"),
           dry_run_option(), force_option(), grace_period_option(),
           flag({"--ignore-daemonsets"}, "Ignore DaemonSet-managed pods"),
           option({"--pod-selector"}, "Label selector to filter pods on the node",
                  arg("pod-selector")),
           selector_option(),
           option({"--skip-wait-for-delete-timeout"},
                  "If pod DeletionTimestamp older than N seconds, skip waiting for the pod",
                  arg("skip-wait-for-delete-timeout")),
           timeout_option()},
          {arg("node", {generated("node")})}),
      record("taint", "Update the taints on one or more nodes", taint_shared_options(),
             {arg("node", {generated("node")}), variadic(arg("taint"))})};
}

}  // namespace vorn::completion::signatures
