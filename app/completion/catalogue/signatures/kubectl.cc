#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Every command of kubectl with the flags its help lists; the flags every command takes sit on
// kubectl itself.
namespace vorn::completion::signatures {
namespace {

Opt all_namespaces_option() {
  return flag({"-A", "--all-namespaces"}, "List the requested object across all namespaces");
}
Opt all_option() {
  return flag({"--all"}, "Select all resources in the namespace of the specified resource types");
}
Opt allow_missing_template_keys_option() {
  return flag({"--allow-missing-template-keys"},
              "Ignore any errors in templates when a field or map key is missing in");
}
Opt append_hash_option() {
  return flag({"--append-hash"}, "Append a hash of the secret to its name");
}
Opt cascade_option() {
  return option({"--cascade"}, "Cascade",
                one_of("cascade", {"background", "orphan", "foreground"}));
}
Opt chunk_size_option() {
  return option({"--chunk-size"}, "Return large lists in chunks rather than all at once",
                arg("chunk-size"));
}
Opt container_option() { return option({"-c", "--container"}, "Container name", arg("container")); }
Opt dry_run_option() {
  return option({"--dry-run"}, "Dry run", one_of("dry-run", {"none", "server", "client"}));
}
Opt field_manager_option() {
  return option({"--field-manager"}, "Name of the manager used to track field ownership",
                arg("field-manager"));
}
Opt field_selector_option() {
  return option({"--field-selector"}, "Selector to filter on, supports '=', '==', and '!='",
                arg("field-selector"));
}
Opt filename_option() {
  return option({"-f", "--filename"},
                "Filename, directory, or URL to files identifying the resource to get from",
                arg("filename", {files(), folders()}));
}
Opt force_option() {
  return flag({"--force"}, "Immediately remove resources from API and bypass graceful deletion");
}
Opt from_file_option() {
  return option({"--from-file"}, "Key files can be specified using their file path",
                arg("from-file", {files()}));
}
Opt grace_period_option() {
  return option({"--grace-period"},
                "Period of time in seconds given to the resource to terminate gracefully",
                arg("grace-period"));
}
Opt group_option() { return option({"--group"}, "Groups to bind to the role", arg("group")); }
Opt image_option() { return option({"--image"}, "Image name to run", arg("image")); }
Opt kustomize_option() {
  return option({"-k", "--kustomize"}, "Process the kustomization directory", arg("kustomize"));
}
Opt list_option() {
  return flag({"--list"},
              "Display the environment and any changes in the standard format. this flag");
}
Opt local_option() {
  return flag({"--local"}, "Annotation will NOT contact api-server but run locally");
}
Opt no_headers_option() {
  return flag({"--no-headers"},
              "When using the default or custom-column output format, don't print headers");
}
Opt output_option() {
  return option(
      {"-o", "--output"}, "Output format",
      one_of("output", {"json", "yaml", "name", "go-template", "go-template-file", "template",
                        "templatefile", "jsonpath", "jsonpath-as-json", "jsonpath-file"}));
}
Opt output_option_2() {
  return option({"-o", "--output"}, "Format in which to render the schema", arg("output"));
}
Opt overwrite_option() { return flag({"--overwrite"}, "Allow environment to be overwritten"); }
Opt pod_running_timeout_option() {
  return option({"--pod-running-timeout"},
                "The length of time to wait until at least one pod is running",
                arg("pod-running-timeout"));
}
Opt port_option() {
  return option({"--port"}, "The containerPort that this deployment exposes", arg("port"));
}
Opt quiet_option() { return flag({"-q", "--quiet"}, "Only print output from the remote session"); }
Opt raw_option() { return option({"--raw"}, "Raw URI to POST to the server", arg("raw")); }
Opt recursive_option() {
  return flag({"-R", "--recursive"}, "Process the directory used in -f, --filename recursively");
}
Opt resource_version_option() {
  return option({"--resource-version"},
                "If non-empty, the selectors update will only succeed if this is the current",
                arg("resource-version"));
}
Opt save_config_option() {
  return flag({"--save-config"},
              "The configuration of current object will be saved in its annotation");
}
Opt selector_option() {
  return option({"-l", "--selector"}, "Selector to filter on, supports '=', '==', and '!='",
                arg("selector"));
}
Opt serviceaccount_option() {
  return option({"--serviceaccount"}, "Service accounts to bind to the role",
                arg("serviceaccount"));
}
Opt show_managed_fields_option() {
  return flag({"--show-managed-fields"},
              "Keep the managedFields when printing objects in JSON or YAML format");
}
Opt sort_by_option() {
  return option({"--sort-by"}, "If non-empty, sort list types using this field specification",
                arg("sort-by"));
}
Opt stdin_option() {
  return flag({"-i", "--stdin"},
              "Keep stdin open on the container in the pod, even if nothing is attached");
}
Opt subresource_option() {
  return option({"--subresource"}, "Gets the subresource of the requested object",
                arg("subresource"));
}
Opt tcp_option() {
  return option({"--tcp"}, "Port pairs can be specified as '<port>:<targetPort>'", arg("tcp"));
}
Opt template_option() {
  return option({"--template"},
                "Template string or path to template file to use when -o=go-template",
                arg("template", {files()}));
}
Opt timeout_option() {
  return option({"--timeout"}, "The length of time to wait before giving up on a delete",
                arg("timeout"));
}
Opt tty_option() { return flag({"-t", "--tty"}, "Stdin is a TTY"); }
Opt type_option() { return option({"--type"}, "The type of secret to create", arg("type")); }
Opt user_option() { return option({"--user"}, "Usernames to bind to the role", arg("user")); }
Opt validate_option() { return option({"--validate"}, "Validate", arg("validate")); }
Opt wait_option() { return flag({"--wait"}, "Wait for resources to be gone before returning"); }
Opt watch_option() {
  return flag({"-w", "--watch"}, "After listing/getting the requested object, watch for changes");
}
Opt windows_line_endings_option() {
  return flag({"--windows-line-endings"}, "Defaults to the line ending native to your platform");
}

// How kubectl prints the objects it touches.
std::vector<Opt> kubectl_print_options() {
  return {allow_missing_template_keys_option(), output_option(), show_managed_fields_option(),
          template_option()};
}

// Which files name the objects: paths, a kustomization folder, and whether to walk folders.
std::vector<Opt> kubectl_file_options() {
  return {filename_option(), kustomize_option(), recursive_option()};
}

std::vector<Opt> namespace_options() {
  return joined(
      {kubectl_print_options(),
       {dry_run_option(), field_manager_option(), save_config_option(), validate_option()}});
}

std::vector<Opt> pause_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {field_manager_option(), selector_option()}});
}

