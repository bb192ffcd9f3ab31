/*
 * Builds the completion records of everyday command-line tools, with each public function
 * returning one finished Signature by value and taking no arguments. A record is put together
 * inside out: arg() names a value and may list where its suggestions come from, wrappers such as
 * optional() or variadic() change how often it may occur, flag() and option() attach names and
 * help text, and record() joins the tool name, description, options and operands. An option()
 * carries a value and a flag() does not. The functions keep no shared state and can be called in
 * any order. Operands are positional, so their order inside the last braces matters.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// Case carries meaning here, in long names as well as short ones: --quit-at-eof leaves at the
// second arrival at the end, --QUIT-AT-EOF at the first. The same holds for --ignore-case,
// --hilite-search, --line-numbers and --raw-control-chars, so these names must never be folded to
// one case or merged as duplicates.
Signature less() {
  // The file operand is optional because less can also page whatever is piped into it. Lower and
  // upper case letters need not be related: -p takes a search pattern and -P a prompt text, while
  // -n stops the counting of lines and -N displays the numbers.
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

// The operand is a command name and not a path, so arg() gets no files() source; offering files of
// the current folder would mislead, since which searches the folders in PATH. It uses variadic()
// and not optional_variadic(), because a call without a name has nothing to look up.
Signature which() {
  return record("which", "Show where a command lives",
                {flag({"-a"}, "Print every match, not only the first")},
                {variadic(arg("command"))});
}

// This function's name differs by one letter from the files() helper it calls: files() is a
// suggestion source, file() is the record of the tool. The option letters also break a common
// habit, as -h means "do not follow links" here and help has only its long name.
Signature file() {
  // Several rows are narrower or wider forms of one another. With -i the tool prints a result such
  // as "text/plain; charset=us-ascii", --mime-type keeps only the "text/plain" part and
  // --mime-encoding only "us-ascii". The operand offers folders() beside files() because the tool
  // accepts a folder name too and reports it as a directory.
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

// A lone "-" is listed as a full name of the login flag, next to -l and --login, so "su - alice"
// starts a login shell for alice. It has no letter after the dash, which matters to whoever splits
// or sorts these names. Dropping it would leave the dash to be taken for the user operand.
Signature su() {
  // The user comes before the variadic argument list, and the two must stay in that order: in "su
  // alice -- script.sh" the first operand names the account and the rest goes to the shell. The
  // user is optional because su falls back to root. Note that -p keeps the environment while -P
  // asks for a pseudo-terminal, and that -g sets the primary group while -G adds a supplementary
  // one.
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

// One flag may have many spellings: -T, -w, --mesg, --message and --writable are a single row, so
// that they count as one choice and not five. Help and version have long names only, and -H prints
// column headings. The optional file replaces the default login records that who reads.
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

// Each option has just a short name, including a digit or sign after the dash, as in -0, -9 and
// -@. The options -x and -i wrap their value in variadic(), because one of them can be followed by
// several names, as in "zip -r out.zip src -x a.o b.o", where both a.o and b.o are left out.
Signature zip() {
  // The archive is the first operand and is required; the inputs follow and are optional, since
  // -d, -T or -@ can work without paths on the command line. Only the inputs offer folders(), as
  // an archive is a file. Swapping the two operands would suggest folders for the archive name.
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

// Many letters are shared with zip but mean something else, so rows cannot be copied between the
// two records. In zip -d deletes entries, here it names the target folder; in zip -T tests the
// archive and -o sets its time, here -t tests, -T sets the time and -o overwrites without asking.
Signature unzip() {
  // The values of -x and the member operand have no files() source because they name entries
  // inside the archive, which need not exist on disk. Only the archive itself and the folder after
  // -d are looked up in the file system. The archive must stay first: in "unzip a.zip notes.txt"
  // the second word selects an entry.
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

// Variables can be set from text or from JSON, and the rows keep these apart: with --arg the value
// 1 becomes the string "1", with --argjson it becomes the number 1. In the same way --rawfile
// stores the text of a file, while --slurpfile stores the JSON values parsed from it.
Signature jq() {
  // The filter is optional because -f can supply it from a file. The help text of -j refers to -r
  // by letter, so renaming or removing the -r row would leave that text without its meaning. Case
  // matters again: -s gathers inputs into an array and -S sorts keys, -r affects output and -R
  // affects input.
  return record(
      "jq", "Filter and transform JSON",
      {flag({"-c", "--compact-output"}, "Print compact output"),
       flag({"-n", "--null-input"}, "Use null as the input"),
       flag({"-e", "--exit-status"}, "Set the exit status from the last output"),
       flag({"-s", "--slurp"}, "Read all inputs into one array"),
       flag({"-r", "--raw-output"}, "Print strings without quotes"),
       flag({"-j", "--join-output"}, "Like -r, without line feeds"),
       flag({"-R", "--raw-input"}, "Read lines as strings"),
       flag({"-C", "--color-output"}, "Colour the output"),
       flag({"-M", "--monochrome-output"}, "Do not colour the output"),
       flag({"-S", "--sort-keys"}, "Sort object keys"),
       flag({"--tab"}, "Indent with tabs"),
       option({"--indent"}, "Indent by this many spaces", arg("n")),
       option({"--arg"}, "Set a variable to a string", arg("name value")),
       option({"--argjson"}, "Set a variable to a JSON value", arg("name value")),
       option({"--slurpfile"}, "Set a variable to the values of a file", arg("name file")),
       option({"--rawfile"}, "Set a variable to the text of a file", arg("name file")),
       flag({"--args"}, "Take the remaining arguments as strings"),
       flag({"--jsonargs"}, "Take the remaining arguments as JSON"),
       option({"-f", "--from-file"}, "Read the filter from a file", arg("file", {files()})),
       flag({"-a", "--ascii-output"}, "Print non-ASCII characters as escapes"),
       flag({"--unbuffered"}, "Flush the output after each JSON object"),
       flag({"--seq"}, "Read and write JSON text sequences"),
       flag({"--stream"}, "Read the input as a stream of paths and leaves"),
       option({"-L"}, "Look for modules in this folder", arg("directory", {folders()})),
       option({"--argfile"}, "Set a variable to the values of a file", arg("name file")),
       flag({"--run-tests"}, "Run the tests of a file"),
       flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Print the version")},
      {optional(arg("filter")), optional_variadic(arg("file", {files()}))});
}

}  // namespace vorn::completion::signatures

namespace vorn::completion::signatures {

// dd writes its settings as word=value operands without dashes, so they cannot be flag() or
// option() rows. They become suggestions of one repeatable operand instead. For example "dd
// if=a.img of=b.img bs=4096 count=2" gives four operands and copies at most 2 × 4096 = 8192 bytes.
Signature dd() {
  // Held in a local variable because its suggestions are added one by one below; the other records
  // build their operands in place.
  Argument operand = optional_variadic(arg("operand"));
  // The first entry spells out std::pair so that the type of the list can be deduced, as a pair of
  // two const char pointers; the plain braces after it are then converted to that type. Removing
  // std::pair from the first entry, or moving another entry in front without carrying it over,
  // needs care: at least one entry must name the type or the loop does not compile.
  for (const auto& [word, description] :
       {std::pair{"bs=", "Read and write this many bytes at a time"},
        {"cbs=", "Convert this many bytes at a time"},
        {"conv=", "Convert the file as these symbols say"},
        {"count=", "Copy only this many input blocks"},
        {"ibs=", "Read this many bytes at a time"},
        {"if=", "Read from this file"},
        {"iflag=", "Read as these flags say"},
        {"obs=", "Write this many bytes at a time"},
        {"of=", "Write to this file"},
        {"oflag=", "Write as these flags say"},
        {"seek=", "Skip this many output blocks"},
        {"skip=", "Skip this many input blocks"},
        {"status=", "How much to report: none, noxfer or progress"}}) {
    // The word keeps its trailing "=", since the value has to follow it without a space.
    // Suggestions are appended in the order of the list, which is alphabetical.
    operand.value_sources.push_back(literal(word, description));
  }
  // The operand goes into the record only after the loop has filled it; sources pushed later would
  // change the local variable and not the list built here.
  return record("dd", "Convert and copy a file block by block",
                {flag({"--help"}, "Show the help text and exit"),
                 flag({"--version"}, "Show the version and exit")},
                {operand});
}

// Some features need two rows because the spellings differ in what they accept: --backup may take
// a control value, -b never does; --context may take a context, -Z never does. Joining such a pair
// into one row would offer a value after the short form, where install would read the next word as
// an operand.
Signature install() {
  // Here the repeating operand comes first and a required one follows it, so the last word is the
  // destination: in "install a b dir" the sources are a and b. Matching from left to right alone
  // would let the sources take every word. The letters -t and -T are opposites, one naming a
  // target folder and the other refusing to treat the destination as one.
  return record(
      "install", "Copy files and set their attributes",
      {option({"--backup"}, "Back up each destination that exists", optional(arg("control"))),
       flag({"-b"}, "Back up each destination that exists"),
       flag({"-c"}, "Ignored"),
       flag({"-C", "--compare"}, "Leave destinations whose contents are the same"),
       flag({"-d", "--directory"}, "Make folders instead of copying"),
       flag({"-D"}, "Make the leading folders of the destination"),
       option({"-g", "--group"}, "Set the group", arg("group")),
       option({"-m", "--mode"}, "Set the permissions", arg("mode")),
       option({"-o", "--owner"}, "Set the owner", arg("owner")),
       flag({"-p", "--preserve-timestamps"}, "Keep the times of the sources"),
       flag({"-s", "--strip"}, "Strip symbol tables"),
       option({"--strip-program"}, "Strip with this program", arg("program")),
       option({"-S", "--suffix"}, "Use this backup suffix", arg("suffix")),
       option({"-t", "--target-directory"}, "Copy every source into this folder",
              arg("directory", {folders()})),
       flag({"-T", "--no-target-directory"}, "Treat the destination as a normal file"),
       flag({"-v", "--verbose"}, "Print the name of each file or folder made"),
       flag({"--preserve-context"}, "Keep the security context"),
       flag({"-Z"}, "Set the default security context"),
       option({"--context"}, "Set the security context", optional(arg("ctx"))),
       flag({"--help"}, "Show the help text and exit"),
       flag({"--version"}, "Show the version and exit")},
      {variadic(arg("source", {files(), folders()})), arg("destination", {files(), folders()})});
}

// The function name has an underscore, but the string "base32" is the command as typed and is the
// one that must match. A single optional file is used, without variadic(), because the tool takes
// at most one input and otherwise reads standard input.
Signature base_32() {
  return record(
      "base32", "Encode or decode base32 data",
      {flag({"-d", "--decode"}, "Decode"),
       flag({"-i", "--ignore-garbage"}, "When decoding, skip characters outside the alphabet"),
       option({"-w", "--wrap"}, "Wrap encoded lines after this many characters", arg("cols")),
       flag({"--help"}, "Show the help text and exit"),
       flag({"--version"}, "Show the version and exit")},
      {optional(arg("file", {files()}))});
}

// There are no long names, so case alone separates the options, and for some letters it also
// decides whether a value follows. In "sftp -P 2222 host" the number is the port, but after -p,
// which takes no value, 2222 would be read as the destination. The pairs -c and -C, -f and -F, and
// -r and -R differ in the same way.
Signature sftp() {
  // Files are suggested for the batch file, the ssh configuration and the identity file. The
  // destination is a remote host or address, so it has no file source, and it is required because
  // sftp needs something to connect to. The value of -J is also labelled "destination" but belongs
  // to that option and does not fill the operand.
  return record("sftp", "Transfer files over SSH interactively",
                {flag({"-4"}, "Use IPv4 addresses only"),
                 flag({"-6"}, "Use IPv6 addresses only"),
                 flag({"-A"}, "Forward the authentication agent"),
                 flag({"-a"}, "Resume interrupted transfers"),
                 option({"-B"}, "Buffer size of transfers", arg("buffer_size")),
                 option({"-b"}, "Run the commands of a batch file", arg("batchfile", {files()})),
                 option({"-c"}, "Ciphers to use", arg("cipher")),
                 flag({"-C"}, "Compress the data"),
                 option({"-D"}, "Run this SFTP server directly", arg("sftp_server_command")),
                 option({"-F"}, "Use this ssh configuration file", arg("ssh_config", {files()})),
                 flag({"-f"}, "Flush files to disk after transfers"),
                 option({"-i"}, "Use this identity file", arg("identity_file", {files()})),
                 option({"-J"}, "Connect through these jump hosts", arg("destination")),
                 option({"-l"}, "Limit the bandwidth in Kbit/s", arg("limit")),
                 flag({"-N"}, "Turn off quiet mode"),
                 option({"-o"}, "Set an ssh option", arg("ssh_option")),
                 option({"-P"}, "Connect to this port", arg("port")),
                 flag({"-p"}, "Keep times and modes"),
                 flag({"-q"}, "Print no progress"),
                 option({"-R"}, "Requests in flight at once", arg("num_requests")),
                 flag({"-r"}, "Copy folders recursively"),
                 option({"-S"}, "Use this program to connect", arg("program")),
                 option({"-s"}, "Use this subsystem or server", arg("subsystem")),
                 flag({"-v"}, "Print debug messages"),
                 option({"-X"}, "Set an SFTP option", arg("sftp_option"))},
                {arg("destination")});
}

// The files are optional, as bc goes on to read expressions from standard input. Two rows treat
// extensions at different strength: -w warns about them and still runs, -s reports them as errors.
Signature bc() {
  return record(
      "bc", "Calculate with arbitrary precision",
      {flag({"-h", "--help"}, "Show help"), flag({"-i", "--interactive"}, "Force interactive mode"),
       flag({"-l", "--mathlib"}, "Load the math library"),
       flag({"-q", "--quiet"}, "Print no banner"),
       flag({"-s", "--standard"}, "Treat extensions as errors"),
       flag({"-w", "--warn"}, "Warn about extensions"),
       flag({"-v", "--version"}, "Print the version")},
      {optional_variadic(arg("file", {files()}))});
}

namespace {

// Debian's vi is Vim, so both names take Vim's options.
Signature vim_of(std::string_view name, std::string_view description) {
  // Only the name and description vary; any change to a row shows up under both commands. Both
  // callers pass string literals, which live as long as the program, so the views stay valid after
  // the call. The -r row is a flag although it can act on a file: alone it lists swap files, and
  // in "vim -r notes.txt" the file is the ordinary operand. Watch the pairs -w, which appends, and
  // -W, which overwrites, and --cmd, which runs before any vimrc, and -c, which runs after the
  // first file is loaded.
  return record(
      name, description,
      {flag({"-v"}, "Start in Vi mode"),
       flag({"-e"}, "Start in Ex mode"),
       flag({"-E"}, "Start in improved Ex mode"),
       flag({"-d"}, "Show the differences of files"),
       flag({"-y"}, "Start in easy mode"),
       flag({"-R"}, "Open read-only"),
       flag({"-Z"}, "Restricted mode"),
       flag({"-m"}, "Do not allow writing files"),
       flag({"-M"}, "Do not allow changing text"),
       flag({"-b"}, "Binary mode"),
       flag({"-l"}, "Lisp mode"),
       flag({"-C"}, "Behave like Vi"),
       flag({"-N"}, "Do not behave fully like Vi"),
       flag({"-D"}, "Debugging mode"),
       flag({"-n"}, "Use no swap file"),
       flag({"-r"}, "List swap files, or recover a file"),
       flag({"-L"}, "Same as -r"),
       option({"-T"}, "Set the terminal type", arg("terminal")),
       option({"-u"}, "Use this vimrc", arg("vimrc", {files()})),
       flag({"--noplugin"}, "Load no plugins"),
       flag({"-p"}, "Open a tab page per file"),
       flag({"-o"}, "Open a window per file"),
       flag({"-O"}, "Open side-by-side windows per file"),
       option({"--cmd"}, "Run a command before loading any vimrc", arg("command")),
       option({"-c"}, "Run a command after loading the first file", arg("command")),
       option({"-S"}, "Source a session file", arg("session", {files()})),
       option({"-s"}, "Read Normal mode commands from a file", arg("scriptin", {files()})),
       option({"-w"}, "Append typed commands to a file", arg("scriptout", {files()})),
       option({"-W"}, "Write typed commands to a file", arg("scriptout", {files()})),
       flag({"-x"}, "Edit encrypted files"),
       flag({"--clean"}, "Start with the defaults only"),
       flag({"-h", "--help"}, "Show help"),
       flag({"--version"}, "Print the version")},
      {optional_variadic(arg("file", {files()}))});
}

}  // namespace

// An option that exists in only one of the two commands cannot be added through vim_of as it
// stands, because the helper has no parameter for extra rows.
Signature vim() { return vim_of("vim", "Edit text with Vi IMproved"); }

Signature vi() { return vim_of("vi", "Edit text with vi"); }

// Rows run from capitals through lower case to signs and the digit, which makes gaps and
// duplicates easy to spot when adding one. Names such as -%, -_ and -0 are ordinary short options,
// so a dash is not always followed by a letter.
Signature nano() {
  // Several rows work together: -S wraps only on screen and -a moves those breaks to blanks, while
  // -b inserts real line breaks, -r sets their width and -w turns them off. Likewise -B keeps
  // backups and -C says where numbered ones go. The values of -C and -o offer folders(), those of
  // -f and -s offer files(), and numbers, patterns and names get no source.
  return record(
      "nano", "Edit text with nano",
      {flag({"-A", "--smarthome"}, "Smart Home key"),
       flag({"-B", "--backup"}, "Keep backups of files it saves over"),
       option({"-C", "--backupdir"}, "Folder for numbered backups", arg("dir", {folders()})),
       flag({"-D", "--boldtext"}, "Bold text in place of reverse video"),
       flag({"-E", "--tabstospaces"}, "Type spaces for tabs"),
       flag({"-F", "--multibuffer"}, "Read files into new buffers"),
       flag({"-G", "--locking"}, "Use lock files"),
       flag({"-H", "--historylog"}, "Keep search and replace strings"),
       flag({"-I", "--ignorercfiles"}, "Read no nanorc files"),
       option({"-J", "--guidestripe"}, "Show a guide at this column", arg("number")),
       flag({"-K", "--rawsequences"}, "Read keypad keys raw"),
       flag({"-L", "--nonewlines"}, "Add no final newline"),
       flag({"-M", "--trimblanks"}, "Trim trailing blanks when wrapping"),
       flag({"-N", "--noconvert"}, "Keep DOS and Mac line ends"),
       flag({"-O", "--bookstyle"}, "Leading blanks start a paragraph"),
       flag({"-P", "--positionlog"}, "Remember the cursor position"),
       option({"-Q", "--quotestr"}, "Pattern of quoted text", arg("regex")),
       flag({"-R", "--restricted"}, "Limit access to the file system"),
       flag({"-S", "--softwrap"}, "Show long lines on several rows"),
       option({"-T", "--tabsize"}, "Width of a tab", arg("number")),
       flag({"-U", "--quickblank"}, "Clear the status bar on the next key"),
       flag({"-V", "--version"}, "Show the version and exit"),
       flag({"-W", "--wordbounds"}, "Find word boundaries more carefully"),
       option({"-X", "--wordchars"}, "Other characters that are part of words", arg("string")),
       option({"-Y", "--syntax"}, "Syntax colouring to use", arg("name")),
       flag({"-Z", "--zap"}, "Backspace and Delete erase a marked region"),
       flag({"-a", "--atblanks"}, "Soft-wrap at blanks"),
       flag({"-b", "--breaklonglines"}, "Hard-wrap long lines"),
       flag({"-c", "--constantshow"}, "Always show the cursor position"),
       flag({"-d", "--rebinddelete"}, "Fix Backspace and Delete mix-ups"),
       flag({"-e", "--emptyline"}, "Keep the line under the title bar empty"),
       option({"-f", "--rcfile"}, "Use only this configuration file", arg("file", {files()})),
       flag({"-g", "--showcursor"}, "Show the cursor in the browser and help"),
       flag({"-h", "--help"}, "Show the help and exit"),
       flag({"-i", "--autoindent"}, "Indent new lines like the one before"),
       flag({"-j", "--jumpyscrolling"}, "Scroll by half screens"),
       flag({"-k", "--cutfromcursor"}, "Cut from the cursor to the line end"),
       flag({"-l", "--linenumbers"}, "Show line numbers"),
       flag({"-m", "--mouse"}, "Use the mouse"),
       flag({"-n", "--noread"}, "Only write the file, never read it"),
       option({"-o", "--operatingdir"}, "Work below this folder", arg("dir", {folders()})),
       flag({"-p", "--preserve"}, "Leave ^Q and ^S to the terminal"),
       flag({"-q", "--indicator"}, "Show a position indicator"),
       option({"-r", "--fill"}, "Width for wrapping and justifying", arg("number")),
       option({"-s", "--speller"}, "Spell checker to use", arg("program", {files()})),
       flag({"-t", "--saveonexit"}, "Save changes on exit without asking"),
       flag({"-u", "--unix"}, "Save in Unix format"),
       flag({"-v", "--view"}, "Open read-only"),
       flag({"-w", "--nowrap"}, "Do not hard-wrap long lines"),
       flag({"-x", "--nohelp"}, "Hide the help lines"),
       flag({"-y", "--afterends"}, "Ctrl+Right stops at word ends"),
       flag({"-%", "--stateflags"}, "Show states on the title bar"),
       flag({"-_", "--minibar"}, "Show a feedback bar at the bottom"),
       flag({"-0", "--zero"}, "Hide every bar")},
      {optional_variadic(arg("file", {files()}))});
}

}  // namespace vorn::completion::signatures
