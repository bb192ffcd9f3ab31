/*
 * Returns the completion record of one command-line tool per function, each a whole command tree
 * built in a single expression. The lists given to record() go by position after the name and
 * description: options, positional arguments, subcommands; an empty pair of braces keeps the place
 * of a skipped list, and lists at the end can be left off. Many repeated options come from the
 * small helpers in the unnamed namespace, which build a new value on each call and hold no state.
 * The tools therefore do not depend on each other or on call order, but an edit to a helper shows
 * in each record that calls it.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// The remaining tools of their authors' published references: onboardbase, goctl, fastly, vr,
// kool, src, valet, fisher, vimr, vela, st2, drush, vtex, molecule, fastlane, @forge/cli,
// splash-cli, qodana, dateseq, xcodeproj, robot, preset, mackup and cot.
namespace vorn::completion::signatures {
namespace {

// Called by molecule destroy and test, fastly purge and valet unsecure, so new wording reaches
// three tools. It answers to --all alone; vtex unlink and logs also accept -a and build their own
// flag.
Opt all_option() { return flag({"--all"}, "Every scenario"); }
// Serves goctl api go, validate and ts, which read an API description. The argument is labelled
// file and built with files().
Opt api_option() { return option({"--api"}, "API file", arg("file", {files()})); }
// Has no short form, which leaves -d free for the callers: molecule create, for one, gives it to
// --driver-name. St2, molecule and preset apply use this flag.
Opt debug_option() { return flag({"--debug"}, "Print debugging information"); }
// Used throughout goctl's api and model groups for the folder that receives generated code. The
// rpc protoc command does not take it, having a separate output option for each kind of code.
Opt dir_option() { return option({"--dir"}, "Output folder", arg("folder", {folders()})); }
// Sets one variable for kool exec, docker and run. It shares -e with environment_option(), so a
// single option list can hold one of the two but not both.
Opt env_option() { return option({"-e", "--env"}, "Set a variable", arg("variable")); }
// Names a whole environment, where env_option() names one variable. Onboardbase run and the Forge
// commands deploy, install, tunnel and logs call it.
Opt environment_option() {
  return option({"-e", "--environment"}, "Environment", arg("environment"));
}
// Gives the batch spec to the four src batch commands. There is no long form, in keeping with the
// single-dash options of that tool.
Opt f_option() { return option({"-f"}, "Spec file", arg("file", {files()})); }
// Takes -f as well as --force, so it does not fit a command where -f already has a meaning, such
// as kool logs with --follow. Valet's --force flags have no short form and are built in place.
// Callers are found in fastly, vtex, qodana, molecule and mackup, and they all show this one
// description.
Opt force_option() { return flag({"-f", "--force"}, "Delete even when active"); }
// Claims -h along with --help. Molecule lists --help alone, and its login command uses -h for
// --host; src is the reverse, with -h and no long form. Neither can take this helper unchanged.
Opt help_option() { return flag({"-h", "--help"}, "Show help"); }
// Shared by qodana init, scan and show, which work on a project folder. The commands of that tool
// without it are bare names with a description.
Opt project_dir_option() {
  return option({"-i", "--project-dir"}, "Project folder", arg("folder", {folders()}));
}
// Listed by the molecule commands that act on a scenario. Drivers, init, matrix and reset go
// without it, so a new molecule command has to ask for it explicitly.
Opt scenario_name_option() {
  return option({"-s", "--scenario-name"}, "Scenario to run", arg("scenario"));
}
// Used by fastly for compute deploy, for purge, and for service describe, update and delete.
// Service create and search identify a service by --name instead, because the first has no id yet
// and the second is looking for one.
Opt service_id_option() { return option({"-s", "--service-id"}, "Service", arg("id")); }
// Called by goctl's mysql and pg models, by fastly purge and at the root of st2. Drush
// site:install spells its option --db-url and does not use this helper.
Opt url_option() { return option({"--url"}, "Database address", arg("url")); }
// Takes -v for verbosity, so a list that holds it cannot also hold version_option(). Its callers
// fastly, molecule and mackup pair it with version_option_2(), valet and drush with
// version_option_3().
Opt verbose_option() { return flag({"-v", "--verbose"}, "Print more"); }
// The long form alone, for tools whose -v is the version, as in vtex and fastlane, or whose record
// gives -v no meaning, as in the Forge CLI and xcodeproj.
Opt verbose_option_2() { return flag({"--verbose"}, "Print more"); }
// The lower-case -v means the version here. Check the same list for verbose_option() before using
// it, since both claim that letter.
Opt version_option() { return flag({"-v", "--version"}, "Print the version"); }
// For tools where no short letter goes with the version. In robot both are taken, -v by --variable
// and -V by --variablefile; in fastly, molecule and mackup -v is the verbose flag.
Opt version_option_2() { return flag({"--version"}, "Print the version"); }
// The capital -V leaves -v free, which valet and drush use for --verbose. Vr and dateseq take this
// spelling too. Letter case is what separates the two options.
Opt version_option_3() { return flag({"-V", "--version"}, "Print the version"); }
// The full root option list, help then version, for onboardbase, goctl, fisher, qodana and preset.
// An option added here appears in all five, so one that belongs to a single tool should go into
// that tool's own list. The vector is returned by value and each caller gets its own.
std::vector<Opt> onboardbase_options() { return {help_option(), version_option()}; }

}  // namespace

// The run command is the one with positional words: a required command, then optional words passed
// along with it. In onboardbase run -p web npm start, web is the value of --project, npm fills
// command and start falls under args. The remaining subcommands are a name and a description, with
// no lists at all.
Signature onboardbase() {
  return record(
      "onboardbase", "Manage secrets and environment settings with Onboardbase",
      onboardbase_options(), {},
      {record("login", "Log in to Onboardbase"), record("logout", "Log out"),
       record("setup", "Choose the project and environment of this folder"),
       record("run", "Run a command with the secrets in its environment",
              {option({"-p", "--project"}, "Project", arg("project")), environment_option()},
              {arg("command"), optional(arg("args..."))}),
       record("secrets", "Manage secrets"), record("projects", "Manage projects"),
       record("environments", "Manage environments"),
       record("config", "Show the folder's settings"), record("update", "Update the CLI")});
}

// Three groups, api, rpc and model, hold commands, while the later entries are used directly. The
// word template occurs at two levels: under rpc it writes a proto template, at the root it manages
// code templates. -o also depends on the command, a folder in api doc and a file in rpc template.
// The protoc options mix hyphens and underscores, as in --go-grpc_out, and must be kept exactly
// so, since the spelling is what a user types.
Signature goctl() {
  return record(
      "goctl", "Generate code and services for go-zero", onboardbase_options(), {},
      {record("api", "Work with API description files", {}, {},
              {record("new", "Create an API service", {}, {arg("name")}),
               record("go", "Generate Go code from an API file",
                      {api_option(), dir_option(),
                       option({"--style"}, "File naming style", arg("style"))}),
               record("format", "Format API files", {dir_option()}),
               record("validate", "Check an API file", {api_option()}),
               record("doc", "Generate documentation",
                      {dir_option(), option({"-o"}, "Output folder", arg("folder", {folders()}))}),
               record("ts", "Generate TypeScript code", {api_option(), dir_option()})}),
       record("rpc", "Work with gRPC services", {}, {},
              {record("new", "Create an RPC service", {}, {arg("name")}),
               record("protoc", "Generate code from a proto file",
                      {option({"--go_out"}, "Go output folder", arg("folder", {folders()})),
                       option({"--go-grpc_out"}, "GRPC output folder", arg("folder", {folders()})),
                       option({"--zrpc_out"}, "Go-zero output folder", arg("folder", {folders()}))},
                      {arg("file", {files()})}),
               record("template", "Write a proto template",
                      {option({"-o"}, "Output file", arg("file", {files()}))})}),
       record("model", "Generate database models", {}, {},
              {record("mysql", "From MySQL",
                      {option({"--src"}, "DDL file", arg("file", {files()})), dir_option(),
                       url_option(), option({"--table"}, "Tables", arg("tables"))}),
               record("pg", "From PostgreSQL",
                      {url_option(), option({"--table"}, "Tables", arg("tables")), dir_option()}),
               record("mongo", "From MongoDB types",
                      {option({"--type"}, "Type names", arg("types")), dir_option()})}),
       record("docker", "Generate a Dockerfile",
              {option({"--go"}, "Main Go file", arg("file", {files()})),
               option({"--port"}, "Port to expose", arg("port"))}),
       record("kube", "Generate Kubernetes manifests"), record("template", "Manage code templates"),
       record("env", "Show and check the environment"), record("upgrade", "Upgrade goctl"),
       record("migrate", "Migrate from tal-tech to zeromicro"),
       record("quickstart", "Create a sample project")});
}

// Since -v is --verbose at the root, the version has its long form alone, plus a version
// subcommand. Profile likewise exists twice: as an option that picks the profile for one call, and
// as a group that creates, lists, switches and deletes profiles. In that group create can go
// without a name, while switch and delete need one. Compute and service are the other groups; the
// entries between them, such as backend and domain, carry just a name and a description.
Signature fastly() {
  return record(
      "fastly", "Manage Fastly services and accounts",
      {option({"-t", "--token"}, "API token", arg("token")),
       option({"--profile"}, "Profile to use", arg("profile")), verbose_option(), help_option(),
       version_option_2()},
      {},
      {record(
           "compute", "Build and deploy Compute services", {}, {},
           {record("init", "Create a Compute project",
                   {option({"-l", "--language"}, "Language",
                           one_of("language", {"rust", "javascript", "go", "other"})),
                    option({"--from"}, "Starter kit", arg("starter"))}),
            record("build", "Build the package"),
            record("deploy", "Deploy the package", {service_id_option()}),
            record("serve", "Run the package locally",
                   {option({"--addr"}, "Address to listen on", arg("address")),
                    flag({"--watch"}, "Rebuild on changes")}),
            record("publish", "Build and deploy the package"),
            record("pack", "Package a prebuilt binary",
                   {option({"-w", "--wasm-binary"}, "WebAssembly file", arg("file", {files()}))}),
            record("validate", "Check a package",
                   {option({"-p", "--package"}, "Package file", arg("file", {files()}))})}),
       record(
           "service", "Manage services", {}, {},
           {record("create", "Create a service", {option({"-n", "--name"}, "Name", arg("name"))}),
            record("list", "List the services"),
            record("describe", "Show a service", {service_id_option()}),
            record("update", "Change a service", {service_id_option()}),
            record("delete", "Delete a service", {service_id_option(), force_option()}),
            record("search", "Find a service by name",
                   {option({"-n", "--name"}, "Name", arg("name"))})}),
       record("service-version", "Manage service versions"),
       record("backend", "Manage backends"),
       record("domain", "Manage domains"),
       record("dictionary", "Manage dictionaries"),
       record("acl", "Manage access control lists"),
       record("healthcheck", "Manage health checks"),
       record("logging", "Manage log endpoints"),
       record(
           "purge", "Purge cached content",
           {service_id_option(), all_option(), option({"--key"}, "One surrogate key", arg("key")),
            url_option(), flag({"--soft"}, "Mark as stale instead of removing")}),
       record("config-store", "Manage config stores"),
       record("kv-store", "Manage KV stores"),
       record("secret-store", "Manage secret stores"),
       record("profile", "Manage user profiles", {}, {},
              {record("create", "Create a profile", {}, {optional(arg("name"))}),
               record("list", "List the profiles"),
               record("switch", "Use another profile", {}, {arg("name")}),
               record("delete", "Delete a profile", {}, {arg("name")})}),
       record("stats", "Show service statistics"),
       record("whoami", "Print the logged-in user"),
       record("ip-list", "List Fastly's IP addresses"),
       record("pops", "List Fastly's points of presence"),
       record("update", "Update the CLI"),
       record("version", "Print the version")});
}

// The root accepts both subcommands and a script of its own, so the script can be named with or
// without run: vr start and vr run start both put start in the script place. At the root the
// script is optional, because vr may be called bare, but after run it is required. The shell given
// to completions is a positional choice from three names, not an option.
Signature vr() {
  return record(
      "vr", "Run the scripts of a Velociraptor configuration", {help_option(), version_option_3()},
      {optional(arg("script")), optional(arg("args..."))},
      {record("run", "Run a script", {}, {arg("script"), optional(arg("args..."))}),
       record("run-hook", "Run a git hook's scripts", {}, {arg("hook")}),
       record("export", "Write the scripts out as shell scripts",
              {option({"-o", "--out-dir"}, "Folder to write to", arg("folder", {folders()}))},
              {optional(arg("script..."))}),
       record("upgrade", "Upgrade Velociraptor", {}, {optional(arg("version"))}),
       record("completions", "Print a shell completion script", {},
              {one_of("shell", {"bash", "fish", "zsh"})})});
}

// Short letters change meaning from one command to the next: -p is --purge in stop and restart but
// --publish in docker, -f is --foreground in start and --follow in logs, and -v is the version at
// the root but --volume in docker. Exec needs a service and then a command, as in kool exec app
// ls, where docker needs just an image and may leave the command out. The root option is spelled
// --working_dir, with an underscore.
Signature kool() {
  return record(
      "kool", "Run development environments with Kool",
      {help_option(), version_option(),
       option({"-w", "--working_dir"}, "Folder to work in", arg("folder", {folders()}))},
      {},
      {record("create", "Create a project from a preset", {},
              {arg("preset"), arg("folder", {folders()})}),
       record("preset", "Add a preset to this folder", {}, {optional(arg("preset"))}),
       record("start", "Start the service containers",
              {flag({"-f", "--foreground"}, "Stay in the foreground"),
               flag({"-b", "--rebuild"}, "Rebuild the images")},
              {optional(arg("service..."))}),
       record("stop", "Stop the service containers",
              {flag({"-p", "--purge"}, "Also remove the volumes")}, {optional(arg("service..."))}),
       record("restart", "Restart the service containers",
              {flag({"-p", "--purge"}, "Also remove the volumes"),
               flag({"-b", "--rebuild"}, "Rebuild the images")}),
       record("status", "Show the state of the containers"),
       record("exec", "Run a command in a service container",
              {flag({"-d", "--detach"}, "Run in the background"), env_option()},
              {arg("service"), arg("command"), optional(arg("args..."))}),
       record("docker", "Run a command in a new container",
              {env_option(), option({"-p", "--publish"}, "Publish ports", arg("ports")),
               option({"-v", "--volume"}, "Mount a volume", arg("volume")),
               option({"-n", "--network"}, "Network to join", arg("network"))},
              {arg("image"), optional(arg("command..."))}),
       record("logs", "Show the containers' logs",
              {flag({"-f", "--follow"}, "Follow the logs"),
               option({"-t", "--tail"}, "Lines from the end", arg("lines"))},
              {optional(arg("service..."))}),
       record("run", "Run a script of kool.yml", {env_option()},
              {arg("script"), optional(arg("args..."))}),
       record("info", "Show the environment"),
       record("recipe", "Add configuration for a feature", {}, {optional(arg("recipe"))}),
       record("self-update", "Update kool"),
       record("share", "Share the local environment through a tunnel",
              {option({"--port"}, "Port to share", arg("port")),
               option({"--service"}, "Service to share", arg("service")),
               option({"--subdomain"}, "Subdomain to ask for", arg("name"))})});
}

// Options here have a single dash even when they are whole words, such as -dump-requests, so a
// second dash would offer another spelling. That is why the shared help, version and verbose
// helpers are not used: -h stands alone, -v prints the requests, and the version is a subcommand.
// The four batch commands take the same spec file through f_option(). Search has one required
// query; api passes its query and variables as options.
Signature src() {
  return record(
      "src", "Search code on a Sourcegraph instance",
      {flag({"-h"}, "Show help"), flag({"-v"}, "Print the requests"),
       flag({"-dump-requests"}, "Print the HTTP requests"),
       flag({"-trace"}, "Print trace information"),
       flag({"-insecure-skip-verify"}, "Do not check certificates")},
      {},
      {record("search", "Search code",
              {flag({"-json"}, "Print JSON"), flag({"-less"}, "Page the results"),
               flag({"-stream"}, "Stream the results")},
              {arg("query")}),
       record("api", "Call the GraphQL API",
              {option({"-query"}, "GraphQL query", arg("query")),
               option({"-vars"}, "Query variables", arg("json"))}),
       record("batch", "Run batch changes", {}, {},
              {record("new", "Create a batch spec", {f_option()}),
               record("preview", "Preview a batch change", {f_option()}),
               record("apply", "Apply a batch change", {f_option()}),
               record("validate", "Check a batch spec", {f_option()})}),
       record("code-intel", "Upload code intelligence data"),
       record("config", "Manage site configuration"), record("extensions", "Manage extensions"),
       record("login", "Check the access token", {}, {arg("url")}),
       record("orgs", "Manage organisations"), record("repos", "Manage repositories"),
       record("serve-git", "Serve local git repositories"), record("users", "Manage users"),
       record("version", "Print the version")});
}

// Start, stop and restart each repeat the same optional choice of dnsmasq, nginx or php, so a
// service added to one belongs in the other two. Leaving it out is allowed. Many site commands
// also make their path, name or domain optional, whereas proxy requires a domain followed by a
// host and unproxy requires the domain alone. Isolate takes the site as --site because its
// positional place holds the PHP version; unisolate keeps the same option. The version flag is -V,
// as -v is --verbose.
Signature valet() {
  return record(
      "valet", "Serve PHP sites locally with Laravel Valet",
      {help_option(), version_option_3(), flag({"-q", "--quiet"}, "Print nothing"),
       verbose_option()},
      {},
      {record("install", "Install Valet and its services"),
       record("uninstall", "Remove Valet", {flag({"--force"}, "Remove everything without asking")}),
       record("start", "Start the services", {},
              {optional(one_of("service", {"dnsmasq", "nginx", "php"}))}),
       record("stop", "Stop the services", {},
              {optional(one_of("service", {"dnsmasq", "nginx", "php"}))}),
       record("restart", "Restart the services", {},
              {optional(one_of("service", {"dnsmasq", "nginx", "php"}))}),
       record("park", "Serve every folder of this folder as a site", {},
              {optional(arg("path", {folders()}))}),
       record("parked", "List the parked folders"),
       record("forget", "Stop serving the sites of a folder", {},
              {optional(arg("path", {folders()}))}),
       record("paths", "List the folders Valet serves"),
       record("link", "Serve this folder under a name", {flag({"--secure"}, "Serve it over HTTPS")},
              {optional(arg("name"))}),
       record("links", "List the linked sites"),
       record("unlink", "Remove a linked site", {}, {optional(arg("name"))}),
       record("secure", "Serve a site over HTTPS", {}, {optional(arg("domain"))}),
       record("unsecure", "Serve a site over plain HTTP", {all_option()},
              {optional(arg("domain"))}),
       record("secured", "List the sites served over HTTPS"),
       record("proxy", "Forward a domain to another address",
              {flag({"--secure"}, "Serve it over HTTPS")}, {arg("domain"), arg("host")}),
       record("proxies", "List the proxied domains"),
       record("unproxy", "Remove a proxy", {}, {arg("domain")}),
       record("share", "Share a site through a tunnel"),
       record("use", "Switch PHP versions", {flag({"--force"}, "Switch even when already in use")},
              {optional(arg("version"))}),
       record("isolate", "Use a PHP version for one site",
              {option({"--site"}, "Site to isolate", arg("site"))}, {optional(arg("version"))}),
       record("isolated", "List the isolated sites"),
       record("unisolate", "Return a site to the global PHP version",
              {option({"--site"}, "Site", arg("site"))}),
       record("domain", "Show or change the top-level domain", {}, {optional(arg("domain"))}),
       record("log", "Show Valet's logs",
              {flag({"-f", "--follow"}, "Follow the log"),
               option({"-l", "--lines"}, "Lines to show", arg("lines"))},
              {optional(arg("log"))}),
       record("open", "Open a site in the browser", {}, {optional(arg("domain"))}),
       record("status", "Show the state of the services"),
       record("trust", "Stop asking for the password for Valet's commands",
              {flag({"--off"}, "Ask again")}),
       record("which", "Print the driver that serves this folder"),
       record("diagnose", "Print diagnostics")});
}

// Install and remove need at least one plugin named, so their argument is required. Update wraps
// the same argument in optional(), since it can be called with no names, and list takes an
// optional pattern to narrow what it prints.
Signature fisher() {
  return record("fisher", "Manage fish shell plugins", onboardbase_options(), {},
                {record("install", "Install plugins", {}, {arg("plugin...")}),
                 record("update", "Update plugins", {}, {optional(arg("plugin..."))}),
                 record("remove", "Remove plugins", {}, {arg("plugin...")}),
                 record("list", "List the installed plugins", {}, {optional(arg("pattern"))})});
}

Signature vimr() {
  return record(
      "vimr", "Open files in the VimR editor",
      {help_option(), flag({"--dry-run"}, "Only print what would be opened"),
       option({"--cwd"}, "Working folder", arg("folder", {folders()})),
       option({"--line"}, "Go to this line", arg("line")),
       flag({"--nvim"}, "Pass the remaining words to nvim"),
       flag({"--wait"}, "Wait until the window closes"),
       flag({"-n"}, "Open each file in its own window"), flag({"-s"}, "Open in one window")},
      {optional(arg("file"))});
}

// The dots in --api.addr and --api.token are part of the option names and do not mark a nested
// command. Most subcommands are verbs whose resource is left undescribed here, as with get and
// view. Exec and validate each take a pipeline through --file, without a short form. The output
// format is a closed list of four names, so a new format has to be added to it before it can be
// offered.
Signature vela() {
  return record(
      "vela", "Manage Vela pipelines and builds",
      {option({"--api.addr"}, "Vela server address", arg("address")),
       option({"--api.token"}, "API token", arg("token")),
       option({"--output"}, "Output format", one_of("format", {"json", "yaml", "wide", "spew"})),
       help_option(), version_option()},
      {},
      {record("login", "Log in to a Vela server"), record("add", "Add a resource"),
       record("get", "List resources"), record("view", "Show a resource"),
       record("update", "Change a resource"), record("remove", "Remove a resource"),
       record("restart", "Restart a build"), record("cancel", "Cancel a build"),
       record("approve", "Approve a build"),
       record("exec", "Run a pipeline locally",
              {option({"--file"}, "Pipeline file", arg("file", {files()}))}),
       record("validate", "Check a pipeline file",
              {option({"--file"}, "Pipeline file", arg("file", {files()}))}),
       record("generate", "Create a pipeline or configuration file"),
       record("compile", "Compile a pipeline"), record("expand", "Expand a pipeline's templates"),
       record("sync", "Sync repositories with the source provider"),
       record("chown", "Change the owner of a resource"),
       record("repair", "Repair a repository's settings"),
       record("config", "Manage the CLI's settings")});
}

// The name a user types is the st2 string in the record; the underscore exists in the function
// name alone. An action can be started in two ways, action execute and run, and both need the
// action before any parameters, but --async and --trace-tag belong to run. Key commands go by the
// datastore name: set needs a name and a value, get and delete just the name. In login, -w is a
// flag that saves the password and takes no value.
Signature st_2() {
  return record(
      "st2", "Control StackStorm actions, rules and workflows",
      {url_option(), option({"--api-key"}, "API key", arg("key")),
       option({"-t", "--token"}, "Access token", arg("token")),
       flag({"-j", "--json"}, "Print JSON"), flag({"-y", "--yaml"}, "Print YAML"),
       option({"--config-file"}, "Configuration file", arg("file", {files()})), debug_option(),
       help_option(), version_option_2()},
      {},
      {record("action", "Manage actions", {}, {},
              {record("list", "List the actions"),
               record("get", "Show an action", {}, {arg("action")}),
               record("execute", "Run an action", {},
                      {arg("action"), optional(arg("parameters..."))})}),
       record("run", "Run an action",
              {flag({"-a", "--async"}, "Return without waiting"),
               option({"--trace-tag"}, "Trace tag", arg("tag"))},
              {arg("action"), optional(arg("parameters..."))}),
       record(
           "execution", "Manage executions", {}, {},
           {record("list", "List executions"), record("get", "Show an execution", {}, {arg("id")}),
            record("cancel", "Cancel executions", {}, {arg("id...")}),
            record("re-run", "Run an execution again", {}, {arg("id")}),
            record("tail", "Follow an execution's output", {}, {arg("id")})}),
       record("rule", "Manage rules"), record("trigger", "Manage triggers"),
       record("sensor", "Manage sensors"),
       record("pack", "Manage packs", {}, {},
              {record("install", "Install packs", {}, {arg("pack...")}),
               record("remove", "Remove packs", {}, {arg("pack...")}),
               record("list", "List the installed packs"),
               record("search", "Search for packs", {}, {arg("term")}),
               record("show", "Show a pack", {}, {arg("pack")})}),
       record("key", "Manage the datastore", {}, {},
              {record("list", "List the keys"), record("get", "Print a key", {}, {arg("name")}),
               record("set", "Set a key", {}, {arg("name"), arg("value")}),
               record("delete", "Delete a key", {}, {arg("name")})}),
       record("login", "Log in",
              {option({"-p", "--password"}, "Password", arg("password")),
               flag({"-w", "--write-password"}, "Save the password")},
              {arg("username")}),
       record("whoami", "Print the logged-in user"),
       record("auth", "Get an access token", {}, {arg("username")}),
       record("apikey", "Manage API keys"), record("policy", "Manage policies"),
       record("webhook", "Manage webhooks"), record("workflow", "Inspect workflows"),
       record("inquiry", "Answer inquiries"), record("timer", "Manage timers"),
       record("trace", "Inspect traces")});
}

// Colons are part of the command names, so cache:rebuild is one word and not a command beneath
// cache. The short names at the end, uli, cr, en, cex, cim and updb, are records in their own
// right that repeat the description of a longer one; nothing links the pairs, so a change to
// user:login has to be repeated in uli. Config:set takes its three words in order: name, key,
// value. -v is --verbose, hence the capital -V for the version.
Signature drush() {
  return record(
      "drush", "Manage Drupal sites from the command line",
      {verbose_option(), flag({"-y", "--yes"}, "Answer yes to every question"),
       flag({"-n", "--no"}, "Answer no to every question"),
       option({"--root"}, "Drupal root folder", arg("folder", {folders()})),
       option({"-l", "--uri"}, "Site address", arg("uri")), help_option(), version_option_3()},
      {},
      {record("cache:rebuild", "Rebuild every cache"),
       record("cache:clear", "Clear a cache", {}, {optional(arg("type"))}),
       record("config:export", "Export the configuration",
              {option({"--destination"}, "Folder to write to", arg("folder", {folders()}))}),
       record("config:import", "Import the configuration",
              {option({"--source"}, "Folder to read from", arg("folder", {folders()})),
               flag({"--partial"}, "Only what the folder holds")}),
       record("config:get", "Print a configuration value", {}, {arg("name"), optional(arg("key"))}),
       record("config:set", "Change a configuration value", {},
              {arg("name"), arg("key"), arg("value")}),
       record("deploy", "Run the deployment steps"),
       record("pm:install", "Turn on modules", {}, {arg("module...")}),
       record("pm:uninstall", "Turn off modules", {}, {arg("module...")}),
       record("pm:list", "List the modules"),
       record("sql:cli", "Open a database shell"),
       record("sql:dump", "Dump the database",
              {option({"--result-file"}, "File to write", arg("file", {files()})),
               flag({"--gzip"}, "Compress the dump")}),
       record("sql:query", "Run an SQL query", {}, {arg("query")}),
       record("sql:drop", "Drop every table"),
       record("site:install", "Install Drupal",
              {option({"--account-name"}, "Administrator name", arg("name")),
               option({"--account-pass"}, "Administrator password", arg("password")),
               option({"--db-url"}, "Database address", arg("url")),
               option({"--site-name"}, "Site name", arg("name"))},
              {optional(arg("profile"))}),
       record("status", "Show the state of the site"),
       record("updatedb", "Apply database updates"),
       record("user:login", "Print a one-time login link", {}, {optional(arg("name"))}),
       record("user:create", "Create a user",
              {option({"--mail"}, "Mail address", arg("address")),
               option({"--password"}, "Password", arg("password"))},
              {arg("name")}),
       record("user:password", "Set a user's password", {}, {arg("name"), arg("password")}),
       record("watchdog:show", "Show recent log messages"),
       record("cron", "Run cron"),
       record("php:eval", "Run PHP code", {}, {arg("code")}),
       record("php:cli", "Open a PHP shell with Drupal loaded"),
       record("list", "List the commands"),
       record("uli", "Print a one-time login link", {}, {optional(arg("name"))}),
       record("cr", "Rebuild every cache"),
       record("en", "Turn on modules", {}, {arg("module...")}),
       record("cex", "Export the configuration"),
       record("cim", "Import the configuration"),
       record("updb", "Apply database updates")});
}

// The word use occurs twice: at the root it switches workspaces and accepts --reset, under
// workspace it takes just the name. Likewise install and uninstall may be called without apps, but
// workspace delete needs at least one name. Release takes its kind of version bump as an optional
// positional choice, so vtex release minor is complete without an option. Unlink and logs write
// out their own --all flag, as each adds -a and describes a different scope.
Signature vtex() {
  return record(
      "vtex", "Develop and manage VTEX IO apps",
      {help_option(), version_option(), verbose_option_2()}, {},
      {record("login", "Log in to an account",
              {option({"-w", "--workspace"}, "Workspace to use", arg("workspace"))},
              {optional(arg("account"))}),
       record("logout", "Log out"),
       record("whoami", "Print the logged-in user"),
       record("switch", "Switch accounts", {}, {arg("account")}),
       record("use", "Switch workspaces", {flag({"-r", "--reset"}, "Reset the workspace")},
              {arg("workspace")}),
       record("link", "Run the app in the workspace and sync changes",
              {flag({"-c", "--clean"}, "Start from a clean build"),
               flag({"--no-watch"}, "Do not sync changes")}),
       record("unlink", "Stop a linked app", {flag({"-a", "--all"}, "Every linked app")},
              {optional(arg("app"))}),
       record("install", "Install apps in the workspace", {}, {optional(arg("app..."))}),
       record("uninstall", "Remove apps from the workspace", {}, {optional(arg("app..."))}),
       record("publish", "Publish the app",
              {option({"-t", "--tag"}, "Release tag", arg("tag")), force_option()}),
       record("deploy", "Deploy a published app", {force_option()}, {optional(arg("app"))}),
       record("release", "Bump the version and publish", {},
              {optional(one_of("type", {"major", "minor", "patch", "prerelease"}))}),
       record(
           "workspace", "Manage workspaces", {}, {},
           {record("create", "Create a workspace",
                   {flag({"-p", "--production"}, "Make it a production workspace")}, {arg("name")}),
            record("delete", "Delete workspaces", {force_option()}, {arg("name...")}),
            record("list", "List the workspaces"),
            record("reset", "Reset a workspace", {}, {optional(arg("name"))}),
            record("promote", "Promote the workspace to master"),
            record("info", "Show the workspace"),
            record("use", "Use a workspace", {}, {arg("name")})}),
       record("ls", "List the apps of the workspace"),
       record("browse", "Open the workspace in the browser", {}, {optional(arg("path"))}),
       record("init", "Create an app from a template"),
       record("setup", "Set up development tools for the app"),
       record("infra", "Manage infrastructure services"),
       record("settings", "Show or change an app's settings", {},
              {arg("app"), optional(arg("field"))}),
       record("deps", "Manage the workspace's dependencies"),
       record("logs", "Show the app's logs", {flag({"-a", "--all"}, "Every app's logs")},
              {optional(arg("app"))}),
       record("url", "Print the workspace address")});
}

// Help is written out as --help because login uses -h for --host. Destroy has two roles: as a
// subcommand it removes the instances, and as an option of test it takes always or never to say
// when that happens. Init creates nothing by itself in this record; its scenario subcommand
// carries the driver option and the optional name. Matrix is the command with a required word, the
// sequence to show, and takes no scenario option.
Signature molecule() {
  return record(
      "molecule", "Test Ansible roles with Molecule",
      {debug_option(), verbose_option(),
       option({"-c", "--base-config"}, "Base configuration file", arg("file", {files()})),
       option({"-e", "--env-file"}, "Environment file", arg("file", {files()})), version_option_2(),
       flag({"--help"}, "Show help")},
      {},
      {record("check", "Run the playbook in check mode", {scenario_name_option()}),
       record("cleanup", "Run the cleanup playbook", {scenario_name_option()}),
       record("converge", "Apply the role to the instances", {scenario_name_option()}),
       record("create", "Create the instances",
              {scenario_name_option(), option({"-d", "--driver-name"}, "Driver", arg("driver"))}),
       record("dependency", "Install the role's dependencies", {scenario_name_option()}),
       record("destroy", "Remove the instances", {scenario_name_option(), all_option()}),
       record("drivers", "List the available drivers"),
       record("idempotence", "Check that a second run changes nothing", {scenario_name_option()}),
       record("init", "Create a role or a scenario", {}, {},
              {record("scenario", "Create a scenario",
                      {option({"-d", "--driver-name"}, "Driver", arg("driver"))},
                      {optional(arg("name"))})}),
       record("list", "List the instances",
              {scenario_name_option(), option({"-f", "--format"}, "Output format",
                                              one_of("format", {"simple", "plain", "yaml"}))}),
       record("login", "Log in to an instance",
              {scenario_name_option(), option({"-h", "--host"}, "Instance", arg("host"))}),
       record("matrix", "Show the steps of a sequence", {}, {arg("sequence")}),
       record("prepare", "Run the prepare playbook", {scenario_name_option(), force_option()}),
       record("reset", "Reset the Molecule temporary folders"),
       record("side-effect", "Run the side-effect playbook", {scenario_name_option()}),
       record("syntax", "Check the playbook's syntax", {scenario_name_option()}),
       record("test", "Run the whole test sequence",
              {scenario_name_option(), all_option(),
               option({"--destroy"}, "When to remove the instances",
                      one_of("when", {"always", "never"})),
               flag({"--parallel"}, "Run scenarios in parallel")}),
       record("verify", "Run the verifier", {scenario_name_option()})});
}

// A lane can be given directly at the root, next to the subcommands: in fastlane beta, the word
// beta matches no subcommand and fills the optional lane place. Run and action both need the name
// of an action, but run executes it with optional parameters while action describes it. Lanes and
// list are separate records with the same description, so keep them in step. Names such as
// new_action use underscores where --env and --version have dashes.
Signature fastlane() {
  return record(
      "fastlane", "Automate building and releasing iOS and Android apps",
      {verbose_option_2(), option({"--env"}, "Environment file to load", arg("environment")),
       flag({"--capture_output"}, "Save the output for a bug report"), help_option(),
       version_option()},
      {optional(arg("lane"))},
      {record("init", "Set up fastlane in the project"), record("lanes", "List the lanes"),
       record("list", "List the lanes"),
       record("run", "Run one action", {}, {arg("action"), optional(arg("parameters..."))}),
       record("actions", "List the available actions"),
       record("action", "Describe an action", {}, {arg("action")}),
       record("docs", "Write README.md for the lanes"), record("new_action", "Create an action"),
       record("new_plugin", "Create a plugin"),
       record("add_plugin", "Add a plugin", {}, {arg("plugin")}),
       record("install_plugins", "Install the plugins of the Pluginfile"),
       record("update_plugins", "Update the plugins"),
       record("search_plugins", "Search for plugins", {}, {optional(arg("term"))}),
       record("env", "Print the environment for bug reports"),
       record("update_fastlane", "Update fastlane"),
       record("enable_auto_complete", "Turn on shell completion for lanes"),
       record("trigger", "Run a lane on CI", {}, {arg("lane")})});
}

// The record carries the package name, scope and slash included, and the function name is merely a
// form of it that C++ allows. In deploy -f means --no-verify, so force_option() would clash there.
// Install reaches its target through options, a site, a product out of four names and an
// environment, and has no positional words. Variables is the one nested group: set needs key and
// value in that order, unset needs the key.
Signature forge_cli() {
  return record(
      "@forge/cli", "Build and deploy Atlassian Forge apps",
      {verbose_option_2(), help_option(), version_option_2()}, {},
      {record("create", "Create an app",
              {option({"-t", "--template"}, "Template to start from", arg("template"))},
              {optional(arg("name"))}),
       record("deploy", "Deploy the app",
              {environment_option(), flag({"-f", "--no-verify"}, "Skip the checks")}),
       record("install", "Install the app on a site",
              {option({"-s", "--site"}, "Site to install on", arg("site")),
               option({"-p", "--product"}, "Product",
                      one_of("product", {"jira", "confluence", "compass", "bitbucket"})),
               environment_option(), flag({"--upgrade"}, "Upgrade the installation")}),
       record("uninstall", "Remove the app from a site"),
       record("tunnel", "Serve the app from this machine", {environment_option()}),
       record("lint", "Check the code for problems", {flag({"--fix"}, "Fix what it can")}),
       record("logs", "Show the app's logs",
              {environment_option(), option({"-n", "--limit"}, "Lines to show", arg("count"))}),
       record("login", "Log in to Atlassian"), record("logout", "Log out"),
       record("whoami", "Print the logged-in user"), record("register", "Register the app"),
       record("settings", "Manage the CLI's settings"),
       record("variables", "Manage environment variables", {}, {},
              {record("set", "Set a variable", {flag({"--encrypt"}, "Store it encrypted")},
                      {arg("key"), arg("value")}),
               record("list", "List the variables"),
               record("unset", "Remove a variable", {}, {arg("key")})}),
       record("environments", "Manage environments"),
       record("eligibility", "Check whether the app can be listed"),
       record("webtrigger", "Get the address of a web trigger"),
       record("feedback", "Send feedback")});
}

// Choosing a photo is done with root options and not with a subcommand, and the empty positional
// list means a bare word is not described as a search. --day is a flag without a value, while
// --query, --user, --collection and --id each take one. --collection and --id both label their
// value id, one for a collection and the other for a single photo. The three subcommands manage
// settings, aliases and the account.
Signature splash_cli() {
  return record(
      "splash-cli", "Set Unsplash photos as the desktop picture",
      {help_option(), version_option(), flag({"-d", "--day"}, "The photo of the day"),
       option({"-q", "--query"}, "Search for a photo", arg("query")),
       option({"-u", "--user"}, "Photos of this user", arg("user")),
       option({"--collection"}, "Photos of this collection", arg("id")),
       option({"--orientation"}, "Orientation of the photo",
              one_of("orientation", {"landscape", "portrait", "squarish"})),
       option({"--id"}, "This photo", arg("id")),
       option({"-s", "--save"}, "Save the photo in this folder", arg("folder", {folders()}))},
      {},
      {record("settings", "Change the settings"), record("alias", "Manage collection aliases"),
       record("user", "Manage the Unsplash account")});
}

// Scan holds most of the options. A report can be served in two ways: during a scan with the flag
// --show-report, or later with the show command, which is where the port is chosen. --save-report
// is a separate flag about keeping it. Within scan -e picks a local IDE, so environment_option()
// and env_option() would clash there. The results and cache options take folders, the baseline a
// file.
Signature qodana() {
  return record(
      "qodana", "Run JetBrains Qodana code inspections", onboardbase_options(), {},
      {record("init", "Set up Qodana in the project", {project_dir_option(), force_option()}),
       record("scan", "Inspect the project",
              {project_dir_option(),
               option({"-o", "--results-dir"}, "Results folder", arg("folder", {folders()})),
               option({"-l", "--linter"}, "Linter image", arg("linter")),
               option({"-e", "--ide"}, "Local IDE to run", arg("ide")),
               option({"--baseline"}, "Baseline file", arg("file", {files()})),
               option({"--fail-threshold"}, "Problems that fail the run", arg("count")),
               flag({"-w", "--show-report"}, "Serve the report afterwards"),
               flag({"--save-report"}, "Keep the report"),
               option({"--cache-dir"}, "Cache folder", arg("folder", {folders()}))}),
       record("show", "Serve the report of the last scan",
              {project_dir_option(), option({"-p", "--port"}, "Port to listen on", arg("port"))}),
       record("send", "Send the report to Qodana Cloud"),
       record("view", "Print the problems of the last scan"),
       record("pull", "Pull the linter image"),
       record("contributors", "Count the project's contributors"),
       record("cloc", "Count the project's lines of code"),
       record("completion", "Print a shell completion script")});
}

// The optional increment stands between two required words, so the number of words decides their
// roles. With two, the first is start and the second end; with three, the middle one is the
// increment and end moves to third place. Moving the optional argument last would describe another
// order. -i covers how the dates given are read and -f how the results are printed. --skip names
// weekdays, while --skip-weekend is a flag for Saturday and Sunday.
Signature dateseq() {
  return record("dateseq", "Print a sequence of dates",
                {option({"-i", "--input-format"}, "Format of the start and end", arg("format")),
                 option({"-f", "--format"}, "Format of the printed dates", arg("format")),
                 option({"-s", "--skip"}, "Leave out these weekdays", arg("weekdays")),
                 option({"--alt-inc"}, "Increment after a skipped day", arg("increment")),
                 option({"-b", "--base"}, "Reference date", arg("date")),
                 option({"-z", "--zone"}, "Time zone", arg("zone")),
                 flag({"-E", "--skip-weekend"}, "Leave out Saturdays and Sundays"), help_option(),
                 version_option_3()},
                {arg("start"), optional(arg("increment")), arg("end")});
}

// Project arguments are built with folders() because an Xcode project is a directory on disk, even
// though it looks like one file in Finder. Config-dump, show and sort may omit the project, while
// project-diff needs two. Target-diff uses its positional places for the two target names and so
// takes the project through --project. In config-dump the output folder comes second, which means
// a project has to be given before it.
Signature xcodeproj() {
  return record(
      "xcodeproj", "Inspect and change Xcode projects",
      {help_option(), version_option_2(), verbose_option_2(),
       flag({"--no-ansi"}, "Print without colours")},
      {},
      {record("config-dump", "Write the build settings to xcconfig files", {},
              {optional(arg("project", {folders()})), optional(arg("output", {folders()}))}),
       record("project-diff", "Compare two projects",
              {option({"--target"}, "Only this target", arg("target")),
               option({"--ignore"}, "Leave out this key", arg("key"))},
              {arg("project1", {folders()}), arg("project2", {folders()})}),
       record(
           "show", "Print the project as YAML",
           {option({"--format"}, "Output format", one_of("format", {"hash", "tree_hash", "raw"}))},
           {optional(arg("project", {folders()}))}),
       record("sort", "Sort the project's groups and files",
              {option({"--group-option"}, "Where groups go", one_of("option", {"above", "below"}))},
              {optional(arg("project", {folders()}))}),
       record("target-diff", "Compare the files of two targets",
              {option({"--project"}, "Project", arg("project", {folders()}))},
              {arg("target1"), arg("target2")})});
}

// Letter case matters in this list: -d is the output folder and -D the documentation, -l the log
// file and -L the log level, -r the report and -R the tests to run again, -v a variable and -V a
// variable file. With both forms of v in use, the version has its long form alone. --pythonpath is
// built with files() and folders() together, so it covers both. The path of the tests is the
// single positional argument and is required.
Signature robot() {
  return record(
      "robot", "Run Robot Framework tests",
      {option({"-N", "--name"}, "Name of the top suite", arg("name")),
       option({"-D", "--doc"}, "Documentation of the top suite", arg("text")),
       option({"-M", "--metadata"}, "Metadata of the top suite", arg("name")),
       option({"-G", "--settag"}, "Add a tag to every test", arg("tag")),
       option({"-t", "--test"}, "Run the matching tests", arg("name")),
       option({"-s", "--suite"}, "Run the matching suites", arg("name")),
       option({"-i", "--include"}, "Run tests with this tag", arg("tag")),
       option({"-e", "--exclude"}, "Skip tests with this tag", arg("tag")),
       option({"-R", "--rerunfailed"}, "Run the tests that failed in this output",
              arg("file", {files()})),
       option({"-d", "--outputdir"}, "Output folder", arg("folder", {folders()})),
       option({"-o", "--output"}, "Output file", arg("file", {files()})),
       option({"-l", "--log"}, "Log file", arg("file", {files()})),
       option({"-r", "--report"}, "Report file", arg("file", {files()})),
       option({"-x", "--xunit"}, "XUnit file", arg("file", {files()})),
       option({"-L", "--loglevel"}, "Log level",
              one_of("level", {"TRACE", "DEBUG", "INFO", "WARN", "NONE"})),
       option({"-v", "--variable"}, "Set a variable", arg("name")),
       option({"-V", "--variablefile"}, "Variable file", arg("file", {files()})),
       option({"-P", "--pythonpath"}, "Add to the module search path",
              arg("path", {files(), folders()})),
       option({"-A", "--argumentfile"}, "Read more options from a file", arg("file", {files()})),
       flag({"--dryrun"}, "Check the tests without running keywords"),
       flag({"--exitonfailure"}, "Stop at the first failure"),
       option({"--randomize"}, "Run in random order",
              one_of("what", {"all", "suites", "tests", "none"})),
       option({"--listener"}, "Add a listener", arg("listener")),
       help_option(),
       version_option_2()},
      {arg("path")});
}

// Apply is the sole subcommand, and the options for cloning, tagging and output belong to it, not
// to the root. --path is a folder inside the preset's repository, not on this machine, so its
// argument is a plain label, while the optional target is a local folder and is built with
// folders(). The preset comes first and cannot be left out when a target is given.
Signature preset() {
  return record(
      "preset", "Apply presets to projects", onboardbase_options(), {},
      {record("apply", "Apply a preset",
              {option({"--path"}, "Folder of the preset in its repository", arg("path")),
               flag({"--ssh"}, "Clone over SSH"), flag({"--no-interaction"}, "Never ask for input"),
               debug_option(), flag({"--silent"}, "Print nothing"),
               option({"--tag"}, "Tag of the preset", arg("tag"))},
              {arg("preset"), optional(arg("target", {folders()}))})});
}

// All the options sit at the root and the subcommands list none of their own. Of those, show alone
// takes a word, the required application. Backup and uninstall both copy, in opposite directions,
// and restore links, so the descriptions are worth keeping distinct. With -v taken by --verbose,
// the version has no short form.
Signature mackup() {
  return record("mackup", "Keep application settings in sync through a shared folder",
                {help_option(), version_option_2(), force_option(),
                 flag({"-r", "--root"}, "Allow running as root"),
                 flag({"-n", "--dry-run"}, "Only show what would change"), verbose_option()},
                {},
                {record("backup", "Copy the settings to the storage folder"),
                 record("restore", "Link the settings from the storage folder"),
                 record("uninstall", "Copy the settings back and remove the links"),
                 record("list", "List the supported applications"),
                 record("show", "Show what is kept for an application", {}, {arg("application")})});
}

// A record without subcommands: options, then one optional file. The position is split over two
// options, so cot -l 12 -c 4 notes.txt gives 12 to --line, 4 to --column and leaves notes.txt as
// the file. -s sets the syntax style and expects a value, while -w, -n and -b are flags and
// consume no further word.
Signature cot() {
  return record(
      "cot", "Open files in the CotEditor text editor",
      {help_option(), version_option(), flag({"-w", "--wait"}, "Wait until the files close"),
       flag({"-n", "--new"}, "Open a new blank document"),
       option({"-s", "--syntax"}, "Syntax style to set", arg("style")),
       option({"-l", "--line"}, "Go to this line", arg("line")),
       option({"-c", "--column"}, "Go to this column", arg("column")),
       flag({"-b", "--background"}, "Leave CotEditor in the background")},
      {optional(arg("file"))});
}

}  // namespace vorn::completion::signatures
