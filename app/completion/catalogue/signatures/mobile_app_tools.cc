/*
 * Describes the command lines of three mobile app programs as trees of records for completion.
 * Each function first names the options and arguments that several subcommands share, then places
 * copies of them in one large nested record, so that a shared wording is changed in one place.
 * joined() combines groups of options into the single list that a record takes; a loose option is
 * put in braces to form a group, while a vector already is one. The functions depend on neither
 * each other nor any stored state.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Command-line tools of cross-platform mobile app frameworks.
namespace vorn::completion::signatures {

// As the NativeScript CLI 9's help of each command gives it.
Signature ns() {
  // The closed set android and ios. Used as it stands it is a required word, as in "ns build
  // android"; optional_platform below is derived from it for commands that can do without, so a
  // platform added here reaches both kinds.
  const Argument platform = one_of("platform", {"android", "ios"});
  // Takes a value, the device's name or identifier, unlike Cordova's --device, which is a bare
  // flag. It also serves the log, run and list-applications records under device.
  const Opt device = option({"--device"}, "Use this device or emulator", arg("device"));
  // Shared by build, deploy and run. The signing options stay separate from it because run takes
  // --release without them.
  const Opt release = flag({"--release"}, "Make a release build");
  // Offered by prepare, build, deploy and run, the four commands that put the native project
  // together.
  const Opt force = flag({"--force"}, "Skip the compatibility checks and reinstall");
  // Wherever this appears it is grouped with force, in build, deploy and run; prepare takes force
  // alone, since it produces no package.
  const Opt aab = flag({"--aab"}, "Make an Android App Bundle");
  // Common to build, run and test. The debug and deploy records leave it out.
  const Opt justlaunch = flag({"--justlaunch"}, "Do not print the app's output");
  // Only prepare and build list this form. The run record lists the opposite flag, --no-hmr, so
  // the two must not be exchanged when the groups are rearranged.
  const Opt hmr = flag({"--hmr"}, "Turn on hot module replacement");
  // The dot belongs to the option's name: --env.aot is one whole word, not --env with a value. The
  // group goes into build, deploy and run. It is a vector so that joined() can take it by name,
  // without further braces.
  const std::vector<Opt> bundler = {
      flag({"--env.aot"}, "Compile Angular ahead of time"),
      flag({"--env.snapshot"}, "Make a V8 snapshot"),
      flag({"--env.compileSnapshot"}, "Compile the snapshot into .so files"),
      flag({"--env.uglify"}, "Minify and obfuscate"),
      flag({"--env.report"}, "Write a webpack report"),
      flag({"--env.sourceMap"}, "Inline source maps"),
      flag({"--env.hiddenSourceMap"}, "Write source maps to the project folder")};
  // For build and deploy only. Each of the four takes a value, and they work as a set: the path
  // finds the keystore, its password opens it, the alias picks a key and the last password unlocks
  // that key. Only the path draws on files(); the others carry just a label.
  const std::vector<Opt> signing = {
      option({"--key-store-path"}, "Keystore to sign with", arg("file", {files()})),
      option({"--key-store-password"}, "Password of the keystore", arg("password")),
      option({"--key-store-alias"}, "Alias in the keystore", arg("alias")),
      option({"--key-store-alias-password"}, "Password of the alias", arg("password"))};
  // A separate value made from platform, which is const and so stays required for the commands
  // that use it directly. doctor, run, test, open and device take this form, so "ns run" is
  // complete without a platform while "ns deploy" still needs one.
  const Argument optional_platform = optional(platform);
  // The build record shows how the groups add up: 4 options in braces, 7 from bundler, 2 from aab
  // and force and 4 from signing make 17. debug has only single options and needs no joined().
  // --path appears twice with different meanings: at the top it points to an existing project,
  // under create to the folder for a new one. test and device accept either a platform or a
  // subcommand, so "ns test ios" and "ns test init" are both described. "ns device run" starts an
  // installed app and is a different record from "ns run".
  return record(
      "ns", "Build mobile apps with NativeScript",
      {flag({"-h", "--help"}, "Show help"),
       option({"--path"}, "Folder of the project", arg("directory", {folders()})),
       option({"--config"}, "Configuration file of the project", arg("file", {files()})),
       flag({"--version"}, "Print the version"),
       option({"--log"}, "Log level", one_of("level", {"trace"}))},
      {},
      {record("help", "Show help of a command", {}, {optional(arg("command"))}),
       record("autocomplete", "Set up shell completion"),
       record("usage-reporting", "Turn anonymous usage reporting on or off", {},
              {optional(one_of("state", {"enable", "disable", "status"}))}),
       record("error-reporting", "Turn anonymous error reporting on or off", {},
              {optional(one_of("state", {"enable", "disable", "status"}))}),
       record("doctor", "Check the system for problems", {}, {optional_platform}),
       record("info", "Print the versions of the CLI, modules and runtimes"),
       record("proxy", "Show the proxy settings"),
       record("migrate", "Migrate the app's dependencies"),
       record("update", "Update the runtimes and modules of the project"),
       record("package-manager", "Print the package manager in use"),
       record("create", "Create a project",
              {option({"--path"}, "Create it in this folder", arg("directory", {folders()})),
               option({"--appid"}, "Application identifier", arg("id")),
               flag({"--js", "--javascript"}, "Use the JavaScript template"),
               flag({"--ts", "--tsc", "--typescript"}, "Use the TypeScript template"),
               flag({"--ng", "--angular"}, "Use the Angular template"),
               flag({"--vue", "--vuejs"}, "Use the Vue.js template"),
               option({"--template"}, "Use this template", arg("template"))},
              {optional(arg("app name"))}),
       record("clean", "Remove the project's build artifacts"),
       record("platform", "Manage the project's platforms", {}, {},
              {record("add", "Target a platform", {}, {platform}),
               record("list", "List the targeted platforms"),
               record("remove", "Stop targeting a platform", {}, {platform}),
               record("update", "Update a platform's runtime", {}, {platform})}),
       record("resources", "Manage App_Resources", {}, {},
              {record("update", "Update the folder layout of App_Resources"),
               record("generate", "Generate images", {}, {},
                      {record("splashes", "Generate the splash screens", {},
                              {arg("image", {files()})}),
                       record("icons", "Generate the icons", {}, {arg("image", {files()})})})}),
       record("prepare", "Copy the app into the platform's folder", {hmr, force}, {platform}),
       record("build", "Build the app",
              joined({{justlaunch, release, device, hmr}, bundler, {aab, force}, signing}),
              {platform}),
       record("deploy", "Install the app on a device",
              joined({{device, flag({"--clean"}, "Rebuild the native app"), release},
                      signing,
                      bundler,
                      {aab, force}}),
              {platform}),
       record("typings", "Generate iOS and Android typings", {}, {platform}),
       record("run", "Run the app on a device or emulator",
              joined({{justlaunch, release, device,
                       flag({"--no-hmr"}, "Turn off hot module replacement")},
                      bundler,
                      {aab, force}}),
              {optional_platform}),
       record("debug", "Debug the app on a device",
              {device, flag({"--debug-brk"}, "Stop at the first line"),
               flag({"--start"}, "Attach to the running app")},
              {platform}),
       record("test", "Run the unit tests", {justlaunch, device}, {optional_platform},
              {record("init", "Set the project up for unit tests",
                      {option({"--framework"}, "Test framework",
                              one_of("framework", {"mocha", "jasmine", "qunit"}))})}),
       record("install", "Install the platforms and dependencies of package.json"),
       record("plugin", "Manage the project's plugins", {}, {},
              {record("add", "Add a plugin", {}, {arg("plugin")}),
               record("remove", "Remove a plugin", {}, {arg("plugin")}),
               record("update", "Update plugins", {}, {optional_variadic(arg("plugin"))})}),
       record("open", "Open the native project in Xcode or Android Studio", {},
              {optional_platform}),
       record("widget", "Add a widget", {}, {}, {record("ios", "Add an iOS widget")}),
       record("hooks", "Install the plugins' lifecycle hooks"),
       record("appstore", "List the apps registered in App Store Connect", {}, {},
              {record("upload", "Upload the project to App Store Connect")}),
       record("device", "List connected devices and emulators", {}, {optional_platform},
              {record("log", "Follow a device's log", {device}),
               record("run", "Run an installed app on a device", {device}, {arg("app id")}),
               record("list-applications", "List the apps installed on the devices", {device})}),
       record("setup", "Set the system up for local builds", {}, {},
              {record("cloud", "Set the system up for cloud builds")})});
}

// As Cordova 13's "cordova help <command>" gives it.
Signature cordova() {
  // Zero or more platforms, so "cordova build" and "cordova build android ios" both fit. The
  // platform add and remove records use variadic() without the optional part instead, because they
  // need at least one name.
  const Argument platforms = optional_variadic(arg("platform"));
  // Shared by add, remove and rm under both platform and plugin, the commands that would otherwise
  // record the change in the project's files.
  const Opt nosave = flag({"--nosave"}, "Do not save it in config.xml and package.json");
  // Five options: four bare flags and --target, which takes a value. compile passes the vector
  // directly as its option list; build and the run group below extend it through joined().
  const std::vector<Opt> target = {
      flag({"--debug"}, "Make a debug build"), flag({"--release"}, "Make a release build"),
      flag({"--device"}, "Deploy to a device"), flag({"--emulator"}, "Deploy to an emulator"),
      option({"--target"}, "Deploy to this target", arg("target"))};
  // Kept out of the target group because compile does not list it, while build, run and emulate
  // do. It is a single option, so joined() needs it inside braces, as in {build_config}.
  const Opt build_config =
      option({"--buildConfig"}, "Use this build configuration", arg("file", {files()}));
  // The 5 target options and 4 more, 9 in all, given unchanged to both run and emulate. An option
  // meant for just one of the two must be added in that record, not here. It has to follow target
  // and build_config, whose values it copies.
  const std::vector<Opt> run = joined(
      {target,
       {flag({"--list"}, "List the available targets"), flag({"--noprepare"}, "Do not prepare"),
        flag({"--nobuild"}, "Do not build"), build_config}});
  // Short forms are full records of their own: rm repeats remove, and ls repeats list, under both
  // platform and plugin. Nothing links such a pair, so an option added to one must be added to the
  // other too. In create the arguments are read by position, path, then id, then name, so a name
  // can be given only after an id. platform update takes exactly one platform, unlike add and
  // remove.
  return record(
      "cordova", "Build mobile apps with Cordova",
      {flag({"-v", "--version"}, "Print the version"), flag({"-d", "--verbose"}, "Log everything"),
       flag({"--nohooks"}, "Do not run hooks")},
      {},
      {record("create", "Create a project",
              {option({"--template"}, "Start from this path, npm package or git URL",
                      arg("template"))},
              {arg("path", {folders()}), optional(arg("id")), optional(arg("name"))}),
       record("help", "Show help of a command", {}, {optional(arg("command"))}),
       record("config", "Manage global options", {}, {},
              {record("set", "Set an option", {}, {arg("key"), optional(arg("value"))}),
               record("get", "Print an option", {}, {arg("key")}),
               record("delete", "Remove an option", {}, {arg("key")}),
               record("edit", "Edit the configuration file"), record("ls", "List the options")}),
       record("info", "Print information for a bug report"),
       record("requirements", "Check the platforms' requirements", {}, {platforms}),
       record("platform", "Manage the project's platforms", {}, {},
              {record("add", "Add platforms",
                      {nosave, flag({"--link"}, "Link a local platform instead of copying")},
                      {variadic(arg("platform"))}),
               record("remove", "Remove platforms", {nosave}, {variadic(arg("platform"))}),
               record("rm", "Remove platforms", {nosave}, {variadic(arg("platform"))}),
               record("update", "Update a platform", {}, {arg("platform")}),
               record("list", "List the installed and available platforms"),
               record("ls", "List the installed and available platforms")}),
       record("plugin", "Manage the project's plugins", {}, {},
              {record("add", "Add plugins",
                      {option({"--searchpath"}, "Look for plugins in this folder first",
                              arg("directory", {folders()})),
                       flag({"--noregistry"}, "Do not search the registry"),
                       flag({"--link"}, "Link a local plugin instead of copying"), nosave,
                       flag({"--shrinkwrap"}, "Save the installed versions"),
                       flag({"--force"}, "Copy the plugin's files over existing ones")},
                      {variadic(arg("plugin"))}),
               record("remove", "Remove plugins", {nosave}, {variadic(arg("plugin"))}),
               record("rm", "Remove plugins", {nosave}, {variadic(arg("plugin"))}),
               record("list", "List the installed plugins"),
               record("ls", "List the installed plugins")}),
       record("prepare", "Copy the files into the platforms", {}, {platforms}),
       record("compile", "Build the platforms", target, {platforms}),
       record("build", "Prepare and compile the platforms", joined({target, {build_config}}),
              {platforms}),
       record("clean", "Remove the build artifacts", {}, {platforms}),
       record("run", "Deploy the app on devices or emulators", run, {platforms}),
       record("emulate", "Run the app in an emulator", run, {platforms}),
       record("serve", "Serve www/ on a local web server", {}, {optional(arg("port"))})});
}

// As Ignite 11's help and its command sources give them.
Signature ignite_cli() {
  // Used by remove-demo and remove-demo-markup and by their short forms, rd and rdm.
  const Opt dry_run = flag({"--dry-run"}, "List the changes without making them");
  // Used by new alone, which otherwise asks about the choices that its options leave open.
  const Opt yes = flag({"-y", "--yes"}, "Take every default");
  // rd and rdm are separate records that repeat the longer commands, so each pair has to be edited
  // together. Under generate the first word is either a generator's name or one of two nested
  // records: in "ignite-cli generate component Button", component fills generator and Button fills
  // name, while splash-screen leads to a record with size options and a colour of its own.
  // --overwrite is declared twice because it replaces a whole folder under new but single files
  // under generate.
  return record(
      "ignite-cli", "Create React Native apps with Ignite", {}, {},
      {record("new", "Create a React Native app",
              {option({"--bundle"}, "Bundle identifier", arg("id")),
               option({"--target-path"}, "Create it in this folder", arg("path", {folders()})),
               option({"--packager"}, "Install with this package manager",
                      one_of("packager", {"npm", "yarn", "pnpm", "bun"})),
               option({"--workflow"}, "Expo workflow", one_of("workflow", {"cng", "manual"})),
               flag({"--git"}, "Start a git repository"),
               flag({"--install-deps"}, "Install the dependencies"),
               flag({"--overwrite"}, "Replace an existing folder"),
               flag({"--remove-demo"}, "Leave out the demo code"),
               flag({"--use-cache"}, "Use the dependency cache"),
               flag({"--new-arch"}, "Use the new architecture"),
               flag({"--experimental"}, "Turn on experimental features"),
               option({"--timeout"}, "Give up after this long", arg("milliseconds")),
               flag({"--no-timeout"}, "Never give up"), flag({"--debug"}, "Print more"), yes},
              {arg("name")}),
       record("generate", "Generate components and other features",
              {option({"--dir"}, "Put the files in this folder", arg("dir", {folders()})),
               option({"--case"}, "Case of the file names",
                      one_of("case", {"camel", "kebab", "snake", "none"})),
               flag({"--overwrite"}, "Replace existing files"),
               flag({"--list"}, "List the generators"),
               flag({"--update"}, "Update the generator templates")},
              {optional(arg("generator")), optional(arg("name"))},
              {record("app-icon", "Generate the app icons"),
               record("splash-screen", "Generate the splash screen",
                      {option({"--android-size"}, "Logo size on Android", arg("pixels")),
                       option({"--ios-size"}, "Logo size on iOS", arg("pixels"))},
                      {arg("background color")})}),
       record("doctor", "Check the environment and print versions"),
       record("rename", "Rename the app", {}, {arg("new name"), optional(arg("bundle id"))}),
       record("remove-demo", "Remove the demo code", {dry_run}),
       record("rd", "Remove the demo code", {dry_run}),
       record("remove-demo-markup", "Remove the @demo markup", {dry_run}),
       record("rdm", "Remove the @demo markup", {dry_run}),
       record("cache", "Manage the dependency cache", {}, {},
              {record("help", "Show help"), record("path", "Print the cache's folder"),
               record("clear", "Empty the cache")}),
       record("update", "Update the generator templates"),
       record("issue", "Open a GitHub issue for Ignite", {}, {optional(arg("title"))}),
       record("help", "Show help")});
}

}  // namespace vorn::completion::signatures
