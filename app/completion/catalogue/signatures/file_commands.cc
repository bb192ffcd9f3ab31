#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Argument when(std::string_view name) { return optional(one_of(name, {"always", "auto", "never"})); }

Argument backup_control() {
  return optional(
      one_of("control", {"none", "off", "numbered", "t", "existing", "nil", "simple", "never"}));
}

}  // namespace

Signature cd() {
  CatalogueSuggestion last_folder =
      CatalogueSuggestion::with_description("-", "Switch to the last used folder");
  last_folder.is_hidden = true;
  return {
      .name = "cd",
      .description = "Change the shell working directory",
      .arguments = std::vector<Argument>{{
          .value_sources = {last_folder, folders()},
          .optionality = Required{},
      }},
  };
}

Signature ls() {
  return record(
      "ls", "List the contents of folders",
      {
          flag({"-a", "--all"}, "Show entries whose names begin with a dot"),
          flag({"-A", "--almost-all"}, "Show hidden entries but not . and .."),
          flag({"--author"}, "With -l, show the author of each file"),
          flag({"-b", "--escape"}, "Show non-printing characters as C escapes"),
          option({"--block-size"}, "Scale sizes by this unit", arg("size")),
          flag({"-B", "--ignore-backups"}, "Leave out entries ending with ~"),
          flag({"-c"}, "Sort by, and show, the status change time"),
          flag({"-C"}, "List entries in columns"),
          option({"--color"}, "Colour the output", when("when")),
          flag({"-d", "--directory"}, "List folders themselves, not their contents"),
          flag({"-D", "--dired"}, "Print output for Emacs' dired mode"),
          flag({"-f"}, "List all entries in folder order, unsorted"),
          option({"-F", "--classify"}, "Append a type indicator to entries", when("when")),
          flag({"--file-type"}, "Append a type indicator, but not *"),
          option({"--format"}, "Choose the listing layout",
                 one_of("word", {"across", "commas", "horizontal", "long", "single-column",
                                 "verbose", "vertical"})),
          flag({"--full-time"}, "Long listing with full ISO times"),
          flag({"-g"}, "Long listing without the owner"),
          flag({"--group-directories-first"}, "List folders before files"),
          flag({"-G", "--no-group"}, "Leave out group names in long listings"),
          flag({"-h", "--human-readable"}, "Print sizes such as 1K, 234M and 2G"),
          flag({"--si"}, "Print sizes in powers of 1000"),
          flag({"-H", "--dereference-command-line"}, "Follow links named on the command line"),
          flag({"--dereference-command-line-symlink-to-dir"},
               "Follow command-line links that point to folders"),
          option({"--hide"}, "Leave out entries matching a pattern, unless -a or -A",
                 arg("pattern")),
          option({"--hyperlink"}, "Make file names hyperlinks", when("when")),
          option({"--indicator-style"}, "Append indicators in this style",
                 one_of("word", {"none", "slash", "file-type", "classify"})),
          flag({"-i", "--inode"}, "Show the index number of each file"),
          option({"-I", "--ignore"}, "Leave out entries matching a pattern", arg("pattern")),
          flag({"-k", "--kibibytes"}, "Count disk usage in 1024-byte blocks"),
          flag({"-l"}, "Use the long listing format"),
          flag({"-L", "--dereference"}, "Show the files that links point to"),
          flag({"-m"}, "List entries separated by commas"),
          flag({"-n", "--numeric-uid-gid"}, "Long listing with numeric user and group ids"),
          flag({"-N", "--literal"}, "Print names without quoting"),
          flag({"-o"}, "Long listing without group information"),
          flag({"-p"}, "Append / to folders"),
          flag({"-q", "--hide-control-chars"}, "Print ? for non-printing characters"),
          flag({"--show-control-chars"}, "Print non-printing characters as they are"),
          flag({"-Q", "--quote-name"}, "Put names in double quotes"),
          option({"--quoting-style"}, "Quote names in this style",
                 one_of("word", {"literal", "locale", "shell", "shell-always", "shell-escape",
                                 "shell-escape-always", "c", "escape"})),
          flag({"-r", "--reverse"}, "Reverse the sort order"),
          flag({"-R", "--recursive"}, "List folders recursively"),
          flag({"-s", "--size"}, "Show the allocated size of each file"),
          flag({"-S"}, "Sort by size, largest first"),
          option({"--sort"}, "Sort by this key",
                 one_of("word", {"none", "size", "time", "version", "extension", "width"})),
          option({"--time"}, "Show and sort by this time",
                 one_of("word", {"atime", "access", "use", "ctime", "status", "birth", "creation",
                                 "mtime", "modification"})),
          option({"--time-style"}, "Show times in this style",
                 one_of("style", {"full-iso", "long-iso", "iso", "locale"})),
          flag({"-t"}, "Sort by time, newest first"),
          option({"-T", "--tabsize"}, "Assume tab stops this many columns apart", arg("cols")),
          flag({"-u"}, "Sort by, and show, the access time"),
          flag({"-U"}, "Do not sort; list in folder order"),
          flag({"-v"}, "Sort version numbers naturally"),
          option({"-w", "--width"}, "Set the output width", arg("cols")),
          flag({"-x"}, "List entries by lines instead of columns"),
          flag({"-X"}, "Sort by extension"),
          flag({"-Z", "--context"}, "Show the security context of each file"),
          flag({"--zero"}, "End each line with a NUL byte"),
          flag({"-1"}, "List one entry per line"),
          help_flag(),
          version_flag(),
      },
      {optional_variadic(arg("file", {files(), folders()}))});
}