std::vector<Opt> approve_options() {
  return joined({kubectl_print_options(), kubectl_file_options(), {force_option()}});
}

std::vector<Opt> cordon_options() { return {dry_run_option(), selector_option()}; }

std::vector<Opt> label_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), all_namespaces_option(), dry_run_option(), field_manager_option(),
                  field_selector_option(), list_option(), local_option(), overwrite_option(),
                  resource_version_option(), selector_option()}});
}

std::vector<Opt> run_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {cascade_option(), dry_run_option(), field_manager_option(), force_option(),
                  grace_period_option(), save_config_option(), timeout_option(), wait_option()}});
}

std::vector<Opt> debug_shared_options() {
  return {option({"--env"}, "Environment variables to set in the container", arg("env")),
          filename_option(),
          image_option(),
          option({"--image-pull-policy"}, "The image pull policy for the container",
                 arg("image-pull-policy")),
          quiet_option(),
          stdin_option(),
          tty_option()};
}

std::vector<Opt> apply_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {cascade_option(), dry_run_option(), field_manager_option(), force_option(),
                  grace_period_option(), subresource_option(), timeout_option(), validate_option(),
                  wait_option()}});
}

std::vector<Opt> expose_shared_options() {
  return joined(
      {kubectl_print_options(),
       kubectl_file_options(),
       {dry_run_option(), field_manager_option(),
        option({"--override-type"},
               "The method used to override the generated object: json, merge, or strategic",
               arg("override-type")),
        option({"--overrides"}, "An inline JSON override for the generated object",
               arg("overrides")),
        port_option(), save_config_option()}});
}

std::vector<Opt> get_shared_options() {
  return joined(
      {kubectl_file_options(),
       {all_namespaces_option(), allow_missing_template_keys_option(), field_selector_option(),
        selector_option(), show_managed_fields_option(), template_option()}});
}

std::vector<Opt> env_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), dry_run_option(), field_manager_option(), list_option(),
                  local_option(), overwrite_option(), selector_option()}});
}

std::vector<Opt> delete_shared_options() {
  return joined({kubectl_file_options(),
                 {all_option(), cascade_option(), dry_run_option(), force_option(),
                  grace_period_option(), selector_option(), timeout_option(), wait_option()}});
}

std::vector<Opt> create_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {dry_run_option(), field_manager_option(), raw_option(), save_config_option(),
                  validate_option()}});
}

std::vector<Opt> resources_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(),
                  option({"-c", "--containers"},
                         "The names of containers in the selected pod templates to change",
                         arg("containers")),
                  dry_run_option(), field_manager_option(), local_option(), selector_option()}});
}

std::vector<Opt> subject_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), dry_run_option(), field_manager_option(), local_option(),
                  selector_option()}});
}

std::vector<Opt> docker_registry_shared_options() {
  return joined({kubectl_print_options(),
                 {append_hash_option(), dry_run_option(), field_manager_option(),
                  from_file_option(), save_config_option(), validate_option()}});
}

std::vector<Opt> scale_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), dry_run_option(), selector_option(), timeout_option()}});
}

std::vector<Opt> autoscale_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {dry_run_option(), field_manager_option(),
                  option({"--name"}, "The name for the newly created object", arg("name")),
                  save_config_option()}});
}

