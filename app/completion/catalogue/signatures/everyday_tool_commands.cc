#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

Signature less() {
  return record(
      "less", "Page through text with scrolling and search",
      {flag({"-?", "--help"}, "Show help"),
       flag({"-a", "--search-skip-screen"}, "Start searches after the last line shown"),
       flag({"-c", "--clear-screen"}, "Repaint from the top"),
       flag({"-e", "--quit-at-eof"}, "Quit the second time the end is reached"),
       flag({"-E", "--QUIT-AT-EOF"}, "Quit the first time the end is reached"),
       flag({"-f", "--force"}, "Open special files too"),
       flag({"-F", "--quit-if-one-screen"}, "Quit when the text fits on one screen"),
       flag({"-g", "--hilite-search"}, "Highlight only the last match"),
       flag({"-G", "--HILITE-SEARCH"}, "Highlight no matches"),
       flag({"-i", "--ignore-case"}, "Ignore case unless the pattern has capitals"),
       flag({"-I", "--IGNORE-CASE"}, "Always ignore case"),
       flag({"-J", "--status-column"}, "Show a status column"),
       flag({"-K", "--quit-on-intr"}, "Quit on an interrupt"),
       flag({"-L", "--no-lessopen"}, "Ignore LESSOPEN"),
       flag({"-m", "--long-prompt"}, "Use a more detailed prompt"),
       flag({"-n", "--line-numbers"}, "Do not count line numbers"),
       flag({"-N", "--LINE-NUMBERS"}, "Show line numbers"),
       option({"-o", "--log-file"}, "Copy the input to a file", arg("file", {files()})),
       option({"-p", "--pattern"}, "Start at the first match of a pattern", arg("pattern")),
       option({"-P", "--prompt"}, "Use this prompt", arg("prompt")),
       flag({"-q", "--quiet", "--silent"}, "Ring the bell less"),
       flag({"-r", "--raw-control-chars"}, "Show control characters as they are"),
       flag({"-R", "--RAW-CONTROL-CHARS"}, "Show colour escapes as colours"),
       flag({"-s", "--squeeze-blank-lines"}, "Squeeze runs of empty lines"),
       flag({"-S", "--chop-long-lines"}, "Cut long lines instead of wrapping"),
       option({"-t", "--tag"}, "Open the file that holds this tag", arg("tag")),
       flag({"-X", "--no-init"}, "Leave the screen as it is on exit"),
       option({"-x", "--tabs"}, "Set tab stops", arg("n")),
       flag({"-V", "--version"}, "Print the version")},
      {optional_variadic(arg("file", {files()}))});
}

Signature which() {
  return record("which", "Show where a command lives",
                {flag({"-a"}, "Print every match, not only the first")},
                {variadic(arg("command"))});
}

Signature file() {
  return record(
      "file", "Guess the type of files",
      {flag({"--help"}, "Show help"),
       flag({"-v", "--version"}, "Print the version"),
       option({"-m", "--magic-file"}, "Use these magic files", arg("list", {files()})),
       flag({"-z", "--uncompress"}, "Look inside compressed files"),
       flag({"-Z", "--uncompress-noreport"}, "Report only what is inside compressed files"),
       flag({"-b", "--brief"}, "Leave out the file names"),
       flag({"-c", "--checking-printout"}, "Print the parsed magic file"),
       option({"-e", "--exclude"}, "Skip this test", arg("test")),
       option({"-f", "--files-from"}, "Read the names from a file", arg("file", {files()})),
       option({"-F", "--separator"}, "Put this after file names", arg("string")),
       flag({"-i", "--mime"}, "Print MIME types and encodings"),
       flag({"--mime-type"}, "Print the MIME type"),
       flag({"--mime-encoding"}, "Print the MIME encoding"),
       flag({"--extension"}, "Print the usual extensions"),
       flag({"-k", "--keep-going"}, "Print every match, not only the first"),
       flag({"-L", "--dereference"}, "Follow links"),
       flag({"-h", "--no-dereference"}, "Do not follow links"),
       flag({"-N", "--no-pad"}, "Do not line up the output"),
       flag({"-0", "--print0"}, "Put a NUL byte after file names"),
       flag({"-p", "--preserve-date"}, "Keep access times"),
       flag({"-s", "--special-files"}, "Read special files as ordinary ones")},
      {variadic(arg("file", {files(), folders()}))});
}

