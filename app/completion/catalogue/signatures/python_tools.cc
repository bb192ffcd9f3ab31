/*
 * Builds descriptions of the command lines of pip, pyenv, conda, brew, black, jupyter, poetry,
 * pipenv, pre-commit and django-admin for the completion catalogue. Every function outside the
 * unnamed namespaces returns a newly built tree of record() calls, whose parts go by position:
 * name, description, options, arguments, subcommands. The helpers in the unnamed namespaces hold
 * lists that several commands share, so an edit there reaches each command that uses them. Nothing
 * is run or looked up while a tree is built: generated() is just given the name of a source of
 * suggestions. No state is kept between calls, so their order does not matter.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// Where packages come from: the options every command that reads an index takes.
std::vector<Opt> pip_index_options() {
  // Joined into install, download, list, index and wheel, which therefore cannot use -i or -f for
  // a switch of their own. show and completion do give -f another meaning, and that works because
  // they leave this list out. --find-links suggests folders although its value is named url, since
  // it accepts either.
  return {option({"-i", "--index-url"}, "Use this package index", arg("url")),
          option({"--extra-index-url"}, "Use this index as well", arg("url")),
          flag({"--no-index"}, "Use no index, only --find-links"),
          option({"-f", "--find-links"}, "Look for archives at this URL or folder",
                 arg("url", {folders()}))};
}

// Which wheels fit a machine other than this one.
std::vector<Opt> pip_target_options() {
  // install, download and index join these four, and debug uses them as its whole option list.
  // --implementation is a closed set of five values; the other three take text that has to be
  // typed, with no suggestions.
  return {option({"--platform"}, "Only wheels for this platform", arg("platform")),
          option({"--python-version"}, "Only wheels for this Python version", arg("version")),
          option({"--implementation"}, "Only wheels for this Python implementation",
                 one_of("implementation", {"pp", "jy", "cp", "ip", "py"})),
          option({"--abi"}, "Only wheels for this Python ABI", arg("abi"))};
}

// Which packages may come as source or binary; installing commands may also prefer binaries.
std::vector<Opt> pip_format_options() {
  // Kept apart from --prefer-binary because pip index takes these two and not the third. The value
  // has no suggestions: pip reads it as :all:, :none: or package names separated by commas.
  return {option({"--no-binary"}, "Do not use binary packages of these", arg("format_control")),
          option({"--only-binary"}, "Do not use source packages of these", arg("format_control"))};
}
// Gives install, download and wheel three options: the two from pip_format_options, then
// --prefer-binary. A switch added here leaves pip index unchanged, while one added to
// pip_format_options reaches all four commands.
std::vector<Opt> pip_binary_options() {
  // joined takes a list of option lists, so a lone flag needs braces of its own: the outer pair
  // holds the lists and the inner pair makes a list of one.
  return joined({pip_format_options(),
                 {flag({"--prefer-binary"}, "Prefer older binary packages to newer sources")}});
}

// How source packages are built.
std::vector<Opt> pip_build_options() {
  // Joined into install, download and wheel. pip index repeats --ignore-requires-python for
  // itself, because it takes that switch and none of the others. --config-settings is not here
  // since download does not take it; install and wheel each declare it.
  return {flag({"--no-build-isolation"}, "Build without an isolated environment"),
          flag({"--use-pep517"}, "Build with PEP 517"),
          flag({"--check-build-dependencies"}, "Check the build dependencies under PEP 517"),
          option({"--global-option"}, "Pass this global option to setup.py", arg("options")),
          flag({"--ignore-requires-python"}, "Ignore Requires-Python")};
}

// What to install: the requirement files, constraints and dependency choices.
std::vector<Opt> pip_requirement_options() {
  // install, download and wheel share these eight. uninstall and freeze also have -r, but they
  // declare it themselves because it means something else there: the packages to remove, or the
  // order to print in. For the same reason list and index declare their own --pre, which considers
  // pre-releases without installing any.
  return {
      option({"-r", "--requirement"}, "Install from a requirements file", arg("file", {files()})),
      option({"-c", "--constraint"}, "Constrain versions with this file", arg("file", {files()})),
      flag({"--no-deps"}, "Do not install dependencies"),
      flag({"--pre"}, "Allow pre-release versions"),
      option({"--src"}, "Check editable projects out into this folder", arg("dir", {folders()})),
      flag({"--require-hashes"}, "Require a hash for every requirement"),
      option({"--progress-bar"}, "Show a progress bar", one_of("when", {"on", "off"})),
      flag({"--no-clean"}, "Keep the build folders")};
}

// Used by install and uninstall, which change the Python environment. download and wheel write
// archives to a folder instead and leave these out.
std::vector<Opt> pip_root_options() {
  // The first switch needs a value, warn or ignore, so it is an option. The second is a bare flag:
  // declared as an option, it would make the next word, such as a package name, look like its
  // value.
  return {option({"--root-user-action"}, "What to do when run as root",
                 one_of("action", {"warn", "ignore"})),
          flag({"--break-system-packages"}, "Change an externally managed Python")};
}

// The installed packages to list, which freeze, inspect and list share.
std::vector<Opt> pip_listing_options() {
  // freeze and list join these three. inspect spells out its own copies because its --local has no
  // -l, so a change of wording or suggestions here has to be repeated there.
  return {flag({"-l", "--local"}, "Leave out global packages in a virtualenv"),
          flag({"--user"}, "Only packages in the user's site"),
          option({"--path"}, "Only packages installed in this folder", arg("dir", {folders()}))};
}

// Shared by freeze and list. It holds one name per use, so leaving out two packages takes the
// switch twice, and it offers no suggestions, unlike the package arguments of uninstall and show.
Opt pip_exclude() { return option({"--exclude"}, "Leave out this package", arg("package")); }
// Shared by install and wheel, where -e is followed by a project. pip list has -e too, but there
// it is a flag that filters the output and takes no value, so it must not be replaced by this one.
Opt pip_editable() {
  // The value can be a project folder or a version-control URL. Folders can be suggested from the
  // disk; a URL has to be typed in full.
  return option({"-e", "--editable"}, "Install a project in editable mode",
                arg("path/url", {folders()}));
}

// Builds the whole tree for both pip() and pip_3(), which differ in nothing but the name and
// description they pass, so an edit here reaches both programs. Both pass string literals, whose
// storage lasts as long as the process; before passing a view of a temporary string, check how
// record() keeps it.
Signature pip_of(std::string_view program, std::string_view description) {
  // One or more installed packages, for uninstall and show. install, download and wheel use a
  // plain package argument instead, since what they name is usually not installed yet and this
  // list would not contain it.
  const Argument installed = variadic(arg("package", {generated("list_packages")}));
  // Shared by config get, set and unset. It has no suggestions, so a key such as global.timeout is
  // typed by hand. set adds the new value as a second argument, which has to follow the key.
  const Argument configuration_key = arg("name");
  // Options of the bare program, attached to the root record and not repeated in the subcommands'
  // lists. Case matters: -v is --verbose and -V is --version here, while pyenv and brew use -v for
  // --version.
  const std::vector<Opt> general = {
      flag({"-h", "--help"}, "Show help"),
      flag({"--debug"}, "Let unhandled exceptions through"),
      flag({"--isolated"}, "Ignore environment variables and user configuration"),
      flag({"--require-virtualenv"}, "Run only inside a virtualenv"),
      option({"--python"}, "Run with this Python", arg("python", {files()})),
      flag({"-v", "--verbose"}, "Print more detail"),
      flag({"-V", "--version"}, "Print the version"),
      flag({"-q", "--quiet"}, "Print less"),
      option({"--log"}, "Append a verbose log to this file", arg("path", {files()})),
      flag({"--no-input"}, "Never ask for input"),
      option({"--proxy"}, "Use this proxy", arg("proxy")),
      option({"--retries"}, "Retries of each connection", arg("retries")),
      option({"--timeout"}, "Socket timeout in seconds", arg("sec")),
      option({"--exists-action"}, "What to do when a path exists",
             one_of("action", {"s", "i", "w", "b", "a"})),
      option({"--trusted-host"}, "Trust this host without HTTPS", arg("hostname")),
      option({"--cert"}, "CA bundle to check servers with", arg("path", {files()})),
      option({"--client-cert"}, "Client certificate with its key", arg("path", {files()})),
      option({"--cache-dir"}, "Keep the cache in this folder", arg("dir", {folders()})),
      flag({"--no-cache-dir"}, "Use no cache"),
      flag({"--disable-pip-version-check"}, "Do not check for a newer pip"),
      flag({"--no-color"}, "Print without colour"),
      flag({"--no-python-version-warning"}, "Do not warn about Pythons going out of support"),
      option({"--use-feature"}, "Turn on a new feature",
             one_of("feature", {"fast-deps", "truststore", "no-binary-enable-wheel-cache"})),
      option({"--use-deprecated"}, "Turn on a deprecated feature",
             one_of("feature", {"legacy-resolver"}))};
  // Joined into install and no other command. wheel wants two of these seventeen, --editable and
  // --config-settings, and lists them itself. -I differs by case alone from the -i that install
  // gets from the index options. Opposites such as --compile and --no-compile are separate flags,
  // and nothing here ties them together.
  const std::vector<Opt> install_only = {
      pip_editable(),
      flag({"--dry-run"}, "Print what would be installed"),
      option({"-t", "--target"}, "Install into this folder", arg("dir", {folders()})),
      flag({"--user"}, "Install into the user's folder"),
      option({"--root"}, "Install relative to this root folder", arg("dir", {folders()})),
      option({"--prefix"}, "Install under this prefix", arg("dir", {folders()})),
      flag({"-U", "--upgrade"}, "Upgrade to the newest versions"),
      option({"--upgrade-strategy"}, "How to upgrade dependencies",
             one_of("strategy", {"only-if-needed", "eager"})),
      flag({"--force-reinstall"}, "Reinstall even if up to date"),
      flag({"-I", "--ignore-installed"}, "Ignore and overwrite installed packages"),
      option({"--config-settings"}, "Pass this setting to the build backend", arg("settings")),
      option({"--install-option"}, "Pass this option to setup.py install", arg("options")),
      flag({"--compile"}, "Compile sources to bytecode"),
      flag({"--no-compile"}, "Do not compile sources to bytecode"),
      flag({"--no-warn-script-location"}, "Do not warn about scripts outside PATH"),
      flag({"--no-warn-conflicts"}, "Do not warn about broken dependencies"),
      option({"--report"}, "Write a JSON report of what was installed", arg("file", {files()}))};
  // Commands that have subcommands but no arguments, such as config, cache and index, pass {} in
  // fourth place so that the subcommands stay fifth. install draws on seven lists: 17 + 8 + 4 + 5
  // + 3 + 2 + 4 = 43 options. Before joining another list to a command, check that no switch then
  // appears twice; freeze, for example, has its own -r and could not take pip_requirement_options.
  // install leaves its packages optional because -r or -e can supply them, as in pip install -r
  // requirements.txt.
  return record(
      program, description, general, {},
      {
          record("install", "Install packages",
                 joined({install_only, pip_requirement_options(), pip_target_options(),
                         pip_build_options(), pip_binary_options(), pip_root_options(),
                         pip_index_options()}),
                 {optional_variadic(arg("package"))}),
          record("download", "Download packages",
                 joined({{option({"-d", "--dest"}, "Save here", arg("dir", {folders()}))},
                         pip_requirement_options(),
                         pip_target_options(),
                         pip_build_options(),
                         pip_binary_options(),
                         pip_index_options()}),
                 {variadic(arg("package"))}),
          record("uninstall", "Remove packages",
                 joined({{flag({"-y", "--yes"}, "Do not ask"),
                          option({"-r", "--requirement"}, "Remove what a requirements file names",
                                 arg("file", {files()}))},
                         pip_root_options()}),
                 {installed}),
          record(
              "freeze", "Print installed packages in requirements format",
              joined({{option({"-r", "--requirement"}, "Follow the order of this file",
                              arg("file", {files()})),
                       flag({"--all"}, "Include pip, setuptools and the like"),
                       flag({"--exclude-editable"}, "Leave out editable packages"), pip_exclude()},
                      pip_listing_options()})),
          record("inspect", "Print a JSON report of the environment",
                 {flag({"--local"}, "Leave out global packages in a virtualenv"),
                  flag({"--user"}, "Only packages in the user's site"),
                  option({"--path"}, "Only packages installed in this folder",
                         arg("dir", {folders()}))}),
          record("list", "List installed packages",
                 joined({{flag({"-o", "--outdated"}, "Only outdated packages"),
                          flag({"-u", "--uptodate"}, "Only up-to-date packages"),
                          flag({"-e", "--editable"}, "Only editable projects"),
                          flag({"--pre"}, "Consider pre-release versions"),
                          option({"--format"}, "Print in this format",
                                 one_of("format", {"columns", "freeze", "json"})),
                          flag({"--not-required"}, "Only packages nothing depends on"),
                          flag({"--exclude-editable"}, "Leave out editable packages"),
                          flag({"--include-editable"}, "Include editable packages"), pip_exclude()},
                         pip_listing_options(),
                         pip_index_options()})),
          record("show", "Show details of installed packages",
                 {flag({"-f", "--files"}, "List the installed files")}, {installed}),
          record("check", "Check that dependencies are compatible"),
          record("config", "Manage the configuration",
                 {option({"--editor"}, "Edit with this editor", arg("editor")),
                  flag({"--global"}, "Use the system-wide file only"),
                  flag({"--user"}, "Use the user's file only"),
                  flag({"--site"}, "Use the environment's file only")},
                 {},
                 {record("list", "List the active settings"),
                  record("edit", "Edit the configuration file"),
                  record("get", "Print a setting", {}, {configuration_key}),
                  record("set", "Change a setting", {}, {configuration_key, arg("value")}),
                  record("unset", "Remove a setting", {}, {configuration_key}),
                  record("debug", "List the files and the settings they hold")}),
          record("search", "Search the package index",
                 {option({"-i", "--index"}, "Search this index", arg("url"))}, {arg("query")}),
          record(
              "cache", "Manage the wheel cache",
              {option({"--format"}, "Print paths in this format",
                      one_of("format", {"human", "abspath"}))},
              {},
              {record("dir", "Print the cache folder"), record("info", "Show what the cache holds"),
               record("list", "List the cached wheels", {}, {optional(arg("pattern"))}),
               record("remove", "Remove cached wheels", {}, {arg("pattern")}),
               record("purge", "Empty the cache")}),
          record("index", "Ask package indexes",
                 joined({pip_target_options(),
                         {flag({"--ignore-requires-python"}, "Ignore Requires-Python"),
                          flag({"--pre"}, "Consider pre-release versions")},
                         pip_format_options(),
                         pip_index_options()}),
                 {}, {record("versions", "List a package's versions", {}, {arg("package")})}),
          record("wheel", "Build wheels from requirements",
                 joined({{option({"-w", "--wheel-dir"}, "Build the wheels into this folder",
                                 arg("dir", {folders()})),
                          pip_editable(), flag({"--no-verify"}, "Do not check the built wheels"),
                          option({"--config-settings"}, "Pass this setting to the build backend",
                                 arg("settings")),
                          option({"--build-option"}, "Pass this option to setup.py bdist_wheel",
                                 arg("options"))},
                         pip_requirement_options(),
                         pip_build_options(),
                         pip_binary_options(),
                         pip_index_options()}),
                 {variadic(arg("package"))}),
          record("hash", "Print the hashes of package archives",
                 {option({"-a", "--algorithm"}, "Hash with this algorithm",
                         one_of("algorithm", {"sha256", "sha384", "sha512"}))},
                 {variadic(arg("file", {files()}))}),
          record(
              "completion", "Print a completion script",
              {flag({"-b", "--bash"}, "For bash"), flag({"-z", "--zsh"}, "For zsh"),
               flag({"-f", "--fish"}, "For fish"), flag({"-p", "--powershell"}, "For PowerShell")}),
          record("debug", "Show what helps debugging", pip_target_options()),
          record("help", "Show help on a command", {}, {optional(arg("command"))}),
      });
}

}  // namespace

// Builds the tree anew on each call through pip_of(), so a caller that needs it often may prefer
// to keep the result. Change commands and options in pip_of(), not here.
Signature pip() { return pip_of("pip", "Install and manage Python packages"); }

// The same commands as pip(). It exists because the program name is part of the root record, so a
// tool that goes by two names needs two records.
Signature pip_3() { return pip_of("pip3", "Install and manage Python 3 packages"); }

// Draws versions from two sources: global_list for commands that act on a version already present,
// and version_list for install, which adds one. Swapped, install would suggest what is already
// there and uninstall what is not.
Signature pyenv() {
  // A single version with no count set, so that each command can wrap it to suit: none or several
  // for global and local, at most one for prefix and shell, one or more for uninstall. Without a
  // version, global and local show the setting instead of changing it.
  const Argument installed = arg("version", {generated("global_list")});
  // -v means --version here, not verbose as in pip. The version after install is optional because
  // pyenv install -l just lists versions. install and uninstall both have -f, but one overrides an
  // existing version and the other skips a question, so they are declared separately.
  return record(
      "pyenv", "Manage Python versions", {flag({"-v", "--version"}, "Print the version")}, {},
      {
          record("commands", "List the pyenv commands"),
          record("exec", "Run a command with the selected Python", {}, {arg("command")}),
          record("global", "Set or show the global Python version", {},
                 {optional_variadic(installed)}),
          record("help", "Show help on a command", {}, {optional(arg("command"))}),
          record("install", "Install a Python version",
                 {flag({"-l", "--list"}, "List the versions that can be installed"),
                  flag({"-f", "--force"}, "Install even if present"),
                  flag({"-s", "--skip-existing"}, "Skip versions already installed")},
                 {optional(arg("version", {generated("version_list")}))}),
          record("local", "Set or show the Python version of this folder", {},
                 {optional_variadic(installed)}),
          record("prefix", "Print the folder of a Python version", {}, {optional(installed)}),
          record("rehash", "Rebuild the shims"),
          record("root", "Print the pyenv root folder"),
          record("shell", "Set the Python version of this shell", {}, {optional(installed)}),
          record("uninstall", "Remove Python versions", {flag({"-f", "--force"}, "Do not ask")},
                 {variadic(installed)}),
          record("version", "Show the current Python version"),
          record("versions", "List the installed Python versions"),
          record("which", "Print where a command lives", {}, {arg("command")}),
      });
}

// Gives suggestions where a command acts on something that exists and takes plain text where it
// names something new. That is why remove suggests packages and install does not, and why -n is
// declared in two forms.
Signature conda() {
  // Shared by install, list, remove, update, env export and env remove. create declares its own -n
  // without suggestions, because it names an environment that does not exist yet. activate takes
  // the environment as an argument and not behind -n, so it repeats the generator's name; both
  // strings must stay equal for the suggestions to match.
  const Opt environment = option({"-n", "--name"}, "Work in this environment",
                                 arg("environment", {generated("get_conda_environments")}));
  // For remove and update. The names may be left out because update can run with --all alone.
  // install wants at least one package and create allows none, so both write their own argument.
  const Argument packages =
      optional_variadic(arg("package", {generated("get_installed_packages")}));
  // The two create commands differ: conda create has --file with no short form, while conda env
  // create has -f as well. In config, the key after --get is optional, so a bare --get is
  // complete, whereas --remove-key needs its key. env holds nothing but subcommands and passes {}
  // for both options and arguments.
  return record(
      "conda", "Manage conda packages and environments",
      {flag({"-V", "--version"}, "Print the version"), flag({"-h", "--help"}, "Show help")}, {},
      {
          record("activate", "Activate an environment", {},
                 {optional(arg("environment", {generated("get_conda_environments")}))}),
          record("clean", "Remove unused packages and caches",
                 {flag({"-a", "--all"}, "Remove everything unused")}),
          record("config", "Change the configuration",
                 {option({"--get"}, "Print a key",
                         optional(arg("key", {generated("get_conda_configs")}))),
                  option({"--remove-key"}, "Remove a key",
                         arg("key", {generated("get_conda_configs")})),
                  flag({"--show"}, "Print the configuration"),
                  option({"--set"}, "Set a key", arg("key"))}),
          record("create", "Create an environment",
                 {option({"-n", "--name"}, "Name the environment", arg("name")),
                  option({"--file"}, "Read the packages from a file", arg("file", {files()})),
                  flag({"-y", "--yes"}, "Do not ask")},
                 {optional_variadic(arg("package"))}),
          record("deactivate", "Deactivate the current environment"),
          record("env", "Manage environments", {}, {},
                 {record("list", "List environments"),
                  record("export", "Print an environment's package list, to recreate it from",
                         {environment}),
                  record("remove", "Remove an environment", {environment}),
                  record("create", "Create an environment from a file",
                         {option({"-f", "--file"}, "Environment file", arg("file", {files()}))})}),
          record("info", "Show information about conda"),
          record("install", "Install packages", {environment, flag({"-y", "--yes"}, "Do not ask")},
                 {variadic(arg("package"))}),
          record("list", "List installed packages", {environment}),
          record("remove", "Remove packages", {environment, flag({"-y", "--yes"}, "Do not ask")},
                 {packages}),
          record("search", "Search for packages", {}, {arg("query")}),
          record("update", "Update packages",
                 {environment, flag({"--all"}, "Update every package")}, {packages}),
      });
}

// Each command names the source that fits what it acts on: brew_info_generator for install and
// info, formulae_generator for cleanup, reinstall and uninstall, outdated_formula_generator for
// upgrade, and others for casks, taps and services. These names are plain strings, so the compiler
// notices neither a typing slip nor two that were swapped.
Signature brew() {
  // Already variadic, so reinstall takes it as it stands and needs at least one name. cleanup and
  // uninstall wrap it again so that it may be missing: brew cleanup works without names, and
  // uninstall can get its names through --cask.
  const Argument formula = variadic(arg("formula", {generated("formulae_generator")}));
  // Shared by start, stop, restart and run under brew services. It is used without a wrapper, so
  // each of the four expects one service name.
  const Argument service = arg("service", {generated("services")});
  // --cask changes kind between commands. In install and list it is a flag, so in brew install
  // --cask foo the word foo is the formula argument. In uninstall it is an option with a variadic
  // value, so in brew uninstall --cask foo the word belongs to --cask and gets the cask
  // suggestions, and the formula argument stays empty. Making it a flag there would offer formulae
  // in place of casks.
  return record(
      "brew", "Install and manage Homebrew packages",
      {flag({"-v", "--version"}, "Print the version"), flag({"-h", "--help"}, "Show help")}, {},
      {
          record("cleanup", "Remove old versions and stale downloads", {},
                 {optional_variadic(formula)}),
          record("doctor", "Check the installation for problems"),
          record("info", "Show details of formulae", {},
                 {variadic(arg("formula", {generated("brew_info_generator")}))}),
          record("install", "Install formulae and casks",
                 {flag({"--cask"}, "Treat the names as casks"),
                  flag({"-f", "--force"}, "Install even if present")},
                 {variadic(arg("formula", {generated("brew_info_generator")}))}),
          record("list", "List installed formulae",
                 {flag({"-1"}, "One per line"), flag({"--cask"}, "List casks")}),
          record("outdated", "List outdated formulae", {flag({"-q", "--quiet"}, "Only the names")}),
          record("reinstall", "Reinstall formulae", {}, {formula}),
          record("search", "Search for formulae and casks", {}, {arg("text")}),
          record("services", "Manage background services", {}, {},
                 {record("list", "List the services"),
                  record("start", "Start a service", {}, {service}),
                  record("stop", "Stop a service", {}, {service}),
                  record("restart", "Restart a service", {}, {service}),
                  record("run", "Run a service without registering it", {}, {service})}),
          record("tap", "Add a formula repository", {}, {optional(arg("user/repo"))}),
          record("uninstall", "Remove formulae",
                 {option({"--cask"}, "Remove casks",
                         variadic(arg("cask", {generated("uninstall_cask")})))},
                 {optional(formula)}),
          record("untap", "Remove a formula repository", {},
                 {arg("tap", {generated("repositories_generator")})}),
          record("update", "Fetch the newest Homebrew and formulae"),
          record("upgrade", "Upgrade outdated formulae", {},
                 {optional_variadic(arg("formula", {generated("outdated_formula_generator")}))}),
      });
}

// A single record without subcommands, so it ends at the fourth part, the paths. Files and folders
// are both suggested, and the paths may be missing because --code supplies the source as text.
Signature black() {
  // -c is --code here, and --config has no short form, whereas pre-commit uses -c for --config.
  // Case separates -c from -C. --target-version accepts the listed names and no others, so each
  // further Python version needs an entry. Opposites such as --fast and --safe are plain flags,
  // with nothing to say that one excludes the other.
  return record(
      "black", "Format Python code",
      {option({"-c", "--code"}, "Format this code given as text", arg("code")),
       option({"-l", "--line-length"}, "Characters per line", arg("integer")),
       option({"-t", "--target-version"}, "Python versions the output must support",
              one_of("version", {"py27", "py33", "py34", "py35", "py36", "py37", "py38", "py39",
                                 "py310", "py311"})),
       flag({"--pyi"}, "Format every input as a typing stub"),
       flag({"--ipynb"}, "Format every input as a Jupyter notebook"),
       flag({"-S", "--skip-string-normalization"}, "Keep the quotes and prefixes of strings"),
       flag({"-C", "--skip-magic-trailing-comma"}, "Ignore trailing commas when splitting"),
       flag({"--check"}, "Change nothing; exit 1 if a file would change"),
       flag({"--diff"}, "Print a diff in place of writing files"),
       flag({"--color"}, "Colour the diff"),
       flag({"--no-color"}, "Do not colour the diff"),
       flag({"--fast"}, "Skip the safety checks"),
       flag({"--safe"}, "Check that the code still means the same"),
       option({"--include"}, "Format only files matching this pattern", arg("regex")),
       option({"--exclude"}, "Skip files matching this pattern", arg("regex")),
       option({"--extend-exclude"}, "Skip these files as well", arg("regex")),
       option({"--force-exclude"}, "Skip matching files even when named", arg("regex")),
       option({"--stdin-filename"}, "Name of the file read from standard input", arg("filename")),
       option({"-W", "--workers"}, "Number of processes", arg("integer")),
       flag({"-q", "--quiet"}, "Print only errors"),
       flag({"-v", "--verbose"}, "Print more detail"),
       flag({"--version"}, "Show the version and exit"),
       option({"--config"}, "Read options from this file", arg("file", {files()})),
       flag({"-h", "--help"}, "Show help and exit")},
      {optional_variadic(arg("src", {files(), folders()}))});
}

// The root switches that print folders or search paths work without a subcommand, and --json goes
// with --paths. The commands that start a server share one option list, while console and
// nbconvert, which start none, declare their own.
Signature jupyter() {
  // Used unchanged by notebook, lab and server, so an option added here appears in all three.
  // --config takes a file to read; the root's --config-dir looks similar but takes no value and
  // prints a folder.
  const std::vector<Opt> server = {
      option({"--port"}, "Port to serve on", arg("port")),
      option({"--ip"}, "Address to serve on", arg("ip")),
      flag({"--no-browser"}, "Do not open a browser"),
      option({"--notebook-dir"}, "Folder of the notebooks", arg("dir", {folders()})),
      flag({"--allow-root"}, "Allow running as root"),
      option({"--config"}, "Configuration file", arg("file", {files()}))};
  // kernelspec gives its actions as a one_of argument, so they have neither descriptions nor
  // options of their own; to give one an option, turn the actions into subcommand records in fifth
  // place. console --existing may stand without a connection file, so its value is optional.
  // notebook and lab can start without a path, but nbconvert and trust need at least one notebook
  // to work on.
  return record(
      "jupyter", "Run Jupyter notebooks and tools",
      {flag({"-h", "--help"}, "Show help and exit"),
       flag({"--version"}, "Show the versions and exit"),
       flag({"--config-dir"}, "Print the configuration folder"),
       flag({"--data-dir"}, "Print the data folder"),
       flag({"--runtime-dir"}, "Print the runtime folder"),
       flag({"--paths"}, "Print every search path"), flag({"--json"}, "Print the paths as JSON")},
      {},
      {
          record("notebook", "Start the notebook server", server,
                 {optional(arg("notebook", {files()}))}),
          record("lab", "Start JupyterLab", server, {optional(arg("path", {files()}))}),
          record("console", "Start a terminal console on a kernel",
                 {option({"--kernel"}, "Kernel to start", arg("kernel")),
                  option({"--existing"}, "Attach to a running kernel",
                         optional(arg("connection_file", {files()})))}),
          record("nbconvert", "Convert notebooks to other formats",
                 {option({"--to"}, "Output format",
                         one_of("format", {"asciidoc", "html", "latex", "markdown", "notebook",
                                           "pdf", "python", "rst", "script", "slides", "webpdf"})),
                  flag({"--execute"}, "Run the notebook first"),
                  flag({"--inplace"}, "Write over the input notebook"),
                  option({"--output"}, "Output file name", arg("name")),
                  option({"--output-dir"}, "Output folder", arg("dir", {folders()}))},
                 {variadic(arg("notebook", {files()}))}),
          record("kernelspec", "Manage the installed kernels", {},
                 {one_of("action", {"list", "install", "uninstall", "remove"})}),
          record("migrate", "Move configuration from IPython"),
          record("troubleshoot", "Print information for bug reports"),
          record("trust", "Trust notebooks to run their output", {},
                 {variadic(arg("notebook", {files()}))}),
          record("server", "Start the Jupyter server", server),
      });
}

namespace {

// The dependency-group choices of poetry install, update and show.
std::vector<Opt> poetry_groups() {
  // poetry export takes these as well. One value can hold several groups separated by commas, as
  // in --with docs,test. The -G of add and remove is a different switch, which names the one group
  // to edit, so it stays out of this list.
  return {
      option({"--with"}, "Include these optional groups", arg("groups")),
      option({"--without"}, "Leave out these groups", arg("groups")),
      option({"--only"}, "Use only these groups", arg("groups")),
  };
}

// Returns a command's own options with the three group options after them. update passes --dry-run
// and --lock and gets five back: --dry-run, --lock, --with, --without, --only. Duplicates are not
// checked for, so the list passed in must not already hold one of the three.
std::vector<Opt> with_poetry_groups(std::vector<Opt> options) {
  // poetry_groups() returns a temporary that the range-for keeps alive until the loop ends.
  // Nothing else refers to it, so its options can be taken by reference and moved out instead of
  // copied.
  for (Opt& group : poetry_groups()) options.push_back(std::move(group));
  // A parameter taken by value is moved on return, so the caller gets the grown list without a
  // copy, and the list it was made from is not changed.
  return options;
}

// The options pipenv takes at every level.
std::vector<Opt> pipenv_common_options(std::vector<Opt> options) {
  // The root and each subcommand get these six, apart from graph, which declares just its own
  // --help. The braces make an initializer_list, whose elements are const, so the loop variable
  // has to be a copy: Opt& as in with_poetry_groups, which walks a vector, would not compile here.
  for (Opt common :
       {option({"--python"}, "Python version of the virtual environment", arg("version")),
        flag({"--clear"}, "Clear the pipenv and pip caches"), flag({"-q", "--quiet"}, "Print less"),
        flag({"-v", "--verbose"}, "Print more"),
        option({"--pypi-mirror"}, "Use this PyPI mirror", arg("url")),
        flag({"-h", "--help"}, "Show help")}) {
    // The loop's copy is not read again, so it is moved in to save a second copy. Adding at the
    // back keeps a command's own switches ahead of the shared ones.
    options.push_back(std::move(common));
  }
  // An empty list is valid input: open, run, scripts and verify pass one and get the six shared
  // options. -q, -v and -h are in each result, so no caller may use them for a switch of its own.
  return options;
}

// The options of pipenv's commands that install or lock packages.
std::vector<Opt> pipenv_install_options() {
  // install and update take this same list. lock and sync declare the few switches they need, so a
  // change here does not reach them. Fifteen options come first and the six common ones follow, 21
  // in all. -i is --index here but --ignore in check, which does no harm because the two never
  // meet in one command.
  return pipenv_common_options({
      flag({"-d", "--dev"}, "Include the development packages"),
      option({"--categories"}, "Use these package categories", arg("categories")),
      flag({"--system"}, "Install into the system Python"),
      flag({"--deploy"}, "Stop if Pipfile.lock is out of date"),
      flag({"--site-packages"}, "Let the environment see the system packages"),
      flag({"--no-site-packages"}, "Hide the system packages from the environment"),
      flag({"--skip-lock"}, "Install from the Pipfile without locking"),
      flag({"--ignore-pipfile"}, "Install from Pipfile.lock only"),
      flag({"--pre"}, "Allow pre-release versions"),
      flag({"--keep-outdated"}, "Keep outdated dependencies in the lock"),
      flag({"--selective-upgrade"}, "Upgrade only the named packages"),
      option({"-r", "--requirements"}, "Import a requirements file", arg("file", {files()})),
      option({"-e", "--editable"}, "Install a project in editable mode", arg("path", {folders()})),
      option({"-i", "--index"}, "Use this package index", arg("url")),
      option({"--extra-pip-args"}, "Pass these arguments to pip", arg("args")),
  });
}

// Adds --help, --color and --config after a command's own options. sample-config, validate-config,
// validate-manifest and help do without them, and so does the root record. Callers have to leave
// -h and -c free.
std::vector<Opt> pre_commit_config_options(std::vector<Opt> options) {
  // The new option is a temporary, so push_back takes it as an rvalue. The braced loops in
  // pipenv_common_options and django_common_options have to copy each element first.
  options.push_back(flag({"-h", "--help"}, "Show help"));
  // Here --color needs one of three values, so it is an option. black has a --color that takes no
  // value and is a flag; the two cannot share a declaration.
  options.push_back(option({"--color"}, "When to colour the output",
                           one_of("when", {"auto", "always", "never"})));
  // Names the configuration a command works with. validate-config does not call this helper: it
  // takes the files to check as arguments, with no switch in front.
  options.push_back(
      option({"-c", "--config"}, "Use this configuration file", arg("file", {files()})));
  // Given an empty list, as clean, gc, install-hooks and migrate-config do, this returns the three
  // options above and nothing else.
  return options;
}

// The value of --hook-type in init-templatedir, install and uninstall, held in one place so that a
// hook that can be installed can also be removed. The names are git's own hook names, under which
// git looks for the scripts.
Argument pre_commit_hook_type() {
  // These nine are not the ten stages that run offers for --hook-stage. pre-commit,
  // pre-merge-commit and pre-push are called commit, merge-commit and push there, the other six
  // are spelled alike, and manual is a stage without a git hook. The lists cannot be merged, and a
  // new hook has to be added to both.
  return one_of("hook_type",
                {"pre-commit", "pre-merge-commit", "pre-push", "prepare-commit-msg", "commit-msg",
                 "post-commit", "post-checkout", "post-merge", "post-rewrite"});
}

// The options every django-admin command takes.
std::vector<Opt> django_common_options(std::vector<Opt> options) {
  // Eight options. -v takes a level from 0 to 3, so unlike the -v of pip and pipenv it is an
  // option and the word after it is its value, as in -v 2. Each element is copied into the loop
  // variable because a braced list gives const access.
  for (Opt common :
       {flag({"-h", "--help"}, "Show help"), flag({"--version"}, "Print the Django version"),
        option({"-v", "--verbosity"}, "How much to print", one_of("level", {"0", "1", "2", "3"})),
        option({"--settings"}, "Python path of the settings module", arg("module")),
        option({"--pythonpath"}, "Add this folder to the Python path", arg("dir", {folders()})),
        flag({"--traceback"}, "Print a traceback on errors"),
        flag({"--no-color"}, "Print without colour"),
        flag({"--force-color"}, "Colour the output even when not a terminal")}) {
    // Moves the loop's copy to the end of the list, after the command's own options. sqlflush, for
    // example, passes --database and ends up with nine: --database and then these eight.
    options.push_back(std::move(common));
  }
  // The root passes an empty list and gets the eight alone. No command may declare -h or -v for
  // itself, since nothing removes duplicates; the present ones use other letters, such as -t, -l,
  // -e and -o.
  return options;
}

// Takes the place of record() for the subcommands of django-admin, so that none of them can miss
// the common options. Both lists default to empty, but they go by position: a command with
// arguments and no options of its own has to pass {} first. There is no parameter for subcommands,
// so a command that needs them must call record() and django_common_options itself, as the root
// does.
Signature django_command(std::string_view name, std::string_view description,
                         std::vector<Opt> options = {}, std::vector<Argument> arguments = {}) {
  // Both lists came in by value and are moved on, so their contents are not copied at this step.
  // options is given up to django_common_options, which hands back the longer list, so it must not
  // be read after this call.
  return record(name, description, django_common_options(std::move(options)), std::move(arguments));
}

}  // namespace

// export, install, show and update pass their options through with_poetry_groups; the other
// commands do not. The tree is deepest at poetry self show plugins, where show is a command in its
// own right and also holds a subcommand.
Signature poetry() {
  // One or more packages, for add and remove and for the commands of the same names under self.
  // show and update build their own argument because they also run without a name, and then cover
  // the whole project.
  const Argument package = variadic(arg("package"));
  // Shared by add, install, remove and update. publish and version write out their own --dry-run
  // because its effect differs: one does everything but the upload, the other works out the new
  // version without writing it.
  const Opt dry_run = flag({"--dry-run"}, "Show what would change without changing it");
  // The one group whose dependencies add and remove edit. Commands that choose among several
  // groups take --with, --without and --only from poetry_groups() instead.
  const Opt group = option({"-G", "--group"}, "The dependency group", arg("group"));
  // cache, env, self and source just group subcommands, so their options and arguments are both
  // {}. The version command offers its rules as literal() suggestions on an ordinary argument and
  // not through one_of; Poetry also accepts a full version there, such as 1.2.0. In add, -e is a
  // flag, unlike in pip install: the path that follows it is the package argument. run needs a
  // command first and passes on whatever arguments come after it.
  return record(
      "poetry", "Manage Python packages and dependencies with Poetry",
      {flag({"-h", "--help"}, "Show help"), flag({"-q", "--quiet"}, "Print nothing"),
       flag({"-V", "--version"}, "Print the version"), flag({"--ansi"}, "Colour the output"),
       flag({"--no-ansi"}, "Print without colour"),
       flag({"-n", "--no-interaction"}, "Ask no questions"),
       flag({"--no-plugins"}, "Load no plugins"), flag({"--no-cache"}, "Use no source caches"),
       option({"-C", "--directory"}, "Run in this folder", arg("dir", {folders()})),
       flag({"-v", "--verbose"}, "Print more; repeat for more still")},
      {},
      {
          record("about", "Show information about Poetry"),
          record("add", "Add dependencies to pyproject.toml and install them",
                 {group, flag({"-e", "--editable"}, "Add path or VCS dependencies as editable"),
                  option({"-E", "--extras"}, "Extras to turn on", arg("extras")),
                  flag({"--optional"}, "Add as an optional dependency"),
                  option({"--python"}, "Python versions the dependency is for", arg("version")),
                  option({"--platform"}, "Platforms the dependency is for", arg("platform")),
                  option({"--source"}, "Install from this source", arg("source")),
                  flag({"--allow-prereleases"}, "Accept pre-release versions"), dry_run,
                  flag({"--lock"}, "Only update the lock file")},
                 {package}),
          record("build", "Build the package as a source archive and a wheel",
                 {option({"-f", "--format"}, "Build only this format",
                         one_of("format", {"sdist", "wheel"}))}),
          record("check", "Check that pyproject.toml is valid"),
          record("config", "Show or change the settings",
                 {flag({"--list"}, "List the settings"), flag({"--unset"}, "Remove the setting"),
                  flag({"--local"}, "Change the project's settings only")},
                 {optional(arg("key")), optional_variadic(arg("value"))}),
          record("export", "Export the lock file in another format",
                 with_poetry_groups(
                     {option({"-f", "--format"}, "Format to export",
                             one_of("format", {"requirements.txt", "constraints.txt"})),
                      option({"-o", "--output"}, "Write to this file", arg("file", {files()})),
                      flag({"--without-hashes"}, "Leave out the hashes"),
                      flag({"--with-credentials"}, "Include the sources' sign-in details"),
                      option({"-E", "--extras"}, "Extras to include", arg("extras")),
                      flag({"--all-extras"}, "Include every extra")})),
          record("help", "Show help on a command", {}, {optional(arg("command"))}),
          record(
              "init", "Create a pyproject.toml in this folder",
              {option({"--name"}, "Name of the package", arg("name")),
               option({"--description"}, "Description of the package", arg("text")),
               option({"--author"}, "Author of the package", arg("author")),
               option({"--python"}, "Python versions the package supports", arg("version")),
               option({"--dependency"}, "Require this package", arg("package")),
               option({"--dev-dependency"}, "Require this package for development", arg("package")),
               option({"-l", "--license"}, "License of the package", arg("license"))}),
          record(
              "install", "Install the project's dependencies",
              with_poetry_groups({flag({"--sync"}, "Remove what the lock file does not name"),
                                  flag({"--no-root"}, "Do not install the project itself"),
                                  flag({"--only-root"}, "Install only the project itself"), dry_run,
                                  option({"-E", "--extras"}, "Extras to install", arg("extras")),
                                  flag({"--all-extras"}, "Install every extra")})),
          record("list", "List the commands"),
          record("lock", "Lock the dependencies",
                 {flag({"--no-update"}, "Keep the locked versions"),
                  flag({"--check"}, "Check that the lock file matches pyproject.toml")}),
          record("new", "Create a Python project",
                 {option({"--name"}, "Name of the package", arg("name")),
                  flag({"--src"}, "Put the code under src/"),
                  option({"--readme"}, "Format of the readme", one_of("format", {"md", "rst"}))},
                 {arg("path", {folders()})}),
          record("publish", "Upload the package to a repository",
                 {option({"-r", "--repository"}, "Upload to this repository", arg("repository")),
                  flag({"--build"}, "Build the package first"),
                  flag({"--dry-run"}, "Do everything but the upload"),
                  flag({"--skip-existing"}, "Skip files the repository already has"),
                  option({"--cert"}, "Check the repository against this CA file",
                         arg("file", {files()})),
                  option({"--client-cert"}, "Present this client certificate",
                         arg("file", {files()}))}),
          record("remove", "Remove dependencies", {group, dry_run}, {package}),
          record("run", "Run a command in the project's environment", {},
                 {arg("command"), optional_variadic(arg("argument"))}),
          record("search", "Search the package repositories", {}, {arg("query")}),
          record("shell", "Start a shell in the project's environment"),
          record("show", "Show the installed packages",
                 with_poetry_groups({flag({"-t", "--tree"}, "Print the dependencies as a tree"),
                                     flag({"--why"}, "Show why each package is installed"),
                                     flag({"-l", "--latest"}, "Show the newest versions"),
                                     flag({"-o", "--outdated"}, "Show only outdated packages"),
                                     flag({"-a", "--all"}, "Include packages for other systems")}),
                 {optional(arg("package"))}),
          record("update", "Update the dependencies within their constraints",
                 with_poetry_groups({dry_run, flag({"--lock"}, "Only update the lock file")}),
                 {optional_variadic(arg("package"))}),
          record("version", "Show or bump the project's version",
                 {flag({"-s", "--short"}, "Print only the version"),
                  flag({"--dry-run"}, "Show the new version without writing it")},
                 {optional(arg("rule", {literal("patch"), literal("minor"), literal("major"),
                                        literal("prepatch"), literal("preminor"),
                                        literal("premajor"), literal("prerelease")}))}),
          record("cache", "Manage the caches", {}, {},
                 {record("clear", "Clear a cache", {flag({"--all"}, "Clear all of it")},
                         {arg("cache")}),
                  record("list", "List the caches")}),
          record(
              "env", "Manage the project's virtual environments", {}, {},
              {record("info", "Show the current environment",
                      {flag({"-p", "--path"}, "Print only its path")}),
               record("list", "List the project's environments",
                      {flag({"--full-path"}, "Print full paths")}),
               record("remove", "Remove environments",
                      {flag({"--all"}, "Remove every environment of the project")},
                      {optional_variadic(arg("python"))}),
               record("use", "Use or create the environment of this Python", {}, {arg("python")})}),
          record("self", "Manage Poetry's own installation", {}, {},
                 {record("add", "Add packages to Poetry's environment", {}, {package}),
                  record("remove", "Remove packages from Poetry's environment", {}, {package}),
                  record("show", "Show Poetry's packages", {}, {},
                         {record("plugins", "Show the installed plugins")}),
                  record("update", "Update Poetry", {flag({"--preview"}, "Allow previews")})}),
          record("source", "Manage the project's package sources", {}, {},
                 {record("add", "Add a source",
                         {flag({"-d", "--default"}, "Make it the default source"),
                          flag({"-s", "--secondary"}, "Make it a secondary source")},
                         {arg("name"), optional(arg("url"))}),
                  record("remove", "Remove a source", {}, {arg("name")}),
                  record("show", "Show the sources", {}, {optional_variadic(arg("name"))})}),
      });
}

// install and update differ in name and description alone: they take the same options and the same
// argument. An option meant for one of them has to be added at its own record and not in
// pipenv_install_options.
Signature pipenv() {
  // Names can be left out in the three commands that use this. pipenv install alone installs what
  // the Pipfile lists, update then covers everything in it, and uninstall can run with --all or
  // --all-dev instead of names.
  const Argument package = optional_variadic(arg("package"));
  // The root has eleven options of its own and the six common ones, 17 in all. Where a subcommand
  // passes {} to pipenv_common_options it still gets six, so {} there does not mean a command
  // without options. lock and sync have -d for --dev, but requirements has --dev without a short
  // form, so the flag is declared in each and not shared.
  return record(
      "pipenv", "Manage Python virtual environments and dependencies",
      pipenv_common_options({flag({"--where"}, "Print the project folder"),
                             flag({"--venv"}, "Print the virtual environment's folder"),
                             flag({"--py"}, "Print the Python interpreter"),
                             flag({"--envs"}, "List the environment variables pipenv reads"),
                             flag({"--rm"}, "Remove the virtual environment"),
                             flag({"--bare"}, "Print as little as possible"),
                             flag({"--man"}, "Show the manual"),
                             flag({"--support"}, "Print details for a bug report"),
                             flag({"--site-packages"}, "Let the environment see system packages"),
                             flag({"--no-site-packages"}, "Hide the system packages"),
                             flag({"--version"}, "Print the version")}),
      {},
      {
          record("check", "Check the installed packages for known vulnerabilities",
                 pipenv_common_options(
                     {flag({"--system"}, "Check the system Python"),
                      option({"-i", "--ignore"}, "Ignore this vulnerability", arg("id")),
                      option({"--output"}, "Print in this format",
                             one_of("format", {"default", "json", "full-report", "bare", "screen",
                                               "text", "minimal"}))})),
          record("clean", "Remove packages the lock file does not name",
                 pipenv_common_options({flag({"--dry-run"}, "Only list what would go")})),
          record("graph", "Show the installed packages as a tree",
                 {flag({"--bare"}, "Print less"), flag({"--json"}, "Print JSON"),
                  flag({"--json-tree"}, "Print a JSON tree"),
                  flag({"--reverse"}, "Show what depends on each package"),
                  flag({"-h", "--help"}, "Show help")}),
          record("install", "Install packages and add them to the Pipfile",
                 pipenv_install_options(), {package}),
          record("lock", "Write Pipfile.lock",
                 pipenv_common_options({flag({"-d", "--dev"}, "Include the development packages"),
                                        flag({"--pre"}, "Allow pre-release versions")})),
          record("open", "Open a module in the editor", pipenv_common_options({}), {arg("module")}),
          record("requirements", "Print a requirements file from Pipfile.lock",
                 pipenv_common_options({flag({"--dev"}, "Include the development packages"),
                                        flag({"--dev-only"}, "Only the development packages"),
                                        flag({"--hash"}, "Include the hashes")})),
          record("run", "Run a command in the virtual environment", pipenv_common_options({}),
                 {arg("command"), optional_variadic(arg("argument"))}),
          record("scripts", "List the scripts of the Pipfile", pipenv_common_options({})),
          record("shell", "Start a shell in the virtual environment",
                 pipenv_common_options({flag({"--fancy"}, "Start the shell in fancy mode")})),
          record("sync", "Install what Pipfile.lock names",
                 pipenv_common_options({flag({"-d", "--dev"}, "Include the development packages"),
                                        flag({"--system"}, "Install into the system Python")})),
          record(
              "uninstall", "Remove packages and drop them from the Pipfile",
              pipenv_common_options({flag({"--all"}, "Remove every package from the environment"),
                                     flag({"--all-dev"}, "Remove every development package"),
                                     flag({"--skip-lock"}, "Do not lock afterwards")}),
              {package}),
          record("update", "Lock, then install what the lock names", pipenv_install_options(),
                 {package}),
          record("verify", "Check that Pipfile.lock matches the Pipfile",
                 pipenv_common_options({})),
      });
}

// A C++ name cannot hold a hyphen, so the function has an underscore while the record keeps
// pre-commit, the name typed on the command line; django_admin() does the same. The root takes
// help and version alone, since --color and --config belong to the subcommands.
Signature pre_commit() {
  // Used by try-repo, which requires it and takes an optional hook name after it. pre-commit
  // accepts a folder or a git URL here; folders are what can be suggested.
  const Argument repo = arg("repo", {folders()});
  // Spellings of one switch stay together in one option, such as -s, --from-ref and --source in
  // run; split up, they would count as separate switches. --files takes several values, so in
  // pre-commit run --files a.py b.py both words are files and the hook argument stays empty.
  // install has --allow-missing-config and init-templatedir has the opposite,
  // --no-allow-missing-config, so these two must not be merged.
  return record(
      "pre-commit", "Manage and run pre-commit hooks",
      {flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")}, {},
      {
          record("autoupdate", "Update the hooks' repositories to their newest versions",
                 pre_commit_config_options(
                     {flag({"--bleeding-edge"}, "Update to the newest commit, not the newest tag"),
                      flag({"--freeze"}, "Pin commit hashes in place of tags"),
                      option({"--repo"}, "Update only this repository", arg("url"))})),
          record("clean", "Remove the cached hook environments", pre_commit_config_options({})),
          record("gc", "Remove cached repositories no longer used", pre_commit_config_options({})),
          record(
              "init-templatedir", "Install the hook script in a git template folder",
              pre_commit_config_options(
                  {option({"-t", "--hook-type"}, "Hook to install", pre_commit_hook_type()),
                   flag({"--no-allow-missing-config"}, "Fail when the configuration is missing")}),
              {arg("directory", {folders()})}),
          record("install", "Install the pre-commit script in the repository",
                 pre_commit_config_options(
                     {flag({"-f", "--overwrite"}, "Replace existing hooks"),
                      flag({"--install-hooks"}, "Set up the hook environments as well"),
                      option({"-t", "--hook-type"}, "Hook to install", pre_commit_hook_type()),
                      flag({"--allow-missing-config"}, "Allow a missing configuration file")})),
          record("install-hooks", "Set up the environments of every configured hook",
                 pre_commit_config_options({})),
          record("migrate-config", "Move the configuration to the newer layout",
                 pre_commit_config_options({})),
          record(
              "run", "Run hooks",
              pre_commit_config_options(
                  {flag({"-v", "--verbose"}, "Print each hook's output"),
                   flag({"-a", "--all-files"}, "Run on every file of the repository"),
                   option({"--files"}, "Run on these files", variadic(arg("file", {files()}))),
                   flag({"--show-diff-on-failure"}, "Print the changes when a hook fails"),
                   option({"--hook-stage"}, "Run the hooks of this stage",
                          one_of("stage", {"commit", "merge-commit", "prepare-commit-msg",
                                           "commit-msg", "post-commit", "manual", "post-checkout",
                                           "push", "post-merge", "post-rewrite"})),
                   option({"-s", "--from-ref", "--source"}, "Check the changes from this ref",
                          arg("ref")),
                   option({"-o", "--to-ref", "--origin"}, "Check the changes up to this ref",
                          arg("ref"))}),
              {optional(arg("hook"))}),
          record("sample-config", "Print a sample configuration file"),
          record("try-repo", "Try the hooks of a repository without configuring it",
                 pre_commit_config_options(
                     {option({"--ref", "--rev"}, "Use this revision", arg("ref")),
                      flag({"-a", "--all-files"}, "Run on every file of the repository"),
                      option({"--files"}, "Run on these files", variadic(arg("file", {files()}))),
                      flag({"-v", "--verbose"}, "Print each hook's output")}),
                 {repo, optional(arg("hook"))}),
          record("uninstall", "Remove the pre-commit script from the repository",
                 pre_commit_config_options(
                     {option({"-t", "--hook-type"}, "Hook to remove", pre_commit_hook_type())})),
          record("validate-config", "Check configuration files", {},
                 {optional_variadic(arg("file", {files()}))}),
          record("validate-manifest", "Check hook manifest files", {},
                 {optional_variadic(arg("file", {files()}))}),
          record("help", "Show help on a command", {}, {optional(arg("command"))}),
      });
}

// The root calls record() directly because it needs the fifth part for its subcommands, which
// django_command cannot pass, and so it adds the common options itself. Each subcommand gets them
// through django_command and lists just what is its own.
Signature django_admin() {
  // One app label, wrapped as each command needs: none or several for check, makemigrations and
  // showmigrations, at most one for migrate, exactly one for sqlmigrate and squashmigrations, one
  // or more for sqlsequencereset. dumpdata writes its own argument because it also accepts a
  // single model, as in blog.Post.
  const Argument app = arg("app_label");
  // Both spellings belong to one switch, so they share one flag. flush, makemigrations, migrate,
  // squashmigrations, test and testserver take it, as these can stop to ask for confirmation or a
  // choice.
  const Opt no_input = flag({"--noinput", "--no-input"}, "Ask no questions");
  // Shared by the commands that work on one database, from createcachetable to sqlsequencereset.
  // The value is an alias from the DATABASES setting, such as default, and not a file, so no files
  // are suggested.
  const Opt database = option({"--database"}, "Work on this database", arg("database"));
  // Taken by dumpdata, loaddata, makemigrations, migrate and runserver. check has no use for it,
  // since running the checks is its whole task.
  const Opt skip_checks = flag({"--skip-checks"}, "Skip the system checks");
  // Arguments are matched in the order listed: in migrate blog 0002 the app comes first and the
  // migration second. A variadic argument therefore stands last, as in squashmigrations, where one
  // app is followed by the migration names. The count after test --parallel is optional, so the
  // switch may stand alone or with a number such as 4. startapp and startproject repeat the same
  // options and arguments, so a change to one usually belongs in the other as well.
  return record(
      "django-admin", "Manage Django projects", django_common_options({}), {},
      {
          django_command("check", "Look for problems in the project",
                         {option({"-t", "--tag"}, "Run only checks with this tag", arg("tag")),
                          flag({"--list-tags"}, "List the check tags"),
                          flag({"--deploy"}, "Run the deployment checks too")},
                         {optional_variadic(app)}),
          django_command("compilemessages", "Compile translation files",
                         {option({"-l", "--locale"}, "Only this locale", arg("locale"))}),
          django_command("createcachetable", "Create the cache tables", {database}),
          django_command("dbshell", "Open the database's own client", {database}),
          django_command("diffsettings", "Show how the settings differ from the defaults",
                         {flag({"--all"}, "Show every setting")}),
          django_command(
              "dumpdata", "Print the database's contents",
              {option({"--format"}, "Output format",
                      one_of("format", {"json", "jsonl", "xml", "yaml"})),
               option({"--indent"}, "Indent the output by this much", arg("spaces")), database,
               option({"-e", "--exclude"}, "Leave out this app or model", arg("app_label")),
               flag({"--natural-foreign"}, "Use natural foreign keys"),
               flag({"--natural-primary"}, "Use natural primary keys"),
               option({"-o", "--output"}, "Write to this file", arg("file", {files()})),
               skip_checks},
              {optional_variadic(arg("app_label[.ModelName]"))}),
          django_command("flush", "Delete every row of the database", {no_input, database}),
          django_command("inspectdb", "Print models for an existing database", {database},
                         {optional_variadic(arg("table"))}),
          django_command(
              "loaddata", "Load fixtures into the database",
              {database, option({"--app"}, "Only look in this app's fixtures", arg("app_label")),
               flag({"-i", "--ignorenonexistent"}, "Ignore fields the models lack"),
               option({"-e", "--exclude"}, "Leave out this app or model", arg("app_label")),
               skip_checks},
              {variadic(arg("fixture", {files()}))}),
          django_command("makemessages", "Collect the strings to translate",
                         {option({"-l", "--locale"}, "Only this locale", arg("locale")),
                          flag({"-a", "--all"}, "Every locale")}),
          django_command(
              "makemigrations", "Write migrations for model changes",
              {flag({"--dry-run"}, "Show the migrations without writing them"),
               flag({"--merge"}, "Resolve conflicting migrations"),
               flag({"--empty"}, "Write an empty migration"), no_input,
               option({"-n", "--name"}, "Name of the migration", arg("name")),
               flag({"--check"}, "Fail when model changes lack migrations"), skip_checks},
              {optional_variadic(app)}),
          django_command("migrate", "Bring the database up to date with the migrations",
                         {no_input, database,
                          flag({"--fake"}, "Mark migrations as applied without running them"),
                          flag({"--fake-initial"}, "Skip initial migrations whose tables exist"),
                          flag({"--plan"}, "Show what would run"),
                          flag({"--run-syncdb"}, "Create tables for apps without migrations"),
                          flag({"--check"}, "Fail when migrations are unapplied"), skip_checks},
                         {optional(app), optional(arg("migration_name"))}),
          django_command("runserver", "Start the development web server",
                         {flag({"-6", "--ipv6"}, "Listen on IPv6"),
                          flag({"--nothreading"}, "Serve one request at a time"),
                          flag({"--noreload"}, "Do not reload on code changes"), skip_checks},
                         {optional(arg("addrport"))}),
          django_command("sendtestemail", "Send a test email",
                         {flag({"--managers"}, "Send to the managers"),
                          flag({"--admins"}, "Send to the admins")},
                         {optional_variadic(arg("email"))}),
          django_command("shell", "Start a Python shell with the project loaded",
                         {option({"-i", "--interface"}, "Shell to use",
                                 one_of("interface", {"ipython", "bpython", "python"})),
                          option({"-c", "--command"}, "Run this code and exit", arg("code")),
                          flag({"--no-startup"}, "Skip the PYTHONSTARTUP script")}),
          django_command("showmigrations", "List the migrations and whether they ran",
                         {database, flag({"-l", "--list"}, "List by app"),
                          flag({"-p", "--plan"}, "List in the order they run")},
                         {optional_variadic(app)}),
          django_command("sqlflush", "Print the SQL that flush would run", {database}),
          django_command("sqlmigrate", "Print the SQL of a migration",
                         {database, flag({"--backwards"}, "The SQL that undoes it")},
                         {app, arg("migration_name")}),
          django_command("sqlsequencereset", "Print the SQL that resets sequences", {database},
                         {variadic(app)}),
          django_command("squashmigrations", "Merge migrations into one",
                         {no_input, flag({"--no-optimize"}, "Do not optimise the result")},
                         {app, variadic(arg("migration_name"))}),
          django_command("startapp", "Create an app",
                         {option({"--template"}, "Start from this template", arg("path")),
                          option({"-e", "--extension"}, "Render files with these extensions",
                                 arg("extensions")),
                          option({"-n", "--name"}, "Render files with these names", arg("files"))},
                         {arg("name"), optional(arg("directory", {folders()}))}),
          django_command("startproject", "Create a project",
                         {option({"--template"}, "Start from this template", arg("path")),
                          option({"-e", "--extension"}, "Render files with these extensions",
                                 arg("extensions")),
                          option({"-n", "--name"}, "Render files with these names", arg("files"))},
                         {arg("name"), optional(arg("directory", {folders()}))}),
          django_command(
              "test", "Run the tests",
              {no_input, flag({"--failfast"}, "Stop at the first failure"),
               option({"--testrunner"}, "Use this test runner class", arg("class")),
               flag({"--keepdb"}, "Keep the test database"),
               option({"--parallel"}, "Run in this many processes", optional(arg("count"))),
               option({"--tag"}, "Run only tests with this tag", arg("tag")),
               option({"--exclude-tag"}, "Skip tests with this tag", arg("tag"))},
              {optional_variadic(arg("test_label"))}),
          django_command("testserver", "Serve a fresh database loaded with fixtures",
                         {no_input, option({"--addrport"}, "Address and port", arg("addrport"))},
                         {variadic(arg("fixture", {files()}))}),
      });
}

}  // namespace vorn::completion::signatures