Signature cp() {
  return record(
      "cp", "Copy files and folders",
      {
          flag({"-a", "--archive"}, "Copy recursively, keeping links and all attributes"),
          flag({"--attributes-only"}, "Copy only the attributes, not the data"),
          option({"--backup"}, "Back up each destination file that exists", backup_control()),
          flag({"-b"}, "Back up each destination file that exists"),
          flag({"--copy-contents"}, "Copy the contents of special files when recursive"),
          flag({"-d"}, "Copy links as links and keep their attributes"),
          flag({"-f", "--force"}, "Remove a destination that cannot be opened and try again"),
          flag({"-i", "--interactive"}, "Ask before overwriting"),
          flag({"-H"}, "Follow links named on the command line"),
          flag({"-l", "--link"}, "Make hard links instead of copies"),
          flag({"-L", "--dereference"}, "Always follow links in the sources"),
          flag({"-n", "--no-clobber"}, "Never overwrite a file that exists"),
          flag({"-P", "--no-dereference"}, "Never follow links in the sources"),
          flag({"-p"}, "Keep mode, ownership and timestamps"),
          option({"--preserve"}, "Keep these attributes",
                 optional(one_of("attributes", {"mode", "ownership", "timestamps", "context",
                                                "links", "xattr", "all"}))),
          option({"--no-preserve"}, "Do not keep these attributes", arg("attributes")),
          flag({"--parents"}, "Use the full source path under the target folder"),
          flag({"-R", "-r", "--recursive"}, "Copy folders recursively"),
          option({"--reflink"}, "Control copy-on-write clones",
                 optional(one_of("when", {"always", "auto", "never"}))),
          flag({"--remove-destination"}, "Remove each destination before opening it"),
          option({"--sparse"}, "Control the creation of sparse files",
                 one_of("when", {"always", "auto", "never"})),
          flag({"--strip-trailing-slashes"}, "Drop trailing slashes from each source"),
          flag({"-s", "--symbolic-link"}, "Make symbolic links instead of copies"),
          option({"-S", "--suffix"}, "Use this backup suffix", arg("suffix")),
          option({"-t", "--target-directory"}, "Copy every source into this folder",
                 arg("directory", {folders()})),
          flag({"-T", "--no-target-directory"}, "Treat the destination as a normal file"),
          flag({"-u", "--update"}, "Copy only when the source is newer"),
          flag({"-v", "--verbose"}, "Tell what is being done"),
          flag({"-x", "--one-file-system"}, "Stay on this file system"),
          flag({"-Z"}, "Set the default security context on the copies"),
          option({"--context"}, "Set the security context on the copies", optional(arg("context"))),
          help_flag(),
          version_flag(),
      },
      {variadic(arg("source", {files(), folders()})), arg("destination", {files(), folders()})});
}

