#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

Signature make() {
  return record(
      "make", "Build targets from a makefile",
      {
          flag({"-B", "--always-make"}, "Make every target, up to date or not"),
          option({"-C", "--directory"}, "Change to this folder first",
                 arg("directory", {folders()})),
          flag({"-d"}, "Print debugging information"),
          option({"--debug"}, "Print these kinds of debugging information", optional(arg("flags"))),
          flag({"-e", "--environment-overrides"}, "Let the environment override the makefile"),
          option({"-E", "--eval"}, "Read this text as makefile lines", arg("string")),
          option({"-f", "--file", "--makefile"}, "Read this file as the makefile",
                 arg("file", {files()})),
          flag({"-h", "--help"}, "Show help"),
          flag({"-i", "--ignore-errors"}, "Ignore errors of recipes"),
          option({"-I", "--include-dir"}, "Look for included makefiles here",
                 arg("directory", {folders()})),
          option({"-j", "--jobs"}, "Run this many jobs at once", optional(arg("n"))),
          flag({"-k", "--keep-going"}, "Go on after targets fail"),
          option({"-l", "--load-average", "--max-load"}, "Start no job above this load",
                 optional(arg("n"))),
          flag({"-L", "--check-symlink-times"}, "Use the latest time of links and targets"),
          flag({"-n", "--just-print", "--dry-run", "--recon"}, "Print the recipes, run nothing"),
          option({"-o", "--old-file", "--assume-old"}, "Treat this file as old",
                 arg("file", {files()})),
          option({"-O", "--output-sync"}, "Keep the output of parallel jobs together",
                 optional(one_of("type", {"none", "line", "target", "recurse"}))),
          flag({"-p", "--print-data-base"}, "Print make's internal data"),
          flag({"-q", "--question"}, "Run nothing; the exit status tells if up to date"),
          flag({"-r", "--no-builtin-rules"}, "Turn off the built-in rules"),
          flag({"-R", "--no-builtin-variables"}, "Turn off the built-in variables"),
          flag({"-s", "--silent", "--quiet"}, "Do not echo recipes"),
          flag({"--no-silent"}, "Echo recipes"),
          flag({"-S", "--no-keep-going", "--stop"}, "Stop at the first failing target"),
          flag({"-t", "--touch"}, "Touch targets instead of making them"),
          flag({"--trace"}, "Print tracing information"),
          flag({"-v", "--version"}, "Print the version"),
          flag({"-w", "--print-directory"}, "Print the current folder"),
          flag({"--no-print-directory"}, "Do not print the current folder"),
          option({"-W", "--what-if", "--new-file", "--assume-new"}, "Treat this file as new",
                 arg("file", {files()})),
          flag({"--warn-undefined-variables"}, "Warn about undefined variables"),
      },
      {optional_variadic(arg("target", {generated("list_targets")}))});
}

Signature bazel() {
  const auto building = [](std::string_view name, std::string_view description) {
    return record(name, description,
                  {flag({"-k", "--keep_going"}, "Go on after targets fail"),
                   option({"-c", "--compilation_mode"}, "Build in this mode",
                          one_of("mode", {"fastbuild", "dbg", "opt"})),
                   option({"--config"}, "Use this configuration of the rc file", arg("name"))},
                  {variadic(arg("target", {generated("build_file")}))});
  };
  return record("bazel", "Build and test software with Bazel", {}, {},
                {
                    building("build", "Build targets"),
                    record("clean", "Remove the build output",
                           {flag({"--expunge"}, "Remove the whole output base")}),
                    building("coverage", "Measure the test coverage of targets"),
                    record("help", "Show help", {}, {optional(arg("command"))}),
                    record("info", "Print information about the server"),
                    record("query", "Query the dependency graph", {}, {arg("expression")}),
                    building("run", "Build and run a target"),
                    record("shutdown", "Stop the server"),
                    building("test", "Build and run tests"),
                    record("version", "Print the version"),
                });
}

Signature go() {
  const Argument packages = optional_variadic(arg("packages"));
  const auto building = [&](std::string_view name, std::string_view description) {
    return record(
        name, description,
        {option({"-o"}, "Write the output here", arg("file", {files()})),
         flag({"-v"}, "Print the names of packages as they are built"),
         flag({"-race"}, "Turn on the race detector"), option({"-tags"}, "Build tags", arg("tags")),
         option({"-ldflags"}, "Flags for the linker", arg("flags"))},
        {packages});
  };
  return record(
      "go", "Build and manage Go programs", {}, {},
      {
          building("build", "Compile packages"),
          record("clean", "Remove object files and cached files",
                 {flag({"-cache"}, "Empty the build cache"),
                  flag({"-modcache"}, "Empty the module cache")}),
          record("doc", "Show the documentation of a package", {}, {optional(arg("symbol"))}),
          record("env", "Print Go environment information", {flag({"-json"}, "Print JSON")}),
          record("fmt", "Format package sources", {}, {packages}),
          record("generate", "Run go:generate directives", {}, {packages}),
          record("get", "Add dependencies to the module",
                 {flag({"-u"}, "Update to newer versions")}, {packages}),
          building("install", "Compile and install packages"),
          record("list", "List packages or modules",
                 {flag({"-m"}, "List modules"), flag({"-json"}, "Print JSON")}, {packages}),
          record("mod", "Maintain modules", {}, {},
                 {record("download", "Download modules"),
                  record("init", "Start a module", {}, {optional(arg("module-path"))}),
                  record("tidy", "Add missing and remove unused modules"),
                  record("vendor", "Copy dependencies into vendor"),
                  record("why", "Tell why a module is needed", {}, {packages})}),
          building("run", "Compile and run a program"),
          record(
              "test", "Test packages",
              {flag({"-v"}, "Print every test"),
               option({"-run"}, "Run matching tests", arg("regexp")),
               flag({"-race"}, "Turn on the race detector"), flag({"-cover"}, "Measure coverage"),
               option({"-count"}, "Run each test this many times", arg("n"))},
              {packages}),
          record("tool", "Run a Go tool", {},
                 {arg("tool", {generated("tool_generator")}), optional_variadic(arg("args"))}),
          record("version", "Print the Go version"),
          record("vet", "Report likely mistakes in packages", {}, {packages}),
      });
}

Signature phpunit_watcher() {
  return record("phpunit-watcher", "Run PHPUnit tests again whenever files change", {}, {},
                {record("watch", "Watch the files and run the tests",
                        {option({"--filter"}, "Only the tests matching this",
                                arg("test", {generated("tests")}))})});
}

}  // namespace vorn::completion::signatures