Signature su() {
  return record(
      "su", "Run a shell as another user",
      {flag({"-m", "-p", "--preserve-environment"}, "Keep the environment"),
       option({"-w", "--whitelist-environment"}, "Keep these variables", arg("list")),
       option({"-g", "--group"}, "Use this primary group", arg("group")),
       option({"-G", "--supp-group"}, "Add this supplementary group", arg("group")),
       flag({"-", "-l", "--login"}, "Start a login shell"),
       option({"-c", "--command"}, "Run this command", arg("command")),
       option({"--session-command"}, "Run this command in a new session", arg("command")),
       flag({"-f", "--fast"}, "Pass -f to the shell"),
       option({"-s", "--shell"}, "Run this shell", arg("shell")),
       flag({"-P", "--pty"}, "Use a new pseudo-terminal"), flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Print the version")},
      {optional(arg("user")), optional_variadic(arg("argument"))});
}

Signature who() {
  return record(
      "who", "Show who is logged in",
      {flag({"-a", "--all"}, "Print everything"), flag({"-b", "--boot"}, "Time of the last boot"),
       flag({"-d", "--dead"}, "Print dead processes"),
       flag({"-H", "--heading"}, "Print column headings"),
       flag({"--ips"}, "Print addresses instead of host names"),
       flag({"-l", "--login"}, "Print login processes"), flag({"--lookup"}, "Look up host names"),
       flag({"-m"}, "Only the user of standard input"),
       flag({"-p", "--process"}, "Print processes started by init"),
       flag({"-q", "--count"}, "Print the names and the number of users"),
       flag({"-r", "--runlevel"}, "Print the run level"),
       flag({"-s", "--short"}, "Print only name, line and time"),
       flag({"-t", "--time"}, "Print the last clock change"),
       flag({"-T", "-w", "--mesg", "--message", "--writable"},
            "Show whether users accept messages"),
       flag({"-u", "--users"}, "List the users logged in"), flag({"--help"}, "Show help"),
       flag({"--version"}, "Print the version")},
      {optional(arg("file", {files()}))});
}

Signature zip() {
  return record("zip", "Package and compress files into a zip archive",
                {flag({"-d"}, "Delete entries from the archive"),
                 flag({"-m"}, "Move files into the archive"),
                 flag({"-r"}, "Recurse into folders"),
                 flag({"-j"}, "Store no folder names"),
                 flag({"-0"}, "Store without compressing"),
                 flag({"-1"}, "Compress faster"),
                 flag({"-9"}, "Compress better"),
                 flag({"-l"}, "Turn LF into CR LF"),
                 flag({"-q"}, "Print less"),
                 flag({"-v"}, "Print more"),
                 flag({"-c"}, "Add one-line comments"),
                 flag({"-z"}, "Add an archive comment"),
                 flag({"-@"}, "Read names from standard input"),
                 flag({"-o"}, "Give the archive the time of its newest entry"),
                 option({"-x"}, "Leave out these names", variadic(arg("file", {files()}))),
                 option({"-i"}, "Include only these names", variadic(arg("file", {files()}))),
                 flag({"-F"}, "Repair the archive"),
                 flag({"-D"}, "Add no folder entries"),
                 flag({"-T"}, "Test the archive"),
                 flag({"-X"}, "Leave out extra file attributes"),
                 flag({"-y"}, "Store symbolic links as links"),
                 flag({"-e"}, "Encrypt"),
                 option({"-n"}, "Do not compress these suffixes", arg("suffixes")),
                 flag({"-h"}, "Show help")},
                {arg("zipfile", {files()}), optional_variadic(arg("file", {files(), folders()}))});
}

Signature unzip() {
  return record("unzip", "Extract files from a zip archive",
                {flag({"-p"}, "Extract to standard output"),
                 flag({"-l"}, "List the files"),
                 flag({"-f"}, "Refresh files that exist, create none"),
                 flag({"-t"}, "Test the archive"),
                 flag({"-u"}, "Update files, creating new ones"),
                 flag({"-z"}, "Show only the archive comment"),
                 flag({"-v"}, "List verbosely"),
                 flag({"-T"}, "Give the archive the time of its newest entry"),
                 option({"-x"}, "Leave out these files", variadic(arg("file"))),
                 option({"-d"}, "Extract into this folder", arg("exdir", {folders()})),
                 flag({"-n"}, "Never overwrite files"),
                 flag({"-q"}, "Print less"),
                 flag({"-o"}, "Overwrite files without asking"),
                 flag({"-a"}, "Convert text files"),
                 flag({"-j"}, "Make no folders"),
                 flag({"-C"}, "Match names ignoring case"),
                 flag({"-L"}, "Make names lower case"),
                 flag({"-X"}, "Restore user and group ids"),
                 flag({"-K"}, "Keep setuid and setgid permissions"),
                 flag({"-h"}, "Show help")},
                {arg("file", {files()}), optional_variadic(arg("member"))});
}

Signature jq() {
  return record(
      "jq", "Filter and transform JSON",
      {flag({"-c"}, "Print compact output"),
       flag({"-n"}, "Use null as the input"),
       flag({"-e"}, "Set the exit status from the last output"),
       flag({"-s"}, "Read all inputs into one array"),
       flag({"-r"}, "Print strings without quotes"),
       flag({"-j"}, "Like -r, without line feeds"),
       flag({"-R"}, "Read lines as strings"),
       flag({"-C"}, "Colour the output"),
       flag({"-M"}, "Do not colour the output"),
       flag({"-S"}, "Sort object keys"),
       flag({"--tab"}, "Indent with tabs"),
       option({"--indent"}, "Indent by this many spaces", arg("n")),
       option({"--arg"}, "Set a variable to a string", arg("name value")),
       option({"--argjson"}, "Set a variable to a JSON value", arg("name value")),
       option({"--slurpfile"}, "Set a variable to the values of a file", arg("name file")),
       option({"--rawfile"}, "Set a variable to the text of a file", arg("name file")),
       flag({"--args"}, "Take the remaining arguments as strings"),
       flag({"--jsonargs"}, "Take the remaining arguments as JSON"),
       option({"-f", "--from-file"}, "Read the filter from a file", arg("file", {files()})),
       flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Print the version")},
      {optional(arg("filter")), optional_variadic(arg("file", {files()}))});
}

}  // namespace vorn::completion::signatures
