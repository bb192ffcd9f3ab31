#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature pip_of(std::string_view program, std::string_view description) {
  const Argument installed = variadic(arg("package", {generated("list_packages")}));
  const std::vector<Opt> general = {
      flag({"-h", "--help"}, "Show help"),
      flag({"-v", "--verbose"}, "Print more detail"),
      flag({"-V", "--version"}, "Print the version"),
      flag({"-q", "--quiet"}, "Print less"),
      option({"--proxy"}, "Use this proxy", arg("proxy")),
      flag({"--isolated"}, "Ignore environment variables and user configuration")};
  return record(
      program, description, general, {},
      {
          record("install", "Install packages",
                 {option({"-r", "--requirement"}, "Install from a requirements file",
                         arg("file", {files()})),
                  flag({"-U", "--upgrade"}, "Upgrade to the newest versions"),
                  flag({"--user"}, "Install into the user's folder"),
                  option({"-e", "--editable"}, "Install a project in editable mode",
                         arg("path", {folders()})),
                  option({"-t", "--target"}, "Install into this folder", arg("dir", {folders()})),
                  flag({"--no-deps"}, "Do not install dependencies"),
                  option({"-i", "--index-url"}, "Use this package index", arg("url")),
                  flag({"--pre"}, "Allow pre-release versions"),
                  flag({"--force-reinstall"}, "Reinstall even if up to date")},
                 {optional_variadic(arg("package"))}),
          record("download", "Download packages",
                 {option({"-d", "--dest"}, "Save here", arg("dir", {folders()}))},
                 {variadic(arg("package"))}),
          record("uninstall", "Remove packages",
                 {flag({"-y", "--yes"}, "Do not ask"),
                  option({"-r", "--requirement"}, "Remove what a requirements file names",
                         arg("file", {files()}))},
                 {installed}),
          record("freeze", "Print installed packages in requirements format"),
          record("list", "List installed packages",
                 {flag({"-o", "--outdated"}, "Only outdated packages"),
                  flag({"-u", "--uptodate"}, "Only up-to-date packages"),
                  option({"--format"}, "Print in this format",
                         one_of("format", {"columns", "freeze", "json"}))}),
          record("show", "Show details of installed packages",
                 {flag({"-f", "--files"}, "List the installed files")}, {installed}),
          record("check", "Check that dependencies are compatible"),
          record("config", "Manage the configuration"),
          record("search", "Search the package index", {}, {arg("query")}),
          record("cache", "Manage the wheel cache"),
          record("wheel", "Build wheels from requirements", {}, {variadic(arg("package"))}),
          record("hash", "Print the hashes of package archives", {},
                 {variadic(arg("file", {files()}))}),
          record("help", "Show help on a command", {}, {optional(arg("command"))}),
      });
}

}  // namespace

Signature pip() { return pip_of("pip", "Install and manage Python packages"); }

Signature pip_3() { return pip_of("pip3", "Install and manage Python 3 packages"); }

Signature pyenv() {
  const Argument installed = arg("version", {generated("global_list")});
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

Signature conda() {
  const Opt environment = option({"-n", "--name"}, "Work in this environment",
                                 arg("environment", {generated("get_conda_environments")}));
  const Argument packages =
      optional_variadic(arg("package", {generated("get_installed_packages")}));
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

Signature brew() {
  const Argument formula = variadic(arg("formula", {generated("formulae_generator")}));
  const Argument service = arg("service", {generated("services")});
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

Signature black() {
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

Signature jupyter() {
  const std::vector<Opt> server = {
      option({"--port"}, "Port to serve on", arg("port")),
      option({"--ip"}, "Address to serve on", arg("ip")),
      flag({"--no-browser"}, "Do not open a browser"),
      option({"--notebook-dir"}, "Folder of the notebooks", arg("dir", {folders()})),
      flag({"--allow-root"}, "Allow running as root"),
      option({"--config"}, "Configuration file", arg("file", {files()}))};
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

}  // namespace vorn::completion::signatures
