#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Argument resource_type() { return arg("type", {generated("resource_type")}); }
// The objects of the kind named by the word before.
Argument resource_name() { return optional_variadic(arg("name", {generated("resource")})); }
Opt name_space() { return option({"-n", "--namespace"}, "Use this namespace", arg("namespace")); }
Opt output() {
  return option({"-o", "--output"}, "Print in this format",
                one_of("format", {"json", "yaml", "wide", "name", "custom-columns", "jsonpath",
                                  "go-template"}));
}
Opt filename_option() {
  return option({"-f", "--filename"}, "Read the resources from a file or folder",
                arg("filename", {files(), folders()}));
}
Opt selector() { return option({"-l", "--selector"}, "Filter by label", arg("selector")); }
Opt all_namespaces() { return flag({"-A", "--all-namespaces"}, "Look in every namespace"); }

Signature on_resources(std::string_view name, std::string_view description,
                       std::vector<Opt> options) {
  return record(name, description, std::move(options), {resource_type(), resource_name()});
}

Signature pod_command(std::string_view name, std::string_view description, std::vector<Opt> options,
                      std::vector<Argument> more = {}) {
  std::vector<Argument> arguments = {arg("pod", {generated("running_pods")})};
  for (Argument& argument : more) arguments.push_back(std::move(argument));
  return record(name, description, std::move(options), std::move(arguments));
}

Signature config_command() {
  const Argument context = arg("context", {generated("context")});
  const Argument cluster = arg("cluster", {generated("cluster")});
  return record("config", "Change kubeconfig files",
                {option({"--kubeconfig"}, "Use this kubeconfig file", arg("file", {files()}))}, {},
                {
                    record("current-context", "Print the current context"),
                    record("delete-cluster", "Remove a cluster from the kubeconfig", {}, {cluster}),
                    record("delete-context", "Remove a context from the kubeconfig", {}, {context}),
                    record("get-clusters", "List the clusters of the kubeconfig"),
                    record("get-contexts", "List the contexts of the kubeconfig", {output()},
                           {optional(context)}),
                    record("rename-context", "Rename a context", {}, {context, arg("new-name")}),
                    record("set-context", "Set a context entry",
                           {option({"--cluster"}, "Cluster of the context", cluster),
                            option({"--namespace"}, "Namespace of the context", arg("namespace")),
                            flag({"--current"}, "Change the current context")},
                           {optional(context)}),
                    record("use-context", "Make a context the current one", {}, {context}),
                    record("view", "Print the merged kubeconfig",
                           {flag({"--minify"}, "Only what the current context uses"),
                            flag({"--raw"}, "Show certificates and secrets")}),
                });
}

Signature create_command() {
  return record(
      "create", "Create resources from a file or from arguments", {filename_option(), name_space()},
      {},
      {
          record("deployment", "Create a deployment",
                 {option({"--image"}, "Image of the containers", arg("image")),
                  option({"--replicas"}, "Number of replicas", arg("number"))},
                 {arg("name")}),
          record("namespace", "Create a namespace", {}, {arg("name")}),
          record("secret", "Create a secret", {}, {arg("type"), arg("name")}),
          record("configmap", "Create a config map",
                 {option({"--from-file"}, "Take a key from a file", arg("file", {files()})),
                  option({"--from-literal"}, "Take a key and value", arg("key=value"))},
                 {arg("name")}),
          record("rolebinding", "Create a role binding",
                 {option({"--role"}, "Role to bind", arg("role", {generated("role")})),
                  option({"--clusterrole"}, "Cluster role to bind",
                         arg("clusterrole", {generated("cluster_role")}))},
                 {arg("name")}),
          record("clusterrolebinding", "Create a cluster role binding",
                 {option({"--clusterrole"}, "Cluster role to bind",
                         arg("clusterrole", {generated("cluster_role")}))},
                 {arg("name")}),
      });
}

}  // namespace

