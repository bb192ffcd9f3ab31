/*
 * Builds the completion records for the npm and yarn command lines as nested Signature values.
 * npm() and yarn() each make one tree on every call: a root record with the program's own options,
 * then one record per subcommand, some with records of their own beneath. The helpers in the
 * unnamed namespace supply pieces that recur in the trees, such as the script argument. No state
 * is kept between calls. Where suggestions have to be computed, an argument carries only the name
 * of a generator, so those names tie the trees to code elsewhere.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// Carries a label and no source of suggestions, so a package typed after "npm install" or "yarn
// add" is treated as free text. Where yarn() wants suggested packages, it builds its own argument
// with a generator instead of calling this.
Argument package(std::string_view name = "package") { return arg(name); }
// Shared by "npm run", "yarn run" and the root of yarn, so a change to the label or the generator
// name reaches all three. It returns a plain argument; yarn's root wraps it in optional() because
// yarn can also run with no script named.
Argument script() { return arg("script", {generated("get_scripts_generator")}); }

// Passes both parameters straight to flag(), so the result is the same as a direct flag() call.
// These options take no value: in "npm install -D foo", foo is the package argument and not the
// value of -D.
Opt save_kind(std::initializer_list<std::string_view> names, std::string_view description) {
  return flag(names, description);
}

// Options of "npm install" alone. Other commands that accept some of the same names, such as
// --ignore-scripts on "ci" or --no-save on "uninstall", spell them out again, so an edit here does
// not reach them.
std::vector<Opt> npm_install_options() {
  // Only the last entry takes a value. It repeats the workspace option that npm() builds for its
  // other commands, so its names, text and generator have to be changed in both places to keep
  // "npm install -w" and "npm run -w" alike.
  return {
      save_kind({"-D", "--save-dev"}, "Save as a development dependency"),
      save_kind({"-O", "--save-optional"}, "Save as an optional dependency"),
      save_kind({"-E", "--save-exact"}, "Save the exact version"),
      flag({"--no-save"}, "Do not change package.json"),
      flag({"-g", "--global"}, "Install globally"),
      flag({"--production"}, "Leave out development dependencies"),
      flag({"--dry-run"}, "Only show what would change"),
      flag({"--ignore-scripts"}, "Do not run package scripts"),
      flag({"--legacy-peer-deps"}, "Ignore peer dependency conflicts"),
      option({"-w", "--workspace"}, "Work in this workspace",
             arg("workspace", {generated("workspace_generator")})),
  };
}

}  // namespace

// The root takes no positional argument of its own: the first plain word after "npm" can only be
// matched against the subcommands. This differs from yarn(), whose root also accepts a script
// name.
Signature npm() {
  // Built once and copied into the option lists of exec, init, run and uninstall, which keeps the
  // four identical. Commands without it in their list, such as ls or publish, do not offer -w.
  const Opt workspace = option({"-w", "--workspace"}, "Work in this workspace",
                               arg("workspace", {generated("workspace_generator")}));
  // The parts of a record come in a fixed order: name, description, options, positional arguments,
  // subcommands. Trailing parts may be left out, but an earlier one must be held open with {}, or
  // a list lands in the wrong role. For example, "explain" passes {} for options before its
  // package argument, and "cache" passes {} twice before its children. For "npm audit fix --force"
  // the path is the root, then audit, then fix, and --force belongs to fix alone, so it is not
  // offered directly after "audit".
  return record(
      "npm", "Install and manage Node.js packages",
      {flag({"-v", "--version"}, "Print the version of npm"),
       flag({"-l"}, "Show the usage of every command"), flag({"-h", "--help"}, "Show help")},
      {},
      {
          record("access", "Set the access level of published packages"),
          record("adduser", "Add a registry user account"),
          record("audit", "Look for known vulnerabilities in dependencies", {}, {},
                 {record("fix", "Install compatible updates of vulnerable dependencies",
                         {flag({"--force"}, "Allow breaking updates")}),
                  record("signatures", "Verify the signatures of installed packages")}),
          record("cache", "Manage the package cache", {}, {},
                 {record("add", "Add packages to the cache", {}, {variadic(package())}),
                  record("clean", "Empty the cache", {flag({"--force"}, "Really empty it")}),
                  record("verify", "Check the cache")}),
          record("ci", "Install a project from its lock file, cleanly",
                 {flag({"--ignore-scripts"}, "Do not run package scripts")}),
          record("config", "Manage the npm configuration", {}, {},
                 {record("get", "Print a setting", {}, {optional_variadic(arg("key"))}),
                  record("set", "Change a setting", {}, {variadic(arg("key=value"))}),
                  record("delete", "Remove a setting", {}, {variadic(arg("key"))}),
                  record("list", "List the settings", {flag({"--json"}, "Print JSON")}),
                  record("edit", "Edit the configuration file")}),
          record("dedupe", "Reduce duplication in the package tree"),
          record("exec", "Run a command from a package", {workspace},
                 {arg("command"), optional_variadic(arg("args"))}),
          record("explain", "Tell why a package is installed", {}, {variadic(package())}),
          record("help", "Show help on npm", {}, {optional(arg("term"))}),
          record("init", "Create a package.json file",
                 {flag({"-y", "--yes"}, "Accept every default"), workspace},
                 {optional(arg("initializer"))}),
          record("install", "Install packages", npm_install_options(),
                 {optional_variadic(package())}),
          record("link", "Link a package folder", {}, {optional(package())}),
          record("login", "Log in to a registry"),
          record("logout", "Log out of a registry"),
          record("ls", "List installed packages",
                 {flag({"-a", "--all"}, "Show every dependency"),
                  option({"--depth"}, "Show dependencies this deep", arg("depth")),
                  flag({"-g", "--global"}, "List global packages"), flag({"--json"}, "Print JSON")},
                 {optional_variadic(package())}),
          record("outdated", "List outdated packages",
                 {flag({"-g", "--global"}, "Check global packages")}),
          record("pack", "Make a tarball from a package"),
          record("prefix", "Print the project's folder"),
          record("prune", "Remove packages not in the dependency tree"),
          record("publish", "Publish a package",
                 {option({"--tag"}, "Publish under this tag", arg("tag")),
                  option({"--access"}, "Access level", one_of("level", {"public", "restricted"})),
                  flag({"--dry-run"}, "Only show what would be published")}),
          record("rebuild", "Rebuild installed packages", {}, {optional_variadic(package())}),
          record("root", "Print the node_modules folder"),
          record("run", "Run a script of package.json",
                 {workspace, flag({"--workspaces"}, "Run in every workspace"),
                  flag({"--if-present"}, "Do nothing when the script is missing"),
                  flag({"--silent"}, "Print nothing from npm itself")},
                 {script(), optional_variadic(arg("args"))}),
          record("search", "Search the registry for packages", {}, {variadic(arg("term"))}),
          record("start", "Run the start script", {}, {optional_variadic(arg("args"))}),
          record("stop", "Run the stop script"),
          record("test", "Run the test script", {}, {optional_variadic(arg("args"))}),
          record("uninstall", "Remove packages",
                 {flag({"-g", "--global"}, "Remove global packages"),
                  flag({"--no-save"}, "Do not change package.json"), workspace},
                 {variadic(package())}),
          record("update", "Update packages", {flag({"-g", "--global"}, "Update global packages")},
                 {optional_variadic(package())}),
          record("version", "Change the version of the package", {},
                 {optional(one_of("version", {"major", "minor", "patch", "premajor", "preminor",
                                              "prepatch", "prerelease"}))}),
          record("view", "Show a package's registry details", {},
                 {package(), optional_variadic(arg("field"))}),
          record("whoami", "Print the logged-in user name"),
      });
}

// The root has both an optional script argument and subcommands, because "yarn build" is short for
// "yarn run build". The first word may therefore be either one: "add" matches a subcommand, while
// "build" has no record here and falls to the script argument.
Signature yarn() {
  // For commands that act on packages the project already depends on: outdated, remove and
  // upgrade. "add" uses package() instead, since what it adds is usually not a dependency yet.
  const Argument dependency = arg("package", {generated("dependencies_generator")});
  // Three generators supply package names, and each belongs to a different scope. The project
  // commands use dependency, "global remove" and "global upgrade" use
  // get_global_packages_generator, and "why" uses all_dependencies_generator. Swapping them would
  // suggest names from the wrong set. The wrappers state how many values a command takes: "remove"
  // has a variadic argument, while "upgrade" and "outdated" make it optional, since without names
  // they cover the whole project. The key of "config get", "set" and "delete" comes from
  // config_list, but the value of "set" is free text.
  return record(
      "yarn", "Install and manage JavaScript packages with Yarn",
      {flag({"-v", "--version"}, "Print the version of Yarn"), flag({"-h", "--help"}, "Show help"),
       option({"--cwd"}, "Run in this folder", arg("cwd", {folders()})),
       flag({"--silent"}, "Print nothing from yarn itself")},
      {optional(script())},
      {
          record(
              "add", "Add packages to the project",
              {flag({"-D", "--dev"}, "Add as development dependencies"),
               flag({"-P", "--peer"}, "Add as peer dependencies"),
               flag({"-O", "--optional"}, "Add as optional dependencies"),
               flag({"-E", "--exact"}, "Save the exact version"),
               flag({"-T", "--tilde"}, "Save a patch-level range"),
               flag({"-W", "--ignore-workspace-root-check"}, "Allow adding at the workspace root")},
              {variadic(package())}),
          record("cache", "Manage the package cache", {}, {},
                 {record("clean", "Empty the cache", {}, {optional_variadic(package())}),
                  record("dir", "Print the cache folder"),
                  record("list", "List the cached packages")}),
          record(
              "config", "Manage the Yarn configuration", {}, {},
              {record("get", "Print a setting", {}, {arg("key", {generated("config_list")})}),
               record("set", "Change a setting", {},
                      {arg("key", {generated("config_list")}), arg("value")}),
               record("delete", "Remove a setting", {}, {arg("key", {generated("config_list")})}),
               record("list", "List the settings")}),
          record("global", "Manage globally installed packages", {}, {},
                 {record("add", "Install packages globally", {}, {variadic(package())}),
                  record("bin", "Print the folder of global executables"),
                  record("dir", "Print the folder of global packages"),
                  record("list", "List global packages"),
                  record("remove", "Remove global packages", {},
                         {variadic(arg("package", {generated("get_global_packages_generator")}))}),
                  record("upgrade", "Upgrade global packages", {},
                         {optional_variadic(
                             arg("package", {generated("get_global_packages_generator")}))})}),
          record("info", "Show a package's registry details", {},
                 {package(), optional(arg("field"))}),
          record("init", "Create a package.json file",
                 {flag({"-y", "--yes"}, "Accept every default"),
                  flag({"-p", "--private"}, "Mark the package private")}),
          record("install", "Install every dependency of the project",
                 {flag({"--frozen-lockfile"}, "Fail when the lock file needs changes"),
                  flag({"--production"}, "Leave out development dependencies"),
                  flag({"--ignore-scripts"}, "Do not run package scripts"),
                  flag({"--offline"}, "Use only the cache")}),
          record("list", "List installed packages",
                 {option({"--depth"}, "Show dependencies this deep", arg("depth")),
                  option({"--pattern"}, "Only packages matching a pattern", arg("pattern"))}),
          record("outdated", "List outdated packages", {}, {optional_variadic(dependency)}),
          record("remove", "Remove packages from the project", {}, {variadic(dependency)}),
          record("run", "Run a script of package.json", {},
                 {script(), optional_variadic(arg("args"))}),
          record("test", "Run the test script"),
          record("upgrade", "Upgrade packages",
                 {flag({"-L", "--latest"}, "Ignore the version range of package.json")},
                 {optional_variadic(dependency)}),
          record("upgrade-interactive", "Pick packages to upgrade",
                 {flag({"--latest"}, "Offer the latest versions")}),
          record("why", "Tell why a package is installed", {},
                 {arg("package", {generated("all_dependencies_generator")})}),
          record("workspace", "Run a command in a workspace", {},
                 {arg("workspace"), arg("command")}),
          record("workspaces", "Manage the workspaces", {}, {},
                 {record("info", "Show the workspace tree"),
                  record("run", "Run a command in every workspace", {}, {arg("command")})}),
      });
}

}  // namespace vorn::completion::signatures
