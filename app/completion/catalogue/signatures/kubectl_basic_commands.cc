/*
 * Builds the completion records of kubectl's basic commands, from create to delete. Small
 * functions make single options, the *_options functions join them with shared lists into the set
 * for one command or family, and kubectl_basic_commands() adds what is particular to each command
 * and nests the subcommands. Options used by several commands thus have one definition, and an
 * edit to a helper reaches every command that joins it. The names of the list helpers do not
 * always match their users, so look up the callers before changing one. No state is kept between
 * calls.
 */
#include "app/completion/catalogue/signatures/kubectl_parts.h"

namespace vorn::completion::signatures {
namespace {

using namespace kubectl_parts;

// Reaches "create configmap", "secret docker-registry" and "secret generic" through
// docker_registry_shared_options(). "secret tls" adds it by itself, because its base list,
// ingress_shared_options(), does not hold it.
Opt append_hash_option() {
  return flag({"--append-hash"}, "Append a hash of the secret to its name");
}

// Joined only through docker_registry_shared_options(), so "secret tls" does not offer it and
// takes --cert and --key instead. The value gets file suggestions.
Opt from_file_option() {
  return option({"--from-file"}, "Key files can be specified using their file path",
                arg("from-file", {files()}));
}

// Names a subject of a binding. It is used when a binding is created, through
// rolebinding_shared_options(), and when one is changed with "set subject".
Opt group_option() { return option({"--group"}, "Groups to bind to the role", arg("group")); }

// Shared by expose, run and "create deployment", so its wording is shown for all three. expose
// gets it through its shared list; the other two add it directly.
Opt port_option() {
  return option({"--port"}, "The containerPort that this deployment exposes", arg("port"));
}

// The option that names a subject of a binding, used next to group_option() and user_option(). It
// is separate from the two commands called serviceaccount, one under "create" and one under "set",
// neither of which takes it.
Opt serviceaccount_option() {
  return option({"--serviceaccount"}, "Service accounts to bind to the role",
                arg("serviceaccount"));
}

// Used by all four kinds of "create service". The service's own port comes first and the
// container's port second: "--tcp=80:8080" accepts traffic on port 80 and sends it to 8080.
Opt tcp_option() {
  return option({"--tcp"}, "Port pairs can be specified as '<port>:<targetPort>'", arg("tcp"));
}

// Base list of namespace_command(), and so of "create namespace" and "create serviceaccount".
// ingress_shared_options() joins the same parts but is a separate function, so an option added to
// one does not appear in the other.
std::vector<Opt> namespace_options() {
  return joined(
      {kubectl_print_options(),
       {dry_run_option(), field_manager_option(), save_config_option(), validate_option()}});
}

// For "kubectl run" only. The command adds its pod settings itself, among them --overrides and
// --override-type, which expose_shared_options() also defines; a change to their text has to be
// made in both places.
std::vector<Opt> run_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {cascade_option(), dry_run_option(), field_manager_option(), force_option(),
                  grace_period_option(), save_config_option(), timeout_option(), wait_option()}});
}

// For "kubectl expose" only. selector_option() is not part of the list: the command defines its
// own --selector, which is the selector stored in the new service and not a filter on the objects
// to expose. Adding the shared one here would put two meanings side by side.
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

// Unlike most lists here, this one leaves out kubectl_print_options(). "get" defines its own -o
// with formats such as wide and custom-columns, and takes the template and managed-fields options
// one by one. Joining the print options as well would risk offering the same option twice.
std::vector<Opt> get_shared_options() {
  return joined(
      {kubectl_file_options(),
       {all_namespaces_option(), allow_missing_template_keys_option(), field_selector_option(),
        selector_option(), show_managed_fields_option(), template_option()}});
}

// For "set env" only. It holds what subject_shared_options() holds, plus list_option() and
// overwrite_option(), which make sense for variables: the command can print them as well as change
// them.
std::vector<Opt> env_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), dry_run_option(), field_manager_option(), list_option(),
                  local_option(), overwrite_option(), selector_option()}});
}

// For "kubectl delete" only. The print options are left out, and the command adds
// named_output_option() in their place. The list joins both file and selector options because
// objects to delete can be picked by file or by label as well as by name.
std::vector<Opt> delete_shared_options() {
  return joined({kubectl_file_options(),
                 {all_option(), cascade_option(), dry_run_option(), force_option(),
                  grace_period_option(), selector_option(), timeout_option(), wait_option()}});
}

// Options of "create" itself, used when it reads a resource from a file or from stdin. The
// subcommands do not get this list from here: "create role" and the others each join their own, so
// an option meant for all of them must be added to those lists too.
std::vector<Opt> create_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {dry_run_option(), field_manager_option(), raw_option(), save_config_option(),
                  validate_option()}});
}

