/*
 * Builds the completion record of the cargo command line as one nested value, returned by cargo().
 * Subcommands that compile something start from one shared option table, which compiling() copies
 * and trims by the spellings a subcommand lacks. The other subcommands state their own short lists
 * through record(). Data flows one way, from option table to subcommand record to the top-level
 * record, and no state is kept between calls. A change to the shared table therefore reaches every
 * subcommand made by compiling(), unless its list of lacking forms takes the change out again.
 */
#include <algorithm>

#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// Returns a fresh argument on each call, so callers can wrap it, as update does with
// optional_variadic, without touching the others. The spec of uninstall is written out separately
// because it draws on a different generator, "spec" instead of "dependencies".
Argument package_spec() { return arg("spec", {generated("dependencies")}); }

// What building, checking, testing and running share.
std::vector<Opt> compile_options() {
  // Treat this as the full set from which compiling() subtracts. An entry added here appears on
  // bench, build, check, clippy, doc, fix, run and test, so a subcommand that does not take it
  // must name each of its spellings as lacking. The spellings are also the keys for that removal:
  // renaming one here without changing the lists in cargo() leaves the old name there matching
  // nothing. Where the value is wrapped in optional(), as for --bin, the option may also stand
  // alone.
  return {
      option({"-p", "--package"}, "Work on this package", package_spec()),
      flag({"--workspace"}, "Work on every package of the workspace"),
      option({"--exclude"}, "Leave out this package", package_spec()),
      flag({"--lib"}, "Only the library"),
      flag({"--bins"}, "Every binary"),
      option({"--bin"}, "Only this binary", optional(arg("name", {generated("bin_list")}))),
      flag({"--examples"}, "Every example"),
      option({"--example"}, "Only this example", optional(arg("name"))),
      flag({"--tests"}, "Every test target"),
      option({"--test"}, "Only this test target", optional(arg("name"))),
      flag({"--all-targets"}, "Every target"),
      option({"-F", "--features"}, "Turn on these features",
             arg("features", {generated("features_generators")})),
      flag({"--all-features"}, "Turn on every feature"),
      flag({"--no-default-features"}, "Turn off the default feature"),
      flag({"-r", "--release"}, "Build with optimisations"),
      option({"--profile"}, "Build with this profile", arg("profile-name")),
      option({"-j", "--jobs"}, "Run this many jobs at once", arg("n")),
      flag({"--keep-going"}, "Go on after a failed unit"),
      option({"--target"}, "Build for this target triple",
             optional(arg("triple", {generated("target_list")}))),
      option({"--target-dir"}, "Put build output in this folder", arg("directory", {folders()})),
      option({"--manifest-path"}, "Use this Cargo.toml", arg("path", {files()})),
      flag({"--locked"}, "Fail if Cargo.lock would change"),
      flag({"--offline"}, "Do not use the network"),
      flag({"--frozen"}, "Same as --locked and --offline"),
      option({"--message-format"}, "Print messages in this format",
             one_of("fmt", {"human", "short", "json"})),
      flag({"-v", "--verbose"}, "Print more detail"),
      flag({"-q", "--quiet"}, "Print no cargo messages"),
      option({"--color"}, "Colour the output", one_of("when", {"auto", "always", "never"})),
      flag({"-h", "--help"}, "Show help"),
  };
}

// A command taking the shared options, less the forms it does not know.
Signature compiling(std::string_view name, std::string_view description,
                    std::vector<Argument> arguments = {},
                    std::initializer_list<std::string_view> lacking = {}) {
  // A new vector for each call, so trimming it for one subcommand leaves the next one with the
  // full table.
  std::vector<Opt> options = compile_options();
  // The reference matters: with a copy, the names would be erased from a temporary and the table
  // would stay whole.
  for (Opt& option : options) {
    // Spellings go one at a time, not whole options. For bench, lacking holds "-r", so {"-r",
    // "--release"} shrinks to {"--release"} and the option survives under its long name.
    std::erase_if(option.names, [&](const std::string& form) {
      // The whole text must match, dashes included, so "--test" does not remove "--tests". A form
      // found nowhere in the table is ignored without an error, and an empty lacking list removes
      // nothing.
      return std::find(lacking.begin(), lacking.end(), form) != lacking.end();
    });
  }
  // Runs after the loop, since only then is it known which options have lost their last spelling.
  // For doc, "--tests", "--test" and "--all-targets" are each the sole name of their option, so
  // three entries disappear here; without this step they would remain as options with no name.
  std::erase_if(options, [](const Opt& option) { return option.names.empty(); });
  // The trimmed table is not used again, so it is moved instead of copied.
  return record(name, description, std::move(options), std::move(arguments));
}

}  // namespace

