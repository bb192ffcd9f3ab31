/*
 * Builds the completion records of make, bazel, go, phpunit-watcher and mvn by nesting calls to
 * the shared record helpers. The lists given to a record go by position: options, then arguments,
 * then subcommands, so an empty list holds the place of a part the program lacks. Where several
 * subcommands or options have the same shape, a local lambda builds them, and a change there
 * reaches each of its callers. The builders take no input and share no state, so they can be
 * called in any order.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// The record is flat: make has no subcommands, so its options and targets sit at the top level.
// Names given in one list are spellings of one option, as with -n, --just-print, --dry-run and
// --recon, so a new synonym belongs in the existing list and not in an entry of its own.
Signature make() {
  // An option wrapped in optional may stand without its value, and make then gives it a meaning of
  // its own: "make -j 8" runs up to eight jobs, while a bare "make -j" sets no limit, and a bare
  // -O groups output by target. Options such as -C and -f have no such wrapper, because they mean
  // nothing without a path. That is also why -d and --debug are separate entries: the first takes
  // no value, the second may take one. Targets are optional too, since plain "make" builds the
  // default goal.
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
  // Shared by build, coverage, run and test, which therefore offer the same three options. The
  // target is variadic but not optional, so at least one is expected, and "bazel build //a //b"
  // fills it twice. An option that suits just one of these commands should not be added here, as
  // the other three would gain it.
  const auto building = [](std::string_view name, std::string_view description) {
    return record(name, description,
                  {flag({"-k", "--keep_going"}, "Go on after targets fail"),
                   option({"-c", "--compilation_mode"}, "Build in this mode",
                          one_of("mode", {"fastbuild", "dbg", "opt"})),
                   option({"--config"}, "Use this configuration of the rc file", arg("name"))},
                  {variadic(arg("target", {generated("build_file")}))});
  };
  // The two empty lists are the options and arguments of bazel itself; everything it offers sits
  // in the subcommands. Dropping one of them would shift the subcommand list into the wrong
  // position. Of the plain entries, query needs its expression, while help can stand alone.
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
  // One description of the package list, reused by the subcommands below that work on packages. It
  // is optional because go falls back to the package in the current folder, and variadic because
  // several may be named, as in "go vet ./a ./b".
  const Argument packages = optional_variadic(arg("packages"));
  // Captures packages by reference, so it must be declared after it and must not outlive this
  // function. Its calls all happen while the return value is being built, which keeps the
  // reference valid.
  const auto building = [&](std::string_view name, std::string_view description) {
    // Go spells its long options with a single dash, so "-race" is one name and not a group of
    // letters. The dashes are part of the names written here.
    return record(
        name, description,
        {option({"-o"}, "Write the output here", arg("file", {files()})),
         flag({"-v"}, "Print the names of packages as they are built"),
         flag({"-race"}, "Turn on the race detector"), option({"-tags"}, "Build tags", arg("tags")),
         option({"-ldflags"}, "Flags for the linker", arg("flags"))},
        {packages});
  };
  // Build, install and run come from the lambda. Test is written out because its options differ:
  // it shares -v and -race but adds -run, -cover and -count, and its -v has another meaning. Under
  // mod the nesting goes one level deeper, so "go mod init" passes through two subcommands before
  // it reaches the module path. The arguments of tool are ordered: in "go tool pprof cpu.out",
  // pprof fills the first and cpu.out the optional rest.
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
  // The filter belongs to the watch subcommand and not to the program, so it is offered after
  // "phpunit-watcher watch". Its values come from the generator named "tests", because test names
  // depend on the project.
  return record("phpunit-watcher", "Run PHPUnit tests again whenever files change", {}, {},
                {record("watch", "Watch the files and run the tests",
                        {option({"--filter"}, "Only the tests matching this",
                                arg("test", {generated("tests")}))})});
}

Signature mvn() {
  // Gives the options that take a file the same source of values, so a change to how files are
  // suggested is made once for mvn.
  const auto file = [](std::string_view name) { return arg(name, {files()}); };
  // Case matters in these names: -v prints the version and exits, while -V prints it and goes on
  // with the build; -b, -c and -t likewise differ from -B, -C and -T. Names of several letters
  // after one dash, such as -am and -amd, are whole names. The value of -T is text because it may
  // be scaled by cores: 2.0C on four cores means eight threads. Goals are optional and repeat, as
  // in "mvn clean install"; from validate to deploy they stand in the order Maven runs them, and
  // naming a later one runs those before it.
  return record(
      "mvn", "Build Java projects with Maven",
      {flag({"-am", "--also-make"}, "Also build the projects the listed ones need"),
       flag({"-amd", "--also-make-dependents"},
            "Also build the projects that need the listed ones"),
       flag({"-B", "--batch-mode"}, "Run without questions or colour"),
       option({"-b", "--builder"}, "Build strategy to use", arg("id")),
       flag({"-C", "--strict-checksums"}, "Fail on checksums that do not match"),
       flag({"-c", "--lax-checksums"}, "Warn on checksums that do not match"),
       option({"--color"}, "Colour of the output", one_of("mode", {"auto", "always", "never"})),
       flag({"-cpu", "--check-plugin-updates"}, "Has no effect"),
       option({"-D", "--define"}, "Set a system property", arg("name=value")),
       flag({"-e", "--errors"}, "Print error details"),
       option({"-emp", "--encrypt-master-password"}, "Encrypt the master password",
              arg("password")),
       option({"-ep", "--encrypt-password"}, "Encrypt a server password", arg("password")),
       option({"-f", "--file"}, "Use this POM file or folder", file("file")),
       flag({"-fae", "--fail-at-end"}, "Fail only at the end, building what is not affected"),
       flag({"-ff", "--fail-fast"}, "Stop at the first failure"),
       flag({"-fn", "--fail-never"}, "Never fail the build"),
       option({"-gs", "--global-settings"}, "Global settings file to use", file("file")),
       option({"-gt", "--global-toolchains"}, "Global toolchains file to use", file("file")),
       flag({"-h", "--help"}, "Show the help"),
       option({"-l", "--log-file"}, "Write the build output to a file", file("file")),
       flag({"-llr", "--legacy-local-repository"}, "Use Maven 2's local repository behaviour"),
       flag({"-N", "--non-recursive"}, "Do not build sub-projects"),
       flag({"-npr", "--no-plugin-registry"}, "Has no effect"),
       flag({"-npu", "--no-plugin-updates"}, "Has no effect"),
       flag({"-nsu", "--no-snapshot-updates"}, "Do not update snapshots"),
       flag({"-ntp", "--no-transfer-progress"}, "Hide download and upload progress"),
       flag({"-o", "--offline"}, "Work offline"),
       option({"-P", "--activate-profiles"}, "Profiles to turn on, comma-separated",
              arg("profiles")),
       option({"-pl", "--projects"}, "Build only these projects, comma-separated", arg("projects")),
       flag({"-q", "--quiet"}, "Print errors only"),
       option({"-rf", "--resume-from"}, "Resume the build from this project", arg("project")),
       option({"-s", "--settings"}, "User settings file to use", file("file")),
       option({"-t", "--toolchains"}, "User toolchains file to use", file("file")),
       option({"-T", "--threads"}, "Threads to build with, such as 2.0C per core", arg("count")),
       flag({"-U", "--update-snapshots"},
            "Check remote repositories for new releases and snapshots"),
       flag({"-up", "--update-plugins"}, "Has no effect"),
       flag({"-v", "--version"}, "Show the version and exit"),
       flag({"-V", "--show-version"}, "Show the version and go on"),
       flag({"-X", "--debug"}, "Print debug output")},
      {optional_variadic(one_of("goal", {"clean", "validate", "compile", "test", "package",
                                         "verify", "install", "deploy", "site"}))});
}

}  // namespace vorn::completion::signatures