// For "set resources" only. It equals subject_shared_options() plus --containers. "set env"
// defines the same --containers option in its own record, so keep the two texts in step.
std::vector<Opt> resources_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(),
                  option({"-c", "--containers"},
                         "The names of containers in the selected pod templates to change",
                         arg("containers")),
                  dry_run_option(), field_manager_option(), local_option(), selector_option()}});
}

// Used by "set image" as it stands and by "set subject", which adds the options naming a user,
// group or service account. Those three must stay out of this list, or "set image" would offer
// them as well.
std::vector<Opt> subject_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), dry_run_option(), field_manager_option(), local_option(),
                  selector_option()}});
}

// Serves more than its name says: "create configmap", "secret docker-registry" and "secret
// generic" all join it. An option that only suits a registry, such as --docker-server, therefore
// belongs in the record of that command and not here.
std::vector<Opt> docker_registry_shared_options() {
  return joined({kubectl_print_options(),
                 {append_hash_option(), dry_run_option(), field_manager_option(),
                  from_file_option(), save_config_option(), validate_option()}});
}

// Shared by "create role", which uses it unchanged, and "create clusterrole", which adds
// --aggregation-rule and --non-resource-url. Those two apply to cluster roles only, since a
// namespaced Role has no aggregation and cannot grant access to non-resource URLs, so they must
// not move into this list.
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

// Holds the subjects that both kinds of binding accept. The role being bound is added by each
// command: clusterrolebinding takes only --clusterrole, while rolebinding takes --clusterrole or
// --role. A cluster role binding cannot refer to a namespaced Role, so --role has to stay out of
// the shared part.
std::vector<Opt> rolebinding_shared_options() {
  return joined({kubectl_print_options(),
                 {dry_run_option(), field_manager_option(), group_option(), save_config_option(),
                  serviceaccount_option(), user_option(), validate_option()}});
}

// For "kubectl edit" only. It has no dry_run_option(), unlike the lists of the other commands that
// change objects; the command itself adds --output-patch and the line-ending option.
std::vector<Opt> edit_shared_options() {
  return joined(
      {kubectl_print_options(),
       kubectl_file_options(),
       {field_manager_option(), save_config_option(), subresource_option(), validate_option()}});
}

// The general base for "create" subcommands, despite its name. Twelve records join it: cronjob,
// deployment, ingress, job, poddisruptionbudget, priorityclass, quota, "secret tls" and the four
// kinds of service. An option that only fits ingresses, such as --rule, must go into the ingress
// record, or the other eleven would offer it too.
std::vector<Opt> ingress_shared_options() {
  return joined(
      {kubectl_print_options(),
       {dry_run_option(), field_manager_option(), save_config_option(), validate_option()}});
}

// For "set selector", which uses it unchanged. It joins filename_option() and recursive_option()
// singly instead of the whole of kubectl_file_options(), so additions to that shared list do not
// arrive here.
std::vector<Opt> selector_shared_options() {
  return joined({kubectl_print_options(),
                 {all_option(), dry_run_option(), field_manager_option(), filename_option(),
                  local_option(), recursive_option(), resource_version_option()}});
}

// For "set serviceaccount", not for "create serviceaccount", which goes through
// namespace_command(). Unlike subject_shared_options() it has no selector_option().
std::vector<Opt> serviceaccount_shared_options() {
  return joined({kubectl_print_options(),
                 kubectl_file_options(),
                 {all_option(), dry_run_option(), field_manager_option(), local_option()}});
}

// Makes a "create" subcommand that needs nothing beyond the base options and one name. The
// parameter is the word typed on the command line, while the literal "name" labels the argument:
// namespace_command("serviceaccount", ...) gives a record called serviceaccount whose argument is
// labelled name. A command that needs an option of its own has to call record() directly, because
// there is no way to pass one in.
Signature namespace_command(std::string_view name, std::string_view description) {
  return record(name, description, namespace_options(), {arg("name")});
}

}  // namespace

// Called by kubectl(), which appends these records to its command list in the order given here,
// ahead of the other groups. Options that every kubectl command takes, such as --namespace, sit on
// the root record and are not repeated here.
std::vector<Signature> kubectl_basic_commands() {
  // Commands on existing objects mostly take a type and then any number of names: in "kubectl get
  // pods a b", pods is the type and a and b are names. "explain" stops at the type, because it
  // describes a kind and not an object. "secret", "service" and "set" have neither options nor
  // arguments, as they do nothing without a subcommand; "create" has options of its own besides
  // its children. Nesting goes three deep, as in create, secret, tls, and each level keeps its own
  // list of options.
  return {
      record(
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
                     option({"--scopes"},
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
                option({"--selector"}, "A label selector to use for this service", arg("selector")),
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
                     option({"-e", "--env"},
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
           named_output_option(),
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
                flag({"--watch-only"},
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
                      named_output_option(), raw_option()}}),
             {arg("type", {generated("resource_type")}),
              optional_variadic(arg("name", {generated("resource")}))})};
}

}  // namespace vorn::completion::signatures