std::vector<Opt> patch_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {dry_run_option(), field_manager_option(), subresource_option()}});
}

std::vector<Opt> clusterrole_shared_options() {
  return joined({kubectl_print_options(),
                 {dry_run_option(), field_manager_option(),
                  option({"--resource"}, "Resource that the rule applies to", arg("resource")),
                  option({"--resource-name"}, "Resource in the white list that the rule applies",
                         arg("resource-name")),
                  save_config_option(), validate_option(),
                  option({"--verb"}, "Verb that applies to the resources contained in the rule",
                         arg("verb"))}});
}

std::vector<Opt> rolebinding_shared_options() {
  return joined({kubectl_print_options(),
                 {dry_run_option(), field_manager_option(), group_option(), save_config_option(),
                  serviceaccount_option(), user_option(), validate_option()}});
}

std::vector<Opt> edit_shared_options() {
  return joined(
      {kubectl_print_options(),
       kubectl_file_options(),
       {field_manager_option(), save_config_option(), subresource_option(), validate_option()}});
}

std::vector<Opt> wait_shared_options() {
  return joined({kubectl_print_options(),
                 {all_option(), all_namespaces_option(), field_selector_option(), filename_option(),
                  local_option(), recursive_option(), selector_option()}});
}

std::vector<Opt> ingress_shared_options() {
  return joined(
      {kubectl_print_options(),
       {dry_run_option(), field_manager_option(), save_config_option(), validate_option()}});
}

std::vector<Opt> selector_shared_options() {
  return joined({kubectl_print_options(),
                 {all_option(), dry_run_option(), field_manager_option(), filename_option(),
                  local_option(), recursive_option(), resource_version_option()}});
}

std::vector<Opt> serviceaccount_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), dry_run_option(), field_manager_option(), local_option()}});
}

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

std::vector<Opt> undo_shared_options() {
  return joined(
      {kubectl_print_options(), kubectl_file_options(), {dry_run_option(), selector_option()}});
}

std::vector<Opt> taint_shared_options() {
  return joined({kubectl_print_options(),
                 {all_option(), dry_run_option(), field_manager_option(), overwrite_option(),
                  selector_option(), validate_option()}});
}

std::vector<Opt> reconcile_shared_options() {
  return joined({kubectl_print_options(), kubectl_file_options(), {dry_run_option()}});
}

std::vector<Opt> events_shared_options() {
  return {all_namespaces_option(), allow_missing_template_keys_option(), chunk_size_option(),
          no_headers_option(),     show_managed_fields_option(),         template_option(),
          watch_option()};
}

std::vector<Opt> edit_last_applied_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {field_manager_option(), validate_option(), windows_line_endings_option()}});
}

std::vector<Opt> history_shared_options() {
  return joined({kubectl_print_options(), kubectl_file_options(), {selector_option()}});
}

std::vector<Opt> describe_shared_options() {
  return joined(
      {kubectl_file_options(), {all_namespaces_option(), chunk_size_option(), selector_option()}});
}

std::vector<Opt> set_last_applied_shared_options() {
  return joined({kubectl_print_options(), {dry_run_option(), filename_option()}});
}

std::vector<Opt> view_last_applied_shared_options() {
  return joined({kubectl_file_options(), {all_option(), output_option_2(), selector_option()}});
}

Signature namespace_command(std::string_view name, std::string_view description) {
  return record(name, description, namespace_options(), {arg("name")});
}

Signature pause_command(std::string_view name, std::string_view description) {
  return record(name, description, pause_options(),
                {arg("type", {generated("resource_type")}),
                 optional_variadic(arg("name", {generated("resource")}))});
}

Signature approve_command(std::string_view name, std::string_view description) {
  return record(name, description, approve_options());
}

Signature cordon_command(std::string_view name, std::string_view description) {
  return record(name, description, cordon_options(), {arg("node", {generated("node")})});
}

Signature label_command(std::string_view name, std::string_view description) {
  return record(name, description, label_options(),
                {arg("type", {generated("resource_type")}),
                 optional_variadic(arg("name", {generated("resource")}))});
}

}  // namespace

