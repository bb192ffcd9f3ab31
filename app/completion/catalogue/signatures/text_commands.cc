/*
 * Describes the command lines of text tools such as wc, sed and diff as data for completion. Each
 * function takes no input and returns one Signature by value. Data flows from the inside out:
 * arg() and one_of() make the values, option() ties a value to its spellings, and record()
 * receives the finished options as its third parameter and the positional operands as its fourth.
 * Operands stand in the order in which the user types them, so moving one changes the described
 * syntax. No function here calls another or keeps state, so the order of calls does not matter.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {}  // namespace

// The byte and character counts are separate entries because they differ on multi-byte text: an é
// in UTF-8 adds 2 to -c and 1 to -m. The names read through --files0-from come from inside a file,
// so that option takes one file as its value, while the files to count are the operand from
// input_files(), the same helper that cut and sed use.
Signature wc() {
  return record(
      "wc", "Count lines, words and bytes",
      {flag({"-c", "--bytes"}, "Print the byte count"),
       flag({"-m", "--chars"}, "Print the character count"),
       flag({"-l", "--lines"}, "Print the line count"),
       option({"--files0-from"}, "Read NUL-separated names from a file", arg("f", {files()})),
       flag({"-L", "--max-line-length"}, "Print the longest line's width"),
       flag({"-w", "--words"}, "Print the word count"), help_flag(), version_flag()},
      {input_files()});
}

// The two operands are not a list of inputs: in "uniq a b" the tool reads a and writes its result
// over b. That is why they are two optional arguments in this order and not one variadic argument.
Signature uniq() {
  // The -D flag and --all-repeated ask for the same lines but stay apart, since only the long form
  // can carry a method, as in --all-repeated=separate. The methods of --group are a different set:
  // it has append and both but no none, so the two one_of() lists cannot be shared. Skipping comes
  // before comparing: with -s 2 -w 3, characters 3 to 5 of a line decide whether it repeats.
  return record("uniq", "Report or drop repeated lines",
                {flag({"-c", "--count"}, "Prefix lines with their number of repeats"),
                 flag({"-d", "--repeated"}, "Print one of each repeated line"),
                 flag({"-D"}, "Print every repeated line"),
                 option({"--all-repeated"}, "Print every repeated line, groups separated",
                        optional(one_of("method", {"none", "prepend", "separate"}))),
                 option({"-f", "--skip-fields"}, "Skip this many fields", arg("n")),
                 option({"--group"}, "Print every line, groups separated",
                        optional(one_of("method", {"separate", "prepend", "append", "both"}))),
                 flag({"-i", "--ignore-case"}, "Ignore letter case"),
                 option({"-s", "--skip-chars"}, "Skip this many characters", arg("n")),
                 flag({"-u", "--unique"}, "Print only lines that are not repeated"),
                 flag({"-z", "--zero-terminated"}, "Lines end with NUL bytes"),
                 option({"-w", "--check-chars"}, "Compare at most this many characters", arg("n")),
                 help_flag(), version_flag()},
                {optional(arg("input", {files()})), optional(arg("output", {files()}))});
}

// cut needs one of -b, -c and -f, each with a list such as 1,3-5, which selects items 1, 3, 4 and
// 5. The -d and -s options matter only with -f, because bytes and characters have no delimiter.
// The -n entry stays because cut accepts the flag, although it has no effect.
Signature cut() {
  return record(
      "cut", "Print selected parts of lines",
      {option({"-b", "--bytes"}, "Select these bytes", arg("list")),
       option({"-c", "--characters"}, "Select these characters", arg("list")),
       option({"-d", "--delimiter"}, "Fields are separated by this character", arg("delim")),
       option({"-f", "--fields"}, "Select these fields", arg("list")), flag({"-n"}, "Ignored"),
       flag({"--complement"}, "Select everything but the list"),
       flag({"-s", "--only-delimited"}, "Skip lines without delimiters"),
       option({"--output-delimiter"}, "Separate output fields with this", arg("string")),
       flag({"-z", "--zero-terminated"}, "Lines end with NUL bytes"), help_flag(), version_flag()},
      {input_files()});
}

// Only the first set is required, because "tr -d 0-9" works with one set while "tr a-z A-Z" needs
// both. There is no file operand, as tr reads standard input alone. With -t, the sets abc and xy
// are cut to ab and xy, so c passes through; without it, GNU tr repeats the last character of the
// second set and c becomes y.
Signature tr() {
  return record("tr", "Translate, squeeze or delete characters",
                {flag({"-c", "-C", "--complement"}, "Use the complement of the first set"),
                 flag({"-d", "--delete"}, "Delete the characters of the first set"),
                 flag({"-s", "--squeeze-repeats"}, "Squeeze runs of a repeated character"),
                 flag({"-t", "--truncate-set1"}, "Cut the first set to the second's length"),
                 help_flag(), version_flag()},
                {arg("string1"), optional(arg("string2"))});
}

// The script operand is optional because -e or -f can supply it. In "sed s/a/b/ notes" the first
// word is the script, but in "sed -e s/a/b/ notes" the first word left over is already an input
// file. The script must stay ahead of input_files() to match that order.
Signature sed() {
  // The suffix of -i is optional, and GNU sed accepts it only when attached: -i.bak keeps a
  // backup, while in "-i .bak" the second word is no longer a suffix. Wrapping the argument in
  // optional() keeps plain -i valid.
  return record(
      "sed", "Edit streams of text",
      {flag({"-n", "--quiet", "--silent"}, "Print only what the script prints"),
       flag({"--debug"}, "Annotate the run"),
       option({"-e", "--expression"}, "Add this script", arg("script")),
       option({"-f", "--file"}, "Add the script in this file", arg("script-file", {files()})),
       flag({"--follow-symlinks"}, "Follow links when editing in place"),
       option({"-i", "--in-place"}, "Edit files in place, with an optional backup suffix",
              optional(arg("suffix"))),
       option({"-l", "--line-length"}, "Wrap l command output at this length", arg("n")),
       flag({"--posix"}, "Turn off GNU extensions"),
       flag({"-E", "-r", "--regexp-extended"}, "Use extended regular expressions"),
       flag({"-s", "--separate"}, "Treat files as separate"),
       flag({"--sandbox"}, "Refuse the e, r and w commands"),
       flag({"-u", "--unbuffered"}, "Flush the output often"),
       flag({"-z", "--null-data"}, "Lines end with NUL bytes"), help_flag(), version_flag()},
      {optional(arg("script")), input_files()});
}

// The file list may be empty, in which case tee copies its input to standard output alone. The
// mode of --output-error may be left out too, so the one_of() is wrapped in optional().
Signature tee() {
  return record("tee", "Copy standard input to files and to standard output",
                {flag({"-a", "--append"}, "Append instead of overwriting"),
                 flag({"-i", "--ignore-interrupts"}, "Ignore interrupt signals"),
                 flag({"-p"}, "Report errors writing to pipes"),
                 option({"--output-error"}, "What to do when writing fails",
                        optional(one_of("mode", {"warn", "warn-nopipe", "exit", "exit-nopipe"}))),
                 help_flag(), version_flag()},
                {optional_variadic(arg("file", {files()}))});
}

// Both operands are required and may each be a file or a folder. The context and unified styles
// take three entries each, because the spellings differ in their values: -u takes none and prints
// three lines, -U must have a number, and --unified may have one, as in --unified=5. Merging them
// into one entry would misdescribe at least two of the spellings.
Signature diff() {
  // Builds one option whose value is a group format. The name goes in as a single spelling, since
  // these options have no short form. The callers below pass string literals, which live as long
  // as the program, so the views cannot dangle; keep to that when adding a call.
  const auto group_format = [](std::string_view name, std::string_view description) {
    return option({name}, description, arg("gfmt"));
  };
  // Does the same for formats of single lines, which use a different syntax from group formats,
  // hence the separate lfmt placeholder.
  const auto line_format = [](std::string_view name, std::string_view description) {
    return option({name}, description, arg("lfmt"));
  };
  // There is a changed group format but no changed line format, because a changed group is made up
  // of old and new lines. The help and version entries are written out here, with -v as a spelling
  // of --version, where the other functions of this file use help_flag() and version_flag().
  return record(
      "diff", "Compare files line by line",
      {flag({"--normal"}, "Print a normal diff"),
       flag({"-q", "--brief"}, "Report only whether files differ"),
       flag({"-s", "--report-identical-files"}, "Report when files are the same"),
       flag({"-c"}, "Print a context diff with three lines"),
       option({"-C"}, "Print a context diff with this many lines", arg("num")),
       option({"--context"}, "Print a context diff with this many lines", optional(arg("num"))),
       flag({"-u"}, "Print a unified diff with three lines"),
       option({"-U"}, "Print a unified diff with this many lines", arg("num")),
       option({"--unified"}, "Print a unified diff with this many lines", optional(arg("num"))),
       flag({"-e", "--ed"}, "Print an ed script"),
       flag({"-n", "--rcs"}, "Print an RCS diff"),
       flag({"-y", "--side-by-side"}, "Print in two columns"),
       option({"-W", "--width"}, "Print at most this many columns", arg("num")),
       flag({"--left-column"}, "In two columns, print common lines once"),
       flag({"--suppress-common-lines"}, "In two columns, leave out common lines"),
       flag({"-p", "--show-c-function"}, "Show the C function of each change"),
       option({"-F", "--show-function-line"}, "Show the last line before each change matching this",
              arg("regex")),
       option({"--label"}, "Name the file with this label", arg("label")),
       flag({"-t", "--expand-tabs"}, "Turn tabs into spaces"),
       flag({"-T", "--initial-tab"}, "Line up tabs by starting lines with one"),
       option({"--tabsize"}, "Put tab stops this many columns apart", arg("num")),
       flag({"--suppress-blank-empty"}, "Put no space or tab before empty lines"),
       flag({"-l", "--paginate"}, "Paginate the output through pr"),
       flag({"-r", "--recursive"}, "Compare folders recursively"),
       flag({"--no-dereference"}, "Do not follow symbolic links"),
       flag({"-N", "--new-file"}, "Treat missing files as empty"),
       flag({"--unidirectional-new-file"}, "Treat missing first files as empty"),
       flag({"--ignore-file-name-case"}, "Ignore letter case in file names"),
       flag({"--no-ignore-file-name-case"}, "Mind letter case in file names"),
       option({"-x", "--exclude"}, "Leave out files matching a pattern", arg("pat")),
       option({"-X", "--exclude-from"}, "Leave out files matching a pattern of this file",
              arg("file", {files()})),
       option({"-S", "--starting-file"}, "Start comparing folders at this file",
              arg("file", {files()})),
       option({"--from-file"}, "Compare this file with each operand",
              arg("file1", {files(), folders()})),
       option({"--to-file"}, "Compare each operand with this file",
              arg("file2", {files(), folders()})),
       flag({"-i", "--ignore-case"}, "Ignore letter case"),
       flag({"-E", "--ignore-tab-expansion"}, "Ignore changes from tab expansion"),
       flag({"-Z", "--ignore-trailing-space"}, "Ignore white space at line ends"),
       flag({"-b", "--ignore-space-change"}, "Ignore changes in the amount of white space"),
       flag({"-w", "--ignore-all-space"}, "Ignore all white space"),
       flag({"-B", "--ignore-blank-lines"}, "Ignore changes of blank lines"),
       option({"-I", "--ignore-matching-lines"}, "Ignore changes whose lines all match this",
              arg("regex")),
       flag({"-a", "--text"}, "Treat every file as text"),
       flag({"--strip-trailing-cr"}, "Drop carriage returns at line ends"),
       option({"-D", "--ifdef"}, "Print a merged file with #ifdef blocks", arg("name")),
       group_format("--old-group-format", "Print groups of old lines in this format"),
       group_format("--new-group-format", "Print groups of new lines in this format"),
       group_format("--changed-group-format", "Print groups of changed lines in this format"),
       group_format("--unchanged-group-format", "Print groups of common lines in this format"),
       line_format("--line-format", "Print every line in this format"),
       line_format("--old-line-format", "Print old lines in this format"),
       line_format("--new-line-format", "Print new lines in this format"),
       line_format("--unchanged-line-format", "Print common lines in this format"),
       flag({"-d", "--minimal"}, "Look hard for the smallest diff"),
       option({"--horizon-lines"}, "Keep this many lines of common prefix and suffix", arg("num")),
       flag({"--speed-large-files"}, "Assume large files with many scattered changes"),
       option({"--color"}, "Colour the output",
              optional(one_of("when", {"never", "always", "auto"}))),
       option({"--palette"}, "Use these colours for --color", arg("palette")),
       flag({"--help"}, "Show the help text and exit"),
       flag({"-v", "--version"}, "Show the version and exit")},
      {arg("file1", {files(), folders()}), arg("file2", {files(), folders()})});
}

// Both operands are optional, as xargs runs echo when no command is given. In "xargs -n 2 rm -f",
// rm is the command and -f is its first initial argument, not an option of xargs, so the command
// must come before the variadic rest. With five items on standard input, that line runs rm three
// times, with 2, 2 and 1 items.
Signature xargs() {
  return record(
      "xargs", "Build command lines from standard input",
      {flag({"-0", "--null"}, "Items end with NUL bytes"),
       option({"-a", "--arg-file"}, "Read the items from a file", arg("file", {files()})),
       option({"-d", "--delimiter"}, "Items end with this character", arg("character")),
       option({"-E"}, "Stop at this end-of-file word", arg("end")),
       option({"-I"}, "Replace this text in the command with each item", arg("replace-str")),
       option({"-L", "--max-lines"}, "Use at most this many lines per command", arg("max-lines")),
       option({"-n", "--max-args"}, "Use at most this many items per command", arg("max-args")),
       flag({"-o", "--open-tty"}, "Give the command the terminal as standard input"),
       option({"-P", "--max-procs"}, "Run this many commands at once", arg("max-procs")),
       flag({"-p", "--interactive"}, "Ask before running each command"),
       flag({"-r", "--no-run-if-empty"}, "Run nothing when there are no items"),
       option({"-s", "--max-chars"}, "Limit the command line length", arg("max-chars")),
       flag({"--show-limits"}, "Show the command line limits"),
       flag({"-t", "--verbose"}, "Print each command before running it"),
       flag({"-x", "--exit"}, "Stop when a line is too long"), help_flag(), version_flag()},
      {optional(arg("command")), optional_variadic(arg("initial-arguments"))});
}

}  // namespace vorn::completion::signatures
