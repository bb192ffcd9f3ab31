#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

Signature kubectx() {
  return record(
      "kubectx", "Switch between Kubernetes contexts",
      {option({"-d"}, "Delete contexts", variadic(arg("context", {generated("delete_context")}))),
       flag({"-c", "--current"}, "Print the current context"),
       flag({"-u", "--unset"}, "Unset the current context"), flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Print the version")},
      {optional(arg("context", {generated("kubectx_context"), generated("context"),
                                literal("-", "Switch to the previous context")}))});
}

Signature kubens() {
  return record(
      "kubens", "Switch between Kubernetes namespaces",
      {flag({"-c", "--current"}, "Print the current namespace"),
       flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")},
      {optional(arg("namespace", {generated("kubens_context"), generated("context"),
                                  literal("-", "Switch to the previous namespace")}))});
}

Signature terraform() {
  const Argument workspace = arg("name", {generated("workspace_list")});
  const Argument address = arg("address", {generated("address_list")});
  const Opt target = option({"-target"}, "Limit the operation to this resource", address);
  const Opt var = option({"-var"}, "Set an input variable", arg("name=value"));
  const Opt var_file =
      option({"-var-file"}, "Read input variables from a file", arg("file", {files()}));
  const Opt auto_approve = flag({"-auto-approve"}, "Do not ask for approval");
  return record(
      "terraform", "Provision infrastructure with Terraform",
      {option({"-chdir"}, "Run in this folder", arg("dir", {folders()})),
       flag({"-help"}, "Show help"), flag({"-version"}, "Print the version")},
      {},
      {
          record("init", "Prepare the working folder",
                 {flag({"-upgrade"}, "Upgrade modules and providers"),
                  flag({"-reconfigure"}, "Ignore the saved backend configuration"),
                  option({"-backend-config"}, "Backend configuration", arg("path"))}),
          record("validate", "Check the configuration"),
          record("plan", "Show the changes the configuration needs",
                 {target, var, var_file,
                  option({"-out"}, "Save the plan to a file", arg("path", {files()})),
                  flag({"-destroy"}, "Plan to destroy everything")}),
          record("apply", "Make the planned changes", {target, var, var_file, auto_approve},
                 {optional(arg("plan", {files()}))}),
          record("destroy", "Destroy the managed infrastructure",
                 {target, var, var_file, auto_approve}),
          record("fmt", "Format the configuration files",
                 {flag({"-check"}, "Only check the formatting"),
                  flag({"-recursive"}, "Format subfolders too")}),
          record("output", "Print output values", {flag({"-json"}, "Print JSON")},
                 {optional(arg("name"))}),
          record("show", "Show the state or a saved plan", {flag({"-json"}, "Print JSON")},
                 {optional(arg("path", {files()}))}),
          record("import", "Bring an existing resource under Terraform", {var, var_file},
                 {address, arg("id")}),
          record(
              "state", "Inspect and change the state", {}, {},
              {record("list", "List the resources in the state", {}, {optional_variadic(address)}),
               record("mv", "Move a resource in the state", {}, {address, arg("destination")}),
               record("pull", "Print the remote state"),
               record("rm", "Forget resources", {}, {variadic(address)}),
               record("show", "Show a resource in the state", {}, {address})}),
          record("taint", "Mark a resource for replacement", {}, {address}),
          record("untaint", "Remove the replacement mark", {}, {address}),
          record("workspace", "Manage workspaces", {}, {},
                 {record("list", "List workspaces"),
                  record("new", "Create a workspace", {}, {arg("name")}),
                  record("select", "Switch to a workspace", {}, {workspace}),
                  record("delete", "Delete a workspace",
                         {flag({"-force"}, "Delete even with resources")}, {workspace}),
                  record("show", "Print the current workspace")}),
          record("providers", "List the providers the configuration needs"),
          record("version", "Print the version"),
      });
}

Signature heroku() {
  const Opt app =
      option({"-a", "--app"}, "Work on this app", arg("app", {generated("get_app_generator")}));
  return record(
      "heroku", "Manage Heroku apps", {}, {},
      {
          record(
              "apps", "List apps",
              {flag({"-A", "--all"}, "Include every team's apps"), flag({"--json"}, "Print JSON")}),
          record("apps:create", "Create an app", {}, {optional(arg("app"))}),
          record("apps:destroy", "Destroy an app", {app}),
          record("apps:info", "Show details of an app", {app}),
          record("config", "Print an app's config variables", {app}),
          record("config:set", "Set config variables", {app}, {variadic(arg("key=value"))}),
          record("config:unset", "Remove config variables", {app}, {variadic(arg("key"))}),
          record("login", "Log in to Heroku"),
          record("logout", "Log out of Heroku"),
          record("logs", "Print an app's logs", {app, flag({"-t", "--tail"}, "Follow the logs")}),
          record("open", "Open an app in the browser", {app}),
          record("ps", "List an app's dynos", {app}),
          record("ps:scale", "Scale an app's dynos", {app}, {variadic(arg("type=quantity"))}),
          record("releases", "List an app's releases", {app}),
          record("run", "Run a command in a one-off dyno", {app}, {arg("command")}),
      });
}

Signature bosh() {
  return record(
      "bosh", "Manage BOSH deployments",
      {option({"-d", "--deployment"}, "Work on this deployment",
              arg("deployment", {generated("deployments")})),
       option({"-e", "--environment"}, "Work in this environment", arg("environment")),
       flag({"--json"}, "Print JSON"), flag({"-n", "--non-interactive"}, "Do not ask"),
       flag({"-v", "--version"}, "Print the version")},
      {},
      {
          record("deploy", "Deploy a manifest", {}, {arg("manifest", {files()})}),
          record("deployments", "List deployments"),
          record("delete-deployment", "Delete a deployment", {flag({"--force"}, "Ignore errors")}),
          record("instances", "List the instances of a deployment"),
          record("login", "Log in to the director"),
          record("logs", "Download instance logs", {}, {optional(arg("instance"))}),
          record("releases", "List releases"),
          record("ssh", "Open a shell on an instance", {}, {optional(arg("instance"))}),
          record("stemcells", "List stemcells"),
          record("vms", "List the VMs of deployments"),
      });
}

Signature firebase() {
  const Argument alias = arg("alias", {generated("project_aliases")});
  return record(
      "firebase", "Manage Firebase projects",
      {option({"-P", "--project"}, "Work on this project", alias),
       flag({"-V", "--version"}, "Print the version"), flag({"-h", "--help"}, "Show help"),
       flag({"--debug"}, "Print debug output"), flag({"--json"}, "Print JSON")},
      {},
      {
          record("deploy", "Deploy to the project",
                 {option({"--only"}, "Deploy only these targets", arg("targets")),
                  option({"-m", "--message"}, "Describe the deploy", arg("message"))}),
          record("emulators:start", "Start the local emulators",
                 {option({"--only"}, "Start only these emulators", arg("emulators"))}),
          record("init", "Set up a Firebase project in this folder", {},
                 {optional(arg("feature"))}),
          record("login", "Log in to Firebase"),
          record("logout", "Log out of Firebase"),
          record("open", "Open a project page in the browser", {}, {optional(arg("link"))}),
          record("projects:list", "List the projects of the account"),
          record("serve", "Serve the project locally",
                 {option({"-p", "--port"}, "Listen on this port", arg("port"))}),
          record("use", "Set the project of this folder",
                 {option({"--add"}, "Give a project an alias", arg("project")),
                  option({"--unalias"}, "Remove an alias", alias),
                  flag({"--clear"}, "Forget the active project")},
                 {optional(alias)}),
      });
}

}  // namespace vorn::completion::signatures
