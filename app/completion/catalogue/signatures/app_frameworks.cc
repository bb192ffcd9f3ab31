/*
 * Describes the command lines of seven app development tools as completion records: the
 * subcommands, options and arguments each takes, and where an argument's values come from. Each
 * function builds its record afresh and returns it by value, with no state shared between them.
 * `record` takes its parts by position (name, description, options, arguments, subcommands), so an
 * empty `{}` holds the place of a part left out before a later one. Values come from a fixed set,
 * from files and folders, from a named file filter or from a named generator; an argument with
 * none of these has just its name.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// `-e` and `-p` take their script as text, which is why those arguments have no file source, while
// the positional script is completed from files that pass `filter-node-files`.
Signature node() {
  // The order of the two arguments counts: in `node app.js a b` the script is `app.js`, and `a`
  // and `b` fall to `args`. Both may be missing, because `node` alone and `node -e 1+1` are whole
  // commands.
  return record(
      "node", "Run JavaScript with Node.js",
      {flag({"-v", "--version"}, "Print the version"), flag({"-h", "--help"}, "Show help"),
       option({"-e", "--eval"}, "Run this script", arg("script")),
       option({"-p", "--print"}, "Run this script and print the result", arg("script")),
       flag({"-i", "--interactive"},
            "Start the interactive shell even if standard input is no terminal"),
       option({"-r", "--require"}, "Load this module first", arg("module")),
       flag({"-c", "--check"}, "Check the syntax without running"),
       flag({"--inspect"}, "Turn on the inspector"),
       flag({"--inspect-brk"}, "Turn on the inspector and stop at the first line"),
       flag({"--watch"}, "Restart when the files change"),
       option({"--env-file"}, "Load environment variables from a file", arg("file", {files()}))},
      {optional(arg("script", {filtered_files("filter-node-files")})),
       optional_variadic(arg("args"))});
}

// The word typed is the record's `react-native`; the function has an underscore because a C++ name
// can't hold a hyphen. Generator names are plain strings, so a misspelt one still compiles.
// `bundle` and `start` each spell out `--max-workers`, and a change to one does not reach the
// other.
Signature react_native() {
  // Options of `run-ios` alone. `--configuration` and `--mode` are two spellings of one option, so
  // they share a description and a value. `--simulator`, `--device` and `--udid` each have their
  // own generator, since the first two take a name and the last an identifier.
  const std::vector<Opt> ios = {
      option({"--configuration", "--mode"}, "Build configuration",
             arg("configuration", {generated("xcode_config_generator")})),
      option({"--scheme"}, "Scheme to build", arg("scheme", {generated("xcode_scheme_generator")})),
      option({"--simulator"}, "Run on this simulator",
             arg("name", {generated("ios_get_devices_simulator_generator")})),
      option({"--device"}, "Run on this device",
             arg("name", {generated("ios_get_devices_generator")})),
      option({"--udid"}, "Run on the device with this identifier",
             arg("udid", {generated("ios_get_devices_udid_generator")})),
  };
  // Options of `run-android` alone. `--mode` is an option by itself here, a build variant with no
  // source of values, and not a second spelling of `--configuration` as in the iOS list, so the
  // two lists can't share that entry.
  const std::vector<Opt> android = {
      option({"--deviceId"}, "Run on this device",
             arg("device", {generated("android_get_devices_generator")})),
      option({"--tasks"}, "Gradle tasks to run",
             arg("tasks", {generated("gradle_tasks_generator")})),
      option({"--mode"}, "Build variant", arg("mode")),
  };
  return record(
      "react-native", "Build apps with React Native",
      {flag({"-v", "--version"}, "Print the version"), flag({"-h", "--help"}, "Show help")}, {},
      {
          record("bundle", "Bundle the JavaScript of the app",
                 {option({"--entry-file"}, "Entry file of the app",
                         arg("path", {filtered_files("filter-js-files")})),
                  option({"--platform"}, "Target platform", one_of("platform", {"ios", "android"})),
                  option({"--bundle-output"}, "Write the bundle here", arg("path", {files()})),
                  option({"--max-workers"}, "Number of workers",
                         arg("workers", {generated("worker_generator")}))}),
          record("doctor", "Check the development environment"),
          record("info", "Print information about the environment"),
          record("init", "Create a new app", {}, {arg("name")}),
          record("log-android", "Print the Android logs"),
          record("log-ios", "Print the iOS logs"),
          record("run-android", "Build and run the Android app", android),
          record("run-ios", "Build and run the iOS app", ios),
          record("start", "Start the development server",
                 {option({"--port"}, "Listen on this port", arg("port")),
                  flag({"--reset-cache"}, "Empty the bundler cache"),
                  option({"--max-workers"}, "Number of workers",
                         arg("workers", {generated("worker_generator")}))}),
          record("upgrade", "Upgrade to a newer React Native", {}, {optional(arg("version"))}),
      });
}

// The generator follows what a subcommand acts on: `build` and `serve` ask for `apps`, `e2e` for
// `e2e_apps`, and `lint`, `test` and `run-many` for `apps_and_libs`, which takes in libraries too.
Signature nx() {
  // Kept as a required argument because `run-many` uses it as the value of `--projects`. `lint`
  // and `test` wrap it in `optional` where they use it; made optional here, it would make the
  // value of `-p` optional as well.
  const Argument project = arg("project", {generated("apps_and_libs")});
  // `generate` feeds one argument from two generators, so local generators and local schematics
  // are offered for the same word. `run` takes project and target as a single word, as in
  // `shop:build`, hence one argument named `project:target`, whereas `run-many` splits them over
  // `-p` and `-t`.
  return record(
      "nx", "Run tasks in an Nx workspace",
      {flag({"--version"}, "Print the version"), flag({"--help"}, "Show help")}, {},
      {
          record("build", "Build a project", {}, {optional(arg("project", {generated("apps")}))}),
          record("e2e", "Run the end-to-end tests of an app", {},
                 {optional(arg("project", {generated("e2e_apps")}))}),
          record(
              "generate", "Generate code from a generator",
              {flag({"-d", "--dry-run"}, "Only show what would change")},
              {arg("generator", {generated("local_generators"), generated("local_schematics")})}),
          record("graph", "Show the project graph"),
          record("lint", "Lint a project", {}, {optional(project)}),
          record("list", "List plugins and their capabilities", {},
                 {optional(arg("plugin", {generated("installed_plugins")}))}),
          record("run", "Run a target of a project", {}, {arg("project:target")}),
          record("run-many", "Run a target of several projects",
                 {option({"-t", "--target"}, "Target to run", arg("target")),
                  option({"-p", "--projects"}, "Projects to run it in", project)}),
          record("serve", "Serve an app", {}, {optional(arg("project", {generated("apps")}))}),
          record("test", "Test a project", {}, {optional(project)}),
          record("affected", "Run a target of the affected projects",
                 {option({"-t", "--target"}, "Target to run", arg("target"))}),
      });
}

// `-v` means verbose here, though it prints the version in the node and react-native records, so
// the version and help flags can't simply be copied from one record to another.
Signature flutter() {
  // `emulators --create` wraps its value in `optional`, so the option is complete without a name,
  // while `--launch` needs an id. `format` takes `variadic` files, at least one, and `test` takes
  // `optional_variadic` ones, so `flutter test` alone is a whole command. `pub` has no options or
  // arguments of its own: its two empty lists hold the places before its subcommands.
  return record(
      "flutter", "Build apps with the Flutter SDK",
      {flag({"-h", "--help"}, "Show help"), flag({"--version"}, "Print the version"),
       flag({"-v", "--verbose"}, "Print more detail"),
       option({"-d", "--device-id"}, "Use this device", arg("device"))},
      {},
      {
          record("analyze", "Analyse the project's Dart code"),
          record(
              "build", "Build an executable app", {},
              {one_of("target", {"apk", "appbundle", "ios", "web", "linux", "macos", "windows"})}),
          record("channel", "List or switch Flutter channels", {},
                 {optional(arg("channel", {generated("channels")}))}),
          record("clean", "Remove the build folders"),
          record("create", "Create a new project",
                 {option({"--org"}, "Organisation of the project", arg("org"))},
                 {arg("output", {folders()})}),
          record("devices", "List the connected devices"),
          record("doctor", "Check the installation"),
          record("emulators", "List, start or create emulators",
                 {option({"--launch"}, "Start this emulator", arg("id", {generated("emulators")})),
                  option({"--create"}, "Create an emulator", optional(arg("name")))}),
          record("format", "Format Dart files", {},
                 {variadic(arg("file", {filtered_files("filter-dart-files")}))}),
          record("pub", "Manage the project's packages", {}, {},
                 {record("get", "Fetch the dependencies"),
                  record("upgrade", "Upgrade the dependencies"),
                  record("add", "Add a dependency", {}, {arg("package")}),
                  record("outdated", "List outdated dependencies")}),
          record("run", "Run the app",
                 {flag({"--release"}, "Build in release mode"),
                  option({"-t", "--target"}, "Main entry point",
                         arg("file", {filtered_files("filter-dart-files")}))}),
          record("test", "Run the tests", {},
                 {optional_variadic(arg("file", {filtered_files("filter-dart-files")}))}),
          record("upgrade", "Upgrade Flutter"),
      });
}

// `config` takes two optional words whose order matters: the path alone reads a setting, and a
// value after it changes the setting.
Signature ng() {
  // Already wrapped in `optional`, unlike `project` in the nx record, so the subcommands use it as
  // it is. `build`, `e2e`, `lint`, `serve` and `test` share it, and a change here reaches all
  // five.
  const Argument project = optional(arg("project", {generated("list_projects")}));
  return record(
      "ng", "Develop Angular apps",
      {flag({"--help"}, "Show help"), flag({"--version"}, "Print the version")}, {},
      {
          record("add", "Add a library to the workspace", {}, {arg("collection")}),
          record("build", "Build a project",
                 {option({"-c", "--configuration"}, "Build configuration", arg("configuration"))},
                 {project}),
          record("config", "Read or change workspace settings", {},
                 {optional(arg("json-path")), optional(arg("value"))}),
          record("e2e", "Run end-to-end tests", {}, {project}),
          record("generate", "Generate code from a schematic",
                 {flag({"-d", "--dry-run"}, "Only show what would change")},
                 {arg("schematic"), optional(arg("name"))}),
          record("lint", "Lint a project", {}, {project}),
          record("new", "Create a workspace and an app", {}, {arg("name")}),
          record("serve", "Build and serve a project",
                 {option({"--port"}, "Listen on this port", arg("port")),
                  flag({"-o", "--open"}, "Open the browser")},
                 {project}),
          record("test", "Run unit tests", {}, {project}),
          record("update", "Update the workspace and its dependencies", {},
                 {optional_variadic(arg("package"))}),
          record("version", "Print the version"),
      });
}

// One letter can mean different things at different levels, so an option has to stay on its own
// record. `-l` shows details for `devices`, lists without copying for `sync` and forward-locks for
// `install`. In `adb -s X install -s app.apk` the first `-s` takes the serial number `X`, and the
// second is a flag that takes nothing.
Signature adb() {
  // Shared by `install-multiple`, `backup -f`, `restore`, `keygen` and `sideload`; the first makes
  // it repeatable with `variadic` at the place of use. `install` builds an equal argument of its
  // own, which a change here does not reach.
  const Argument file = arg("file", {files()});
  // Has no source of values. `uninstall` needs exactly one, while `backup` takes several or none,
  // since `-all` can stand in for the names.
  const Argument package = arg("package");
  // Argument order follows the direction of the command: `push` takes local paths and then the
  // remote one, `pull` the remote and then an optional local one, and `reverse` swaps the two
  // words of `forward`. Those last two leave both words optional because `--list` and
  // `--remove-all` need neither. Files and folders are offered for the local side alone, as they
  // are looked up on this machine. `backup` spells its long options with one dash, and each pair
  // such as `-apk` and `-noapk` is two separate flags.
  return record(
      "adb", "Talk to Android devices",
      {flag({"-a"}, "Listen on every interface"), flag({"-d"}, "Use the only USB device"),
       flag({"-e"}, "Use the only running emulator"),
       option({"-s"}, "Use the device with this serial number", arg("serialNumber")),
       option({"-p"}, "Product name or path", arg("product")),
       option({"-H"}, "Host of the adb server", arg("host")),
       option({"-P"}, "Port of the adb server", arg("port"))},
      {},
      {
          record("devices", "List the attached devices",
                 {flag({"-l"}, "Show the details of each")}),
          record("connect", "Connect to a device over TCP/IP", {}, {arg("host[:port]")}),
          record("disconnect", "Disconnect a TCP/IP device", {}, {optional(arg("host[:port]"))}),
          record("push", "Copy files to the device", {},
                 {variadic(arg("local", {files(), folders()})), arg("remote")}),
          record("pull", "Copy files from the device", {flag({"-a"}, "Keep file times and modes")},
                 {arg("remote"), optional(arg("local", {files(), folders()}))}),
          record("sync", "Copy changed files of the build to the device",
                 {flag({"-l"}, "List without copying")}, {optional(arg("directory"))}),
          record(
              "shell", "Run a shell or a command on the device",
              {option({"-e"}, "Escape character", arg("escape")),
               flag({"-n"}, "Do not read standard input"), flag({"-T"}, "Allocate no terminal"),
               flag({"-t"}, "Allocate a terminal"), flag({"-x"}, "Turn off the remote exit codes")},
              {optional_variadic(arg("command"))}),
          record("emu", "Run a command of the emulator console", {}, {variadic(arg("command"))}),
          record("logcat", "Print the device log", {}, {optional_variadic(arg("filter-spec"))}),
          record("forward", "Forward a local port to the device",
                 {flag({"--list"}, "List the forwards"),
                  flag({"--no-rebind"}, "Fail if the port is already forwarded"),
                  flag({"--remove"}, "Remove a forward"),
                  flag({"--remove-all"}, "Remove every forward")},
                 {optional(arg("local")), optional(arg("remote"))}),
          record("reverse", "Forward a device port to this machine",
                 {flag({"--list"}, "List the reverse forwards"),
                  flag({"--no-rebind"}, "Fail if the port is already forwarded"),
                  flag({"--remove"}, "Remove a reverse forward"),
                  flag({"--remove-all"}, "Remove every reverse forward")},
                 {optional(arg("remote")), optional(arg("local"))}),
          record("jdwp", "List the processes that have a JDWP transport"),
          record("install", "Install an app package",
                 {flag({"-l"}, "Forward-lock the app"), flag({"-r"}, "Replace the installed app"),
                  flag({"-t"}, "Allow test packages"), flag({"-s"}, "Install on the SD card"),
                  flag({"-d"}, "Allow a lower version"), flag({"-g"}, "Grant every permission")},
                 {arg("file", {files()})}),
          record(
              "install-multiple", "Install a split app package",
              {flag({"-r"}, "Replace the installed app"), flag({"-p"}, "Install part of the app")},
              {variadic(file)}),
          record("uninstall", "Remove an app", {flag({"-k"}, "Keep its data and cache")},
                 {package}),
          record("bugreport", "Write a bug report", {}, {optional(arg("zipfile", {files()}))}),
          record(
              "backup", "Back up the device",
              {option({"-f"}, "Write the backup to this file", file),
               flag({"-apk"}, "Back up the app packages"),
               flag({"-noapk"}, "Leave out the app packages"),
               flag({"-obb"}, "Back up expansion files"),
               flag({"-noobb"}, "Leave out expansion files"),
               flag({"-shared"}, "Back up shared storage"),
               flag({"-noshared"}, "Leave out shared storage"), flag({"-all"}, "Back up every app"),
               flag({"-system"}, "Include system apps with -all"),
               flag({"-nosystem"}, "Leave out system apps with -all")},
              {optional_variadic(package)}),
          record("restore", "Restore a backup", {}, {file}),
          record("disable-verity", "Turn off dm-verity checking"),
          record("enable-verity", "Turn on dm-verity checking"),
          record("keygen", "Make an adb key pair", {}, {file}),
          record("help", "Show help"),
          record("version", "Show the version"),
          record("start-server", "Start the server"),
          record("kill-server", "Stop the server"),
          record("get-state", "Print the device state"),
          record("get-serialno", "Print the device serial number"),
          record("get-devpath", "Print the device path"),
          record("remount", "Remount the system partitions writable"),
          record("reboot", "Restart the device", {},
                 {optional(one_of(
                     "mode", {"bootloader", "recovery", "sideload", "sideload-auto-reboot"}))}),
          record("sideload", "Install an update package from recovery", {}, {file}),
          record("root", "Restart adbd as root"),
          record("unroot", "Restart adbd without root"),
          record("usb", "Restart adbd listening on USB"),
          record("tcpip", "Restart adbd listening on a TCP port", {}, {arg("port")}),
          record("reconnect", "Reconnect to the device", {},
                 {optional(one_of("target", {"device", "offline"}))}),
      });
}

// Plain `hugo` and `hugo server` both build the site, so their common options are listed once in
// `build` and copied, and each copy then gets its own additions.
Signature hugo() {
  // Case tells options apart: `-D` includes drafts and `-d` names the destination, `-E` includes
  // expired content and `-e` names the environment. The list carries its own `--help`. Being
  // const, it gives both copies the same 21 options to start from.
  const std::vector<Opt> build = {
      option({"-b", "--baseURL"}, "Root URL of the site", arg("url")),
      flag({"-D", "--buildDrafts"}, "Include drafts"),
      flag({"-E", "--buildExpired"}, "Include expired content"),
      flag({"-F", "--buildFuture"}, "Include content dated in the future"),
      option({"--cacheDir"}, "Folder of the cache", arg("dir", {folders()})),
      flag({"--cleanDestinationDir"}, "Remove files from the destination that the source lacks"),
      option({"--config"}, "Configuration files", arg("file", {files()})),
      option({"-c", "--contentDir"}, "Folder of the content", arg("dir", {folders()})),
      option({"-d", "--destination"}, "Write the site to this folder", arg("dir", {folders()})),
      option({"-e", "--environment"}, "Build environment", arg("name")),
      flag({"--gc"}, "Remove unused cache files afterwards"),
      flag({"--minify"}, "Minify the output"),
      option({"-s", "--source"}, "Folder of the site", arg("dir", {folders()})),
      option({"-t", "--theme"}, "Themes to use", arg("theme")),
      option({"--themesDir"}, "Folder of the themes", arg("dir", {folders()})),
      flag({"--quiet"}, "Print nothing"),
      flag({"-v", "--verbose"}, "Print more"),
      flag({"--debug"}, "Print debugging output"),
      flag({"--enableGitInfo"}, "Add the git history to pages"),
      flag({"--templateMetrics"}, "Print how long templates take"),
      flag({"-h", "--help"}, "Show help")};
  // A copy, so what the loop adds stays out of `build` and of `main_options`. It grows from 21
  // options to 28.
  std::vector<Opt> serve = build;
  // Each element is taken by value because a braced list holds const elements, which can't be
  // moved from. The loop's own copy can, and nothing reads it after the move.
  for (Opt server_option : {option({"-p", "--port"}, "Listen on this port", arg("port")),
                            option({"--bind"}, "Listen on this address", arg("ip")),
                            flag({"--disableFastRender"}, "Render everything again on each change"),
                            flag({"--disableLiveReload"}, "Do not reload the browser on changes"),
                            flag({"--navigateToChanged"}, "Go to the changed page on reload"),
                            flag({"--renderToDisk"}, "Serve from disk, not memory"),
                            flag({"-w", "--watch"}, "Rebuild on changes")}) {
    serve.push_back(std::move(server_option));
  }
  // Starts from `build` and not from `serve`, so `--port`, `--bind` and the other server options
  // are not offered on plain `hugo`. It ends with 22 options.
  std::vector<Opt> main_options = build;
  // `--watch` is added to each copy separately; if it were put in `build` as well, both lists
  // would hold it twice.
  main_options.push_back(flag({"-w", "--watch"}, "Rebuild on changes"));
  // For subcommands that don't take the build options. `hugo` and `server` already get `--help`
  // from `build`, so adding this one to them would list it twice.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // `new` has both an optional path and subcommands: `hugo new post.md` fills the path, while in
  // `hugo new site blog` the word `site` picks the subcommand and `blog` is its path. `-f` is
  // written out at both levels because its meaning differs, overwriting a file in one and
  // accepting a folder that is not empty in the other. `--help` is attached record by record:
  // `convert` lists it, but its `toJSON` does not.
  return record(
      "hugo", "Build websites with Hugo", main_options, {},
      {
          record("server", "Build the site and serve it, rebuilding on changes", serve),
          record("new", "Create content, a site or a theme",
                 {option({"-k", "--kind"}, "Archetype to start from", arg("kind")),
                  flag({"-f", "--force"}, "Overwrite a file that exists"), help},
                 {optional(arg("path", {files()}))},
                 {record("site", "Create a site skeleton",
                         {flag({"-f", "--force"}, "Create in a folder that is not empty"),
                          option({"--format"}, "Format of the configuration file",
                                 one_of("format", {"toml", "yaml", "json"})),
                          help},
                         {arg("path", {folders()})}),
                  record("theme", "Create a theme skeleton", {help}, {arg("name")})}),
          record("config", "Print the site's configuration", {help}),
          record("convert", "Convert the front matter of the content", {help}, {},
                 {record("toJSON", "Convert to JSON"), record("toTOML", "Convert to TOML"),
                  record("toYAML", "Convert to YAML")}),
          record("deploy", "Upload the site to a cloud provider",
                 {flag({"--dryRun"}, "Show what would change"),
                  option({"--target"}, "Deploy to this target", arg("target")),
                  flag({"--confirm"}, "Ask before changing anything"), help}),
          record("env", "Print the version and environment"),
          record("gen", "Generate documentation and highlighting styles", {help}, {},
                 {record("chromastyles", "Print the CSS of a highlighting style"),
                  record("doc", "Write the Markdown documentation of the commands"),
                  record("man", "Write the manual pages of the commands")}),
          record("import", "Import a site from another tool", {help}, {},
                 {record("jekyll", "Import a Jekyll site", {},
                         {arg("source", {folders()}), arg("target", {folders()})})}),
          record("list", "List content", {help}, {},
                 {record("all", "List every page"), record("drafts", "List the drafts"),
                  record("expired", "List the expired pages"),
                  record("future", "List the pages dated in the future")}),
          record("mod", "Manage Hugo modules", {help}, {},
                 {record("clean", "Delete the module cache"),
                  record("get", "Fetch and update the modules",
                         {flag({"-u"}, "Update to newer versions")},
                         {optional_variadic(arg("module"))}),
                  record("graph", "Print the module dependency graph"),
                  record("init", "Make the project a module", {}, {optional(arg("path"))}),
                  record("tidy", "Remove unused entries of go.mod and go.sum"),
                  record("vendor", "Copy the modules into _vendor"),
                  record("verify", "Check the modules against their checksums")}),
          record("version", "Print the version"),
          record("help", "Show help on a command", {}, {optional(arg("command"))}),
      });
}

}  // namespace vorn::completion::signatures
