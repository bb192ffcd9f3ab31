/*
 * Describes the command lines of several cloud and deployment tools as completion records, one
 * function per program. Each function builds its whole tree in a single return expression and
 * hands it back by value, so the functions can be called in any order and share no state. Options
 * or arguments that recur within one program are first held in const locals and then copied into
 * each record that needs them. rclone goes further and uses two small lambdas to stamp out
 * subcommands of the same shape. In calls to record() the order is name, description, options,
 * arguments, subcommands, with empty braces filling a place that is skipped.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// There are no subcommands: the bare argument itself selects the context, and the flags replace
// that action. The argument is optional because the program can also be run without one.
Signature kubectx() {
  // The option -d has a variadic value, so several contexts may follow it, as in "kubectx -d a b",
  // and it draws on a generator of its own. The positional argument combines three sources: two
  // generators and the fixed text "-", which needs a literal because it is a shorthand and not the
  // name of a context.
  return record(
      "kubectx", "Switch between Kubernetes contexts",
      {option({"-d"}, "Delete contexts", variadic(arg("context", {generated("delete_context")}))),
       flag({"-c", "--current"}, "Print the current context"),
       flag({"-u", "--unset"}, "Unset the current context"), flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Print the version")},
      {optional(arg("context", {generated("kubectx_context"), generated("context"),
                                literal("-", "Switch to the previous context")}))});
}

// Has the same shape as kubectx(), with a namespace as the positional argument, but with neither a
// delete nor an unset option. The two are written out separately, so a change to one does not
// carry over to the other.
Signature kubens() {
  // The argument stays optional so that a call with flags alone, such as "kubens -c", fits the
  // record. As in kubectx(), "-" is a fixed suggestion next to the generated ones.
  return record(
      "kubens", "Switch between Kubernetes namespaces",
      {flag({"-c", "--current"}, "Print the current namespace"),
       flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")},
      {optional(arg("namespace", {generated("kubens_context"), generated("context"),
                                  literal("-", "Switch to the previous namespace")}))});
}

// Names with a colon, such as "apps:create", are complete subcommand names. They sit on the same
// level as "apps" and are not nested below it, because the user types them as one word. Nesting
// "create" under "apps" would describe "heroku apps create" instead.
Signature heroku() {
  // Held once so that the spellings and the generator stay the same for each subcommand that acts
  // on an existing app. Every {app} below copies it into a new option list, so the records do not
  // depend on this local after the return. Adding a spelling here changes all of those subcommands
  // together.
  const Opt app =
      option({"-a", "--app"}, "Work on this app", arg("app", {generated("get_app_generator")}));
  // The two empty braces stand for options and arguments, since the program's own record has
  // neither. apps:create takes a positional app with no generator, because the name is a new one,
  // whereas apps:destroy takes the shared option to pick an existing app. config:set expects pairs
  // such as "KEY=value", while config:unset takes bare keys; both are variadic, so one call can
  // handle several.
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

// The deployment and the environment are chosen by options of the program itself, so the
// subcommands do not repeat them. That is why delete-deployment has only --force and no argument
// naming what to delete: the name comes from -d, as in "bosh -d web delete-deployment".
Signature bosh() {
  // The text "deployments" has two separate roles: inside generated() it names a source of
  // suggestions for -d, and further down it is the name of a subcommand. Renaming one does not
  // call for renaming the other. Short flags do not carry the same meaning across programs either:
  // -v prints the version here but asks for more detail in ansible() and rclone().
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

// The project is an option of the program, so deploy and the other subcommands do not list it
// again. The subcommand "use" is the one that also takes an alias as a positional argument. As in
// heroku(), "emulators:start" and "projects:list" are single words and not nested commands.
Signature firebase() {
  // Serves three places: the value of --project, the value of --unalias and the positional
  // argument of "use". Because it is const, wrapping it in optional() for "use" cannot change it,
  // and the value stays required for the two options.
  const Argument alias = arg("alias", {generated("project_aliases")});
  // Case separates -P, the project, from the -p of serve, which is a port. The two --only options
  // are separate entries with different placeholders, since one limits deploy targets and the
  // other limits emulators. In "use", --add takes a project and not the shared alias, because the
  // alias is what that call is about to create.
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

// A flat record: the fifth parameter of record() is left out because this program has no
// subcommands. The host pattern is not wrapped in optional(), so it is described as required, and
// the work to do is given through options such as -m and -a.
Signature ansible() {
  // Entries are sorted by their first spelling, with the long-only ones ahead of those with a
  // short form and capitals ahead of small letters; keep a new entry in that order. Several
  // letters differ only by case and mean different things: -K asks for the privilege password and
  // -k for the connection password, -T is a time-out and -t a log folder, -M is a search path and
  // -m a module. Spellings within one pair of braces are aliases of one option, so -i, --inventory
  // and --inventory-file share a single description and value.
  return record(
      "ansible", "Run Ansible tasks on hosts",
      {flag({"--ask-vault-password", "--ask-vault-pass"}, "Ask for the vault password"),
       option({"--become-method"}, "How to gain privileges", arg("become_method")),
       option({"--become-password-file", "--become-pass-file"},
              "Read the privilege password from a file", arg("file", {files()})),
       option({"--become-user"}, "Run as this user", arg("become_user")),
       option({"--connection-password-file", "--conn-pass-file"},
              "Read the connection password from a file", arg("file", {files()})),
       flag({"--list-hosts"}, "List the matching hosts and exit"),
       option({"--playbook-dir"}, "Folder to act as the playbook's", arg("basedir", {folders()})),
       option({"--private-key", "--key-file"}, "Connect with this private key",
              arg("private_key_file", {files()})),
       option({"--scp-extra-args"}, "Extra arguments for scp", arg("args")),
       option({"--sftp-extra-args"}, "Extra arguments for sftp", arg("args")),
       option({"--ssh-common-args"}, "Arguments for sftp, scp and ssh", arg("args")),
       option({"--ssh-extra-args"}, "Extra arguments for ssh", arg("args")),
       option({"--task-timeout"}, "Seconds a task may run", arg("seconds")),
       option({"--vault-id"}, "Vault identity to use", arg("vault-id")),
       option({"--vault-password-file", "--vault-pass-file"}, "Read the vault password from a file",
              arg("file", {files()})),
       flag({"--version"}, "Show the version and exit"),
       option({"-B", "--background"}, "Run in the background, giving up after this many seconds",
              arg("seconds")),
       flag({"-C", "--check"}, "Predict changes without making them"),
       flag({"-D", "--diff"}, "Show the differences in changed files"),
       flag({"-K", "--ask-become-pass"}, "Ask for the privilege password"),
       option({"-M", "--module-path"}, "Add folders to the module path", arg("path", {folders()})),
       option({"-P", "--poll"}, "Seconds between polls of a background task", arg("poll_interval")),
       option({"-T", "--timeout"}, "Connection time-out in seconds", arg("timeout")),
       option({"-a", "--args"}, "Arguments of the module", arg("module_args")),
       flag({"-b", "--become"}, "Run with raised privileges"),
       option({"-c", "--connection"}, "Connection type", arg("connection")),
       option({"-e", "--extra-vars"}, "Set variables, or @file to read them", arg("vars")),
       option({"-f", "--forks"}, "Hosts to run at once", arg("forks")),
       flag({"-h", "--help"}, "Show help and exit"),
       option({"-i", "--inventory", "--inventory-file"}, "Inventory file or host list",
              arg("inventory", {files()})),
       flag({"-k", "--ask-pass"}, "Ask for the connection password"),
       option({"-l", "--limit"}, "Limit the hosts to a pattern", arg("subset")),
       option({"-m", "--module-name"}, "Module to run", arg("module_name")),
       flag({"-o", "--one-line"}, "Condense the output"),
       option({"-t", "--tree"}, "Write a log per host into this folder", arg("tree", {folders()})),
       option({"-u", "--user"}, "Connect as this user", arg("remote_user")),
       flag({"-v", "--verbose"}, "Print more detail; repeat for more")},
      {arg("pattern")});
}

// Most subcommands fall into two shapes, a transfer between two paths or an action on one path,
// and each shape has a lambda that fills in the common parts. Subcommands that need other flags or
// arguments call record() directly. The locals must come before the lambdas that capture them, and
// the lambdas before the return expression that calls them.
Signature rclone() {
  // Offers both files and folders because rclone accepts local paths as well as remote ones. The
  // name is what tells it apart from the next two arguments, which have the same sources.
  const Argument remote_path = arg("remote:path", {files(), folders()});
  // Kept apart from the destination, although the suggestions are the same, so that the two
  // placeholders tell the user which end is being typed.
  const Argument source = arg("source:path", {files(), folders()});
  // Also used without the source: copyurl pairs it with a URL, so the destination is the second
  // argument there too.
  const Argument destination = arg("dest:path", {files(), folders()});
  // Belongs to the six commands made by transfer_command. It is attached to them and not to the
  // program, so listing commands such as ls do not offer options like --backup-dir. check compares
  // two paths but changes neither, so it has its own short list instead of this one. An option
  // added here appears on all six commands at once.
  const std::vector<Opt> transfer = {
      flag({"-n", "--dry-run"}, "Show what would change without changing it"),
      flag({"-i", "--interactive"}, "Ask before each change"),
      flag({"-P", "--progress"}, "Show progress"),
      option({"--transfers"}, "File transfers to run at once", arg("int")),
      option({"--checkers"}, "Checkers to run at once", arg("int")),
      flag({"-c", "--checksum"}, "Compare checksums and sizes"),
      flag({"--size-only"}, "Compare sizes only"),
      flag({"-u", "--update"}, "Skip files newer at the destination"),
      flag({"--ignore-existing"}, "Skip files that exist at the destination"),
      option({"--backup-dir"}, "Keep replaced files here", arg("dir")),
      option({"--bwlimit"}, "Bandwidth limit", arg("limit")),
      option({"--exclude"}, "Leave out matching files", arg("pattern")),
      option({"--exclude-from"}, "Read exclude patterns from a file", arg("file", {files()})),
      option({"--include"}, "Take only matching files", arg("pattern")),
      option({"--include-from"}, "Read include patterns from a file", arg("file", {files()})),
      option({"-f", "--filter"}, "Add a filtering rule", arg("rule")),
      option({"--filter-from"}, "Read filtering rules from a file", arg("file", {files()})),
      flag({"--delete-excluded"}, "Delete excluded files at the destination"),
      option({"--max-age"}, "Only files younger than this", arg("duration")),
      option({"--min-age"}, "Only files older than this", arg("duration")),
      option({"--max-size"}, "Only files smaller than this", arg("size")),
      option({"--min-size"}, "Only files bigger than this", arg("size")),
      option({"--max-depth"}, "Descend at most this deep", arg("int")),
      flag({"--fast-list"}, "List recursively where the remote can"),
      flag({"--no-traverse"}, "Do not list the destination"),
      flag({"-L", "--copy-links"}, "Follow symbolic links"),
      flag({"-l", "--links"}, "Copy symbolic links as .rclonelink files")};
  // Captures by reference, which holds because the lambda is called only inside this function,
  // while the locals are alive. Storing or returning it would leave the references dangling.
  const auto transfer_command = [&](std::string_view name, std::string_view description) {
    // The list is const and needed again by the next command, so each call passes a copy. The
    // order of the two arguments is the order on the command line: in "rclone copy a b", a is the
    // source and b the destination. Swapping them would mislabel both ends for all six commands.
    return record(name, description, transfer, {source, destination});
  };
  // For commands with one required path and no options of their own. Once a command needs a flag,
  // it has to move to a direct record() call, as lsf does for --format and --recursive.
  const auto path_command = [&](std::string_view name, std::string_view description) {
    // The empty braces hold the place of the options; without them the path would be passed where
    // options are expected.
    return record(name, description, {}, {remote_path});
  };
  // Argument lists are positional, so their order matters: hashsum takes the hash first, as in
  // "rclone hashsum MD5 remote:dir", and mount takes the remote before the mount point. A variadic
  // argument comes last, as in rc, where "key=value" pairs follow the command. one_of() serves
  // both as an option's value, for --vfs-cache-mode, and as a positional argument, for serve,
  // where it is required; config wraps it in optional() because the action may be left out. These
  // choices are fixed lists, so a new protocol or action has to be added by hand.
  return record(
      "rclone", "Sync files with cloud storage",
      {option({"--config"}, "Use this configuration file", arg("file", {files()})),
       flag({"-v", "--verbose"}, "Print more detail; repeat for more"),
       flag({"-q", "--quiet"}, "Print as little as possible"),
       option({"--log-file"}, "Log to this file", arg("file", {files()})),
       option({"--log-level"}, "Log level", one_of("level", {"DEBUG", "INFO", "NOTICE", "ERROR"})),
       option({"--retries"}, "Retry failed operations this many times", arg("int")),
       option({"--stats"}, "Time between statistics", arg("duration")),
       flag({"--human-readable"}, "Print sizes with units"), flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Show the version")},
      {},
      {
          transfer_command("copy", "Copy files, skipping identical ones"),
          transfer_command("copyto", "Copy files or one file to a new name"),
          transfer_command("sync", "Make the destination the same as the source"),
          transfer_command("move", "Move files to the destination"),
          transfer_command("moveto", "Move a file or folder to a new name"),
          transfer_command("bisync", "Synchronise two paths both ways"),
          record("check", "Check that the files of source and destination match",
                 {flag({"--one-way"}, "Check only that source files are at the destination"),
                  flag({"--download"}, "Compare the downloaded data")},
                 {source, destination}),
          record("copyurl", "Copy the content of a URL", {}, {arg("url"), destination}),
          path_command("ls", "List objects with their sizes"),
          path_command("lsd", "List folders"),
          path_command("lsl", "List objects with times and sizes"),
          record("lsf", "List folders and objects for parsing",
                 {option({"-F", "--format"}, "Fields to print", arg("format")),
                  flag({"-R", "--recursive"}, "List recursively")},
                 {remote_path}),
          path_command("lsjson", "List folders and objects as JSON"),
          path_command("tree", "List the contents as a tree"),
          path_command("ncdu", "Explore disk use in a text interface"),
          path_command("size", "Print the total size and number of objects"),
          path_command("cat", "Print files"),
          path_command("mkdir", "Make a folder"),
          path_command("rmdir", "Remove an empty folder"),
          path_command("rmdirs", "Remove empty folders under the path"),
          path_command("delete", "Remove the files of the path"),
          path_command("deletefile", "Remove one file"),
          path_command("purge", "Remove the path and its contents"),
          path_command("touch", "Create a file or change its time"),
          path_command("about", "Show the quota of the remote"),
          path_command("cleanup", "Clean up the remote"),
          path_command("link", "Make a public link to a file or folder"),
          path_command("md5sum", "Print the MD5 sums of the objects"),
          path_command("sha1sum", "Print the SHA-1 sums of the objects"),
          path_command("dedupe", "Find and deal with duplicate names"),
          record("rcat", "Copy standard input to a file", {}, {remote_path}),
          record("hashsum", "Print the hashes of the objects", {}, {arg("hash"), remote_path}),
          record("mount", "Mount the remote as a file system",
                 {flag({"--daemon"}, "Run in the background"),
                  flag({"--read-only"}, "Mount read-only"),
                  option({"--vfs-cache-mode"}, "Cache mode",
                         one_of("mode", {"off", "minimal", "writes", "full"}))},
                 {remote_path, arg("mountpoint", {folders()})}),
          record("serve", "Serve a remote over a protocol", {},
                 {one_of("protocol", {"dlna", "docker", "ftp", "http", "nfs", "restic", "s3",
                                      "sftp", "webdav"}),
                  remote_path}),
          record("config", "Manage the configuration of remotes", {},
                 {optional(one_of("action", {"create", "delete", "disconnect", "dump", "edit",
                                             "file", "password", "paths", "providers", "reconnect",
                                             "show", "touch", "update", "userinfo"}))}),
          record("listremotes", "List the configured remotes",
                 {flag({"--long"}, "Show each remote's type too")}),
          record("obscure", "Obscure a password for the configuration file", {}, {arg("password")}),
          record("authorize", "Authorise a remote on a machine with a browser", {},
                 {arg("backend")}),
          record("backend", "Run a command of a backend", {}, {arg("command"), remote_path}),
          record("rc", "Run a command against a running rclone", {},
                 {arg("command"), optional_variadic(arg("key=value"))}),
          record("rcd", "Serve remote control commands only"),
          record("selfupdate", "Update the rclone program"),
          record("completion", "Print a completion script", {},
                 {one_of("shell", {"bash", "fish", "powershell", "zsh"})}),
          record("version", "Show the version"),
          record("help", "Show help for commands, flags and backends", {},
                 {optional(arg("topic"))}),
      });
}

}  // namespace vorn::completion::signatures
