/*
 * Builds one completion record per tool, in functions that take no input and return the record by
 * value. pulumi, dbt, atlas, tsh and limactl first make local constants for the options that
 * recur, then copy them into one nested record call. kubecolor and terragrunt start from another
 * program's record instead: they pass it through borrowed_record, which strips its generators, and
 * then add options or commands of their own. No state outlives a call, so the functions can be
 * called in any order.
 */
#include <variant>
#include <vector>

#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Tools that build, migrate and reach infrastructure. kubecolor from the README of Debian's
// package, the others from the command-line references their authors publish: pulumi,
// terragrunt, dbt, atlas, tsh, limactl and lima.
namespace vorn::completion::signatures {
namespace {

// The generators belong to the borrowed program's table, which the borrowing one lacks.
void drop_borrowed_generators(std::vector<Argument>& arguments) {
  // The elements are taken by reference so that the erasure lands in the caller's vector. An
  // argument stays even when its last source goes, so the number and the order of positions do not
  // change.
  for (Argument& argument : arguments) {
    // The test looks at the kind of source held by the variant and not at the generator's name, so
    // a new generator in the borrowed program needs no change here. An argument with a generator
    // and one other kind of source keeps the other one; an argument without generators is left as
    // it was.
    std::erase_if(argument.value_sources, [](const ArgumentType& source) {
      return std::holds_alternative<GeneratorSource>(source);
    });
  }
}

// Strips the generators from a whole command tree and gives the tree back. The signature comes in
// by value, so the work is done on a copy unless the caller moves its record in. Three places are
// cleaned: the command's own arguments, the arguments of its options and, by recursion, the same
// places in each subcommand. Names, descriptions, switches and the shape of the tree are kept.
Signature borrowed_record(Signature signature) {
  // The list is an optional and may be absent, and dereferencing an empty optional is undefined
  // behaviour, so the test has to come first. Options and subcommands below are guarded for the
  // same reason.
  if (signature.arguments) drop_borrowed_generators(*signature.arguments);
  if (signature.options) {
    // Has to be a reference: with a copy, the cleaned arguments would be thrown away at the end of
    // each turn.
    for (Opt& option : *signature.options) {
      // An option has its own optional list of arguments, separate from the command's. An option
      // without such a list has nothing to clean and is passed over.
      if (option.arguments) drop_borrowed_generators(*option.arguments);
    }
  }
  // A command without subcommands ends the recursion here. Its depth is the nesting of the tree: a
  // program with a group that holds plain actions takes three levels of calls.
  if (signature.subcommands) {
    // Each subcommand is moved into the by-value parameter, cleaned, and assigned back to the slot
    // it came from. The slot is in a moved-from state only during the call, and nothing reads it
    // in that time. The loop changes elements in place and neither adds nor removes any, so the
    // iteration stays valid.
    for (Signature& sub : *signature.subcommands) sub = borrowed_record(std::move(sub));
  }
  // A by-value parameter is moved out on return, so the tree is not copied again at each level of
  // the recursion.
  return signature;
}

}  // namespace

// kubectl's interface, with kubecolor's own switches.
Signature kubecolor() {
  // Generators are stripped before anything else is added. The steps below touch the top level
  // only, so the subcommands are those of kubectl, and a command added to kubectl's record turns
  // up here without further work.
  Signature signature = borrowed_record(kubectl());
  // The copy still has the borrowed name and description at this point. Both must be replaced, or
  // this record would go out looking like the one it was made from.
  signature.name = "kubecolor";
  signature.description = "Run kubectl with coloured output";
  // A new list is started so that kubecolor's four switches come first, with the borrowed options
  // after them. Appending to the existing list would put them last.
  std::vector<Opt> options = {
      flag({"--kubecolor-version"}, "Print kubecolor's version"),
      flag({"--plain"}, "Print without colours"),
      flag({"--light-background"}, "Use colours for a light background"),
      flag({"--force-colors"}, "Colour even when not writing to a terminal")};
  // value_or gives an empty list when the borrowed record has no options, so that case ends with
  // just the four switches above. It returns a temporary, which the range-based loop keeps alive
  // until it ends.
  for (const Opt& option : signature.options.value_or(std::vector<Opt>{})) {
    // The option is copied, not moved, because the loop variable is const.
    options.push_back(option);
  }
  // Must come after the loop. Assigned earlier, the new list would replace the borrowed options
  // before they had been read, and they would be lost.
  signature.options = std::move(options);
  return signature;
}

// The options used by several commands are made first as constants, and each command picks those
// it supports. Where a command gives a letter or a name another meaning, it writes its own entry
// and leaves the shared constant out. Check for that before adding a constant to a command, since
// the letters -f, -p, -t and -c have several meanings in this tree.
Signature pulumi() {
  // The option form of the stack. Some commands also take a stack as a positional argument, which
  // is built where it is needed; cancel accepts both forms.
  const Opt stack = option({"-s", "--stack"}, "Stack to act on", arg("stack"));
  // For commands that would otherwise stop and ask. It is not part of the updating list because
  // preview, which uses that list, changes nothing and has nothing to confirm.
  const Opt yes = flag({"-y", "--yes"}, "Do not ask for confirmation");
  // Reaches preview and up through the updating list, and is named directly by destroy, refresh
  // and watch.
  const Opt message = option({"-m", "--message"}, "Message of the update", arg("message"));
  // Takes the letter -t, which in stack ls means --tag. That command does not use this constant,
  // so the two do not meet.
  const Opt target = option({"-t", "--target"}, "Only this resource URN", arg("urn"));
  // Takes the letter -p, which stack ls uses for --project. The value is a free argument without
  // suggestions, as it is a number.
  const Opt parallel = option({"-p", "--parallel"}, "Operations to run at once", arg("count"));
  // Shared by commands that print a result, such as about, config get, plugin ls and whoami, as
  // well as by the update commands.
  const Opt json = flag({"-j", "--json"}, "Print JSON");
  // Holds the letter -f, so it fits only where -f is free: destroy, refresh and up. import uses -f
  // for --file and therefore writes its own --skip-preview without a letter.
  const Opt skip_preview = flag({"-f", "--skip-preview"}, "Do not preview first");
  // Given to config with its get, set and rm, to watch, and through the updating list to preview
  // and up. config refresh and config cp do not have it.
  const Opt config_file = option({"--config-file"}, "Use this config file", arg("file", {files()}));
  // A switch that changes how the key argument of config get, set, rm and cp is read. It is not
  // the --path of watch, which takes a value and is written out there.
  const Opt path = flag({"--path"}, "Read the key as a property path");
  // The options that preview and up have in common, sixteen in number. preview takes the list as
  // it is, and up adds yes and skip_preview, which makes eighteen. An option put here appears in
  // both commands; one that suits only up belongs in the second list of its joined call. destroy
  // and refresh accept a smaller set and spell it out, so they do not follow changes made here.
  const std::vector<Opt> updating = {
      stack,
      message,
      target,
      flag({"--target-dependents"}, "Also the dependents of the targets"),
      parallel,
      flag({"-r", "--refresh"}, "Refresh the state first"),
      flag({"--diff"}, "Show a detailed diff"),
      json,
      option({"-c", "--config"}, "Set this config value", arg("key=value")),
      config_file,
      option({"--policy-pack"}, "Run this policy pack", arg("path", {folders()})),
      option({"--replace"}, "Replace this resource URN", arg("urn")),
      flag({"--expect-no-changes"}, "Fail if anything would change"),
      flag({"--suppress-outputs"}, "Hide the stack outputs"),
      flag({"--show-sames"}, "Show unchanged resources"),
      flag({"--show-replacement-steps"}, "Show each step of a replacement")};
  // Built as one expression, with the nested records copying the constants above. config has
  // options and subcommands at once: its own stack and config_file are repeated on get, set and
  // rm, while refresh and cp have just stack. In config set the value is optional but the key is
  // not, so the key comes first. plugin install restricts the kind to four words through one_of,
  // whereas plugin rm accepts free text. In state move the resources are variadic without
  // optional, so at least one is needed.
  return record(
      "pulumi", "Manage cloud infrastructure with Pulumi",
      {option({"--color"}, "When to colour", one_of("when", {"always", "never", "raw", "auto"})),
       option({"-C", "--cwd"}, "Run in this folder", arg("dir", {folders()})),
       flag({"-e", "--emoji"}, "Show emoji"), flag({"--non-interactive"}, "Ask nothing"),
       option({"-v", "--verbose"}, "Log verbosity", arg("level")),
       flag({"--logtostderr"}, "Log to stderr"), flag({"-h", "--help"}, "Show help")},
      {},
      {record("about", "Print information about the environment", {json}),
       record("cancel", "Cancel the stack's running update", {stack, yes},
              {optional(arg("stack"))}),
       record("config", "Manage the stack's configuration", {stack, config_file}, {},
              {record("get", "Print a value", {stack, config_file, json, path}, {arg("key")}),
               record("set", "Set a value",
                      {stack, config_file, path, flag({"--secret"}, "Encrypt the value"),
                       flag({"--plaintext"}, "Store it in plain text")},
                      {arg("key"), optional(arg("value"))}),
               record("rm", "Remove a value", {stack, config_file, path}, {arg("key")}),
               record("refresh", "Update the config from the last deployment",
                      {stack, flag({"-f", "--force"}, "Overwrite the config file")}),
               record("cp", "Copy the config to another stack",
                      {stack, path, option({"-d", "--dest"}, "Target stack", arg("stack"))},
                      {optional(arg("key"))})}),
       record("console", "Open the stack in the Pulumi Cloud console", {stack}),
       record("convert", "Convert programs of other tools to Pulumi",
              {option({"--from"}, "Tool to convert from", arg("tool")),
               option({"--language"}, "Language to write", arg("language")),
               option({"--out"}, "Write into this folder", arg("dir", {folders()}))}),
       record("destroy", "Delete every resource of the stack",
              {stack, yes, message, target, flag({"--target-dependents"}, "Also the dependents"),
               parallel, flag({"-r", "--refresh"}, "Refresh the state first"), json, skip_preview,
               flag({"--exclude-protected"}, "Leave protected resources"),
               flag({"--remove"}, "Remove the stack and its config afterwards")}),
       record(
           "import", "Bring an existing resource under management",
           {stack, yes, flag({"--skip-preview"}, "Do not preview first"),
            option({"-f", "--file"}, "Import the resources of this file", arg("file", {files()})),
            option({"-o", "--out"}, "Write the generated code here", arg("file", {files()}))},
           {optional(arg("type")), optional(arg("name")), optional(arg("id"))}),
       record("install", "Install the project's plugins and dependencies"),
       record("login", "Sign in to a backend",
              {flag({"-l", "--local"}, "Use the local file backend"),
               option({"-c", "--cloud-url"}, "Backend URL", arg("url")),
               option({"--default-org"}, "Default organization", arg("org")),
               flag({"--insecure"}, "Skip TLS verification")},
              {optional(arg("url"))}),
       record("logout", "Sign out of the backend"),
       record("logs", "Show the stack's logs",
              {stack, flag({"-f", "--follow"}, "Keep streaming"),
               option({"--since"}, "Only logs this recent", arg("duration")), json}),
       record("new", "Create a project from a template",
              {option({"-n", "--name"}, "Project name", arg("name")),
               option({"-d", "--description"}, "Project description", arg("text")), stack, yes,
               flag({"-g", "--generate-only"}, "Only write the files"),
               option({"--dir"}, "Create it here", arg("dir", {folders()})),
               flag({"--force"}, "Write into a non-empty folder"),
               option({"-c", "--config"}, "Config value", arg("key=value")),
               option({"--secrets-provider"}, "Provider of the secrets", arg("provider")),
               flag({"-o", "--offline"}, "Use the locally cached templates"),
               flag({"--list-templates"}, "List the templates")},
              {optional(arg("template|url"))}),
       record("plugin", "Manage plugins", {}, {},
              {record("install", "Install a plugin", {},
                      {optional(one_of("kind", {"resource", "language", "analyzer", "converter"})),
                       optional(arg("name")), optional(arg("version"))}),
               record("ls", "List the plugins", {json}),
               record("rm", "Remove plugins", {yes},
                      {optional(arg("kind")), optional(arg("name")), optional(arg("version"))})}),
       record("preview", "Show what an update would change", joined({updating})),
       record("refresh", "Update the state from the real resources",
              {stack, yes, message, target, parallel, json, skip_preview,
               flag({"--expect-no-changes"}, "Fail if anything would change")}),
       record(
           "stack", "Manage stacks", {stack}, {},
           {record("init", "Create a stack",
                   {option({"--secrets-provider"}, "Provider of the secrets", arg("provider")),
                    option({"--copy-config-from"}, "Copy the config of this stack", arg("stack"))},
                   {optional(arg("stack"))}),
            record("ls", "List the stacks",
                   {flag({"-a", "--all"}, "Every project's stacks"),
                    option({"-o", "--organization"}, "Only this organization", arg("org")),
                    option({"-p", "--project"}, "Only this project", arg("project")),
                    option({"-t", "--tag"}, "Only stacks with this tag", arg("tag")), json}),
            record("select", "Choose the current stack",
                   {flag({"-c", "--create"}, "Create it if missing"),
                    option({"--secrets-provider"}, "Provider of the secrets", arg("provider"))},
                   {optional(arg("stack"))}),
            record("rm", "Remove a stack",
                   {flag({"-f", "--force"}, "Remove it even with resources"), yes,
                    flag({"--preserve-config"}, "Keep its config file")},
                   {optional(arg("stack"))}),
            record("output", "Print the stack's outputs",
                   {json, flag({"--show-secrets"}, "Show secret values"),
                    flag({"--shell"}, "Print shell assignments")},
                   {optional(arg("property"))}),
            record("export", "Export the state",
                   {option({"--file"}, "Write it to this file", arg("file", {files()})),
                    flag({"--show-secrets"}, "Show secret values")}),
            record("import", "Import a state",
                   {option({"--file"}, "Read it from this file", arg("file", {files()})),
                    flag({"--force"}, "Import even over pending operations")}),
            record("history", "Show the update history", {json}),
            record("rename", "Rename the stack", {}, {arg("new-name")}),
            record("tag", "Manage the stack's tags", {}, {},
                   {record("ls", "List the tags", {json}),
                    record("get", "Print a tag", {}, {arg("name")}),
                    record("set", "Set a tag", {}, {arg("name"), arg("value")}),
                    record("rm", "Remove a tag", {}, {arg("name")})}),
            record("unselect", "Forget the current stack"),
            record("graph", "Write the dependency graph", {}, {arg("file", {files()})}),
            record("change-secrets-provider", "Change the secrets provider", {},
                   {arg("provider")})}),
       record("state", "Edit the stack's state", {}, {},
              {record("delete", "Delete a resource from the state", {stack, yes},
                      {optional(arg("urn"))}),
               record("rename", "Rename a resource in the state", {stack, yes},
                      {optional(arg("urn")), optional(arg("new-name"))}),
               record("unprotect", "Unprotect a resource",
                      {stack, yes, flag({"--all"}, "Every resource")}, {optional(arg("urn"))}),
               record("edit", "Edit the state in an editor", {stack}),
               record("move", "Move resources to another stack",
                      {option({"--source"}, "Stack to move from", arg("stack")),
                       option({"--dest"}, "Stack to move to", arg("stack")), yes},
                      {variadic(arg("urn"))}),
               record("upgrade", "Upgrade the state format", {yes})}),
       record("up", "Create or update the stack's resources",
              joined({updating, {yes, skip_preview}}), {optional(arg("template|url"))}),
       record("version", "Print the version"),
       record("watch", "Update the stack whenever files change",
              {stack, message, parallel, config_file,
               option({"--path"}, "Watch only these paths", arg("path"))}),
       record("whoami", "Print the signed-in user",
              {json, flag({"-v", "--verbose"}, "Show the backend and organizations")}),
       record("gen-completion", "Print a completion script", {},
              {one_of("shell", {"bash", "zsh", "fish"})})});
}

// The record has two sources: nine commands written out here, and Terraform's commands, taken over
// for the rest. The shared flags go on the top level, on the nine commands and on the commands
// taken over, so they are offered on either side of the command's name.
Signature terragrunt() {
  // These fourteen options all have the --terragrunt- prefix and no short letter, which sets them
  // apart from options meant for Terraform itself. The log level is a closed set of seven words;
  // the other values are free text, files or folders. An option for one command only should be
  // joined in at that command, as hclfmt does with --terragrunt-check.
  const std::vector<Opt> flags = {
      option({"--terragrunt-config"}, "Terragrunt config file", arg("file", {files()})),
      option({"--terragrunt-working-dir"}, "Run in this folder", arg("dir", {folders()})),
      flag({"--terragrunt-non-interactive"}, "Answer yes to every prompt"),
      option({"--terragrunt-log-level"}, "Level of logging",
             one_of("level", {"panic", "fatal", "error", "warn", "info", "debug", "trace"})),
      option({"--terragrunt-source"}, "Use this source instead of the config's", arg("source")),
      flag({"--terragrunt-source-update"}, "Download the source again"),
      option({"--terragrunt-iam-role"}, "Assume this IAM role", arg("arn")),
      option({"--terragrunt-include-dir"}, "Only modules in this folder", arg("dir", {folders()})),
      option({"--terragrunt-exclude-dir"}, "Skip modules in this folder", arg("dir", {folders()})),
      option({"--terragrunt-parallelism"}, "Modules to run at once", arg("count")),
      flag({"--terragrunt-debug"}, "Write debugging files"),
      flag({"--terragrunt-no-auto-init"}, "Never run init by itself"),
      flag({"--terragrunt-ignore-dependency-errors"}, "Go on after errors of dependencies"),
      option({"--terragrunt-tfpath"}, "Path of the terraform program", arg("path", {files()}))};
  // Terragrunt hands every other command to Terraform.
  const Signature terraform_record = borrowed_record(terraform());
  // Not const, because the loop below appends to it. Terragrunt's own commands have to be in the
  // list before that loop starts, as their names decide which Terraform commands are left out.
  // run-all takes the Terraform command as its first word and passes on whatever follows, so that
  // word is required and the rest optional. hclfmt ends with sixteen options, the fourteen shared
  // and two of its own.
  std::vector<Signature> commands = {
      record("run-all", "Run a Terraform command in every module", flags,
             {arg("command"), optional_variadic(arg("args"))}),
      record("graph-dependencies", "Print the dependency graph of the modules", flags),
      record("hclfmt", "Format the Terragrunt config files",
             joined({flags,
                     {flag({"--terragrunt-check"}, "Only report unformatted files"),
                      option({"--terragrunt-hclfmt-file"}, "Only this file",
                             arg("file", {files()}))}})),
      record("render-json", "Print the config as JSON",
             joined({flags,
                     {option({"--terragrunt-json-out"}, "Write it to this file",
                             arg("file", {files()}))}})),
      record("validate-inputs", "Check the inputs against the module's variables",
             joined({flags, {flag({"--terragrunt-strict-validate"}, "Fail on unused inputs")}})),
      record("output-module-groups", "Print the modules grouped by run order", flags),
      record(
          "aws-provider-patch", "Override attributes of the AWS provider",
          joined({flags,
                  {option({"--terragrunt-override-attr"}, "Attribute to set", arg("key=value"))}})),
      record("scaffold", "Create a Terragrunt config for a module", flags,
             {optional(arg("module-url")), optional(arg("template-url"))}),
      record("catalog", "Browse the modules of a catalog", flags, {optional(arg("repo-url"))})};
  // The loop variable is a copy, so it can be altered and moved from while the const
  // terraform_record stays whole. If Terraform's record has no subcommands, value_or yields an
  // empty list and the nine commands above are the full result.
  for (Signature sub : terraform_record.subcommands.value_or(std::vector<Signature>{})) {
    // Reset for each Terraform command. Declared outside the loop, it would stay true after the
    // first match and drop every command after it.
    bool taken = false;
    // Compares with the whole list so far, which includes Terraform commands appended in earlier
    // turns. If a name came up twice on Terraform's side, the first would win. The cost is one
    // pass over the list per command, which is small for lists of this length.
    for (const Signature& mine : commands) taken = taken || mine.name == sub.name;
    // Terragrunt's version wins: a Terraform command called "catalog", for example, would be
    // skipped and the one above kept. Without this line the record would hold two subcommands with
    // the same name.
    if (taken) continue;
    // Terraform's options come first, then the shared flags. A command without options of its own
    // ends with just the fourteen flags. The flags are added to the command itself and not to
    // subcommands nested below it, as the loop does not descend.
    sub.options = joined({sub.options.value_or(std::vector<Opt>{}), flags});
    // Moved, since the copy is not used again in this turn. Growing the list does not disturb the
    // outer loop, which runs over Terraform's commands, and the inner loop over this list has
    // already finished.
    commands.push_back(std::move(sub));
  }
  // Comes last because commands must be complete when it is handed over. Help and version are
  // joined in at the top level only, so they are not part of the flags that each command receives.
  return record("terragrunt", "Run Terraform with Terragrunt",
                joined({flags,
                        {flag({"-h", "--help"}, "Show help"),
                         flag({"-v", "--version"}, "Print the version")}}),
                {}, commands);
}

// Puts most commands together from three lists for the project, the node selection and the run
// itself, and joins in what is special to a command. To give an option to several commands, add it
// to the list that those commands share; to give it to one, add it to the last list of that
// command's joined call.
Signature dbt() {
  // Taken by the commands that read a project, so init, which creates one, goes without it. The
  // two folders suggest directories, while the target and the variables are free text.
  const std::vector<Opt> project = {
      option({"--project-dir"}, "Folder of dbt_project.yml", arg("dir", {folders()})),
      option({"--profiles-dir"}, "Folder of profiles.yml", arg("dir", {folders()})),
      option({"-t", "--target"}, "Target of the profile", arg("target")),
      option({"--vars"}, "Variables as YAML", arg("yaml"))};
  // --select and --exclude take variadic values, so several selectors can follow one option: in
  // "dbt run -s a b" both a and b belong to -s. --selector takes a single name. The letter -s
  // means --skip-profile-setup in init, which does not use this list.
  const std::vector<Opt> selection = {
      option({"-s", "--select"}, "Only these nodes", variadic(arg("selector"))),
      option({"--exclude"}, "Leave out these nodes", variadic(arg("selector"))),
      option({"--selector"}, "Use this named selector", arg("name"))};
  // For commands that work through nodes. docs generate, list, show and source freshness select
  // nodes as well but leave this list out, so they join project and selection directly.
  const std::vector<Opt> running = {
      option({"--threads"}, "Threads to run", arg("count")),
      flag({"-x", "--fail-fast"}, "Stop at the first failure"),
      option({"--state"}, "Folder of the artifacts to compare with", arg("dir", {folders()})),
      flag({"--defer"}, "Take unselected nodes from --state"),
      flag({"--favor-state"}, "Prefer the nodes of --state")};
  // Used by build, run and seed. clone has a --full-refresh of its own with no letter and another
  // description, because there it means cloning over relations that exist already.
  const Opt full_refresh = flag({"-f", "--full-refresh"}, "Rebuild incremental models fully");
  // Must follow the three lists it copies; changing one of them afterwards would have no effect on
  // it. It comes to twelve options: four for the project, three for the selection and five for the
  // run. build, clone, compile, run, seed, snapshot and test start from it.
  const std::vector<Opt> building = joined({project, selection, running});
  // Placed on the top-level record alone and not repeated on the subcommands.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // build and run each join two options to the twelve of building, which gives fourteen, and
  // snapshot passes building unchanged. --inline appears in compile and in show with different
  // descriptions, as the first prints the compiled SQL and the second runs it. docs and source are
  // mere groups: they have empty option and argument lists, and the real options sit on generate,
  // serve and freshness.
  return record(
      "dbt", "Transform warehouse data with dbt",
      {flag({"--version"}, "Print the version"), flag({"-d", "--debug"}, "Log debug messages"),
       option({"--log-format"}, "Format of the log",
              one_of("format", {"text", "debug", "json", "default"})),
       flag({"--no-version-check"}, "Do not check the version"),
       flag({"-q", "--quiet"}, "Log only errors"), help},
      {},
      {record("build", "Run, test, seed and snapshot the selected nodes",
              joined({building, {full_refresh, flag({"--empty"}, "Read no rows")}})),
       record("clean", "Delete the folders of clean-targets", project),
       record("clone", "Clone nodes from the state",
              joined({building, {flag({"--full-refresh"}, "Clone even existing ones")}})),
       record("compile", "Compile the SQL without running it",
              joined({building, {option({"--inline"}, "Compile this SQL", arg("sql"))}})),
       record("debug", "Check the connection and the project",
              joined({project, {flag({"--config-dir"}, "Print the folder of profiles.yml")}})),
       record("deps", "Install the packages of packages.yml",
              joined({project,
                      {option({"--add-package"}, "Add this package", arg("name@version")),
                       flag({"--lock"}, "Only update the lock file"),
                       flag({"--upgrade"}, "Upgrade the packages")}})),
       record(
           "docs", "Generate or serve the documentation", {}, {},
           {record("generate", "Generate the documentation",
                   joined({project, selection, {flag({"--no-compile"}, "Skip the compilation")}})),
            record("serve", "Serve the documentation",
                   joined({project,
                           {option({"--port"}, "Port to serve on", arg("port")),
                            flag({"--no-browser"}, "Open no browser")}}))}),
       record("init", "Create a project",
              {flag({"-s", "--skip-profile-setup"}, "Do not set up a profile"),
               option({"--profile"}, "Use this profile", arg("name"))},
              {optional(arg("project-name"))}),
       record("list", "List the project's resources",
              joined({project,
                      selection,
                      {option({"--resource-type"}, "Only this kind", arg("type")),
                       option({"--output"}, "Output format",
                              one_of("format", {"json", "name", "path", "selector"})),
                       option({"--output-keys"}, "Keys of the JSON output", arg("keys"))}})),
       record("parse", "Parse the project", project),
       record("retry", "Rerun the nodes that failed last time", project),
       record("run", "Run the models",
              joined({building, {full_refresh, flag({"--empty"}, "Read no rows")}})),
       record("run-operation", "Run a macro",
              joined({project, {option({"--args"}, "Arguments as YAML", arg("yaml"))}}),
              {arg("macro")}),
       record("seed", "Load the CSV files",
              joined({building, {full_refresh, flag({"--show"}, "Show a sample of each seed")}})),
       record("show", "Show the rows of a node or query",
              joined({project,
                      selection,
                      {option({"--inline"}, "Run this SQL", arg("sql")),
                       option({"--limit"}, "At most this many rows", arg("count"))}})),
       record("snapshot", "Run the snapshots", building),
       record("source", "Work with sources", {}, {},
              {record("freshness", "Check the freshness of sources",
                      joined({project,
                              selection,
                              {option({"-o", "--output"}, "Write the results here",
                                      arg("file", {files()}))}}))}),
       record("test", "Run the tests",
              joined({building, {flag({"--store-failures"}, "Store the failing rows")}}))});
}

// Each option that recurs is a constant of its own, and a command joins its selection of them with
// the project list. The groups schema and migrate have no options themselves. Both contain an
// apply and a diff, with different options: schema works on states directly, migrate goes through
// a folder of versioned files.
Signature atlas() {
  // For commands that reach a live database: inspect, apply and clean under schema, and apply, set
  // and status under migrate. The others under migrate work on the folder and leave it out.
  const Opt url = option({"-u", "--url"}, "URL of the database", arg("url"));
  // The scratch database is a different one from the target, so commands such as schema apply take
  // both URLs side by side.
  const Opt dev_url = option({"--dev-url"}, "URL of a scratch database", arg("url"));
  // The value is labelled url and not given a folder source, since atlas takes the location in URL
  // form. The commands under migrate use it, except import, which names two folders.
  const Opt dir = option({"--dir"}, "Folder of the migrations", arg("url"));
  // Goes into the project list below and is not used by itself, and the same holds for the config
  // constant after it.
  const Opt env = option({"--env"}, "Environment of the project file", arg("name"));
  const Opt config = option({"--config"}, "Project file", arg("url"));
  // Narrows the work to named schemas. Despite its name, the constant is unrelated to the schema
  // subcommand further down.
  const Opt schema = option({"-s", "--schema"}, "Only these schemas", arg("names"));
  // Used by the three schema commands inspect, apply and diff; the commands under migrate do not
  // have it.
  const Opt exclude = option({"--exclude"}, "Leave out matching resources", arg("globs"));
  // The goal for schema apply, schema diff and migrate diff. migrate import also has a --to, but
  // there it is the folder to write, so that command builds a separate entry.
  const Opt to = option({"--to"}, "Desired state", arg("url"));
  // Free text, because the value is a template and not a word from a fixed list. The --dir-format
  // of migrate diff is the opposite case and uses one_of.
  const Opt format = option({"--format"}, "Go template of the output", arg("template"));
  // Shared by the two apply commands, which are the ones that can change a database step by step.
  // It has no short letter.
  const Opt dry_run = flag({"--dry-run"}, "Print the changes without running them");
  // Also for the two apply commands. one_of limits the value to file, all or none.
  const Opt tx_mode =
      option({"--tx-mode"}, "Transaction of the changes", one_of("mode", {"file", "all", "none"}));
  // Three options for picking and filling the project file, joined last in the commands that read
  // it. schema fmt, login, logout, version and license do without.
  const std::vector<Opt> project = {
      env, config, option({"--var"}, "Value of a project variable", arg("key=value"))};
  // The counts can be followed from the joined calls: migrate hash has one option and the three of
  // project, four in all, and migrate set and status have five each. A single option such as dir
  // still needs its own braces there, because joined expects lists. The version of migrate set is
  // required, while the amount of migrate apply may be left out to run everything that is pending.
  return record(
      "atlas", "Manage database schemas with Atlas", {flag({"-h", "--help"}, "Show help")}, {},
      {record("schema", "Work with database schemas", {}, {},
              {record("inspect", "Print the schema of a database",
                      joined({{url, dev_url, schema, exclude, format,
                               flag({"-w", "--web"}, "Open it in Atlas Cloud")},
                              project})),
               record("apply", "Change a database to the desired schema",
                      joined({{url, to, dev_url, schema, exclude, dry_run,
                               flag({"--auto-approve"}, "Apply without asking"), tx_mode},
                              project})),
               record("diff", "Print the changes between two states",
                      joined({{option({"--from"}, "Current state", arg("url")), to, dev_url, schema,
                               exclude, format},
                              project})),
               record("clean", "Drop every object of a database",
                      joined({{url, flag({"--auto-approve"}, "Clean without asking")}, project})),
               record("fmt", "Format schema files", {}, {optional_variadic(arg("path"))})}),
       record(
           "migrate", "Manage versioned migrations", {}, {},
           {record(
                "apply", "Apply pending migrations",
                joined(
                    {{url, dir, dry_run,
                      option({"--revisions-schema"}, "Schema of the revisions table", arg("name")),
                      flag({"--allow-dirty"}, "Start on a database with objects"),
                      option({"--baseline"}, "Version to start from", arg("version")), tx_mode},
                     project}),
                {optional(arg("amount"))}),
            record("diff", "Write a migration to reach the desired state",
                   joined({{dir, to, dev_url, schema,
                            option({"--dir-format"}, "Format of the folder",
                                   one_of("format", {"atlas", "golang-migrate", "goose", "flyway",
                                                     "liquibase", "dbmate"})),
                            flag({"--edit"}, "Edit the migration before writing it")},
                           project}),
                   {optional(arg("name"))}),
            record("hash", "Rewrite the sum file", joined({{dir}, project})),
            record("lint", "Check migrations for problems",
                   joined({{dir, dev_url,
                            option({"--latest"}, "Check the last this many", arg("count")),
                            option({"--git-base"}, "Check those since this branch", arg("branch")),
                            format},
                           project})),
            record("new", "Create an empty migration",
                   joined({{dir, flag({"--edit"}, "Open it in an editor")}, project}),
                   {optional(arg("name"))}),
            record("set", "Mark the database as at a version", joined({{url, dir}, project}),
                   {arg("version")}),
            record("status", "Show which migrations are applied", joined({{url, dir}, project})),
            record("validate", "Check the integrity of the folder",
                   joined({{dir, dev_url}, project})),
            record("import", "Import migrations of another tool",
                   joined({{option({"--from"}, "Folder to import", arg("url")),
                            option({"--to"}, "Folder to write", arg("url"))},
                           project}))}),
       record("login", "Sign in to Atlas Cloud", {}, {optional(arg("org"))}),
       record("logout", "Sign out of Atlas Cloud"), record("version", "Print the version"),
       record("license", "Print the license")});
}

// Three options recur and are made first; the rest is written where it is used. Several groups
// have subcommands of the same name, such as ls, login and config, and they are told apart by the
// record that holds them. They can therefore take different arguments: the cluster of the
// top-level login is optional, while apps, db and kube require a name to log in to.
Signature tsh() {
  // On the top level and again on ssh, so it is offered before and after that command's name. It
  // is an option for the remote user and has nothing to do with the login subcommands.
  const Opt login = option({"-l", "--login"}, "Remote user", arg("login"));
  // For ssh, scp, ls and join, which can act on a cluster other than the current one. The letter
  // -c is not used for anything else in this tree.
  const Opt cluster = option({"-c", "--cluster"}, "Cluster to use", arg("cluster"));
  // Goes on the commands that print data, with three possible values. Commands that act on
  // something, such as db login or mfa add, are left without it.
  const Opt format =
      option({"-f", "--format"}, "Output format", one_of("format", {"text", "json", "yaml"}));
  // ssh follows the letters of OpenSSH, so -p is the port there, while scp uses -P as the scp
  // program does. That is also why -o is an OpenSSH option in ssh but the output file in login.
  // The host of ssh is required and the command after it optional, since without one a shell is
  // opened. In scp the sources are variadic and the target is one last argument, so with three
  // paths the first two are copied to the third. --db-user and --db-name are written out in both
  // db login and db connect and must be kept in step.
  return record(
      "tsh", "Access Teleport clusters",
      {option({"--proxy"}, "Address of the proxy", arg("host:port")),
       option({"--user"}, "Teleport user", arg("user")), login,
       option({"--ttl"}, "Minutes the certificate lasts", arg("minutes")),
       option({"-i", "--identity"}, "Identity file", arg("file", {files()})),
       flag({"--insecure"}, "Skip TLS verification"),
       option({"--auth"}, "Authentication connector", arg("connector")),
       flag({"--skip-version-check"}, "Skip the version check"),
       flag({"-d", "--debug"}, "Print debug messages"),
       option({"-J", "--jumphost"}, "Jump host", arg("host")), flag({"-h", "--help"}, "Show help")},
      {},
      {record("login", "Sign in to a cluster",
              {option({"--request-roles"}, "Ask for these roles", arg("roles")),
               option({"--request-reason"}, "Reason for the request", arg("reason")),
               option({"-o", "--out"}, "Write the identity here", arg("file", {files()}))},
              {optional(arg("cluster"))}),
       record("logout", "Remove the local certificates"),
       record("status", "Show the signed-in session", {format}),
       record("ssh", "Connect to a node",
              {option({"-p", "--port"}, "SSH port", arg("port")), login,
               flag({"-A", "--forward-agent"}, "Forward the SSH agent"),
               option({"-L", "--forward"}, "Forward a local port", arg("spec")),
               option({"-D", "--dynamic-forward"}, "Forward a SOCKS port", arg("port")),
               flag({"-N", "--no-remote-exec"}, "Run no command"),
               flag({"-t", "--tty"}, "Allocate a TTY"),
               option({"-o", "--option"}, "OpenSSH option", arg("option")), cluster},
              {arg("[user@]host"), optional_variadic(arg("command"))}),
       record("scp", "Copy files to and from nodes",
              {flag({"-r", "--recursive"}, "Copy folders"),
               option({"-P", "--port"}, "SSH port", arg("port")),
               flag({"-q", "--quiet"}, "Show no progress"), cluster},
              {variadic(arg("from", {files()})), arg("to", {files()})}),
       record("ls", "List the nodes", {format, cluster, flag({"-v", "--verbose"}, "Show more")},
              {optional(arg("labels"))}),
       record("clusters", "List the clusters", {format}),
       record("join", "Join an active session", {cluster}, {arg("session-id")}),
       record("play", "Replay a recorded session", {format}, {arg("session-id")}),
       record("recordings", "Work with recorded sessions", {}, {},
              {record("ls", "List the recordings", {format})}),
       record("request", "Manage access requests", {}, {},
              {record("ls", "List the requests", {format}),
               record("show", "Show a request", {format}, {arg("request-id")}),
               record("new", "Ask for access",
                      {option({"--roles"}, "Roles to ask for", arg("roles")),
                       option({"--reason"}, "Reason", arg("reason"))}),
               record("review", "Approve or deny a request",
                      {flag({"--approve"}, "Approve it"), flag({"--deny"}, "Deny it"),
                       option({"--reason"}, "Reason", arg("reason"))},
                      {arg("request-id")}),
               record("drop", "Drop the requested roles", {}, {optional(arg("request-id"))})}),
       record("apps", "Work with applications", {}, {},
              {record("ls", "List the applications", {format}),
               record("login", "Get a certificate for an application", {}, {arg("app")}),
               record("logout", "Remove an application's certificate", {}, {optional(arg("app"))}),
               record("config", "Print an application's connection details", {format},
                      {optional(arg("app"))})}),
       record("db", "Work with databases", {}, {},
              {record("ls", "List the databases", {format}),
               record("login", "Get a certificate for a database",
                      {option({"--db-user"}, "Database user", arg("user")),
                       option({"--db-name"}, "Database name", arg("name"))},
                      {arg("db")}),
               record("logout", "Remove a database's certificate", {}, {optional(arg("db"))}),
               record("connect", "Connect to a database with its client",
                      {option({"--db-user"}, "Database user", arg("user")),
                       option({"--db-name"}, "Database name", arg("name"))},
                      {optional(arg("db"))}),
               record("env", "Print the database's environment variables", {format},
                      {optional(arg("db"))}),
               record("config", "Print a database's connection details", {format},
                      {optional(arg("db"))})}),
       record("kube", "Work with Kubernetes clusters", {}, {},
              {record("ls", "List the Kubernetes clusters", {format}),
               record("login", "Use a Kubernetes cluster", {}, {arg("kube-cluster")}),
               record("sessions", "List the active sessions", {format}),
               record("join", "Join a session", {}, {arg("session-id")})}),
       record("proxy", "Run local proxies", {}, {},
              {record("ssh", "Proxy SSH", {}, {arg("[user@]host:port")}),
               record("db", "Proxy a database",
                      {option({"--port"}, "Local port", arg("port")),
                       flag({"--tunnel"}, "Open an authenticated tunnel")},
                      {arg("db")}),
               record("app", "Proxy an application",
                      {option({"--port"}, "Local port", arg("port"))}, {arg("app")}),
               record("kube", "Proxy Kubernetes clusters",
                      {option({"--port"}, "Local port", arg("port"))},
                      {optional_variadic(arg("kube-cluster"))})}),
       record("mfa", "Manage multi-factor devices", {}, {},
              {record("ls", "List the devices", {format}),
               record("add", "Add a device",
                      {option({"--name"}, "Name of the device", arg("name")),
                       option({"--type"}, "Kind of device", one_of("type", {"TOTP", "WEBAUTHN"}))}),
               record("rm", "Remove a device", {}, {arg("name")})}),
       record("config", "Print an OpenSSH configuration"),
       record("env", "Print the environment of the session", {flag({"--unset"}, "Print unsets")}),
       record("version", "Print the version", {format})});
}

// Some commands of this tool exist under two names. Each pair is made by building the record once,
// copying it and changing the name of the copy, so options and arguments can't drift apart. The
// rest of the tree is one nested record that takes in these records and a few shared parts.
Signature limactl() {
  // Fifteen options that describe a new machine. create takes them as they are; start takes them
  // too, because it can create the instance, and adds --timeout and --foreground for a total of
  // seventeen. edit changes an existing instance and has only its own --set.
  const std::vector<Opt> creating = {
      option({"--name"}, "Name of the instance", arg("name")),
      option({"--cpus"}, "Number of CPUs", arg("count")),
      option({"--memory"}, "Memory in GiB", arg("gib")),
      option({"--disk"}, "Disk in GiB", arg("gib")),
      option({"--vm-type"}, "Virtual machine type", one_of("type", {"qemu", "vz"})),
      option({"--arch"}, "Machine architecture", one_of("arch", {"x86_64", "aarch64"})),
      option({"--mount"}, "Folders to mount", arg("dirs", {folders()})),
      flag({"--mount-writable"}, "Mount them writable"),
      option({"--network"}, "Networks to attach", arg("network")),
      option({"--containerd"}, "Which containerd to run",
             one_of("mode", {"user", "system", "user+system", "none"})),
      option({"--set"}, "Change the template with this yq expression", arg("expression")),
      flag({"--rosetta"}, "Use Rosetta for x86_64 programs"),
      flag({"--video"}, "Give the machine a display"),
      flag({"--plain"}, "Turn off mounts, port forwards and containerd"),
      flag({"--tty"}, "Ask questions on the terminal")};
  // The plain, required form. Commands wrap it as they need: optional for stop and edit, variadic
  // for delete, and unwrapped for shell, clone, rename and the snapshot commands.
  const Argument instance = arg("instance");
  // Shared by stop, by delete with its second name rm, and by disk delete. In list and show-ssh
  // the letter -f means --format, so this constant must not be added to those.
  const Opt force = flag({"-f", "--force"}, "Do not wait or ask");
  // The instance comes first and is required, then an optional command with its words. In "limactl
  // shell default uname -a" the first word after shell is the instance and the rest is run inside
  // it. lima repeats the two options, so a change here usually belongs there as well.
  const Signature shell = record("shell", "Run a command or a shell in an instance",
                                 {option({"--workdir"}, "Run in this folder", arg("dir")),
                                  option({"--shell"}, "Shell to run", arg("shell"))},
                                 {instance, optional_variadic(arg("command"))});
  // Builds its own argument instead of wrapping the instance constant, with the same label. Any
  // number of instances is accepted, including none, which lists them all.
  const Signature list =
      record("list", "List the instances",
             {option({"-f", "--format"}, "Output format or Go template", arg("format")),
              flag({"--json"}, "Print JSON"), flag({"-q", "--quiet"}, "Print only the names"),
              flag({"--list-fields"}, "List the fields of --format")},
             {optional_variadic(arg("instance"))});
  // Copied after list is complete, so later edits to the record above reach both names. list is
  // const and keeps its own name when the copy is renamed.
  Signature ls = list;
  // The name is the only field that differs between the two records.
  ls.name = "ls";
  // The variable can't be called delete, which is a C++ keyword, so it differs from the command's
  // name. At least one instance has to be given: variadic is used here without optional.
  const Signature remove = record("delete", "Delete instances", {force}, {variadic(instance)});
  // Same pattern as ls: a full copy, with force and the instances included.
  Signature rm = remove;
  // Without this line the tree below would contain delete twice and no rm.
  rm.name = "rm";
  // The last word is the target and the ones before it are sources, of which there must be at
  // least one. Files are suggested on both sides, as either can be on the host.
  const Signature copy =
      record("copy", "Copy files between the host and instances",
             {flag({"-r", "--recursive"}, "Copy folders"), flag({"-v", "--verbose"}, "Print more")},
             {variadic(arg("source", {files()})), arg("target", {files()})});
  // The copy takes the switches -r and -v along, so cp accepts the same as copy.
  Signature cp = copy;
  cp.name = "cp";
  // Each pair is listed side by side as two separate subcommands. Subcommands under disk and
  // snapshot reuse the names create, delete and list but are records of their own, unaffected by
  // the constants above. disk delete and unlock accept several disks, while disk create and resize
  // take exactly one. The second --format, in disk create, selects between two image formats and
  // is unrelated to the output format of list and show-ssh.
  return record(
      "limactl", "Manage Lima Linux virtual machines",
      {flag({"--debug"}, "Print debug messages"),
       option({"--log-level"}, "Level of logging",
              one_of("level", {"trace", "debug", "info", "warn", "error"})),
       option({"--log-format"}, "Format of the log", one_of("format", {"text", "json"})),
       flag({"-h", "--help"}, "Show help"), flag({"-v", "--version"}, "Print the version")},
      {},
      {record("create", "Create an instance", creating, {optional(arg("template", {files()}))}),
       record("start", "Start an instance, creating it if needed",
              joined({creating,
                      {option({"--timeout"}, "Wait this long for it to come up", arg("duration")),
                       flag({"--foreground"}, "Run the host agent in the foreground")}}),
              {optional(arg("instance|template", {files()}))}),
       record("stop", "Stop an instance", {force}, {optional(instance)}),
       remove,
       rm,
       list,
       ls,
       shell,
       copy,
       cp,
       record("edit", "Change an instance's configuration",
              {option({"--set"}, "Change it with this yq expression", arg("expression"))},
              {optional(instance)}),
       record("clone", "Copy an instance", {}, {instance, arg("new-name")}),
       record("rename", "Rename an instance", {}, {instance, arg("new-name")}),
       record("factory-reset", "Reset an instance to its first state", {}, {instance}),
       record("info", "Print information about Lima"),
       record("disk", "Manage extra disks", {}, {},
              {record("create", "Create a disk",
                      {option({"--size"}, "Size of the disk", arg("size")),
                       option({"--format"}, "Disk format", one_of("format", {"qcow2", "raw"}))},
                      {arg("name")}),
               record("delete", "Delete disks", {force}, {variadic(arg("name"))}),
               record("list", "List the disks", {flag({"--json"}, "Print JSON")}),
               record("resize", "Grow a disk", {option({"--size"}, "New size", arg("size"))},
                      {arg("name")}),
               record("unlock", "Unlock a disk held by a stopped instance", {},
                      {variadic(arg("name"))})}),
       record("snapshot", "Manage snapshots of an instance", {}, {},
              {record("create", "Take a snapshot",
                      {option({"--tag"}, "Name of the snapshot", arg("tag"))}, {instance}),
               record("apply", "Go back to a snapshot",
                      {option({"--tag"}, "Name of the snapshot", arg("tag"))}, {instance}),
               record("delete", "Delete a snapshot",
                      {option({"--tag"}, "Name of the snapshot", arg("tag"))}, {instance}),
               record("list", "List the snapshots", {flag({"-q", "--quiet"}, "Only the tags")},
                      {instance})}),
       record("prune", "Remove the cached downloads"),
       record("show-ssh", "Print how to reach an instance with ssh",
              {option({"-f", "--format"}, "Output format",
                      one_of("format", {"cmd", "args", "options", "config"}))},
              {instance}),
       record("sudoers", "Write the sudoers file of socket_vmnet"),
       record("validate", "Check template files", {}, {variadic(arg("file", {files()}))}),
       record("completion", "Print a completion script", {},
              {one_of("shell", {"bash", "zsh", "fish", "powershell"})}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// A shorthand for `limactl shell` on the instance named by LIMA_INSTANCE, "default" unless set.
Signature lima() {
  // There is no instance argument, so the first word is already the command: "lima uname -a"
  // corresponds to "limactl shell default uname -a" when the variable is not set. With no words at
  // all it opens a shell, hence optional_variadic. The two options are written out again because
  // the shell record is local to limactl and can't be reached from here.
  return record("lima", "Run a command in a Lima Linux VM",
                {option({"--workdir"}, "Run in this folder", arg("dir")),
                 option({"--shell"}, "Shell to run", arg("shell"))},
                {optional_variadic(arg("command"))});
}

}  // namespace vorn::completion::signatures