Signature kubectl() {
  return record(
      "kubectl", "Control Kubernetes clusters",
      {option({"--as"}, "Username to impersonate for the operation", arg("as")),
       option({"--as-group"}, "Group to impersonate for the operation", arg("as-group")),
       option({"--as-uid"}, "UID to impersonate for the operation", arg("as-uid")),
       option({"--cache-dir"}, "Default cache directory", arg("cache-dir", {folders()})),
       option({"--certificate-authority"}, "Path to a cert file for the certificate authority",
              arg("certificate-authority", {files()})),
       option({"--client-certificate"}, "Path to a client certificate file for TLS",
              arg("client-certificate", {files()})),
       option({"--client-key"}, "Path to a client key file for TLS", arg("client-key", {files()})),
       option({"--cluster"}, "The name of the kubeconfig cluster to use",
              arg("cluster", {generated("cluster")})),
       option({"--context"}, "The name of the kubeconfig context to use",
              arg("context", {generated("context")})),
       flag({"--disable-compression"},
            "Opt-out of response compression for all requests to the server"),
       flag({"--insecure-skip-tls-verify"},
            "The server's certificate will not be checked for validity"),
       option({"--kubeconfig"}, "Path to the kubeconfig file to use for CLI requests",
              arg("kubeconfig", {files()})),
       option({"--log-flush-frequency"}, "Maximum number of seconds between log flushes",
              arg("log-flush-frequency")),
       flag({"--match-server-version"}, "Require server version to match client version"),
       option({"-n", "--namespace"}, "The namespace scope for this CLI request", arg("namespace")),
       option({"--password"}, "Password for basic authentication to the API server",
              arg("password")),
       option({"--profile"}, "Name of profile to capture", arg("profile")),
       option({"--profile-output"}, "Name of the file to write the profile to",
              arg("profile-output")),
       option({"--request-timeout"},
              "The length of time to wait before giving up on a single server request",
              arg("request-timeout")),
       option({"-s", "--server"}, "The address and port of the Kubernetes API server",
              arg("server")),
       option({"--tls-server-name"}, "Server name to use for server certificate validation",
              arg("tls-server-name")),
       option({"--token"}, "Bearer token for authentication to the API server", arg("token")),
       user_option(),
       option({"--username"}, "Username for basic authentication to the API server",
              arg("username")),
       option({"-v", "--v"}, "Number for the log level verbosity", arg("v")),
       option({"--vmodule"}, "Comma-separated list of pattern=N settings for file-filtered logging",
              arg("vmodule")),
       flag({"--warnings-as-errors"},
            "Treat warnings received from the server as errors and exit with a non-zero")},
      {},
      {record(
           "create", "Create a resource from a file or from stdin",
           joined({create_shared_options(),
                   {flag({"--edit"}, "Edit the API resource before creating"), selector_option(),
                    windows_line_endings_option()}}),
           {},
           {record("clusterrole", "Create a cluster role",
                   joined({clusterrole_shared_options(),
                           {option({"--aggregation-rule"},
                                   "An aggregation label selector for combining ClusterRoles",
                                   arg("aggregation-rule")),
                            option({"--non-resource-url"},
                                   "A partial url that user should have access to",
                                   arg("non-resource-url"))}}),
                   {arg("name")}),
            record("clusterrolebinding",
                   "Create a cluster role binding for a particular cluster role",
                   joined({rolebinding_shared_options(),
                           {option({"--clusterrole"},
                                   "ClusterRole this ClusterRoleBinding should reference",
                                   arg("clusterrole", {generated("cluster_role")}))}}),
                   {arg("name")}),
            record(
                "configmap", "Create a config map from a local file, directory or literal value",
                joined(
                    {docker_registry_shared_options(),
                     {option({"--from-env-file"},
                             "Specify the path to a file to read lines of key=val pairs to create",
                             arg("from-env-file", {files()})),
                      option({"--from-literal"},
                             "Specify a key and literal value to insert in configmap",
                             arg("from-literal"))}}),
                {arg("name")}),
            record("cronjob", "Create a cron job with the specified name",
                   joined({ingress_shared_options(),
                           {image_option(),
                            option({"--restart"},
                                   "Job's restart policy. supported values: OnFailure, Never",
                                   arg("restart")),
                            option({"--schedule"},
                                   "A schedule in the Cron format the job should be run with",
                                   arg("schedule"))}}),
                   {arg("name")}),
            record("deployment", "Create a deployment with the specified name",
                   joined({ingress_shared_options(),
                           {image_option(), port_option(),
                            option({"-r", "--replicas"}, "Number of replicas to create",
                                   arg("replicas"))}}),
                   {arg("name")}),
            record("ingress", "Create an ingress with the specified name",
                   joined({ingress_shared_options(),
                           {option({"--annotation"},
                                   "Annotation to insert in the ingress object, in the format "
                                   "annotation=value",
                                   arg("annotation")),
                            option({"--class"}, "Ingress Class to be used", arg("class")),
                            option({"--default-backend"},
                                   "Default service for backend, in format of svcname:port",
                                   arg("default-backend")),
                            option({"--rule"},
                                   "Rule in format host/path=service:port[,tls=secretname]. Paths "
                                   "containing",
                                   arg("rule"))}}),
                   {arg("name")}),
            record("job", "Create a job with the specified name",
                   joined({ingress_shared_options(),
                           {option({"--from"}, "The name of the resource to create a Job from",
                                   arg("from")),
                            image_option()}}),
                   {arg("name")}),
            namespace_command("namespace", "Create a namespace with the specified name"),
            record(
                "poddisruptionbudget", "Create a pod disruption budget with the specified name",
                joined(
                    {ingress_shared_options(),
                     {option({"--max-unavailable"},
                             "The maximum number or percentage of unavailable pods this budget "
                             "requires",
                             arg("max-unavailable")),
                      option(
                          {"--min-available"},
                          "The minimum number or percentage of available pods this budget requires",
                          arg("min-available")),
                      option({"--selector"}, "A label selector to use for this budget",
                             arg("selector"))}}),
                {arg("name")}),
            record(
                "priorityclass", "Create a priority class with the specified name",
                joined(
                    {ingress_shared_options(),
                     {option(
                          {"--description"},
                          "Description is an arbitrary string that usually provides guidelines on",
                          arg("description")),
                      flag({"--global-default"},
                           "Global-default specifies whether this PriorityClass should be "
                           "considered"),
                      option(
                          {"--preemption-policy"},
                          "Preemption-policy is the policy for preempting pods with lower priority",
                          arg("preemption-policy")),
                      option({"--value"}, "The value of this priority class", arg("value"))}}),
                {arg("name")}),
            record(
                "quota", "Create a quota with the specified name",
                joined(
                    {ingress_shared_options(),
                     {option({"--hard"},
                             "A comma-delimited set of resource=quantity pairs that define a hard "
                             "limit",
                             arg("hard")),
                      option(
                          {"--scopes"},
                          "A comma-delimited set of quota scopes that must all match each object",
                          arg("scopes"))}}),
                {arg("name")}),
            record("role", "Create a role with single rule", clusterrole_shared_options(),
                   {arg("name")}),
            record(
                "rolebinding", "Create a role binding for a particular role or cluster role",
                joined({rolebinding_shared_options(),
                        {option({"--clusterrole"}, "ClusterRole this RoleBinding should reference",
                                arg("clusterrole", {generated("cluster_role")})),
                         option({"--role"}, "Role this RoleBinding should reference",
                                arg("role", {generated("role")}))}}),
                {arg("name")}),
            record(
                "secret", "Create a secret using a specified subcommand", {}, {},
                {record("docker-registry", "Create a secret for use with a Docker registry",
                        joined({docker_registry_shared_options(),
                                {option({"--docker-email"}, "Email for Docker registry",
                                        arg("docker-email")),
                                 option({"--docker-password"},
                                        "Password for Docker registry authentication",
                                        arg("docker-password")),
                                 option({"--docker-server"}, "Server location for Docker registry",
                                        arg("docker-server")),
                                 option({"--docker-username"},
                                        "Username for Docker registry authentication",
                                        arg("docker-username"))}}),
                        {arg("name")}),
                 record("generic", "Create a secret from a local file, directory, or literal value",
                        joined({docker_registry_shared_options(),
                                {option({"--from-env-file"},
                                        "Specify the path to a file to read lines of key=val "
                                        "pairs to create a secret",
                                        arg("from-env-file", {files()})),
                                 option({"--from-literal"},
                                        "Specify a key and literal value to insert in secret",
                                        arg("from-literal")),
                                 type_option()}}),
                        {arg("name")}),
                 record("tls", "Create a TLS secret",
                        joined({ingress_shared_options(),
                                {append_hash_option(),
                                 option({"--cert"}, "Path to PEM encoded public key certificate",
                                        arg("cert")),
                                 option({"--key"},
                                        "Path to private key associated with given certificate",
                                        arg("key"))}}),
                        {arg("name")})}),
            record(
                "service", "Create a service using a specified subcommand", {}, {},
                {record("clusterip", "Create a ClusterIP service",
                        joined({ingress_shared_options(),
                                {option({"--clusterip"},
                                        "Assign your own ClusterIP or set to 'None' for a "
                                        "'headless' service",
                                        arg("clusterip")),
                                 tcp_option()}}),
                        {arg("name")}),
                 record("externalname", "Create an ExternalName service",
                        joined({ingress_shared_options(),
                                {option({"--external-name"}, "External name of service",
                                        arg("external-name")),
                                 tcp_option()}}),
                        {arg("name")}),
                 record("loadbalancer", "Create a LoadBalancer service",
                        joined({ingress_shared_options(), {tcp_option()}}), {arg("name")}),
                 record("nodeport", "Create a NodePort service",
                        joined({ingress_shared_options(),
                                {option({"--node-port"},
                                        "Port used to expose the service on each node in a cluster",
                                        arg("node-port")),
                                 tcp_option()}}),
                        {arg("name")})}),
            namespace_command("serviceaccount", "Create a service account with the specified name"),
            record(
                "token", "Request a service account token",
                joined({kubectl_print_options(),
                        {option({"--audience"}, "Audience of the requested token", arg("audience")),
                         option({"--bound-object-kind"}, "Kind of an object to bind the token to",
                                arg("bound-object-kind")),
                         option({"--bound-object-name"}, "Name of an object to bind the token to",
                                arg("bound-object-name")),
                         option({"--bound-object-uid"}, "UID of an object to bind the token to",
                                arg("bound-object-uid")),
                         option({"--duration"}, "Requested lifetime of the issued token",
                                arg("duration"))}}),
                {arg("name")})}),
       record(
           "expose", "Take a replication controller",
           joined(
               {expose_shared_options(),
                {option({"--cluster-ip"}, "ClusterIP to be assigned to the service",
                        arg("cluster-ip")),
                 option({"--external-ip"},
                        "Additional external IP address to accept for the service",
                        arg("external-ip")),
                 option({"-l", "--labels"}, "Labels to apply to the service created by this call",
                        arg("labels")),
                 option({"--load-balancer-ip"}, "IP to assign to the LoadBalancer",
                        arg("load-balancer-ip")),
                 option({"--name"}, "The name for the newly created object", arg("name")),
                 option({"--protocol"}, "The network protocol for the service to be created",
                        arg("protocol")),
                 option({"--selector"}, "A label selector to use for this service",
                        arg("selector")),
                 option({"--session-affinity"},
                        "If non-empty, set the session affinity for the service to this",
                        arg("session-affinity")),
                 option(
                     {"--target-port"},
                     "Name or number for the port on the container that the service should direct",
                     arg("target-port")),
                 type_option()}}),
           {arg("type", {generated("resource_type")}),
            optional_variadic(arg("name", {generated("resource")}))}),
       record(
           "run", "Run a particular image on the cluster",
           joined(
               {run_shared_options(),
                {option({"--annotations"}, "Annotations to apply to the pod", arg("annotations")),
                 flag({"--attach"}, "Wait for the Pod to start running"),
                 flag({"--command"}, "If true and extra arguments are present"),
                 option({"--env"}, "Environment variables to set in the container", arg("env")),
                 flag({"--expose"}, "Create a ClusterIP service associated with the pod"),
                 image_option(),
                 option({"--image-pull-policy"}, "The image pull policy for the container",
                        arg("image-pull-policy")),
                 option({"-l", "--labels"}, "Comma separated labels to apply to the pod",
                        arg("labels")),
                 flag({"--leave-stdin-open"},
                      "If the pod is started in interactive mode or with stdin"),
                 option(
                     {"--override-type"},
                     "The method used to override the generated object: json, merge, or strategic",
                     arg("override-type")),
                 option({"--overrides"}, "An inline JSON override for the generated object",
                        arg("overrides")),
                 pod_running_timeout_option(), port_option(),
                 flag({"--privileged"}, "Run the container in privileged mode"), quiet_option(),
                 option({"--restart"}, "The restart policy for this Pod", arg("restart")),
                 flag({"--rm"}, "Delete the pod after it exits"), stdin_option(), tty_option()}}),
           {arg("name"), optional_variadic(arg("command"))}),
       record(
           "set", "Set specific features on objects", {}, {},
           {record(
                "env", "Update environment variables on a pod template",
                joined(
                    {env_shared_options(),
                     {option({"-c", "--containers"},
                             "The names of containers in the selected pod templates to change",
                             arg("containers")),
                      option(
                          {"-e", "--env"},
                          "Specify a key-value pair for an environment variable to set into each",
                          arg("env")),
                      option({"--from"},
                             "The name of a resource from which to inject environment variables",
                             arg("from")),
                      option({"--keys"},
                             "Comma-separated list of keys to import from specified resource",
                             arg("keys")),
                      option({"--prefix"}, "Prefix to append to variable names", arg("prefix")),
                      flag({"--resolve"},
                           "Show secret or configmap references when listing variables")}}),
                {arg("type", {generated("resource_type")}),
                 optional_variadic(arg("name", {generated("resource")}))}),
            record("image", "Update the image of a pod template", subject_shared_options(),
                   {arg("type", {generated("resource_type")}),
                    optional_variadic(arg("name", {generated("resource")}))}),
            record(
                "resources", "Update resource requests/limits on objects with pod templates",
                joined(
                    {resources_shared_options(),
                     {option({"--limits"}, "The resource requirement requests for this container",
                             arg("limits")),
                      option({"--requests"}, "The resource requirement requests for this container",
                             arg("requests"))}}),
                {arg("type", {generated("resource_type")}),
                 optional_variadic(arg("name", {generated("resource")}))}),
            record("selector", "Set the selector on a resource", selector_shared_options(),
                   {arg("type", {generated("resource_type")}),
                    optional_variadic(arg("name", {generated("resource")}))}),
            record("serviceaccount", "Update the service account of a resource",
                   serviceaccount_shared_options(),
                   {arg("type", {generated("resource_type")}),
                    optional_variadic(arg("name", {generated("resource")}))}),
            record("subject", "Update the user, group",
                   joined({subject_shared_options(),
                           {group_option(), serviceaccount_option(), user_option()}}),
                   {arg("type", {generated("resource_type")}),
                    optional_variadic(arg("name", {generated("resource")}))})}),
       record(
           "explain", "Get documentation for a resource",
           {option({"--api-version"}, "Use given api-version of the resource", arg("api-version")),
            output_option_2(),
            flag({"--recursive"}, "When true, print the name of all the fields recursively")},
           {arg("type", {generated("resource_type")})}),
       record(
           "get", "Display one or many resources",
           joined(
               {get_shared_options(),
                {chunk_size_option(),
                 flag({"--ignore-not-found"},
                      "If the requested object does not exist the command will return exit code 0"),
                 option({"-L", "--label-columns"},
                        "Accepts a comma separated list of labels that are going to be presented",
                        arg("label-columns")),
                 no_headers_option(),
                 option({"-o", "--output"}, "Output format",
                        one_of("output",
                               {"json", "yaml", "name", "go-template", "go-template-file",
                                "template", "templatefile", "jsonpath", "jsonpath-as-json",
                                "jsonpath-file", "custom-columns", "custom-columns-file", "wide"})),
                 flag({"--output-watch-events"},
                      "Output watch event objects when --watch or --watch-only is used"),
                 raw_option(),
                 flag({"--server-print"}, "Have the server return the appropriate table output"),
                 flag({"--show-kind"}, "List the resource type for the requested object"),
                 flag({"--show-labels"}, "When printing, show all labels as the last column"),
                 sort_by_option(), subresource_option(), watch_option(),
                 flag(
                     {"--watch-only"},
                     "Watch for changes to the requested object, without listing/getting first")}}),
           {arg("type", {generated("resource_type")}),
            optional_variadic(arg("name", {generated("resource")}))}),
       record("edit", "Edit a resource on the server",
              joined({edit_shared_options(),
                      {flag({"--output-patch"}, "Output the patch if the resource is edited"),
                       windows_line_endings_option()}}),
              {arg("type", {generated("resource_type")}),
               optional_variadic(arg("name", {generated("resource")}))}),
       record("delete", "Delete resources by file names",
              joined({delete_shared_options(),
                      {all_namespaces_option(), field_selector_option(),
                       flag({"--ignore-not-found"},
                            "Treat \"resource not found\" as a successful delete"),
                       flag({"-i", "--interactive"}, "Delete resource only when user confirms"),
                       flag({"--now"}, "Resources are signaled for immediate shutdown"),
                       output_option_2(), raw_option()}}),
              {arg("type", {generated("resource_type")}),
               optional_variadic(arg("name", {generated("resource")}))}),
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
       record(
           "scale", "Set a new size for a deployment, replica set, or replication controller",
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
       record("drain", "Drain node in preparation for maintenance",
              {chunk_size_option(),
               flag({"--delete-emptydir-data"}, "Continue even if there are pods using emptyDir"),
               flag({"--disable-eviction"},
                    "Force drain to use delete, even if eviction is supported"),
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
              {arg("node", {generated("node")}), variadic(arg("taint"))}),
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
            option({"--since"},
                   "Only return logs newer than a relative duration like 5s, 2m, or 3h",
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
                 option(
                     {"--target"},
                     "When using an ephemeral container, target processes in this container name",
                     arg("target"))}}),
           {arg("target", {generated("running_pods")})}),
       record("events", "List events",
              joined({events_shared_options(),
                      {option({"--for"},
                              "Filter events to only those pertaining to the specified resource",
                              arg("for")),
                       output_option(),
                       option({"--types"}, "Output only events of given types", arg("types"))}})),
       record(
           "diff", "Diff the live version against a would-be applied version",
           joined({diff_shared_options(),
                   {option({"--concurrency"},
                           "Number of objects to process in parallel when diffing against the live",
                           arg("concurrency")),
                    flag({"--prune"}, "Include resources that would be deleted by pruning")}})),
       record(
           "apply", "Apply a configuration to a resource by file name or stdin",
           joined(
               {apply_shared_options(),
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
                       option({"-p", "--patch"},
                              "The patch to be applied to the resource JSON file", arg("patch")),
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
            output_option_2()},
           {optional(arg("folder", {folders()}))}),
       label_command("label", "Update the labels on a resource"),
       label_command("annotate", "Update the annotations on a resource"),
       record("completion", "Output shell completion code for the specified shell", {},
              {one_of("shell", {"bash", "zsh", "fish", "powershell"})}),
       record(
           "api-resources", "Print the supported API resources on the server",
           {option({"--api-group"}, "Limit to resources in the specified API group",
                   arg("api-group")),
            flag({"--cached"}, "Use the cached list of resources if available"),
            option({"--categories"}, "Limit to resources that belong to the specified categories",
                   arg("categories")),
            flag({"--namespaced"}, "If false, non-namespaced resources will be returned"),
            no_headers_option(),
            option({"-o", "--output"}, "Output format", one_of("output", {"wide", "name"})),
            sort_by_option(),
            option({"--verbs"}, "Limit to resources that support the specified verbs",
                   arg("verbs"))}),
       record("api-versions", "Print the supported API versions on the server"),
       record(
           "config", "Modify kubeconfig files", {}, {},
           {record("current-context", "Display the current-context"),
            record("delete-cluster", "Delete the specified cluster from the kubeconfig", {},
                   {arg("cluster", {generated("cluster")})}),
            record("delete-context", "Delete the specified context from the kubeconfig", {},
                   {arg("context", {generated("context")})}),
            record("delete-user", "Delete the specified user from the kubeconfig", {},
                   {arg("user")}),
            record("get-clusters", "Display clusters defined in the kubeconfig"),
            record("get-contexts", "Describe one or many contexts",
                   {no_headers_option(),
                    option({"-o", "--output"}, "Output format", one_of("output", {"name"}))},
                   {optional(arg("context", {generated("context")}))}),
            record("get-users", "Display users defined in the kubeconfig"),
            record("rename-context", "Rename a context from the kubeconfig file", {},
                   {arg("context", {generated("context")}), arg("new-name")}),
            record("set", "Set an individual value in a kubeconfig file",
                   {flag({"--set-raw-bytes"}, "When writing a []byte PROPERTY_VALUE")},
                   {arg("property"), arg("value")}),
            record(
                "set-cluster", "Set a cluster entry in kubeconfig",
                {option({"--certificate-authority"},
                        "Path to certificate-authority file for the cluster entry in kubeconfig",
                        arg("certificate-authority", {files()})),
                 flag({"--embed-certs"}, "Embed-certs for the cluster entry in kubeconfig"),
                 flag({"--insecure-skip-tls-verify"},
                      "Insecure-skip-tls-verify for the cluster entry in kubeconfig"),
                 option({"--proxy-url"}, "Proxy-url for the cluster entry in kubeconfig",
                        arg("proxy-url")),
                 option({"--server"}, "Server for the cluster entry in kubeconfig", arg("server")),
                 option({"--tls-server-name"},
                        "Tls-server-name for the cluster entry in kubeconfig",
                        arg("tls-server-name"))},
                {arg("cluster")}),
            record("set-context", "Set a context entry in kubeconfig",
                   {option({"--cluster"}, "Cluster for the context entry in kubeconfig",
                           arg("cluster", {generated("cluster")})),
                    flag({"--current"}, "Modify the current context"),
                    option({"--namespace"}, "Namespace for the context entry in kubeconfig",
                           arg("namespace")),
                    user_option()},
                   {optional(arg("context", {generated("context")}))}),
            record(
                "set-credentials", "Set a user entry in kubeconfig",
                {option({"--auth-provider"}, "Auth provider for the user entry in kubeconfig",
                        arg("auth-provider")),
                 option({"--auth-provider-arg"}, "'key=value' arguments for the auth provider",
                        arg("auth-provider-arg")),
                 option({"--client-certificate"},
                        "Path to client-certificate file for the user entry in kubeconfig",
                        arg("client-certificate", {files()})),
                 option({"--client-key"},
                        "Path to client-key file for the user entry in kubeconfig",
                        arg("client-key", {files()})),
                 flag({"--embed-certs"}, "Embed client cert/key for the user entry in kubeconfig"),
                 option(
                     {"--exec-api-version"},
                     "API version of the exec credential plugin for the user entry in kubeconfig",
                     arg("exec-api-version")),
                 option({"--exec-arg"},
                        "New arguments for the exec credential plugin command for the user entry",
                        arg("exec-arg")),
                 option({"--exec-command"},
                        "Command for the exec credential plugin for the user entry in kubeconfig",
                        arg("exec-command")),
                 option({"--exec-env"},
                        "'key=value' environment values for the exec credential plugin",
                        arg("exec-env")),
                 option({"--exec-interactive-mode"},
                        "InteractiveMode of the exec credentials plugin for the user entry",
                        arg("exec-interactive-mode")),
                 flag({"--exec-provide-cluster-info"},
                      "ProvideClusterInfo of the exec credentials plugin for the user entry"),
                 option({"--password"}, "Password for the user entry in kubeconfig",
                        arg("password")),
                 option({"--token"}, "Token for the user entry in kubeconfig", arg("token")),
                 option({"--username"}, "Username for the user entry in kubeconfig",
                        arg("username"))},
                {arg("user")}),
            record("unset", "Unset an individual value in a kubeconfig file", {},
                   {arg("property")}),
            record("use-context", "Set the current-context in a kubeconfig file", {},
                   {arg("context", {generated("context")})}),
            record(
                "view", "Display merged kubeconfig settings or a specified kubeconfig file",
                joined({kubectl_print_options(),
                        {flag({"--flatten"},
                              "Flatten the resulting kubeconfig file into self-contained output"),
                         flag({"--merge"}, "Merge the full hierarchy of kubeconfig files"),
                         flag({"--minify"},
                              "Remove all information not used by current-context from the output"),
                         flag({"--raw"}, "Display raw byte data and sensitive data")}}))}),
       record(
           "plugin", "Provides utilities for interacting with plugins", {}, {},
           {record(
               "list", "List all visible plugin executables on a user's PATH",
               {flag({"--name-only"},
                     "Display only the binary name of each plugin, rather than its full path")})}),
       record("version", "Print the client and server version information",
              {flag({"--client"}, "Shows client version only"), output_option_2()})});
}

}  // namespace vorn::completion::signatures
