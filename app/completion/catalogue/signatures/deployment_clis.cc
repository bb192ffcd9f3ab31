/*
 * Describes six deployment tools as nested data: each function returns a Signature with a
 * program's name, options, positional arguments and subcommands. flag() makes a switch without a
 * value and option() one with a value, arg() and one_of() make arguments, and record() joins them
 * into a command, taking further records as its subcommands. flyctl() works differently, as it
 * takes the result of fly() and renames it. The functions here keep no state between calls and can
 * run in any order. Options that several subcommands share are held in local constants, so one
 * edit reaches each place that lists them.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Command-line tools that deploy apps to hosted platforms. graphcdn from the help it prints;
// flyctl, railway, deta, deployctl and amplify from their authors' command-line references.
namespace vorn::completion::signatures {

// The same program as fly, under its longer name.
Signature flyctl() {
  // The whole command tree comes from fly(), so a subcommand or option changed there shows up here
  // without an edit. The result is a local object, and the two assignments below change only this
  // one.
  Signature signature = fly();
  // Without this line the result would keep the name that fly() gave it, and nothing in it would
  // say flyctl.
  signature.name = "flyctl";
  // The description is fixed here as well, so rewording the one in fly() does not change this one.
  signature.description = "Manage apps on Fly.io";
  return signature;
}

Signature graphcdn() {
  // Listed in the root and in each of the six subcommands, so a new subcommand that accepts -h
  // needs it in its own list too.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // Used by init, push and serve, which therefore show the same spellings and the same
  // placeholder.
  const Opt org = option({"-o", "--org"}, "Slug of the organization", arg("slug"));
  const Opt env = option({"-e", "--env"}, "Environment", arg("name"));
  // Only serve uses this one. pull writes its own --service without the -s form, so putting this
  // constant there would also offer -s after `graphcdn pull`.
  const Opt service = option({"-s", "--service"}, "Name of the service", arg("name"));
  // record() takes the name, the description, the options, the positional arguments and then the
  // subcommands, in that order. The root has no positional arguments, so an empty pair of braces
  // holds their place; without it the list of records would sit where the arguments belong.
  // Subcommands leave out the trailing lists they do not need, as ls does after {help}.
  return record("graphcdn", "Manage GraphCDN services", {help}, {},
                {record("login", "Sign in",
                        {help, option({"--token"}, "Sign in with this token", arg("token"))}),
                 record("init", "Set up a new app", {help, org}),
                 record("pull", "Write the app's config to graphcdn.yml",
                        {help, option({"--service"}, "Service to pull", arg("name")), env}),
                 record("ls", "List the apps", {help}),
                 record("push", "Push the changes of graphcdn.yml", {help, env, org}),
                 record("serve", "Serve a local backend through the CDN",
                        {help, option({"--backend-port"}, "Port of the backend", arg("port")),
                         option({"--serve-port"}, "Port of the CDN", arg("port")), org, service,
                         flag({"-w", "--watch"}, "Reload when graphcdn.yml changes"),
                         option({"--path"}, "Path of the GraphQL endpoint", arg("path"))})});
}

// Short letters belong to the subcommand that lists them: -d is --detach under up but --deployment
// under logs, and -b is --browserless under login but --build under logs. The constants below hold
// options whose meaning stays the same wherever they are listed.
Signature railway() {
  // Listed by nine subcommands, from link to domain. `railway service` is a separate subcommand
  // that takes the name as a plain argument and not through this option.
  const Opt service = option({"-s", "--service"}, "Service to use", arg("service"));
  // Narrower than the service option: redeploy, shell and domain take a service but no
  // environment, so the two constants cannot be merged into one shared list.
  const Opt environment = option({"-e", "--environment"}, "Environment to use", arg("name"));
  const Opt json = flag({"--json"}, "Print JSON");
  // -h and -V are listed on the root alone and not repeated below it. run takes one required
  // command and then any number of optional words, so in `railway run npm test` npm fills command
  // and test goes to args. The path of up is optional and offers folders, while names and ids are
  // declared without a source of suggestions.
  return record(
      "railway", "Deploy apps on Railway",
      {flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")}, {},
      {record("login", "Sign in to Railway",
              {flag({"-b", "--browserless"}, "Sign in without a browser")}),
       record("logout", "Sign out of Railway"),
       record("whoami", "Show the signed-in user"),
       record("init", "Create a project", {option({"-n", "--name"}, "Project name", arg("name"))}),
       record("link", "Link the folder to a project", {environment, service}),
       record("unlink", "Unlink the folder from its project"),
       record("list", "List the projects"),
       record("status", "Show the linked project", {json}),
       record("up", "Deploy the folder",
              {flag({"-d", "--detach"}, "Do not follow the logs"),
               flag({"-c", "--ci"}, "Follow only the build logs"), service, environment},
              {optional(arg("path", {folders()}))}),
       record("redeploy", "Redeploy the latest deployment",
              {service, flag({"-y", "--yes"}, "Do not ask")}),
       record("down", "Remove the latest deployment",
              {service, environment, flag({"-y", "--yes"}, "Do not ask")}),
       record("logs", "Show the logs of a deployment",
              {flag({"-d", "--deployment"}, "Show the deployment logs"),
               flag({"-b", "--build"}, "Show the build logs"), service, environment, json},
              {optional(arg("deployment-id"))}),
       record("run", "Run a command with the project's variables", {service, environment},
              {arg("command"), optional_variadic(arg("args"))}),
       record("shell", "Open a shell with the project's variables", {service}),
       record("variables", "Show the variables",
              {service, environment, flag({"-k", "--kv"}, "Print KEY=VALUE lines"),
               option({"--set"}, "Set a variable", arg("KEY=VALUE")), json}),
       record("environment", "Choose the environment", {}, {optional(arg("name"))}),
       record("service", "Choose the service", {}, {optional(arg("name"))}),
       record("add", "Add a database or service"),
       record("domain", "Add a domain to the service", {service}, {optional(arg("domain"))}),
       record("connect", "Open a database shell", {environment}, {optional(arg("service"))}),
       record("open", "Open the project in the browser"),
       record("docs", "Open the documentation"),
       record("completion", "Print a completion script", {},
              {one_of("shell", {"bash", "zsh", "fish", "powershell", "elvish"})}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// --name is written out each time because its form varies: new and clone accept only the long
// form, while update adds -n and means a new name for an existing micro.
Signature deta() {
  // auth, cron and visor are groups: their options and arguments are both empty, and the two pairs
  // of braces keep the nested records in fifth place. `deta cron set` then expects one required
  // expression, while `deta cron remove` takes nothing. Where a subcommand lists a path, it is
  // optional and offers folders.
  return record(
      "deta", "Deploy apps on Deta", {flag({"-h", "--help"}, "Show help")}, {},
      {record(
           "new", "Create a micro",
           {flag({"--node"}, "Create a Node.js micro"), flag({"--python"}, "Create a Python micro"),
            option({"--name"}, "Name of the micro", arg("name")),
            option({"--project"}, "Project to create it in", arg("project"))},
           {optional(arg("path", {folders()}))}),
       record("deploy", "Deploy the micro's code", {}, {optional(arg("path", {folders()}))}),
       record("login", "Sign in to Deta"), record("logout", "Sign out of Deta"),
       record("details", "Show the micro's details", {}, {optional(arg("path", {folders()}))}),
       record("logs", "Show the micro's logs", {}, {optional(arg("path", {folders()}))}),
       record("update", "Change the micro's name or variables",
              {option({"-n", "--name"}, "New name", arg("name")),
               option({"-e", "--env"}, "File of variables", arg("file", {files()}))}),
       record("auth", "Manage the micro's HTTP authentication", {}, {},
              {record("enable", "Require authentication"),
               record("disable", "Allow requests without authentication"),
               record("create-api-key", "Create an API key")}),
       record("cron", "Schedule the micro", {}, {},
              {record("set", "Run the micro on a schedule", {}, {arg("expression")}),
               record("remove", "Remove the schedule")}),
       record("visor", "Turn the request log on or off", {}, {},
              {record("enable", "Turn it on"), record("disable", "Turn it off")}),
       record("clone", "Copy a micro's code",
              {option({"--name"}, "Name of the micro", arg("name")),
               option({"--project"}, "Project of the micro", arg("project"))},
              {optional(arg("path", {folders()}))}),
       record("pull", "Fetch the micro's latest code"),
       record("watch", "Deploy whenever files change"),
       record("run", "Run the micro's action", {}, {optional_variadic(arg("input"))}),
       record("version", "Print the version")});
}

Signature deployctl() {
  // Shared, like the token, by deploy and logs. upgrade works on the tool itself and lists
  // neither.
  const Opt project = option({"--project"}, "Project name or id", arg("project"));
  const Opt token = option({"--token"}, "Access token", arg("token"));
  const Opt help = flag({"-h", "--help"}, "Show help");
  // deploy accepts its entry point in two ways, as the value of --entrypoint or as the optional
  // plain argument, and both offer files. The value of --env-file is wrapped in optional(), so
  // that option may stand alone or be followed by a file, whereas --config needs its file. --prod
  // is written out twice because it picks the target in deploy but filters the output in logs.
  return record("deployctl", "Deploy to Deno Deploy",
                {help, flag({"--version"}, "Print the version")}, {},
                {record("deploy", "Deploy a script or folder",
                        {project, token, flag({"--prod"}, "Deploy to production"),
                         option({"--entrypoint"}, "Entry point of the app", arg("file", {files()})),
                         option({"--include"}, "Upload only these paths", arg("paths")),
                         option({"--exclude"}, "Upload none of these paths", arg("paths")),
                         option({"--import-map"}, "Import map to use", arg("file", {files()})),
                         flag({"--no-static"}, "Upload no static files"),
                         option({"--env"}, "Set a variable", arg("KEY=VALUE")),
                         option({"--env-file"}, "Read variables from this file",
                                optional(arg("file", {files()}))),
                         flag({"--dry-run"}, "Do everything but deploy"),
                         flag({"--save-config"}, "Save the options in the config file"),
                         option({"--config"}, "Config file", arg("file", {files()})), help},
                        {optional(arg("entrypoint", {files()}))}),
                 record("logs", "Stream or query the logs",
                        {project, token, flag({"--prod"}, "Only production"),
                         option({"--deployment"}, "Only this deployment", arg("id")),
                         option({"--since"}, "Only logs since this time", arg("time")),
                         option({"--until"}, "Only logs until this time", arg("time")),
                         option({"--grep"}, "Only logs containing this", arg("text")),
                         option({"--levels"}, "Only these levels", arg("levels")),
                         option({"--regions"}, "Only these regions", arg("regions")),
                         option({"--limit"}, "At most this many", arg("number")), help}),
                 record("upgrade", "Upgrade deployctl", {help}, {optional(arg("version"))})});
}

Signature amplify() {
  // Used by init, push, pull and publish. delete skips its question through --force instead, so it
  // does not list this one.
  const Opt yes = flag({"-y", "--yes"}, "Use the defaults and ask nothing");
  // Listed by init and pull. Inside the env group the name arrives by other routes: get has its
  // own --name, while checkout and remove take a plain argument.
  const Opt env_name = option({"--envName"}, "Name of the environment", arg("name"));
  const Opt app_id = option({"--appId"}, "Id of the Amplify app", arg("id"));
  // The twelve categories are required in add, update and remove, and wrapped in optional() for
  // status, where leaving one out is allowed. mock, override and import declare an argument of the
  // same name without choices, so a category added here does not appear there.
  const Argument category =
      one_of("category", {"analytics", "api", "auth", "custom", "function", "geo", "hosting",
                          "interactions", "notifications", "predictions", "storage", "xr"});
  // Names repeat at different depths without clashing, because the env group nests its own
  // records: `amplify remove storage` takes a category, while `amplify env remove dev` takes a
  // free name. The short -v also depends on its place, meaning --version at the root and --verbose
  // under status.
  return record(
      "amplify", "Build apps with AWS Amplify",
      {flag({"-h", "--help"}, "Show help"), flag({"-v", "--version"}, "Print the version")}, {},
      {record("init", "Set up a project",
              {option({"--amplify"}, "Project settings as JSON", arg("json")),
               option({"--frontend"}, "Front end settings as JSON", arg("json")),
               option({"--providers"}, "Provider settings as JSON", arg("json")), app_id, env_name,
               yes}),
       record("configure", "Set up the AWS profile"),
       record("push", "Provision the cloud resources",
              {yes, flag({"--force"}, "Push even unchanged resources"),
               flag({"--allow-destructive-graphql-schema-updates"},
                    "Allow schema changes that replace tables"),
               flag({"--iterative-rollback"}, "Roll back a failed deployment step by step"),
               flag({"--minify"}, "Minify the templates")}),
       record("pull", "Fetch the backend definitions",
              {app_id, env_name, yes, flag({"--restore"}, "Overwrite local changes")}),
       record("publish", "Build and publish the app", {yes}),
       record("status", "Show the state of the resources", {flag({"-v", "--verbose"}, "Show more")},
              {optional(category)}),
       record("add", "Add resources of a category", {}, {category}),
       record("update", "Change resources of a category", {}, {category}),
       record("remove", "Remove resources of a category", {}, {category}),
       record("console", "Open the Amplify console"),
       record("delete", "Delete the project's resources", {flag({"--force"}, "Do not ask")}),
       record(
           "env", "Manage environments", {}, {},
           {record("add", "Add an environment"),
            record("checkout", "Switch to an environment", {}, {arg("name")}),
            record("list", "List the environments",
                   {flag({"--details"}, "Show more"), flag({"--json"}, "Print JSON")}),
            record("get", "Show an environment", {option({"--name"}, "Environment", arg("name"))}),
            record("pull", "Fetch an environment's settings"),
            record("remove", "Remove an environment", {}, {arg("name")}),
            record("import", "Import an environment")}),
       record("mock", "Test resources locally", {}, {optional(arg("category"))}),
       record("codegen", "Generate GraphQL statements and types"),
       record("diagnose", "Collect diagnostics for a bug report"),
       record("upgrade", "Upgrade the CLI"),
       record("uninstall", "Remove the CLI"),
       record("logout", "Sign out of the Amplify admin interface"),
       record("override", "Override generated resources", {}, {optional(arg("category"))}),
       record("export", "Export the backend as CDK code"),
       record("import", "Import existing AWS resources", {}, {optional(arg("category"))}),
       record("version", "Print the version"),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

}  // namespace vorn::completion::signatures
