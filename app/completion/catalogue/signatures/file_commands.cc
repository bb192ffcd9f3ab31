/*
 * Builds the completion signatures of fourteen commands that list, copy, move, remove, print or
 * jump between files and folders. Apart from cd, which fills in a Signature by hand, each function
 * returns what record() makes of a name, a description, options and operands, and zoxide adds a
 * list of nested records for its subcommands. Value lists that recur are held once, either in a
 * helper at the top or in a local constant of the function that needs them. Nothing is stored
 * between calls, so each call builds its result anew and the order of calls does not matter.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// For options that may stand without a value: ls accepts both --color and --color=never. An option
// whose value is required cannot use this helper and needs a bare one_of(), as --sparse in cp has.
// bat, exa and lsd each declare a local variable called when, which hides this function inside
// their bodies, so a call to when() there would not compile.
Argument when(std::string_view name) { return optional(one_of(name, {"always", "auto", "never"})); }

// The eight words are four pairs with one meaning each: none and off, numbered and t, existing and
// nil, simple and never. Note that never asks for simple backups, while none is the word that
// turns them off. cp and mv both use this list, so a change here reaches both, and the optional()
// lets --backup stand alone.
Argument backup_control() {
  return optional(
      one_of("control", {"none", "off", "numbered", "t", "existing", "nil", "simple", "never"}));
}

}  // namespace

// Written without record() because its one argument mixes a ready-made suggestion with folders.
// There are no options to list, and just one folder is taken, so the argument is not variadic.
Signature cd() {
  CatalogueSuggestion last_folder =
      CatalogueSuggestion::with_description("-", "Switch to the last used folder");
  // This has to be set before the return below, because the value sources are built from
  // last_folder there. The entry stays in the list but is marked as hidden, which
  // with_description() was not told.
  last_folder.is_hidden = true;
  // Designated initialisers must follow the order in which the fields are declared, so a new field
  // goes in at its declared place, and fields not named here keep their defaults. In the double
  // braces the outer pair is the vector's list and the inner pair its single Argument; a second
  // argument would be another inner pair.
  return {
      .name = "cd",
      .description = "Change the shell working directory",
      .arguments = std::vector<Argument>{{
          .value_sources = {last_folder, folders()},
          .optionality = Required{},
      }},
  };
}

// Nearly the whole alphabet is in use and case changes the meaning: -a keeps . and .. while -A
// drops them, and -s shows sizes while -S sorts by them. Check both cases before adding a letter.
// The operand is optional because ls lists the current folder when given none. -h belongs to
// readable sizes here, so it is not free for help.
Signature ls() {
  // Several word lists hold synonyms, so their length is not the number of choices. The nine words
  // of --time name four times: atime, access and use; ctime and status; birth and creation; mtime
  // and modification. The seven of --format name five layouts, as across equals horizontal and
  // long equals verbose. --color, --classify and --hyperlink go through when() and may omit their
  // value, while --format, --sort and --time must have one.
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

// In "cp a b dir", a and b are sources and dir is the destination: the variadic argument comes
// first but has to leave the last word for the one after it. Swapping the two would reverse their
// roles. With --target-directory the folder is named by the option, and the words that follow are
// sources.
Signature cp() {
  // Whether a value may be left out differs between options that look alike. --reflink can stand
  // alone, but --sparse needs one of the same three words. --preserve can stand alone, but
  // --no-preserve must name its attributes. -Z and --context are separate entries because only the
  // long one takes a value; joining them would make -Z accept one too. -b and --backup are split
  // for the same reason.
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

// Operands follow the same pattern as in cp, with the destination last: "mv old new" renames, and
// "mv a b dir" moves two sources. There is no recursive option, as mv moves a folder whole. Unlike
// cp, -Z and --context form one flag here, since neither takes a value. The record does not say
// that -f, -i and -n contradict one another; all three are listed side by side.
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

// -i and -I are plain flags, while --interactive takes an optional word, so the long form cannot
// be an alias of either. Of its words, always matches -i and once matches -I. --preserve-root also
// has an optional value, with all as its single choice, so it is an option here, although chmod
// and chown have it as a flag. At least one operand is needed, and folders are offered because -r
// and -d can remove them.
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

// The folders offered are those that exist already, which helps in typing the parent of a new one:
// for "mkdir src/new", src can be completed and new is typed by hand. Several may be made at once,
// but one is required. The mode has no value source, so it is free text.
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

Signature bat() {
  // Shared by --color, --decorations and --paging, which require a value, so it is not wrapped in
  // optional(). It is passed by name three times and must not be moved from; const ensures that.
  // --italic-text has its own list because auto is not among its words.
  const Argument when = one_of("when", {"auto", "never", "always"});
  return record(
      "bat", "Print files with syntax highlighting",
      {flag({"-A", "--show-all"}, "Show non-printable characters"),
       flag({"-p", "--plain"}, "Plain output; twice, no paging either"),
       option({"-l", "--language"}, "Highlight as this language", arg("language")),
       option({"-H", "--highlight-line"}, "Highlight these lines", arg("N:M")),
       option({"--file-name"}, "Name to show for the input", arg("name")),
       flag({"-d", "--diff"}, "Show only the lines changed against git"),
       option({"--diff-context"}, "Lines of context around changes", arg("N")),
       option({"--tabs"}, "Width of a tab", arg("T")),
       option({"--wrap"}, "How to wrap long lines", one_of("mode", {"auto", "never", "character"})),
       option({"--terminal-width"}, "Width of the output", arg("width")),
       flag({"-n", "--number"}, "Show line numbers only"),
       option({"--color"}, "When to colour", when),
       option({"--italic-text"}, "When to write italics", one_of("when", {"always", "never"})),
       option({"--decorations"}, "When to draw the decorations", when),
       flag({"-f", "--force-colorization"}, "Colour and decorate even into a pipe"),
       option({"--paging"}, "When to page", when),
       option({"--pager"}, "Page through this command", arg("command")),
       option({"-m", "--map-syntax"}, "Highlight matching files as a language", arg("glob:syntax")),
       option({"--ignored-suffix"}, "Suffix to ignore when picking the language",
              arg("ignored-suffix")),
       option({"--theme"}, "Highlighting theme", arg("theme")),
       flag({"--list-themes"}, "List the themes"),
       option({"--style"}, "Decorations to show", arg("components")),
       option({"-r", "--line-range"}, "Print only these lines", arg("N:M")),
       flag({"-L", "--list-languages"}, "List the languages"),
       flag({"-u", "--unbuffered"}, "Accepted and ignored"),
       flag({"--diagnostic"}, "Print information for bug reports"),
       flag({"--acknowledgements"}, "Show the acknowledgements"),
       flag({"-h", "--help"}, "Show help and exit"),
       flag({"-V", "--version"}, "Show the version and exit")},
      {input_files()});
}

Signature zoxide() {
  // A folder argument for add and remove. The latter wraps it in optional(), which cannot alter
  // this constant, so add still gets the required form. import has a path of its own that offers
  // files, because it reads a database.
  const Argument path = arg("path", {folders()});
  // The empty braces after the options stand for no operands of zoxide itself. They must stay,
  // because record() takes its arguments by position and the subcommands would otherwise land in
  // the operands' place. Each subcommand is a full record with its own options and operands, so
  // --interactive is listed under query and again under remove, and --merge belongs to import
  // alone. In "zoxide init bash", init picks the nested record and bash fills its required shell
  // argument.
  return record(
      "zoxide", "Jump to folders you use often",
      {flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Show the version")}, {},
      {
          record("add", "Add a folder or raise its rank", {}, {path}),
          record("help", "Show help of a subcommand", {}, {optional(arg("subcommand"))}),
          record("import", "Import the database of another tool",
                 {flag({"--merge"}, "Merge with the current database")}, {arg("path", {files()})}),
          record(
              "init", "Print the set-up of a shell",
              {option({"--cmd"}, "Name of the jump command", arg("cmd")),
               option({"--hook"}, "When to add folders", one_of("hook", {"none", "prompt", "pwd"})),
               flag({"--no-aliases"}, "Define no aliases")},
              {one_of("shell", {"bash", "fish", "posix", "powershell", "zsh"})}),
          record("query", "Search for a folder",
                 {flag({"-i", "--interactive"}, "Pick with fzf"),
                  flag({"-l", "--list"}, "List every match"),
                  flag({"-s", "--score"}, "Print the scores")},
                 {optional_variadic(arg("keywords"))}),
          record("remove", "Remove a folder", {flag({"-i", "--interactive"}, "Pick with fzf")},
                 {optional(path)}),
      });
}

// Letters differ from those of ls, so entries cannot be copied across: -h adds a header row, which
// leaves -? for help, and -H shows link counts instead of following links. The sort fields are
// case-sensitive, with name and Name as two choices, and so are extension and Extension; folding
// the case of the list would lose two of its eleven words.
Signature exa() {
  // A required value, so "--color" alone is incomplete here, whereas in ls it may stand by itself.
  // The option carries both the --color and --colour spellings in one entry, so this one list
  // serves the two.
  const Argument when = one_of("when", {"always", "auto", "never"});
  return record(
      "exa", "List files with colours and extra details",
      {flag({"-?", "--help"}, "Show help"),
       flag({"-v", "--version"}, "Show the version"),
       flag({"-1", "--oneline"}, "One entry per line"),
       flag({"-l", "--long"}, "Show details in a table"),
       flag({"-G", "--grid"}, "Show entries as a grid"),
       flag({"-x", "--across"}, "Fill the grid across"),
       flag({"-R", "--recurse"}, "List folders recursively"),
       flag({"-T", "--tree"}, "List folders as a tree"),
       flag({"-F", "--classify"}, "Mark file types after names"),
       option({"--color", "--colour"}, "When to colour", when),
       flag({"--color-scale", "--colour-scale"}, "Colour file sizes by magnitude"),
       flag({"--icons"}, "Show icons"),
       flag({"--no-icons"}, "Show no icons"),
       flag({"-a", "--all"}, "Show hidden files"),
       flag({"-d", "--list-dirs"}, "List folders as files"),
       option({"-L", "--level"}, "Depth of recursion", arg("depth")),
       flag({"-r", "--reverse"}, "Reverse the order"),
       option({"-s", "--sort"}, "Field to sort by",
              one_of("field", {"name", "Name", "extension", "Extension", "size", "type", "modified",
                               "accessed", "created", "inode", "none"})),
       flag({"--group-directories-first"}, "Folders before files"),
       flag({"-D", "--only-dirs"}, "List only folders"),
       option({"-I", "--ignore-glob"}, "Skip files matching these patterns", arg("globs")),
       flag({"--git-ignore"}, "Skip files .gitignore names"),
       flag({"-b", "--binary"}, "Sizes with binary prefixes"),
       flag({"-B", "--bytes"}, "Sizes in bytes"),
       flag({"-g", "--group"}, "Show each file's group"),
       flag({"-h", "--header"}, "Add a header row"),
       flag({"-H", "--links"}, "Show hard link counts"),
       flag({"-i", "--inode"}, "Show inode numbers"),
       flag({"-m", "--modified"}, "Use the modified time"),
       flag({"-n", "--numeric"}, "Numeric user and group IDs"),
       flag({"-S", "--blocks"}, "Show file system blocks"),
       option({"-t", "--time"}, "Time field to show",
              one_of("field", {"modified", "accessed", "created"})),
       flag({"-u", "--accessed"}, "Use the accessed time"),
       flag({"-U", "--created"}, "Use the created time"),
       flag({"--changed"}, "Use the changed time"),
       option({"--time-style"}, "How to write times",
              one_of("style", {"default", "iso", "long-iso", "full-iso"})),
       flag({"--no-permissions"}, "Hide the permissions"),
       flag({"--octal-permissions"}, "Show permissions in octal"),
       flag({"--no-filesize"}, "Hide the size"),
       flag({"--no-user"}, "Hide the user"),
       flag({"--no-time"}, "Hide the time"),
       flag({"--git"}, "Show each file's Git status"),
       flag({"-@", "--extended"}, "Show extended attributes")},
      {optional_variadic(arg("file", {files(), folders()}))});
}

// The four flags marked as ignored are listed so that a command line written for rm is still
// recognised. They change nothing: --interactive does not ask, and a folder needs no --recursive.
// -v means verbose, so --version has no short form. --trash-dir offers folders only, while the
// operands may be files as well, and at least one is required.
Signature trash() {
  return record("trash", "Move files to the trash",
                {flag({"-h", "--help"}, "Show help"), flag({"--version"}, "Print the version"),
                 flag({"-v", "--verbose"}, "Say what is done"),
                 option({"--trash-dir"}, "Use this trash folder", arg("dir", {folders()})),
                 flag({"-d", "--directory"}, "Ignored, as rm takes it"),
                 flag({"-f", "--force"}, "Ignored, as rm takes it"),
                 flag({"-i", "--interactive"}, "Ignored, as rm takes it"),
                 flag({"-r", "-R", "--recursive"}, "Ignored, as rm takes it")},
                {variadic(arg("file", {files(), folders()}))});
}

// Adding needs a folder, but --increase and --decrease act on the current folder and take an
// optional number, so "autojump -i" is complete and "autojump -i 20" gives the weight. That number
// has no value source and is free text. The operands may be absent because options such as --stat
// and --purge work without them, and they may be several because more than one word can narrow the
// search.
Signature autojump() {
  return record(
      "autojump", "Jump to a folder you visited often",
      {flag({"-h", "--help"}, "Show help"),
       option({"-a", "--add"}, "Add a folder to the database", arg("directory", {folders()})),
       option({"-i", "--increase"}, "Raise the current folder's weight", optional(arg("weight"))),
       option({"-d", "--decrease"}, "Lower the current folder's weight", optional(arg("weight"))),
       flag({"--complete"}, "Print completions of the words"),
       flag({"--purge"}, "Remove folders that no longer exist"),
       flag({"-s", "--stat"}, "Show the folders and their weights"),
       flag({"-v", "--version"}, "Print the version")},
      {optional_variadic(arg("directory", {folders()}))});
}

// As Debian 12's lsd 0.23 lists its options.
Signature lsd() {
  // Used by --color, --hyperlink and --icon, each of which must be given one of these words. In ls
  // the first two may omit it, so the optional helper at the top would not fit here.
  const Argument when = one_of("when", {"always", "auto", "never"});
  // -h is taken by readable sizes and -v by version sorting, so help has only its long form and
  // version uses -V. --classify is a plain flag, unlike the one in ls that accepts a word.
  // --group-directories-first takes no value, while --group-dirs chooses between none, first and
  // last, so they stay two entries. --date builds its choices by giving arg() two literal()
  // sources. The placeholder of --sort is upper case, which affects only its name and not the
  // words it lists.
  return record(
      "lsd", "List folders with icons and colours",
      {flag({"-1", "--oneline"}, "One entry per line"),
       flag({"-a", "--all"}, "Include entries starting with a dot"),
       flag({"-A", "--almost-all"}, "Include dot entries but not . and .."),
       option({"--blocks"}, "Columns to show, in order",
              one_of("blocks", {"permission", "user", "group", "context", "size", "date", "name",
                                "inode", "links"})),
       flag({"--classic"}, "Print like ls"),
       option({"--color"}, "When to colour the output", when),
       option({"--config-file"}, "Read this configuration file", arg("config-file", {files()})),
       flag({"-d", "--directory-only"}, "List folders themselves, not their contents"),
       option({"--date"}, "How to show dates", arg("date", {literal("date"), literal("relative")})),
       option({"--depth"}, "Recurse at most this deep", arg("num")),
       flag({"-F", "--classify"}, "Mark each entry with its kind"),
       flag({"--group-directories-first"}, "List folders before files"),
       option({"--group-dirs"}, "Where to list folders",
              one_of("group-dirs", {"none", "first", "last"})),
       flag({"-h", "--human-readable"}, "Readable sizes, as always"),
       flag({"--header"}, "Show column headers"),
       flag({"--help"}, "Show help"),
       option({"--hyperlink"}, "When to link file names", when),
       flag({"-i", "--inode"}, "Show each file's inode number"),
       option({"-I", "--ignore-glob"}, "Leave out entries matching this glob", arg("pattern")),
       option({"--icon"}, "When to show icons", when),
       option({"--icon-theme"}, "Icon set", one_of("icon-theme", {"fancy", "unicode"})),
       flag({"--ignore-config"}, "Ignore the configuration file"),
       flag({"-l", "--long"}, "Show details in a table"),
       flag({"-L", "--dereference"}, "Show what symbolic links point to"),
       flag({"--no-symlink"}, "Do not show symbolic link targets"),
       option({"--permission"}, "How to show permissions", one_of("permission", {"rwx", "octal"})),
       flag({"-r", "--reverse"}, "Reverse the order"),
       flag({"-R", "--recursive"}, "List subfolders too"),
       flag({"-S", "--sizesort"}, "Sort by size"),
       option({"--size"}, "How to show sizes", one_of("size", {"default", "short", "bytes"})),
       option({"--sort"}, "Sort by this",
              one_of("WORD", {"size", "time", "version", "extension", "none"})),
       flag({"-t", "--timesort"}, "Sort by modification time"),
       flag({"--total-size"}, "Show the total size of folders"),
       flag({"--tree"}, "Show the folders as a tree"),
       flag({"-U", "--no-sort"}, "Do not sort"),
       flag({"-v", "--versionsort"}, "Sort version numbers naturally"),
       flag({"-V", "--version"}, "Print the version"),
       flag({"-X", "--extensionsort"}, "Sort by extension"),
       flag({"-Z", "--context"}, "Show each file's security context")},
      {optional_variadic(arg("file", {files(), folders()}))});
}

// The z script of rupa/z.
Signature z() {
  // The operand is a pattern matched against remembered folders, not a path, so it has no value
  // source; adding folders() would offer places z may never have seen. Several words are allowed:
  // "z src app" passes both to the one variadic argument, and "z -l" with none lists what is
  // stored. Every option has just a short form, so help is a plain -h flag rather than
  // help_flag(). Without -r or -t the ranking weighs both how often and how recently a folder was
  // used.
  return record(
      "z", "Jump to a folder you visited often",
      {flag({"-c"}, "Only folders below the current one"),
       flag({"-e"}, "Print the best match instead of going there"), flag({"-h"}, "Show help"),
       flag({"-l"}, "List the matches"), flag({"-r"}, "Match by rank only"),
       flag({"-t"}, "Match by recent use only"), flag({"-x"}, "Forget the current folder")},
      {optional_variadic(arg("regex"))});
}

}  // namespace vorn::completion::signatures
