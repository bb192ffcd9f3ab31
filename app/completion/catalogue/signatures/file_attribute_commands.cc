/*
 * Builds the completion signatures of eight file commands, from touch to tail. Each public
 * function takes no arguments and makes a fresh Signature by passing record() the command's name,
 * a description, its options and its operands, in that order. Bare switches come from flag() and
 * switches with a value from option(); operands come from arg(), wrapped in optional(), variadic()
 * or optional_variadic() where their number varies. chmod and chown start from one common option
 * list, while the others write theirs out. No state is kept between calls, so the functions can be
 * called in any order.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// One or more files or folders, for commands that need at least one path; those that can run
// without a path use optional_variadic() instead. In "touch a b c" all three words belong to this
// one argument, so it stands last in an operand list.
Argument paths() { return variadic(arg("file", {files(), folders()})); }

// What chmod and chown share.
std::vector<Opt> change_options(std::string_view what) {
  // Only the text of --reference differs between the two callers, so an edit to another entry
  // changes both commands at once. chown later gives -h, -H, -L and -P meanings of its own, so an
  // entry added here must not claim those letters.
  return {
      flag({"-c", "--changes"}, "Report only the files that changed"),
      flag({"-f", "--silent", "--quiet"}, "Hide most error messages"),
      flag({"-v", "--verbose"}, "Report every file handled"),
      flag({"--no-preserve-root"}, "Do not treat / specially"),
      flag({"--preserve-root"}, "Refuse to work recursively on /"),
      option({"--reference"}, what, arg("rfile", {files(), folders()})),
      flag({"-R", "--recursive"}, "Change folders and their contents"),
      help_flag(),
      version_flag(),
  };
}

}  // namespace

// The stamp of -t has a fixed form: MMDDhhmm alone is eight digits, YY makes it ten and CC twelve,
// with .ss as an optional ending. The five words of --time name just two times: access, atime and
// use stand for what -a changes, modify and mtime for what -m changes.
Signature touch() {
  return record(
      "touch", "Update file times or create empty files",
      {flag({"-a"}, "Change only the access time"), flag({"-c", "--no-create"}, "Create no files"),
       option({"-d", "--date"}, "Use this time instead of now", arg("string")),
       flag({"-f"}, "Ignored"),
       flag({"-h", "--no-dereference"}, "Change links, not what they point to"),
       flag({"-m"}, "Change only the modification time"),
       option({"-r", "--reference"}, "Use the times of this file", arg("file", {files()})),
       option({"-t"}, "Use this time stamp, [[CC]YY]MMDDhhmm[.ss]", arg("stamp")),
       option({"--time"}, "Change this time",
              one_of("word", {"access", "atime", "use", "modify", "mtime"})),
       help_flag(), version_flag()},
      {paths()});
}

// The mode comes before the paths: in "chmod 644 a b", 644 fills mode and both a and b fill the
// file argument. mode has no value source, as it may be octal or symbolic, such as u+x.
Signature chmod() {
  std::vector<Opt> options = change_options("Use the mode of this file");
  return record("chmod", "Change file permissions", std::move(options), {arg("mode"), paths()});
}

// The six extra options are appended, so the help and version entries stand ahead of them in the
// result. owner[:group] is one argument, not two: in "chown root:adm a" it takes the whole of
// root:adm.
Signature chown() {
  std::vector<Opt> options = change_options("Use the owner and group of this file");
  // The braced list becomes an initializer_list, so its entries must share one type, and they are
  // const. Taking each by value gives a copy that can be moved into the vector; with a const
  // reference, the std::move would quietly copy instead.
  for (Opt extra :
       {flag({"--dereference"}, "Change what links point to"),
        flag({"-h", "--no-dereference"}, "Change links themselves"),
        option({"--from"}, "Change only files with this owner and group",
               arg("current_owner:current_group")),
        flag({"-H"}, "Follow links to folders named on the command line"),
        flag({"-L"}, "Follow every link to a folder"), flag({"-P"}, "Follow no links")}) {
    options.push_back(std::move(extra));
  }
  return record("chown", "Change the owner of files", std::move(options),
                {arg("owner[:group]"), paths()});
}

// In "ln -s a b", a is the target and b the link name; in "ln -s a" the second is left out and ln
// names the link after its target. -b stays apart from --backup because only the long form takes a
// value.
Signature ln() {
  return record(
      "ln", "Make links between files",
      {option({"--backup"}, "Back up each destination that exists", optional(arg("control"))),
       flag({"-b"}, "Back up each destination that exists"),
       flag({"-d", "-F", "--directory"}, "Let the superuser hard-link folders"),
       flag({"-f", "--force"}, "Remove destinations that exist"),
       flag({"-i", "--interactive"}, "Ask before removing destinations"),
       flag({"-L", "--logical"}, "Link to what a link target points to"),
       flag({"-n", "--no-dereference"}, "Treat a link to a folder as a file"),
       flag({"-P", "--physical"}, "Make hard links to links themselves"),
       flag({"-r", "--relative"}, "With -s, make links relative to their place"),
       flag({"-s", "--symbolic"}, "Make symbolic links"),
       option({"-S", "--suffix"}, "Use this backup suffix", arg("suffix")),
       option({"-t", "--target-directory"}, "Make the links in this folder",
              arg("directory", {folders()})),
       flag({"-T", "--no-target-directory"}, "Treat the link name as a normal file"),
       flag({"-v", "--verbose"}, "Print the name of each link"), help_flag(), version_flag()},
      {arg("target", {files(), folders()}), optional(arg("link_name", {files(), folders()}))});
}

// The operand may be left out, as du then measures the current folder. Letter case matters when
// adding options: -d takes a depth while -D follows links, and -s and -S differ too.
Signature du() {
  return record(
      "du", "Estimate disk usage",
      {flag({"-0", "--null"}, "End each line with a NUL byte"),
       flag({"-a", "--all"}, "Count files as well as folders"),
       flag({"--apparent-size"}, "Print sizes of contents rather than disk use"),
       option({"-B", "--block-size"}, "Scale sizes by this unit", arg("size")),
       flag({"-b", "--bytes"}, "Apparent sizes in bytes"),
       flag({"-c", "--total"}, "Print a grand total"),
       flag({"-D", "--dereference-args"}, "Follow links named on the command line"),
       option({"-d", "--max-depth"}, "Print totals only this deep", arg("n")),
       option({"--files0-from"}, "Read NUL-separated names from a file", arg("f", {files()})),
       flag({"-H"}, "Same as --dereference-args"),
       flag({"-h", "--human-readable"}, "Print sizes such as 1K, 234M and 2G"),
       flag({"--inodes"}, "Count inodes instead of blocks"),
       flag({"-k"}, "Count in kibibytes"),
       flag({"-L", "--dereference"}, "Follow every link"),
       flag({"-l", "--count-links"}, "Count hard-linked files every time"),
       flag({"-m"}, "Count in mebibytes"),
       flag({"-P", "--no-dereference"}, "Follow no links"),
       flag({"-S", "--separate-dirs"}, "Leave out the size of subfolders"),
       flag({"--si"}, "Like -h, in powers of 1000"),
       flag({"-s", "--summarize"}, "Print only a total per argument"),
       option({"-t", "--threshold"}, "Leave out entries smaller than this", arg("size")),
       option({"--time"}, "Show the last modification time", optional(arg("word"))),
       option({"--time-style"}, "Show times in this style", arg("style")),
       option({"-X", "--exclude-from"}, "Leave out the patterns listed in a file",
              arg("file", {files()})),
       option({"--exclude"}, "Leave out files matching a pattern", arg("pattern")),
       flag({"-x", "--one-file-system"}, "Skip folders on other file systems"),
       help_flag(),
       version_flag()},
      {optional_variadic(arg("file", {files(), folders()}))});
}

// Here -H chooses powers of 1000, while in du it follows links, so the two lists cannot share that
// entry. For 1,500,000,000 bytes, -h gives about 1.4G and -H 1.5G.
Signature df() {
  return record(
      "df", "Report free disk space",
      {flag({"-a", "--all"}, "Include pseudo and duplicate file systems"),
       option({"-B", "--block-size"}, "Scale sizes by this unit", arg("size")),
       flag({"-h", "--human-readable"}, "Print sizes in powers of 1024"),
       flag({"-H", "--si"}, "Print sizes in powers of 1000"),
       flag({"-i", "--inodes"}, "List inodes instead of blocks"),
       flag({"-k"}, "Count in kibibytes"), flag({"-l", "--local"}, "Only local file systems"),
       flag({"--no-sync"}, "Do not sync first"),
       option({"--output"}, "Print these columns", optional(arg("field_list"))),
       flag({"-P", "--portability"}, "Use the POSIX output format"),
       flag({"--sync"}, "Sync before reading the usage"), flag({"--total"}, "Print a grand total"),
       option({"-t", "--type"}, "Only file systems of this type", arg("type")),
       flag({"-T", "--print-type"}, "Print the file system type"),
       option({"-x", "--exclude-type"}, "Leave out file systems of this type", arg("type")),
       flag({"-v"}, "Ignored"), help_flag(), version_flag()},
      {optional_variadic(arg("file", {files(), folders()}))});
}

// Only files are offered, since a folder has no lines to print; with no operand head reads
// standard input. --quiet and --silent are spellings of one switch, so they share an entry.
Signature head() {
  return record(
      "head", "Print the first lines of files",
      {option({"-c", "--bytes"}, "Print this many bytes", arg("num")),
       option({"-n", "--lines"}, "Print this many lines", arg("num")),
       flag({"-q", "--quiet", "--silent"}, "Never print file name headers"),
       flag({"-v", "--verbose"}, "Always print file name headers"),
       flag({"-z", "--zero-terminated"}, "Lines end with NUL bytes"), help_flag(), version_flag()},
      {optional_variadic(arg("file", {files()}))});
}

// --follow wraps its one_of() in optional(), so it is complete on its own and name or descriptor
// is an extra choice. -F is a plain flag because it already settles on name.
Signature tail() {
  return record(
      "tail", "Print the last lines of files",
      {option({"-c", "--bytes"}, "Print this many bytes", arg("num")),
       option({"-f", "--follow"}, "Keep printing what is appended",
              optional(one_of("how", {"name", "descriptor"}))),
       flag({"-F"}, "Follow by name and retry"),
       option({"-n", "--lines"}, "Print this many lines", arg("num")),
       option({"--max-unchanged-stats"}, "With -F, reopen after this many unchanged checks",
              arg("n")),
       option({"--pid"}, "With -f, stop when this process ends", arg("pid")),
       flag({"-q", "--quiet", "--silent"}, "Never print file name headers"),
       flag({"--retry"}, "Keep trying to open a file"),
       option({"-s", "--sleep-interval"}, "With -f, wait this long between checks", arg("n")),
       flag({"-v", "--verbose"}, "Always print file name headers"),
       flag({"-z", "--zero-terminated"}, "Lines end with NUL bytes"), help_flag(), version_flag()},
      {optional_variadic(arg("file", {files()}))});
}

}  // namespace vorn::completion::signatures