Signature kubectl() {
  return record(
      "kubectl", "Control Kubernetes clusters",
      {
          option({"--kubeconfig"}, "Use this kubeconfig file", arg("file", {files()})),
          option({"--context"}, "Use this kubeconfig context",
                 arg("context", {generated("context")})),
          option({"--cluster"}, "Use this kubeconfig cluster",
                 arg("cluster", {generated("cluster")})),
          name_space(),
          option({"-s", "--server"}, "Address of the API server", arg("server")),
          option({"-v"}, "Log level", arg("level")),
      },
      {},
      {
          record("annotate", "Update the annotations of resources", {name_space()},
                 {resource_type(), resource_name()}),
          record("api-resources", "List the resource types of the server", {output()}),
          record("apply", "Apply a configuration to resources",
                 {filename_option(), name_space(),
                  flag({"-k", "--kustomize"}, "Apply a kustomization"),
                  flag({"--dry-run"}, "Only show what would be sent"),
                  flag({"--prune"}, "Delete resources no longer in the configuration")}),
          record("cluster-info", "Show the addresses of the control plane and services"),
          config_command(),
          record("cordon", "Mark a node unschedulable", {}, {arg("node", {generated("node")})}),
          create_command(),
          on_resources("delete", "Delete resources",
                       {filename_option(), name_space(), selector(), all_namespaces(),
                        flag({"--all"}, "Delete every resource of the type"),
                        flag({"--force"}, "Delete at once"),
                        option({"--grace-period"}, "Seconds to let the resource end", arg("n"))}),
          on_resources("describe", "Show details of resources",
                       {filename_option(), name_space(), selector(), all_namespaces()}),
          record("drain", "Empty a node before maintenance",
                 {flag({"--ignore-daemonsets"}, "Leave daemon set pods"),
                  flag({"--force"}, "Go on even with unmanaged pods")},
                 {arg("node", {generated("node")})}),
          on_resources("edit", "Edit a resource in the editor", {name_space()}),
          pod_command("exec", "Run a command in a container",
                      {name_space(), flag({"-i", "--stdin"}, "Pass standard input"),
                       flag({"-t", "--tty"}, "Allocate a terminal"),
                       option({"-c", "--container"}, "Container of the pod", arg("container"))},
                      {optional_variadic(arg("command"))}),
          record("explain", "Document a resource type", {}, {resource_type()}),
          on_resources("get", "List resources",
                       {output(), name_space(), selector(), all_namespaces(), filename_option(),
                        flag({"-w", "--watch"}, "Watch for changes"),
                        flag({"--show-labels"}, "Show labels")}),
          on_resources("label", "Update the labels of resources",
                       {name_space(), flag({"--overwrite"}, "Replace labels that exist")}),
          pod_command("logs", "Print the logs of a container",
                      {name_space(), flag({"-f", "--follow"}, "Follow the output"),
                       flag({"-p", "--previous"}, "Logs of the previous instance"),
                       option({"-c", "--container"}, "Container of the pod", arg("container")),
                       option({"--tail"}, "Lines to show from the end", arg("lines")),
                       option({"--since"}, "Only logs newer than this", arg("duration"))}),
          pod_command("port-forward", "Forward local ports to a pod", {name_space()},
                      {variadic(arg("ports"))}),
          record(
              "rollout", "Manage the rollout of a resource", {name_space()}, {},
              {record("history", "Show earlier revisions", {}, {resource_type(), resource_name()}),
               record("pause", "Pause the rollout", {}, {resource_type(), resource_name()}),
               record("restart", "Restart the rollout", {}, {resource_type(), resource_name()}),
               record("resume", "Resume a paused rollout", {}, {resource_type(), resource_name()}),
               record("status", "Show the state of the rollout", {},
                      {resource_type(), resource_name()}),
               record("undo", "Return to an earlier revision", {},
                      {resource_type(), resource_name()})}),
          record("run", "Run an image in a pod",
                 {option({"--image"}, "Image of the container", arg("image")),
                  flag({"--rm"}, "Delete the pod when it exits"),
                  flag({"-i", "--stdin"}, "Pass standard input"),
                  flag({"-t", "--tty"}, "Allocate a terminal")},
                 {arg("name")}),
          record("scale", "Set the number of replicas",
                 {option({"--replicas"}, "New number of replicas", arg("count")), name_space()},
                 {arg("deployment", {generated("deployments")})}),
          record("top", "Show resource usage", {}, {},
                 {record("node", "Resource usage of nodes", {},
                         {optional(arg("node", {generated("node")}))}),
                  record("pod", "Resource usage of pods", {name_space()},
                         {optional(arg("pod", {generated("running_pods")}))})}),
          record("uncordon", "Mark a node schedulable", {}, {arg("node", {generated("node")})}),
          record("version", "Print the client and server versions",
                 {flag({"--client"}, "Only the client version"), output()}),
      });
}

}  // namespace vorn::completion::signatures