Signature mv() {
  return record(
      "mv", "Move or rename files",
      {
          option({"--backup"}, "Back up each destination file that exists", backup_control()),
          flag({"-b"}, "Back up each destination file that exists"),
          flag({"-f", "--force"}, "Never ask before overwriting"),
          flag({"-i", "--interactive"}, "Ask before overwriting"),
          flag({"-n", "--no-clobber"}, "Never overwrite a file that exists"),
          flag({"--strip-trailing-slashes"}, "Drop trailing slashes from each source"),
          option({"-S", "--suffix"}, "Use this backup suffix", arg("suffix")),
          option({"-t", "--target-directory"}, "Move every source into this folder",
                 arg("directory", {folders()})),
          flag({"-T", "--no-target-directory"}, "Treat the destination as a normal file"),
          flag({"-u", "--update"}, "Move only when the source is newer"),
          flag({"-v", "--verbose"}, "Tell what is being done"),
          flag({"-Z", "--context"}, "Set the default security context on the destination"),
          help_flag(),
          version_flag(),
      },
      {variadic(arg("source", {files(), folders()})), arg("destination", {files(), folders()})});
}

Signature rm() {
  return record("rm", "Remove files or folders",
                {
                    flag({"-f", "--force"}, "Ignore missing files and never ask"),
                    flag({"-i"}, "Ask before every removal"),
                    flag({"-I"}, "Ask once before removing more than three files"),
                    option({"--interactive"}, "Ask before removing",
                           optional(one_of("when", {"never", "once", "always"}))),
                    flag({"--one-file-system"}, "Skip folders on other file systems"),
                    flag({"--no-preserve-root"}, "Do not treat / specially"),
                    option({"--preserve-root"}, "Never remove /", optional(one_of("all", {"all"}))),
                    flag({"-r", "-R", "--recursive"}, "Remove folders and their contents"),
                    flag({"-d", "--dir"}, "Remove empty folders"),
                    flag({"-v", "--verbose"}, "Tell what is being done"),
                    help_flag(),
                    version_flag(),
                },
                {variadic(arg("file", {files(), folders()}))});
}

Signature mkdir() {
  return record("mkdir", "Make folders",
                {
                    option({"-m", "--mode"}, "Set the permissions of the new folders", arg("mode")),
                    flag({"-p", "--parents"}, "Make parent folders as needed; no error if present"),
                    flag({"-v", "--verbose"}, "Print a line for each folder made"),
                    flag({"-Z"}, "Set the default security context"),
                    option({"--context"}, "Set the security context", optional(arg("context"))),
                    help_flag(),
                    version_flag(),
                },
                {variadic(arg("directory", {folders()}))});
}

Signature cat() {
  return record("cat", "Concatenate files and print them",
                {
                    flag({"-A", "--show-all"}, "Same as -vET"),
                    flag({"-b", "--number-nonblank"}, "Number the lines that are not empty"),
                    flag({"-e"}, "Same as -vE"),
                    flag({"-E", "--show-ends"}, "Show $ at the end of each line"),
                    flag({"-n", "--number"}, "Number every line"),
                    flag({"-s", "--squeeze-blank"}, "Squeeze runs of empty lines into one"),
                    flag({"-t"}, "Same as -vT"),
                    flag({"-T", "--show-tabs"}, "Show tabs as ^I"),
                    flag({"-u"}, "Ignored"),
                    flag({"-v", "--show-nonprinting"}, "Show control characters with ^ and M-"),
                    help_flag(),
                    version_flag(),
                },
                {optional_variadic(arg("file", {files()}))});
}

}  // namespace vorn::completion::signatures
