/*
 * Describes version managers whose work is split into subcommands, as a tree of records. The outer
 * record() call holds the program's own options, and its fifth parameter holds one inner record
 * for each subcommand. Arguments or options that several subcommands share are built once as const
 * locals and then reused, so a change to such a local reaches every subcommand that names it.
 * Empty braces fill the places of options or operands when a later parameter is needed.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Managers that install and pin the versions of a project's tools.
namespace vorn::completion::signatures {

// As Volta's command reference documents it.
Signature volta() {
  const Opt verbose = flag({"--verbose"}, "Print more");
  const Opt quiet = flag({"--quiet"}, "Print less");
  const Opt help = flag({"-h", "--help"}, "Show help");
  // Goes to the program itself and to each subcommand except help, which gets an empty list.
  // Adding an option here therefore adds it almost everywhere.
  const std::vector<Opt> common = {verbose, quiet, help};
  // One or more tools, each with an optional version, such as node@20 or plain yarn. The brackets
  // are part of the placeholder text. Uninstall does not use this argument: it takes a single tool
  // without a version.
  const Argument tools = variadic(arg("tool[@version]"));
  // Here joined() merges the common list with the options of one command, so that record() still
  // gets a single list. The short -v means version, which is why --verbose has no short form.
  return record(
      "volta", "Manage JavaScript tool versions",
      joined({common, {flag({"-v", "--version"}, "Print the version")}}), {},
      {record("fetch", "Download tools into the cache", common, {tools}),
       record("install", "Install tools as the default", common, {tools}),
       record("uninstall", "Remove a tool", common, {arg("tool")}),
       record("pin", "Pin tools in the project's package.json", common, {tools}),
       record(
           "list", "List the installed tools",
           joined({common,
                   {flag({"-c", "--current"}, "Only the tools in use"),
                    flag({"-d", "--default"}, "Only the default tools"),
                    option({"--format"}, "Output format", one_of("format", {"human", "plain"}))}}),
           {optional(arg("tool"))}),
       record(
           "completions", "Print a completion script",
           joined({common,
                   {flag({"-f", "--force"}, "Overwrite the output file"),
                    option({"-o", "--output"}, "Write it to this file", arg("file", {files()}))}}),
           {one_of("shell", {"bash", "elvish", "fish", "powershell", "zsh"})}),
       record("which", "Print the path of a tool's executable", common, {arg("binary")}),
       record("setup", "Set the shell up for Volta", common),
       record("run", "Run a command with the given tool versions",
              joined({common,
                      {option({"--node"}, "Node.js version", arg("version")),
                       option({"--npm"}, "npm version", arg("version")),
                       flag({"--bundled-npm"}, "Use the npm that comes with Node.js"),
                       option({"--pnpm"}, "pnpm version", arg("version")),
                       flag({"--no-pnpm"}, "Do not use pnpm"),
                       option({"--yarn"}, "Yarn version", arg("version")),
                       flag({"--no-yarn"}, "Do not use Yarn"),
                       option({"--env"}, "Set an environment variable", arg("NAME=value"))}}),
              {arg("command"), optional_variadic(arg("args"))}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// As tfenv's README documents it.
Signature tfenv() {
  // Shared by install, use and uninstall, each of which can be run without naming a version.
  const Argument version = optional(arg("version"));
  // The program has no options or operands of its own, so two empty lists stand before the
  // subcommands. Entries such as list stop after the description and leave the rest to the
  // defaults of record().
  return record(
      "tfenv", "Manage Terraform versions", {}, {},
      {record("install", "Install a Terraform version", {}, {version}),
       record("use", "Switch to a Terraform version", {}, {version}),
       record("uninstall", "Remove a Terraform version", {}, {version}),
       record("list", "List the installed versions"),
       record("list-remote", "List the versions that can be installed"),
       record("version-name", "Print the version in use"), record("init", "Put tfenv on the PATH"),
       record("pin", "Write the version in use to .terraform-version")});
}

// As Aftman's --help gives it.
Signature aftman() {
  // Case separates two flags: -v prints more and -V prints the version, unlike volta above, where
  // -v is the version. The placeholder "tool spec" contains a space but stands for one word on the
  // command line, and the alias after it may be left out.
  return record("aftman", "Manage tool chains for Roblox",
                {flag({"-v", "--verbose"}, "Print more"), flag({"-h", "--help"}, "Show help"),
                 flag({"-V", "--version"}, "Print the version")},
                {},
                {record("init", "Create an aftman.toml", {}, {optional(arg("path", {folders()}))}),
                 record("add", "Add a tool to the nearest aftman.toml",
                        {flag({"--global"}, "Add it to the global aftman.toml")},
                        {arg("tool spec"), optional(arg("alias"))}),
                 record("install", "Install every tool of the aftman.toml files",
                        {flag({"--no-trust-check"}, "Install tools that are not trusted"),
                         flag({"--skip-untrusted"}, "Leave out tools that are not trusted")}),
                 record("list", "List the installed tools"),
                 record("trust", "Trust a tool", {}, {arg("tool")}),
                 record("self-install", "Install Aftman and its links"),
                 record("self-update", "Update Aftman"),
                 record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

}  // namespace vorn::completion::signatures
