/*
 * Builds the completion records of three version managers, each as one nested value that its
 * function returns. Data runs inside out: flag() and option() make options, arg() and one_of()
 * make arguments, and record() gathers them under a command, which becomes a child of the
 * program's root record. The lists given to record() go by position: options, then arguments, then
 * subcommands. The functions keep no state and can run in any order. The two Node.js tools draw on
 * the same small helpers for options they spell alike, while the Flutter one writes out its own.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Version managers, from their published references: nvm, fnm and fvm.
namespace vorn::completion::signatures {
namespace {

// Serves both nvm() and fnm(), so a change to the wording shows in both programs. It fits only
// where --lts stands alone. The list-remote command of fnm takes a release name after --lts, so it
// declares an option of its own instead of calling this.
Opt lts_option() { return flag({"--lts"}, "The latest LTS release"); }
// Only nvm() reaches this, directly for "use" and through exec_options() for "exec" and "run".
Opt silent_option() { return flag({"--silent"}, "Print nothing"); }
// Gives "nvm exec" and "nvm run" the same two options, so an option added here appears on both.
// "nvm use" also offers these two, but lists them itself beside --save and would not pick up an
// addition made here.
std::vector<Opt> exec_options() { return {silent_option(), lts_option()}; }

}  // namespace

// Being outside the unnamed namespace, this function can be linked from other source files, unlike
// the helpers above. It takes nothing and builds a new tree on each call.
Signature nvm() {
  // An empty {} holds the place of a list when a later one follows: the root has no arguments of
  // its own but must skip that slot to reach its subcommands, and "cache" skips both options and
  // arguments to reach "dir" and "clear". Trailing lists can be left out, as "current" does.
  // Argument order is the order typed: in "nvm exec 20 node app.js", 20 fills version, node fills
  // command and app.js fills the rest. The dots in "args..." are only part of the name; optional()
  // is what lets it be missing.
  return record(
      "nvm", "Manage Node.js versions",
      {flag({"--help"}, "Show help"), flag({"--version"}, "Print the version of nvm"),
       flag({"--no-colors"}, "Print without colours")},
      {},
      {record("install", "Download and install a Node.js version",
              {flag({"-s"}, "Build from source"), flag({"-b"}, "Use only binaries"),
               option({"--reinstall-packages-from"},
                      "Reinstall the global packages of this version", arg("version")),
               lts_option(),
               flag({"--skip-default-packages"}, "Do not install the default global packages"),
               flag({"--latest-npm"}, "Upgrade npm to the latest version it supports"),
               flag({"--no-progress"}, "Hide the download progress")},
              {optional(arg("version"))}),
       record("uninstall", "Remove a Node.js version", {lts_option()}, {arg("version")}),
       record("use", "Switch this shell to a Node.js version",
              {silent_option(), lts_option(), flag({"--save"}, "Write the version to .nvmrc")},
              {optional(arg("version"))}),
       record("exec", "Run a command with a Node.js version", exec_options(),
              {optional(arg("version")), arg("command"), optional(arg("args..."))}),
       record("run", "Run a script with a Node.js version", exec_options(),
              {optional(arg("version")), optional(arg("args..."))}),
       record("current", "Print the active version"),
       record("ls", "List the installed versions", {flag({"--no-alias"}, "Leave out aliases")},
              {optional(arg("pattern"))}),
       record("ls-remote", "List the versions available to install",
              {lts_option(), flag({"--no-colors"}, "Print without colours")},
              {optional(arg("pattern"))}),
       record("version", "Resolve a version to the installed one", {}, {arg("version")}),
       record("version-remote", "Resolve a version to an available one", {lts_option()},
              {arg("version")}),
       record("deactivate", "Undo the changes nvm made to this shell"),
       record("alias", "Show or set aliases", {},
              {optional(arg("name")), optional(arg("version"))}),
       record("unalias", "Remove an alias", {}, {arg("name")}),
       record("install-latest-npm",
              "Upgrade npm to the latest version the Node.js version supports"),
       record("reinstall-packages", "Reinstall the global packages of another version", {},
              {arg("version")}),
       record("unload", "Remove nvm from this shell"),
       record("which", "Print the path of an installed version", {}, {optional(arg("version"))}),
       record("cache", "Manage the download cache", {}, {},
              {record("dir", "Print the cache folder"), record("clear", "Empty the cache")}),
       record("set-colors", "Set the colours of the output", {}, {arg("colors")})});
}

// Follows the same shape as nvm(), yet the two are not interchangeable: several commands share a
// name but differ in their arguments, so an edit to one should not be copied to the other
// unchecked.
Signature fnm() {
  // Argument order differs from nvm: "fnm alias 20 work" puts the version first and needs both
  // words, while "nvm alias work 20" puts the name first and lets both be missing. The version is
  // optional for "uninstall" here and required there. --latest filters a list in "list-remote" but
  // picks a release in "install", hence two descriptions. The shell choices of "env" and
  // "completions" are written out twice, so a new shell has to be added in both places, spelled as
  // the user types it, such as power-shell.
  return record(
      "fnm", "Manage Node.js versions quickly",
      {option({"--node-dist-mirror"}, "Mirror to download Node.js from", arg("url")),
       option({"--fnm-dir"}, "Folder of the installations", arg("folder", {folders()})),
       option({"--log-level"}, "How much to print", one_of("level", {"quiet", "error", "info"})),
       option({"--arch"}, "Architecture to install", arg("arch")),
       option({"--version-file-strategy"}, "How to find the version file",
              one_of("strategy", {"local", "recursive"})),
       flag({"--corepack-enabled"}, "Turn on corepack for new installations"),
       flag({"--resolve-engines"}, "Read the engines field of package.json"),
       flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")},
      {},
      {record("list-remote", "List the versions available to install",
              {option({"--filter"}, "Only versions matching", arg("version")),
               option({"--lts"}, "Only LTS releases", arg("name")),
               option({"--sort"}, "Sort order", one_of("order", {"asc", "desc"})),
               flag({"--latest"}, "Only the latest matching version")}),
       record("list", "List the installed versions"),
       record("install", "Install a Node.js version",
              {lts_option(), flag({"--latest"}, "The latest release"),
               option({"--progress"}, "When to show progress",
                      one_of("when", {"auto", "never", "always"})),
               flag({"--use"}, "Use the version after installing it")},
              {optional(arg("version"))}),
       record("use", "Switch to a Node.js version",
              {flag({"--install-if-missing"}, "Install the version when missing"),
               flag({"--silent-if-unchanged"}, "Print nothing when the version stays")},
              {optional(arg("version"))}),
       record("env", "Print the shell set-up code",
              {option({"--shell"}, "Shell to print for",
                      one_of("shell", {"bash", "zsh", "fish", "power-shell"})),
               flag({"--json"}, "Print JSON"),
               flag({"--use-on-cd"}, "Switch versions on entering a folder")}),
       record("completions", "Print a shell completion script",
              {option({"--shell"}, "Shell to print for",
                      one_of("shell", {"bash", "zsh", "fish", "power-shell"}))}),
       record("alias", "Name a version", {}, {arg("version"), arg("name")}),
       record("unalias", "Remove an alias", {}, {arg("name")}),
       record("default", "Set the default version", {}, {optional(arg("version"))}),
       record("current", "Print the current version"),
       record("exec", "Run a command with a Node.js version",
              {option({"--using"}, "Version to use", arg("version"))},
              {arg("command"), optional(arg("args..."))}),
       record("uninstall", "Remove a Node.js version", {}, {optional(arg("version"))})});
}

// Uses none of the helpers at the top, since neither --lts nor --silent occurs among its options.
Signature fvm() {
  // Short letters belong to their own command: -s means --setup under "install" but --skip-setup
  // under "use", so these cannot become one shared option. "remove" and "global" leave the version
  // optional because a flag can stand in for it, as in "fvm remove --all" or "fvm global
  // --unlink". "exec", "spawn" and "flavor" need their first word, and what comes after it is
  // optional; "flutter" and "dart" need no word at all.
  return record(
      "fvm", "Manage Flutter SDK versions per project",
      {flag({"-h", "--help"}, "Show help"), flag({"-v", "--version"}, "Print the version")}, {},
      {record("install", "Install a Flutter version",
              {flag({"-s", "--setup"}, "Set up the SDK after installing")},
              {optional(arg("version"))}),
       record("use", "Use a Flutter version in this project",
              {flag({"-f", "--force"}, "Skip the checks"),
               flag({"-p", "--pin"}, "Pin the latest release of the channel"),
               option({"--flavor"}, "Flavour to set the version for", arg("flavor")),
               flag({"-s", "--skip-setup"}, "Skip the set-up")},
              {optional(arg("version"))}),
       record("list", "List the installed versions"),
       record("releases", "List the Flutter releases",
              {option({"-c", "--channel"}, "Channel to list",
                      one_of("channel", {"stable", "beta", "dev", "all"}))}),
       record("remove", "Remove a Flutter version", {flag({"--all"}, "Remove every version")},
              {optional(arg("version"))}),
       record("global", "Set the global Flutter version",
              {flag({"-u", "--unlink"}, "Remove the global version")}, {optional(arg("version"))}),
       record("doctor", "Show the set-up of the project and the environment"),
       record("flutter", "Run flutter with the project's version", {}, {optional(arg("args..."))}),
       record("dart", "Run dart with the project's version", {}, {optional(arg("args..."))}),
       record("exec", "Run a command with the project's version", {},
              {arg("command"), optional(arg("args..."))}),
       record("spawn", "Run flutter with a given version", {},
              {arg("version"), optional(arg("args..."))}),
       record(
           "config", "Change the settings of fvm",
           {option({"--cache-path"}, "Folder of the cached versions", arg("path", {folders()}))}),
       record("destroy", "Remove every cached version"),
       record("flavor", "Run flutter with the version of a flavour", {},
              {arg("flavor"), optional(arg("args..."))})});
}

}  // namespace vorn::completion::signatures
