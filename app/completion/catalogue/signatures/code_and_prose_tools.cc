/*
 * Builds the completion records of five command-line programs, one function to a program, as
 * nested values holding options, arguments and subcommands. The functions take no input and share
 * no state, so they can be called in any order and each call builds its record afresh. The parts
 * go to record() by position: name, description, options, positional arguments, subcommands.
 * Trailing parts may be left out, but a skipped middle part needs an empty {} to hold its place. A
 * part that a program uses in several places is built once as a local constant.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Tools that read code, prose or data and report on it, from their authors' published usage:
// grex, scc, vale and tangram; and Hyper's plugin command.
namespace vorn::completion::signatures {

// The positional input is optional because --file can supply the examples instead. Short names
// differ by case alone: -d turns digits into their shorthand, while -D does so for everything that
// is not a digit, and -s/-S and -w/-W pair up the same way. Backslashes in the descriptions are
// doubled for C++, so "\\d" in the source reads \d to the user.
Signature grex() {
  return record(
      "grex", "Generate regular expressions from examples",
      {option({"-f", "--file"}, "Read the examples from this file, one a line",
              arg("file", {files()})),
       flag({"-d", "--digits"}, "Turn digits into \\d"),
       flag({"-D", "--non-digits"}, "Turn non-digits into \\D"),
       flag({"-s", "--spaces"}, "Turn white space into \\s"),
       flag({"-S", "--non-spaces"}, "Turn non-space into \\S"),
       flag({"-w", "--words"}, "Turn word characters into \\w"),
       flag({"-W", "--non-words"}, "Turn non-word characters into \\W"),
       flag({"-r", "--repetitions"}, "Find repeated substrings"),
       option({"--min-repetitions"}, "Fewest repetitions to count", arg("count")),
       option({"--min-substring-length"}, "Shortest repeated substring to count", arg("length")),
       flag({"-e", "--escape"}, "Escape non-ASCII characters"),
       flag({"--with-surrogates"}, "Escape astral characters as surrogate pairs"),
       flag({"-i", "--ignore-case"}, "Match without case"),
       flag({"-g", "--capture-groups"}, "Use capturing groups"),
       flag({"--no-start-anchor"}, "Leave out the start anchor"),
       flag({"--no-end-anchor"}, "Leave out the end anchor"),
       flag({"--no-anchors"}, "Leave out both anchors"),
       flag({"-x", "--verbose"}, "Write the expression over several lines"),
       flag({"-c", "--colorize"}, "Colour the output"),
       flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Print the version")},
      {optional_variadic(arg("input"))});
}

// Values from a fixed set, such as the sort column, go through one_of so that they can be listed.
// Values the user composes, such as ext:language, get a plain arg whose name shows the expected
// shape. For --format-multi that shape is pairs joined by commas, for example
// json:out.json,csv:out.csv.
Signature scc() {
  // The short -v belongs to --verbose here, so --version has only its long name. Case matters as
  // well: -M excludes by expression, and there is no lower-case -m. Four entries concern the cost
  // estimate: --avg-wage, --cocomo-project-type and --currency-symbol shape it, and --no-cocomo
  // drops it.
  return record("scc", "Count lines of code and their complexity",
                {option({"--avg-wage"}, "Average yearly wage for the cost estimate", arg("amount")),
                 flag({"--binary"}, "Count binary files too"),
                 flag({"--by-file"}, "Show every file"),
                 flag({"--ci"}, "Print ASCII only"),
                 option({"--cocomo-project-type"}, "Project type of the estimate",
                        one_of("type", {"organic", "semi-detached", "embedded"})),
                 option({"--count-as"}, "Count one extension as a language", arg("ext:language")),
                 option({"--currency-symbol"}, "Currency of the estimate", arg("symbol")),
                 flag({"--debug"}, "Print debugging output"),
                 option({"--exclude-dir"}, "Skip these folders", arg("dirs")),
                 option({"-x", "--exclude-ext"}, "Skip these extensions", arg("exts")),
                 option({"-f", "--format"}, "Output format",
                        one_of("format", {"tabular", "wide", "json", "json2", "csv", "csv-stream",
                                          "cloc-yaml", "html", "html-table", "sql", "sql-insert",
                                          "openmetrics"})),
                 option({"--format-multi"}, "Write several formats", arg("format:file,...")),
                 flag({"--gen"}, "Find generated files"),
                 option({"-i", "--include-ext"}, "Only these extensions", arg("exts")),
                 flag({"--include-symlinks"}, "Count symbolic links"),
                 flag({"-l", "--languages"}, "List the languages"),
                 option({"--large-byte-count"}, "Bytes past which a file is large", arg("bytes")),
                 option({"--large-line-count"}, "Lines past which a file is large", arg("lines")),
                 flag({"--min"}, "Find minified files"),
                 flag({"-z", "--min-gen"}, "Find minified or generated files"),
                 flag({"--no-cocomo"}, "Leave out the cost estimate"),
                 flag({"-c", "--no-complexity"}, "Skip the complexity count"),
                 flag({"-d", "--no-duplicates"}, "Count duplicate files once"),
                 flag({"--no-gitignore"}, "Ignore .gitignore files"),
                 flag({"--no-ignore"}, "Ignore .ignore files"),
                 flag({"--no-large"}, "Skip large files"),
                 flag({"--no-size"}, "Leave out the size"),
                 option({"-M", "--not-match"}, "Skip files matching this expression", arg("regex")),
                 option({"-o", "--output"}, "Write to this file", arg("file", {files()})),
                 option({"-s", "--sort"}, "Sort by this column",
                        one_of("column", {"files", "name", "lines", "blanks", "code", "comments",
                                          "complexity"})),
                 flag({"-v", "--verbose"}, "Print more"),
                 flag({"-w", "--wide"}, "Show more columns"),
                 flag({"-h", "--help"}, "Show help"),
                 flag({"--version"}, "Print the version")},
                {optional_variadic(arg("path", {files()}))});
}

// The program takes either files to check or a subcommand, so the record fills both the positional
// part and the subcommand part. The files are optional, since text can also come from standard
// input, where --ext supplies the extension that a file name would have given.
Signature vale() {
  // One value serves the program and its five subcommands, so a change to the help flag's names or
  // text reaches six records at once.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // The two closed choices differ in kind. --minAlertLevel accepts one of three words, so one_of
  // fits. --output accepts three words or the path of a template, so it lists the words as
  // literals next to files(). Keep the capitals of CLI, JSON and --minAlertLevel, as they are part
  // of what the user types.
  return record("vale", "Check prose against a style guide",
                {option({"--config"}, "Configuration file", arg("file", {files()})),
                 option({"--ext"}, "Extension to give standard input", arg("ext")),
                 option({"--filter"}, "Filter expression of the rules", arg("expression")),
                 option({"--glob"}, "Only files matching this glob", arg("glob")),
                 flag({"--ignore-syntax"}, "Check the files as plain text"),
                 option({"--minAlertLevel"}, "Lowest level to report",
                        one_of("level", {"suggestion", "warning", "error"})),
                 flag({"--no-exit"}, "Exit with zero even on errors"),
                 flag({"--no-wrap"}, "Do not wrap the output"),
                 option({"--output"}, "Output style or template",
                        arg("CLI|JSON|line|template",
                            {literal("CLI"), literal("JSON"), literal("line"), files()})),
                 help, flag({"-v", "--version"}, "Print the version")},
                {optional_variadic(arg("file", {files()}))},
                {record("sync", "Download the packages of the configuration", {help}),
                 record("ls-config", "Print the configuration in effect", {help}),
                 record("ls-metrics", "Print the readability metrics of a file", {help},
                        {arg("file", {files()})}),
                 record("ls-dirs", "Print the folders Vale reads", {help}),
                 record("ls-vars", "Print the environment variables Vale reads", {help})});
}

// The subcommands follow the work from start to end: the file that train writes with --output is
// the one predict reads with --model. Note that -o means the model in train but the predictions in
// predict, so the two entries can't be merged into one constant.
Signature tangram() {
  // Used by the program itself and by train, predict and app.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // The empty {} after the options stands for the positional arguments. Without it the list of
  // subcommands would land in the wrong position. In train, the rows come from one file through
  // --file, or from two through --file-train and --file-test.
  return record(
      "tangram", "Train and deploy machine learning models with Tangram",
      {help, flag({"-V", "--version"}, "Print the version")}, {},
      {record("train", "Train a model from a CSV file",
              {option({"-f", "--file"}, "CSV file to train on", arg("file", {files()})),
               option({"--file-train"}, "CSV file of the training rows", arg("file", {files()})),
               option({"--file-test"}, "CSV file of the test rows", arg("file", {files()})),
               option({"-t", "--target"}, "Column to predict", arg("column")),
               option({"-c", "--config"}, "Configuration file", arg("file", {files()})),
               option({"-o", "--output"}, "Write the model here", arg("file", {files()})),
               flag({"--no-progress"}, "Show no progress"), help}),
       record("predict", "Predict with a model",
              {option({"-m", "--model"}, "Model file", arg("file", {files()})),
               option({"-f", "--file"}, "CSV file of the rows", arg("file", {files()})),
               option({"-o", "--output"}, "Write the predictions here", arg("file", {files()})),
               help}),
       record("app", "Run the app that shows models", {help})});
}

// Aliases are whole records of their own, made by copying a command's record and changing its
// name. Seven commands thus become eighteen subcommand entries; uninstall alone accounts for four:
// uninstall, u, rm and remove.
Signature hyper() {
  // Shared by install, uninstall and docs, the commands that act on one named plugin.
  const Argument plugin = arg("plugin");
  // The signature is taken by value, so the rename touches a copy and the command passed in keeps
  // its own name. The callers pass string literals as the new name, which live as long as the
  // program does.
  const auto aliased = [](Signature signature, std::string_view name) {
    // Only the name changes. The alias keeps the description, options and arguments of its
    // command.
    signature.name = name;
    return signature;
  };
  // The commands are finished constants before the list below is built, so an edit here, such as a
  // new option, carries over to the aliases too.
  const Signature install = record("install", "Install a plugin", {}, {plugin});
  const Signature uninstall = record("uninstall", "Remove a plugin", {}, {plugin});
  const Signature list = record("list", "List the installed plugins");
  // Takes a free search text and not the shared plugin argument, because the words need not be the
  // name of a plugin.
  const Signature search = record("search", "Search the plugins on npm", {}, {arg("query")});
  const Signature remote = record("list-remote", "List the plugins on npm");
  const Signature docs = record("docs", "Open a plugin's documentation", {}, {plugin});
  // Each alias stands right after its command. To add one, put another aliased() call there; a
  // command without aliases, like version, can be written in place. The optional folder is the
  // program's own argument, next to the subcommands.
  return record(
      "hyper", "Manage the Hyper terminal's plugins", {}, {optional(arg("folder", {folders()}))},
      {install, aliased(install, "i"), uninstall, aliased(uninstall, "u"), aliased(uninstall, "rm"),
       aliased(uninstall, "remove"), list, aliased(list, "ls"), search, aliased(search, "s"),
       remote, aliased(remote, "lsr"), aliased(remote, "ls-remote"), docs, aliased(docs, "d"),
       aliased(docs, "h"), aliased(docs, "home"), record("version", "Print the version")});
}

}  // namespace vorn::completion::signatures
