/*
 * Builds the completion records for ten kubectl subcommands that inspect and debug running
 * workloads, from describe to events. Small helpers gather option lists out of the kubectl_parts
 * builders, and kubectl_troubleshooting_commands merges those lists with options written in place,
 * then adds positional arguments and, for auth, nested subcommands. The helpers take no input and
 * keep no state, so they can be called in any order. Options several commands share come from one
 * builder, which keeps their names and descriptions the same across the records.
 */
#include "app/completion/catalogue/signatures/kubectl_parts.h"

namespace vorn::completion::signatures {
namespace {

using namespace kubectl_parts;

// Used by logs, attach, exec, cp and debug, so a change to its spellings or value name reaches
// five commands at once. The value is given no source of candidates here, unlike the pod
// arguments, which name a generator.
Opt container_option() { return option({"-c", "--container"}, "Container name", arg("container")); }

// The first part of debug's options; debug appends its own list with joined. The -c option is left
// to that second list, so adding it here too would hand joined the same option twice.
std::vector<Opt> debug_shared_options() {
  // Each element is a single Opt, so a plain braced list is enough and joined is not needed. The
  // two options spelled out here have no builder in kubectl_parts.
  return {option({"--env"}, "Environment variables to set in the container", arg("env")),
          filename_option(),
          image_option(),
          option({"--image-pull-policy"}, "The image pull policy for the container",
                 arg("image-pull-policy")),
          quiet_option(),
          stdin_option(),
          tty_option()};
}

// Options for auth reconcile, which appends its two --remove-extra flags. The sibling whoami takes
// the print options alone, so a change to kubectl_print_options reaches both.
std::vector<Opt> reconcile_shared_options() {
  // joined takes a list of lists, which is why the single dry-run option sits in braces of its
  // own. File paths already come with kubectl_file_options, so filename_option is not named again.
  return joined({kubectl_print_options(), kubectl_file_options(), {dry_run_option()}});
}

// Options for events, which appends --for, the output option and --types. Look in both places
// before adding one, or the same option may be given twice.
std::vector<Opt> events_shared_options() {
  // The template options are picked one by one here and kubectl_print_options is not used, so an
  // option added to that shared list does not reach events by this path.
  return {all_namespaces_option(), allow_missing_template_keys_option(), chunk_size_option(),
          no_headers_option(),     show_managed_fields_option(),         template_option(),
          watch_option()};
}

// Options for describe, which appends --show-events as a list of one flag.
std::vector<Opt> describe_shared_options() {
  // The file options let the objects be named by path, while the selector and --all-namespaces
  // widen or narrow a search by type. The last three are grouped in one inner list because joined
  // merges lists and not single options.
  return joined(
      {kubectl_file_options(), {all_namespaces_option(), chunk_size_option(), selector_option()}});
}

}  // namespace

// Defined outside the unnamed namespace because the header declares it for other files to call;
// inside, it would be a different function with internal linkage. The kubectl_parts names still
// resolve here, since lookup follows the using directive through the unnamed namespace. Each call
// builds the whole vector anew.
std::vector<Signature> kubectl_troubleshooting_commands() {
  // Arguments to record go in the order name, description, options, positionals, subcommands. So
  // auth passes two empty braces before its three subcommands, and dropping one would move them
  // into the positionals' place. Positionals are matched in order: in "logs web-0 app", web-0 is
  // the pod and app the optional container, and in "port-forward web-0 8080:80 9090:90" both port
  // pairs belong to the variadic argument. A short name has meaning only within its record: -p is
  // a switch in logs but takes a port in proxy.
  return {
      record("describe", "Show details of a specific resource or group of resources",
             joined({describe_shared_options(),
                     {flag({"--show-events"}, "Display events related to the described object")}}),
             {arg("type", {generated("resource_type")}),
              optional_variadic(arg("name", {generated("resource")}))}),
      record(
          "logs", "Print the logs for a container in a pod",
          {flag({"--all-containers"}, "Get all containers' logs in the pod"),
           flag({"--all-pods"}, "Get logs from all pod"), container_option(),
           flag({"-f", "--follow"}, "Specify if the logs should be streamed"),
           flag({"--ignore-errors"}, "If watching / following pod logs"),
           flag({"--insecure-skip-tls-verify-backend"},
                "Skip verifying the identity of the kubelet that logs are requested from"),
           option({"--limit-bytes"}, "Maximum bytes of logs to return", arg("limit-bytes")),
           option({"--max-log-requests"},
                  "Specify maximum number of concurrent logs to follow when using by a selector",
                  arg("max-log-requests")),
           pod_running_timeout_option(),
           flag({"--prefix"}, "Prefix each log line with the log source"),
           flag({"-p", "--previous"},
                "Print the logs for the previous instance of the container in a pod if it"),
           selector_option(),
           option({"--since"}, "Only return logs newer than a relative duration like 5s, 2m, or 3h",
                  arg("since")),
           option({"--since-time"}, "Only return logs after a specific date", arg("since-time")),
           option({"--tail"}, "Lines of recent log file to display", arg("tail")),
           flag({"--timestamps"}, "Include timestamps on each line in the log output")},
          {arg("pod", {generated("running_pods")}), optional(arg("container"))}),
      record("attach", "Attach to a running container",
             {container_option(), pod_running_timeout_option(), quiet_option(), stdin_option(),
              tty_option()},
             {arg("pod", {generated("running_pods")}), optional_variadic(arg("command"))}),
      record("exec", "Execute a command in a container",
             {container_option(), filename_option(), pod_running_timeout_option(), quiet_option(),
              stdin_option(), tty_option()},
             {arg("pod", {generated("running_pods")}), optional_variadic(arg("command"))}),
      record("port-forward", "Forward one or more local ports to a pod",
             {option({"--address"}, "Addresses to listen on", arg("address")),
              pod_running_timeout_option()},
             {arg("pod", {generated("running_pods")}), variadic(arg("ports"))}),
      record(
          "proxy", "Run a proxy to the Kubernetes API server",
          {option({"--accept-hosts"}, "Regular expression for hosts that the proxy should accept",
                  arg("accept-hosts")),
           option({"--accept-paths"}, "Regular expression for paths that the proxy should accept",
                  arg("accept-paths")),
           option({"--address"}, "The IP address on which to serve on", arg("address")),
           option({"--api-prefix"}, "Prefix to serve the proxied API under", arg("api-prefix")),
           flag({"--append-server-path"},
                "Enables automatic path appending of the kube context server path to each"),
           flag({"--disable-filter"}, "Disable request filtering in the proxy"),
           option({"--keepalive"},
                  "Keepalive specifies the keep-alive period for an active network connection",
                  arg("keepalive")),
           option({"-p", "--port"}, "The port on which to run the proxy", arg("port")),
           option({"--reject-methods"},
                  "Regular expression for HTTP methods that the proxy should reject",
                  arg("reject-methods")),
           option({"--reject-paths"}, "Regular expression for paths that the proxy should reject",
                  arg("reject-paths")),
           option({"-u", "--unix-socket"}, "Unix socket on which to run the proxy",
                  arg("unix-socket")),
           option({"-w", "--www"},
                  "Also serve static files from the given directory under the specified prefix",
                  arg("www")),
           option({"-P", "--www-prefix"},
                  "Prefix to serve static files under, if static file directory is specified",
                  arg("www-prefix"))}),
      record("cp", "Copy files and directories to and from containers",
             {container_option(),
              flag({"--no-preserve"},
                   "The copied file/directory's ownership and permissions will not be preserved"),
              option({"--retries"},
                     "Set number of retries to complete a copy operation from a container",
                     arg("retries"))},
             {arg("source", {files(), folders()}), arg("destination", {files(), folders()})}),
      record("auth", "Inspect authorization", {}, {},
             {record("can-i", "Check whether an action is allowed",
                     {all_namespaces_option(), list_option(), no_headers_option(), quiet_option(),
                      subresource_option()}),
              record("reconcile", "Reconciles rules for RBAC role",
                     joined({reconcile_shared_options(),
                             {flag({"--remove-extra-permissions"},
                                   "Removes extra permissions added to roles"),
                              flag({"--remove-extra-subjects"},
                                   "Removes extra subjects added to rolebindings")}})),
              record("whoami", "Experimental: Check self subject attributes",
                     kubectl_print_options())}),
      record(
          "debug", "Create debugging sessions for troubleshooting workloads and nodes",
          joined(
              {debug_shared_options(),
               {flag({"--arguments-only"},
                     "Everything after -- will be passed to the new container as Args instead"),
                flag({"--attach"}, "Wait for the container to start running"), container_option(),
                option({"--copy-to"}, "Create a copy of the target Pod with this name",
                       arg("copy-to")),
                option({"--custom"},
                       "Path to a JSON or YAML file containing a partial container spec",
                       arg("custom")),
                flag({"--keep-annotations"}, "Keep the original pod annotations"),
                flag({"--keep-init-containers"}, "Run the init containers for the pod"),
                flag({"--keep-labels"}, "Keep the original pod labels"),
                flag({"--keep-liveness"}, "Keep the original pod liveness probes"),
                flag({"--keep-readiness"}, "Keep the original pod readiness probes"),
                flag({"--keep-startup"}, "Keep the original startup probes"),
                option({"--profile"}, "Options are \"legacy\"", arg("profile")),
                flag({"--replace"}, "When used with '--copy-to', delete the original Pod"),
                flag({"--same-node"},
                     "When used with '--copy-to', schedule the copy of target Pod on the same "
                     "node"),
                option({"--set-image"}, "When used with '--copy-to'", arg("set-image")),
                flag({"--share-processes"},
                     "When used with '--copy-to', enable process namespace sharing in the copy"),
                option({"--target"},
                       "When using an ephemeral container, target processes in this container name",
                       arg("target"))}}),
          {arg("target", {generated("running_pods")})}),
      record("events", "List events",
             joined({events_shared_options(),
                     {option({"--for"},
                             "Filter events to only those pertaining to the specified resource",
                             arg("for")),
                      output_option(),
                      option({"--types"}, "Output only events of given types", arg("types"))}}))};
}

}  // namespace vorn::completion::signatures