// Options given before a subcommand go in the first list, and the empty braces after it hold the
// place of positional arguments so that the subcommands land in the fifth parameter. Use
// compiling() only for a subcommand that takes the shared table. init and new use record() because
// their --bin is a plain flag, while the shared --bin takes a name.
Signature cargo() {
  // Subcommands stand in alphabetical order. For run, all eight lacking forms are sole names, so
  // eight options vanish, while --bin and --example stay to pick what to run. The path is optional
  // for init but required for new.
  return record(
      "cargo", "Build and manage Rust packages",
      {flag({"-V", "--version"}, "Print the version"),
       flag({"--list"}, "List the installed commands"),
       option({"--explain"}, "Explain a compiler error code", arg("code")),
       flag({"-v", "--verbose"}, "Print more detail"), flag({"-q", "--quiet"}, "Print less"),
       option({"-C"}, "Run in this folder", arg("directory", {folders()})),
       flag({"-h", "--help"}, "Show help")},
      {},
      {
          record(
              "add", "Add dependencies to Cargo.toml",
              {flag({"--dev"}, "Add as development dependencies"),
               flag({"--build"}, "Add as build dependencies"),
               option({"-F", "--features"}, "Turn on features of the dependency", arg("features")),
               flag({"--optional"}, "Mark the dependency optional"),
               option({"--path"}, "Add a local package", arg("path", {folders()})),
               option({"--git"}, "Add a package from a git repository", arg("uri")),
               option({"-p", "--package"}, "Add to this package", package_spec())},
              {variadic(arg("dep"))}),
          compiling("bench", "Run the benchmarks", {optional(arg("benchname"))}, {"-r"}),
          compiling("build", "Compile the package and its dependencies"),
          compiling("check", "Check the package for errors without building it"),
          record("clean", "Remove the build output",
                 {option({"-p", "--package"}, "Only this package", package_spec()),
                  flag({"-r", "--release"}, "Only release output"),
                  flag({"-n", "--dry-run"}, "Only show what would be removed")}),
          compiling("clippy", "Check the package for common mistakes"),
          compiling("doc", "Build the package's documentation", {},
                    {"--tests", "--test", "--all-targets"}),
          record("fetch", "Download the dependencies"),
          compiling("fix", "Apply the compiler's suggested fixes"),
          record("fmt", "Format the package's code",
                 {flag({"--all"}, "Format every package of the workspace"),
                  flag({"--check"}, "Only check the formatting")}),
          record("generate-lockfile", "Write Cargo.lock"),
          record("help", "Show help on a cargo command", {}, {optional(arg("command"))}),
          record(
              "init", "Make a package in an existing folder",
              {flag({"--bin"}, "Make a binary package"), flag({"--lib"}, "Make a library package"),
               option({"--name"}, "Name the package", arg("name")),
               option({"--edition"}, "Rust edition",
                      one_of("year", {"2015", "2018", "2021", "2024"}))},
              {optional(arg("path", {folders()}))}),
          record("install", "Install a Rust binary",
                 {option({"--version"}, "Install this version", arg("version")),
                  option({"--git"}, "Install from a git repository", arg("url")),
                  option({"--path"}, "Install from a local folder", arg("path", {folders()})),
                  flag({"--list"}, "List installed packages"), flag({"-f", "--force"}, "Reinstall"),
                  flag({"--locked"}, "Use the package's Cargo.lock")},
                 {optional_variadic(arg("crate"))}),
          record("metadata", "Print the package graph as JSON",
                 {flag({"--no-deps"}, "Only the workspace's own packages"),
                  option({"--format-version"}, "Version of the output format",
                         one_of("version", {"1"}))}),
          record(
              "new", "Make a package in a new folder",
              {flag({"--bin"}, "Make a binary package"), flag({"--lib"}, "Make a library package"),
               option({"--name"}, "Name the package", arg("name"))},
              {arg("path", {folders()})}),
          record("publish", "Upload the package to the registry",
                 {flag({"--dry-run"}, "Check without uploading"),
                  flag({"--allow-dirty"}, "Allow uncommitted changes")}),
          record("remove", "Remove dependencies from Cargo.toml",
                 {flag({"--dev"}, "Remove development dependencies"),
                  flag({"--build"}, "Remove build dependencies")},
                 {variadic(arg("dep", {generated("dependencies")}))}),
          compiling("run", "Run a binary of the package", {optional_variadic(arg("args"))},
                    {"--workspace", "--exclude", "--lib", "--bins", "--examples", "--tests",
                     "--test", "--all-targets"}),
          record("search", "Search the registry",
                 {option({"--limit"}, "Show at most this many", arg("limit"))}, {arg("query")}),
          compiling("test", "Run the tests", {optional(arg("testname"))}),
          record("tree", "Show the dependency tree",
                 {option({"-p", "--package"}, "Start at this package", package_spec()),
                  option({"-i", "--invert"}, "Show what depends on a package", package_spec()),
                  option({"--depth"}, "Show this many levels", arg("depth"))}),
          record("uninstall", "Remove an installed Rust binary", {},
                 {variadic(arg("spec", {generated("spec")}))}),
          record("update", "Update dependencies in Cargo.lock",
                 {flag({"-n", "--dry-run"}, "Only show what would change"),
                  flag({"--recursive"}, "Update the dependencies of the named packages too")},
                 {optional_variadic(package_spec())}),
      });
}

}  // namespace vorn::completion::signatures
