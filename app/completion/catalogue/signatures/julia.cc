/*
 * Builds the completion record for the julia command line as one flat Signature. There are no
 * subcommands, so everything sits in two lists: the options, then the program file with its
 * arguments. Values with a closed set of words are built with one_of, paths get file or folder
 * suggestions, and the rest are free text with a label.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// As julia 1.10's --help gives it.
Signature julia() {
  // Shared by the switches that accept just these two words, such as --startup-file and --inline.
  // Switches with a third word need their own list: --compiled-modules adds "existing" and
  // --depwarn adds "error".
  const Argument yes_no = one_of("choice", {"yes", "no"});
  // For --banner, --color and --check-bounds, which can also leave the decision to julia.
  const Argument yes_no_auto = one_of("choice", {"yes", "no", "auto"});
  // An optional() around an option's value means the option may stand alone: "--project", "-g",
  // "--code-coverage" and "--track-allocation" are complete without a value, while "--color" is
  // described as needing one. The order of the last list matters: the first plain word is the
  // program file and the later ones go to that program, so in "julia run.jl a b" run.jl gets file
  // suggestions and a and b are args. The list of subcommands is left out.
  return record(
      "julia", "Run Julia programs",
      {flag({"-v", "--version"}, "Print the version"),
       flag({"-h", "--help"}, "Show help"),
       flag({"--help-hidden"}, "Show help of the uncommon options"),
       option({"--project"}, "Use this project or environment", optional(arg("dir", {folders()}))),
       option({"-J", "--sysimage"}, "Start from this system image", arg("file", {files()})),
       option({"-H", "--home"}, "Folder of the julia executable", arg("dir", {folders()})),
       option({"--startup-file"}, "Load ~/.julia/config/startup.jl", yes_no),
       option({"--handle-signals"}, "Install Julia's signal handlers", yes_no),
       option({"--sysimage-native-code"}, "Use the native code of the system image", yes_no),
       option({"--compiled-modules"}, "Use precompiled modules",
              one_of("choice", {"yes", "no", "existing"})),
       option({"--pkgimages"}, "Use native code of package images", yes_no),
       option({"-e", "--eval"}, "Run this expression", arg("expr")),
       option({"-E", "--print"}, "Run this expression and print the result", arg("expr")),
       option({"-L", "--load"}, "Load this file first", arg("file", {files()})),
       option({"-t", "--threads"}, "Number of threads", arg("N|auto")),
       option({"--gcthreads"}, "Number of garbage collector threads", arg("N")),
       option({"-p", "--procs"}, "Start this many local workers", arg("N|auto")),
       option({"--machine-file"}, "Start workers on the hosts of this file",
              arg("file", {files()})),
       flag({"-i"}, "Stay interactive"),
       flag({"-q", "--quiet"}, "Start without the banner"),
       option({"--banner"}, "Show the banner", yes_no_auto),
       option({"--color"}, "Print in colour", yes_no_auto),
       option({"--history-file"}, "Load and save the history", yes_no),
       option({"--depwarn"}, "Warn of deprecated syntax", one_of("choice", {"yes", "no", "error"})),
       option({"--warn-overwrite"}, "Warn when a method is overwritten", yes_no),
       option({"--warn-scope"}, "Warn of ambiguous top-level scope", yes_no),
       option({"-C", "--cpu-target"}, "Generate code for this CPU", arg("target")),
       option({"-O", "--optimize"}, "Optimisation level", one_of("level", {"0", "1", "2", "3"})),
       option({"--min-optlevel"}, "Lowest optimisation level",
              one_of("level", {"0", "1", "2", "3"})),
       option({"-g", "--debug-info"}, "Debugging information level",
              optional(one_of("level", {"0", "1", "2"}))),
       option({"--inline"}, "Inline functions", yes_no),
       option({"--check-bounds"}, "Check array bounds", yes_no_auto),
       option({"--code-coverage"}, "Count the executions of each source line",
              optional(one_of("scope", {"none", "user", "all"}))),
       option({"--track-allocation"}, "Count the bytes each line allocates",
              optional(one_of("scope", {"none", "user", "all"}))),
       option({"--bug-report"}, "Start a session for a bug report", arg("kind")),
       option({"--heap-size-hint"}, "Collect garbage harder above this size", arg("size"))},
      {optional(arg("program file", {files()})), optional_variadic(arg("args"))});
}

}  // namespace vorn::completion::signatures
