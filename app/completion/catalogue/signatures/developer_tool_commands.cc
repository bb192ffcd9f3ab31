/*
 * Builds the completion entries for a set of developer commands, from interpreters and compilers
 * to build and packaging tools. Each public function takes no input and returns a fresh Signature
 * by value, nested from calls to record, flag, option and arg, so the functions share no mutable
 * state and can be called in any order. The lists passed to record come in a fixed order: options,
 * then positional arguments, then subcommands, with trailing lists left off where a command has
 * none. Commands that accept the same options draw them from helpers in unnamed namespaces, so one
 * edit there reaches more than one command.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// Both Python entries come from this one table, and the caller supplies only the command name and
// the description shown for it. An option added or reworded here therefore changes python and
// python3 together. An option that belongs to just one of them can't go in this list; it would
// have to be added by that caller.
Signature python_of(std::string_view name, std::string_view description) {
  // Spellings inside one pair of braces are names for the same flag, as with -h and --help. -O and
  // -OO stay apart because they do different things: the first drops asserts, the second drops
  // docstrings too. The same goes for pairs that differ only in case, such as -b and -B or -s and
  // -S, so spelling must be kept exactly. The script is optional because -c and -m supply the
  // program in another way, and Python can also start with neither.
  return record(name, description,
                {flag({"-b"}, "Warn about comparing bytes with strings"),
                 flag({"-B"}, "Write no .pyc files"),
                 option({"-c"}, "Run this program text", arg("cmd")),
                 flag({"-d"}, "Turn on parser debugging output"),
                 flag({"-E"}, "Ignore PYTHON* environment variables"),
                 flag({"-h", "--help"}, "Show help"),
                 flag({"-i"}, "Start the interactive prompt after the script"),
                 flag({"-I"}, "Isolate from the environment and the user's site folder"),
                 option({"-m"}, "Run a library module as a script", arg("mod")),
                 flag({"-O"}, "Remove asserts"),
                 flag({"-OO"}, "Remove asserts and docstrings"),
                 flag({"-P"}, "Do not put the script's folder on the path"),
                 flag({"-q"}, "Print no banner at the interactive prompt"),
                 flag({"-s"}, "Leave out the user's site folder"),
                 flag({"-S"}, "Do not import site"),
                 flag({"-u"}, "Do not buffer standard output and error"),
                 flag({"-v"}, "Trace imports"),
                 flag({"-V", "--version"}, "Print the version"),
                 option({"-W"}, "Control warnings", arg("arg")),
                 flag({"-x"}, "Skip the first line of the source"),
                 option({"-X"}, "Set an implementation option", arg("opt"))},
                {optional(arg("file", {files()})), optional_variadic(arg("args"))});
}

}  // namespace

// Passes its own name and description to python_of and adds nothing, so the options are those of
// python3 as well.
Signature python() { return python_of("python", "Run Python programs"); }

// The digit is part of the command name given to python_of, which is what sets this entry apart
// from python. The underscore appears only in the C++ function name.
Signature python_3() { return python_of("python3", "Run Python 3 programs"); }

// Describes the sqlite3 shell, whose long options take a single dash. Each is written as one whole
// name, so -header is a single flag and not a bundle of one-letter ones. The output modes, such as
// -csv, -json and -table, are separate flags, and nothing in the entry records that choosing one
// replaces another.
Signature sqlite_3() {
  // Options that take a value are built with option and carry an arg; the rest are plain flags.
  // Only -init and the database argument offer files, since -cmd, -newline, -nullvalue and
  // -separator take free text. The positionals depend on order: in "sqlite3 my.db 'select 1'",
  // my.db fills filename and the statement falls to sql. Both may be left out, because sqlite3 run
  // alone opens a prompt on a temporary database.
  return record("sqlite3", "Use an SQLite database from the command line",
                {flag({"-append"}, "Append the database to a file"),
                 flag({"-ascii"}, "Print in ASCII mode"),
                 flag({"-bail"}, "Stop at the first error"),
                 flag({"-batch"}, "Force batch mode"),
                 flag({"-box"}, "Print in box mode"),
                 flag({"-column"}, "Print in column mode"),
                 option({"-cmd"}, "Run this command before reading input", arg("command")),
                 flag({"-csv"}, "Print in CSV mode"),
                 flag({"-echo"}, "Print commands before running them"),
                 option({"-init"}, "Read this file first", arg("filename", {files()})),
                 flag({"-header"}, "Print column headings"),
                 flag({"-noheader"}, "Print no column headings"),
                 flag({"-help"}, "Show help"),
                 flag({"-html"}, "Print in HTML mode"),
                 flag({"-interactive"}, "Force interactive mode"),
                 flag({"-json"}, "Print in JSON mode"),
                 flag({"-line"}, "Print one value per line"),
                 flag({"-list"}, "Print in list mode"),
                 flag({"-markdown"}, "Print in Markdown mode"),
                 option({"-newline"}, "Separate rows with this", arg("sep")),
                 flag({"-nofollow"}, "Refuse to open symbolic links to databases"),
                 option({"-nullvalue"}, "Show NULL as this text", arg("text")),
                 flag({"-quote"}, "Print in SQL quote mode"),
                 flag({"-readonly"}, "Open read-only"),
                 flag({"-safe"}, "Turn on safe mode"),
                 option({"-separator"}, "Separate columns with this", arg("sep")),
                 flag({"-stats"}, "Print memory statistics after each command"),
                 flag({"-table"}, "Print in table mode"),
                 flag({"-tabs"}, "Print in tab-separated mode"),
                 flag({"-version"}, "Print the SQLite version"),
                 flag({"-zip"}, "Open the file as a zip archive")},
                {optional(arg("filename", {files()})), optional_variadic(arg("sql"))});
}

// Describes cmake as one flat command. The other modes, such as --build, --install, --open and -P,
// are options in the same list as the configure options, because cmake selects them with a dash
// and not with a subcommand word. The entry doesn't record which options belong to which mode.
Signature cmake() {
  // The suggestion source follows what each value names: folders() for the source, build and
  // install locations, files() for scripts and the toolchain file, and none for free text such as
  // a generator name. --list-presets wraps its argument in optional, unlike the other options
  // here, because it may stand alone or be followed by a type. --log-level uses one_of since its
  // values form a closed set, and they are listed in capitals. The final path is optional because
  // -S and -B can name the folders instead.
  return record(
      "cmake", "Generate build files for a CMake project",
      {option({"-S"}, "Source folder", arg("path-to-source", {folders()})),
       option({"-B"}, "Build folder", arg("path-to-build", {folders()})),
       option({"-C"}, "Load a script that fills the cache", arg("initial-cache", {files()})),
       option({"-D"}, "Set a cache entry", arg("var=value")),
       option({"-U"}, "Remove matching cache entries", arg("globbing_expr")),
       option({"-G"}, "Use this generator", arg("generator-name")),
       option({"-T"}, "Use this toolset", arg("toolset-name")),
       option({"-A"}, "Use this platform", arg("platform-name")),
       option({"--toolchain"}, "Use this toolchain file", arg("file", {files()})),
       option({"--install-prefix"}, "Install under this folder", arg("directory", {folders()})),
       flag({"-Wdev"}, "Turn on developer warnings"),
       flag({"-Wno-dev"}, "Turn off developer warnings"),
       option({"--preset"}, "Use this configure preset", arg("preset")),
       option({"--list-presets"}, "List the presets", optional(arg("type"))),
       flag({"-E"}, "Run a command-line tool"),
       flag({"--fresh"}, "Configure from scratch"),
       option({"--build"}, "Build a configured project", arg("dir", {folders()})),
       option({"--install"}, "Install a built project", arg("dir", {folders()})),
       option({"--open"}, "Open the generated project", arg("dir", {folders()})),
       flag({"-N"}, "View the cache only"),
       option({"-P"}, "Run a script", arg("file", {files()})),
       option(
           {"--log-level"}, "Log at this level",
           one_of("level", {"ERROR", "WARNING", "NOTICE", "STATUS", "VERBOSE", "DEBUG", "TRACE"})),
       flag({"--trace"}, "Trace every call"),
       flag({"--help"}, "Show help"),
       flag({"--version"}, "Print the version")},
      {optional(arg("path", {folders()}))});
}

// Describes rustc with one required input file: its positional arg is wrapped neither in optional
// nor in a variadic form, because the compiler starts from a single crate root and finds the other
// modules from there.
Signature rustc() {
  // Closed sets use one_of, so a new crate type or edition has to be added to its list before it
  // can be suggested. --emit and --print stay free text; --emit, for one, accepts several kinds
  // joined by commas, which a single choice from a list would not express. In "rustc --edition
  // 2021 main.rs", 2021 is one of the four listed editions and main.rs is the input. The lint
  // options -A, -W, -D and -F differ from other short names by case alone, as -W does from nothing
  // here but -v does from -V.
  return record(
      "rustc", "Compile Rust source code",
      {flag({"-h", "--help"}, "Show help"),
       option({"--cfg"}, "Set a configuration flag", arg("spec")),
       option({"-L"}, "Add a folder to the library search path", arg("path", {folders()})),
       option({"-l"}, "Link this native library", arg("name")),
       option({"--crate-type"}, "Kind of crate to build",
              one_of("type", {"bin", "lib", "rlib", "dylib", "cdylib", "staticlib", "proc-macro"})),
       option({"--crate-name"}, "Name the crate", arg("name")),
       option({"--edition"}, "Rust edition", one_of("edition", {"2015", "2018", "2021", "2024"})),
       option({"--emit"}, "Kinds of output to write", arg("type")),
       option({"--print"}, "Print compiler information", arg("info")),
       flag({"-g"}, "Include debug information"),
       flag({"-O"}, "Optimise"),
       option({"-o"}, "Write the output here", arg("filename", {files()})),
       option({"--out-dir"}, "Write the output into this folder", arg("dir", {folders()})),
       option({"--explain"}, "Explain an error code", arg("code")),
       flag({"--test"}, "Build a test harness"),
       option({"--target"}, "Build for this target", arg("target")),
       option({"-A", "--allow"}, "Allow a lint", arg("lint")),
       option({"-W", "--warn"}, "Warn for a lint", arg("lint")),
       option({"-D", "--deny"}, "Deny a lint", arg("lint")),
       option({"-F", "--forbid"}, "Forbid a lint", arg("lint")),
       option({"-C", "--codegen"}, "Set a code generation option", arg("opt")),
       flag({"-V", "--version"}, "Print the version"),
       flag({"-v", "--verbose"}, "Print more detail")},
      {arg("input", {files()})});
}

}  // namespace vorn::completion::signatures

namespace vorn::completion::signatures {
namespace {

// The driver options gcc and clang share.
std::vector<Opt> c_compiler_options() {
  // Returns a new vector on each call, so a caller can extend its copy without touching the other
  // compiler's list. An entry belongs here only if both drivers accept it. The optimisation levels
  // are separate flags, not one option with a value, because the level is part of the word, as in
  // -O2. The name "-Wl," keeps its comma for a similar reason: the linker options follow in the
  // same word, as in -Wl,-rpath. The case of a letter matters too, since -l names a library while
  // -L names a folder to search.
  return {
      flag({"-c"}, "Compile and assemble, but do not link"),
      flag({"-E"}, "Preprocess only"),
      flag({"-S"}, "Compile only, to assembly"),
      option({"-o"}, "Write the output to this file", arg("file", {files()})),
      option({"-D"}, "Define a macro", arg("macro[=value]")),
      option({"-U"}, "Undefine a macro", arg("macro")),
      option({"-I"}, "Add a folder to the include path", arg("dir", {folders()})),
      option({"-isystem"}, "Add a folder to the system include path", arg("dir", {folders()})),
      option({"-include"}, "Include a file before the source", arg("file", {files()})),
      option({"-L"}, "Add a folder to the library path", arg("dir", {folders()})),
      option({"-l"}, "Link this library", arg("library")),
      flag({"-g"}, "Include debug information"),
      flag({"-O0"}, "Do not optimise"),
      flag({"-O1"}, "Optimise"),
      flag({"-O2"}, "Optimise more"),
      flag({"-O3"}, "Optimise the most"),
      flag({"-Os"}, "Optimise for size"),
      option({"-std"}, "Use this language standard", arg("standard")),
      flag({"-Wall"}, "Turn on most warnings"),
      flag({"-Wextra"}, "Turn on extra warnings"),
      flag({"-Werror"}, "Treat warnings as errors"),
      flag({"-w"}, "Turn off all warnings"),
      flag({"-pthread"}, "Build with POSIX threads"),
      flag({"-shared"}, "Make a shared library"),
      flag({"-pie"}, "Make a position-independent executable"),
      flag({"-fPIC"}, "Make position-independent code"),
      option({"-x"}, "Treat the following inputs as this language", arg("language")),
      flag({"-M"}, "Print the dependencies of the source"),
      flag({"-MD"}, "Write a dependency file while compiling"),
      flag({"-MM"}, "Print dependencies, leaving out system headers"),
      flag({"-v"}, "Print the commands run"),
      flag({"-pipe"}, "Use pipes rather than temporary files"),
      option({"-Wl,"}, "Pass these options to the linker", arg("options")),
      flag({"--help"}, "Show help"),
      flag({"--version"}, "Print the version"),
  };
}

}  // namespace

// Takes the shared driver options as they are. Anything added to c_compiler_options shows up here
// with no further edit, while an option only gcc has would need a local list, built the way clang
// does it.
Signature gcc() {
  // The returned vector is a temporary and goes straight into record. The file argument uses
  // variadic and not optional_variadic, so it is repeated but not marked as optional: "gcc a.c
  // b.c" gives two values to the same argument.
  return record("gcc", "Compile C and C++ code", c_compiler_options(),
                {variadic(arg("file", {files()}))});
}

// Starts from the shared driver options and adds one of its own, so the two compilers stay in step
// on everything they have in common.
Signature clang() {
  // This is clang's own copy of the list, which holds 35 entries at this point. Changing it has no
  // effect on what gcc receives, because the helper builds its vector anew for every call.
  std::vector<Opt> options = c_compiler_options();
  // The extra option goes after the shared ones, making 36 entries with -fsanitize last. It sits
  // here and not in the helper so that the gcc entry does not list it. The check is free text, as
  // several checks can be joined with commas.
  options.push_back(option({"-fsanitize"}, "Turn on run-time checks", arg("check")));
  // The vector is handed over with std::move to avoid copying it, which is fine because nothing
  // reads it afterwards. Any further push_back has to come before this line, since a moved-from
  // vector no longer has contents to rely on.
  return record("clang", "Compile C, C++ and Objective-C code", std::move(options),
                {variadic(arg("file", {files()}))});
}

// Describes the java launcher, which keeps old single-dash options beside newer double-dash ones.
// Spellings are joined in one entry only where they act alike, so -cp, -classpath and --class-path
// share one, while several pairs that look alike do not.
Signature java() {
  // Class and module paths can name archives as well as directories, so this helper offers files
  // and folders together and leaves only the placeholder name to the caller. It captures nothing
  // and builds a new argument on each call.
  const auto path = [](std::string_view name) { return arg(name, {files(), folders()}); };
  // Merging near-twins here would lose a difference in behaviour: -version prints to standard
  // error and --version does not, and the same split holds for -showversion and --show-version,
  // for -help and --help, and for -X and --help-extra. The -verbose: entries hold the colon and
  // the topic in the name, so each is a complete flag without a value. The main class is optional
  // because -jar or -m can name the program instead, and the words after it are left for the
  // application.
  return record("java", "Launch a Java application",
                {option({"-cp", "-classpath", "--class-path"},
                        "Where to look for classes, :-separated", path("path")),
                 option({"-p", "--module-path"}, "Folders of modules, :-separated", path("path")),
                 option({"--upgrade-module-path"},
                        "Folders of modules that replace upgradeable ones", path("path")),
                 option({"--add-modules"}, "Resolve these root modules as well", arg("modules")),
                 option({"--enable-native-access"},
                        "Let these modules make restricted native calls", arg("modules")),
                 flag({"--list-modules"}, "List the observable modules and exit"),
                 option({"-d", "--describe-module"}, "Describe a module and exit", arg("module")),
                 flag({"--dry-run"}, "Load the main class without running it"),
                 flag({"--validate-modules"}, "Check every module and exit"),
                 flag({"-verbose:class"}, "Report each class loaded"),
                 flag({"-verbose:module"}, "Report module resolution"),
                 flag({"-verbose:gc"}, "Report each garbage collection"),
                 flag({"-verbose:jni"}, "Report native method use"),
                 flag({"-version"}, "Print the version to standard error and exit"),
                 flag({"--version"}, "Print the version and exit"),
                 flag({"-showversion"}, "Print the version to standard error and go on"),
                 flag({"--show-version"}, "Print the version and go on"),
                 flag({"--show-module-resolution"}, "Show how modules are resolved at start-up"),
                 flag({"-?", "-h", "-help"}, "Print the help to standard error"),
                 flag({"--help"}, "Print the help"),
                 flag({"-X"}, "Print the help of the extra options to standard error"),
                 flag({"--help-extra"}, "Print the help of the extra options"),
                 flag({"-ea", "-enableassertions"}, "Turn on assertions"),
                 flag({"-da", "-disableassertions"}, "Turn off assertions"),
                 flag({"-esa", "-enablesystemassertions"}, "Turn on system assertions"),
                 flag({"-dsa", "-disablesystemassertions"}, "Turn off system assertions"),
                 option({"-jar"}, "Run the main class of a JAR file", arg("jarfile", {files()})),
                 option({"-m", "--module"}, "Run the main class of a module", arg("module")),
                 flag({"-disable-@files"}, "Stop expanding argument files"),
                 flag({"--enable-preview"}, "Allow this release's preview features")},
                {optional(arg("main-class", {files()})), optional_variadic(arg("argument"))});
}

// Describes direnv as a command that works through subcommands: the top level has neither options
// nor arguments of its own, and each subcommand is a nested record with its own argument list.
Signature direnv() {
  // Seven subcommands take this same argument, so it is built once and copied into each list. It
  // is const so that no use can alter what a later one receives. It accepts a folder as well as a
  // file, because direnv can be pointed at the directory that holds the .envrc, and it is optional
  // because direnv otherwise looks from the current directory.
  const Argument rc_file = optional(arg("path_to_rc", {files(), folders()}));
  // The two empty lists hold the places of options and arguments, so that the third is taken as
  // subcommands. allow, permit and grant are synonyms, as are block, deny and revoke, but each is
  // a full record with its own text, so a change of wording must be made three times. For exec the
  // order matters: in "direnv exec ./app make test", ./app is dir, make is the command and test
  // goes to args. Only dir and command are required there.
  return record(
      "direnv", "Load environment variables per directory", {}, {},
      {
          record("allow", "Let direnv load an .envrc or .env file", {}, {rc_file}),
          record("permit", "Let direnv load an .envrc or .env file", {}, {rc_file}),
          record("grant", "Let direnv load an .envrc or .env file", {}, {rc_file}),
          record("block", "Stop direnv loading an .envrc or .env file", {}, {rc_file}),
          record("deny", "Stop direnv loading an .envrc or .env file", {}, {rc_file}),
          record("revoke", "Stop direnv loading an .envrc or .env file", {}, {rc_file}),
          record("edit", "Edit an .envrc in the editor and allow it", {}, {rc_file}),
          record("exec", "Run a command with the environment of a folder", {},
                 {arg("dir", {folders()}), arg("command"), optional_variadic(arg("args"))}),
          record("fetchurl", "Fetch a URL into direnv's store", {},
                 {arg("url"), optional(arg("integrity-hash"))}),
          record("help", "Show help", {}, {optional(arg("show_private"))}),
          record("hook", "Print the hook that sets up a shell", {},
                 {one_of("shell", {"bash", "zsh", "fish", "tcsh", "elvish"})}),
          record("prune", "Forget allowed files that are gone"),
          record("reload", "Load the environment again"),
          record("status", "Print debugging status"),
          record("stdlib", "Print the functions an .envrc can use"),
          record("version", "Print the version, or check that it is recent enough", {},
                 {optional(arg("version_at_least"))}),
      });
}

// Describes keytool, whose commands begin with a dash. They are therefore plain flags in the same
// list as the options that modify them, and the entry has neither subcommands nor positional
// arguments. Nothing in it ties an option to the command that uses it, for instance -validity to
// -genkeypair.
Signature keytool() {
  // Shared by -keystore and -file, which both name a file on disk. Being const, it is copied into
  // each option unchanged, and editing it affects both.
  const Argument file = arg("file", {files()});
  // The flags from -certreq to -showinfo select what keytool does, and the entries after them
  // mostly supply details, so a new command fits best in the first group. -storetype and -keyalg
  // suggest common values through one_of, while -sigalg stays free text because its names combine
  // a digest with a key algorithm and are many. -conf has a placeholder but no file suggestions,
  // since its argument is described as a URL. With no list after the options, the entry accepts no
  // bare words.
  return record(
      "keytool", "Manage Java keys and certificates",
      {flag({"-certreq"}, "Write a certificate request"),
       flag({"-changealias"}, "Rename an entry"),
       flag({"-delete"}, "Delete an entry"),
       flag({"-exportcert"}, "Export a certificate"),
       flag({"-genkeypair"}, "Generate a key pair"),
       flag({"-genseckey"}, "Generate a secret key"),
       flag({"-gencert"}, "Make a certificate from a request"),
       flag({"-importcert"}, "Import a certificate or chain"),
       flag({"-importpass"}, "Import a password"),
       flag({"-importkeystore"}, "Import entries of another keystore"),
       flag({"-keypasswd"}, "Change the password of a key"),
       flag({"-list"}, "List the entries of a keystore"),
       flag({"-printcert"}, "Print a certificate"),
       flag({"-printcertreq"}, "Print a certificate request"),
       flag({"-printcrl"}, "Print a CRL file"),
       flag({"-storepasswd"}, "Change the password of a keystore"),
       flag({"-showinfo"}, "Show security information"),
       option({"-alias"}, "Alias of the entry", arg("alias")),
       option({"-destalias"}, "New alias", arg("alias")),
       option({"-keystore"}, "Keystore file", file),
       option({"-storetype"}, "Keystore type", one_of("type", {"PKCS12", "JKS", "JCEKS"})),
       flag({"-cacerts"}, "Use the cacerts keystore"),
       option({"-file"}, "Input or output file", file),
       option({"-keyalg"}, "Key algorithm", one_of("alg", {"RSA", "EC", "DSA", "Ed25519"})),
       option({"-keysize"}, "Key size in bits", arg("size")),
       option({"-sigalg"}, "Signature algorithm", arg("alg")),
       option({"-dname"}, "Distinguished name", arg("name")),
       option({"-validity"}, "Days the certificate is valid", arg("days")),
       option({"-ext"}, "X.509 extension", arg("value")),
       flag({"-rfc"}, "Print in RFC style"),
       flag({"-noprompt"}, "Do not ask"),
       flag({"-trustcacerts"}, "Trust the certificates of cacerts"),
       flag({"-v"}, "Print more detail"),
       option({"-conf"}, "Read options from this file", arg("url")),
       flag({"-?", "-h", "--help"}, "Show help")});
}

// Describes the clojure command, where options that load or evaluate code come before an optional
// script, and every word after the script belongs to the program being run.
Signature clojure() {
  // The script argument mixes two sources: files from disk and the fixed word "-", which carries
  // its own description because it stands for standard input and would not turn up among the
  // files. In "clojure - a b", the dash fills script, and a and b go to argument. The script is
  // optional because -e, -m and -r give Clojure something to do without one. --report is limited
  // to three targets through one_of.
  return record(
      "clojure", "Run Clojure programs",
      {option({"-cp", "-classpath"}, "Search classes in these folders and archives",
              arg("classpath", {files(), folders()})),
       option({"-i", "--init"}, "Load this file first", arg("path", {files()})),
       option({"-e", "--eval"}, "Evaluate this code and print what is not nil", arg("code")),
       option({"--report"}, "Where to report an uncaught exception",
              one_of("target", {"file", "stderr", "none"})),
       option({"-m", "--main"}, "Call the -main function of this namespace", arg("namespace")),
       flag({"-r", "--repl"}, "Start a REPL"), flag({"-h", "-?", "--help"}, "Show help")},
      {optional(arg("script", {files(), literal("-", "Read the script from standard input")})),
       optional_variadic(arg("argument"))});
}

// Describes R on three levels: the interpreter with its start-up options, the CMD word, and the
// tools below CMD. Each level is a record inside the subcommand list of the one above, so the
// tools are reached only through CMD.
Signature r() {
  // INSTALL, build, check and Rd2pdf share this argument, which offers folders for unpacked
  // sources and files for package archives. REMOVE doesn't use it: that tool takes the names of
  // installed packages and not paths, so it builds a plain argument under the same placeholder
  // name.
  const Argument package = arg("package", {files(), folders()});
  // The empty list after the options means that R has no positional arguments here, and it also
  // keeps the CMD record in the subcommand place. In "R CMD INSTALL -l lib pkg", CMD is matched
  // first, INSTALL is found among its tools, -l takes the folder lib and pkg is a package. The -l
  // option is written out separately for INSTALL and REMOVE because the descriptions differ, one
  // installing into the library and the other removing from it. Tool names keep R's mixed case,
  // such as SHLIB, Rd2pdf and build, since R treats them as case-sensitive.
  return record(
      "R", "Start the R environment",
      {flag({"-h", "--help"}, "Show help"),
       flag({"--version"}, "Print the version"),
       option({"--encoding"}, "Encoding of standard input", arg("encoding")),
       flag({"--save"}, "Save the workspace at the end"),
       flag({"--no-save"}, "Do not save the workspace"),
       flag({"--no-environ"}, "Skip the site and user environment files"),
       flag({"--no-site-file"}, "Skip the site-wide profile"),
       flag({"--no-init-file"}, "Skip the user's profile"),
       flag({"--restore"}, "Restore the saved workspace"),
       flag({"--no-restore-data"}, "Do not restore the saved workspace"),
       flag({"--no-restore-history"}, "Do not restore the history"),
       flag({"--no-restore"}, "Restore nothing"),
       flag({"--vanilla"}, "Start clean: no profiles, no saving, no restoring"),
       flag({"--no-readline"}, "Do not use readline for editing"),
       flag({"-q", "--quiet", "--silent"}, "Print no start-up message"),
       flag({"-s", "--no-echo"}, "Run as quietly as possible"),
       flag({"--interactive"}, "Run an interactive session"),
       flag({"--verbose"}, "Print more about the progress"),
       option({"-d", "--debugger"}, "Run R under this debugger", arg("name")),
       option({"-g", "--gui"}, "Graphical interface to use", one_of("type", {"X11", "Tk"})),
       option({"--arch"}, "Run this sub-architecture", arg("name")),
       flag({"--args"}, "Pass the rest of the line to R untouched"),
       option({"-f", "--file"}, "Read the input from this file", arg("file", {files()})),
       option({"-e"}, "Run this expression and exit", arg("expression"))},
      {},
      {record(
          "CMD", "Run an R tool", {}, {},
          {record("BATCH", "Run an R script without interaction", {},
                  {arg("infile", {files()}), optional(arg("outfile", {files()}))}),
           record(
               "INSTALL", "Install add-on packages",
               {option({"-l", "--library"}, "Install into this library", arg("dir", {folders()})),
                flag({"--no-test-load"}, "Do not try loading the installed package")},
               {variadic(package)}),
           record(
               "REMOVE", "Remove add-on packages",
               {option({"-l", "--library"}, "Remove from this library", arg("dir", {folders()}))},
               {variadic(arg("package"))}),
           record("build", "Build add-on packages", {}, {variadic(package)}),
           record("check", "Check add-on packages",
                  {flag({"--as-cran"}, "Check as CRAN does"),
                   flag({"--no-manual"}, "Do not build the manual")},
                  {variadic(package)}),
           record("SHLIB", "Build a shared library for dynamic loading", {},
                  {variadic(arg("file", {files()}))}),
           record("COMPILE", "Compile files for use with R", {},
                  {variadic(arg("file", {files()}))}),
           record("Rd2pdf", "Turn Rd documentation into PDF", {}, {variadic(package)}),
           record("Rd2txt", "Turn Rd documentation into text", {}, {arg("file", {files()})}),
           record("Rdconv", "Convert Rd documentation to other formats", {},
                  {arg("file", {files()})}),
           record("Sweave", "Process Sweave documents", {}, {arg("file", {files()})}),
           record("Stangle", "Extract the R code of Sweave documents", {},
                  {arg("file", {files()})}),
           record("Rprof", "Summarise an R profiling file", {}, {optional(arg("file", {files()}))}),
           record("config", "Print a setting of the R build", {}, {arg("variable")}),
           record("javareconf", "Update the Java settings")})});
}

// Rscript runs a file or expressions with R's start-up options.
Signature rscript() {
  // The start-up flags are written out again here and not shared with r(), because the two lists
  // differ: this one has --default-packages, and r() splits restoring into data and history. A
  // change to a flag both commands accept has to be made in each place. The file is optional since
  // -e can supply the code, and the words after the file are passed to the script as its
  // arguments.
  return record("Rscript", "Run R scripts",
                {flag({"--help"}, "Show help"), flag({"--version"}, "Print the version"),
                 flag({"--verbose"}, "Print what is run"),
                 option({"--default-packages"}, "Attach these packages at start", arg("list")),
                 option({"-e"}, "Run this expression", arg("expression")),
                 flag({"--save"}, "Save the workspace at the end"),
                 flag({"--no-save"}, "Do not save the workspace"),
                 flag({"--no-environ"}, "Do not read the site and user environment files"),
                 flag({"--no-site-file"}, "Do not read the site profile"),
                 flag({"--no-init-file"}, "Do not read the user's profile"),
                 flag({"--restore"}, "Restore a saved workspace"),
                 flag({"--no-restore"}, "Do not restore a saved workspace"),
                 flag({"--vanilla"}, "Read no profile, environment or saved workspace")},
                {optional(arg("file", {files()})), optional_variadic(arg("args"))});
}

// As php 8.2's --help and man page give the command-line interpreter's options; the CGI-only
// ones are left out.
Signature php() {
  // Many letters appear in both cases with unrelated meanings, such as -r for running code and -R
  // for code run on every input line, or -s for highlighting and -S for the web server, so the
  // case of each must be kept. -B, -R or -F, and -E form one group: with -B '$n=0;' -R '$n++;' -E
  // 'echo $n;' and three input lines, the begin code runs once, the line code three times, and the
  // end code prints 3. -c offers files and folders because it accepts either. The file is
  // optional, as -r, -a and -S work without it.
  return record(
      "php", "Run the PHP interpreter",
      {flag({"-a", "--interactive"}, "Run an interactive shell"),
       option({"-c", "--php-ini"}, "Look for php.ini in this folder, or use this file",
              arg("path", {files(), folders()})),
       flag({"-n", "--no-php-ini"}, "Use no php.ini file"),
       option({"-d", "--define"}, "Set an INI entry", arg("foo[=bar]")),
       flag({"-e"}, "Generate extended information for a debugger or profiler"),
       option({"-f", "--file"}, "Parse and run this file", arg("file", {files()})),
       flag({"-h", "--help"}, "Show help"),
       flag({"-i", "--info"}, "Print PHP's information and configuration"),
       flag({"-l", "--syntax-check"}, "Check the syntax only"),
       flag({"-m", "--modules"}, "List the compiled-in modules"),
       option({"-r", "--run"}, "Run this code, without script tags", arg("code")),
       option({"-B", "--process-begin"}, "Run this code before the input lines", arg("begin_code")),
       option({"-R", "--process-code"}, "Run this code for every input line", arg("code")),
       option({"-F", "--process-file"}, "Parse and run this file for every input line",
              arg("file", {files()})),
       option({"-E", "--process-end"}, "Run this code after the input lines", arg("end_code")),
       flag({"-H", "--hide-args"}, "Hide the script's name and arguments from other tools"),
       option({"-S", "--server"}, "Run the built-in web server at this address", arg("addr:port")),
       option({"-t", "--docroot"}, "Document root of the built-in web server",
              arg("docroot", {folders()})),
       flag({"-s", "--syntax-highlight"}, "Print the source highlighted as HTML"),
       flag({"-v", "--version"}, "Print the version"),
       flag({"-w", "--strip"}, "Print the source without comments and whitespace"),
       option({"-z", "--zend-extension"}, "Load this Zend extension", arg("file", {files()})),
       flag({"--ini"}, "Print the names of the configuration files"),
       option({"--rf", "--rfunction"}, "Show information about a function", arg("name")),
       option({"--rc", "--rclass"}, "Show information about a class", arg("name")),
       option({"--re", "--rextension"}, "Show information about an extension", arg("name")),
       option({"--rz", "--rzendextension"}, "Show information about a Zend extension", arg("name")),
       option({"--ri", "--rextinfo"}, "Show the configuration of an extension", arg("name"))},
      {optional(arg("file", {files()})), optional_variadic(arg("args"))});
}

// As just 1.x documents its options.
Signature just() {
  // The actions, such as --list, --dump and --fmt, are flags in one list with the settings that
  // qualify them, like --dump-format and --check, and the link between them is told only in the
  // descriptions. --dotenv-filename has no file suggestions because it gives a name to look for,
  // while --dotenv-path points at one particular file and does offer them. Recipe names depend on
  // the user's justfile, so the last argument is plain text with no fixed choices. It is
  // repeatable because just can run several recipes in turn, and optional because just alone runs
  // the default one.
  return record(
      "just", "Run the recipes of a justfile",
      {flag({"--changelog"}, "Print the changelog"),
       flag({"--check"}, "With --fmt, only check the formatting"),
       flag({"--choose"}, "Pick a recipe with a chooser"),
       option({"--chooser"}, "Chooser to pick recipes with", arg("chooser")),
       flag({"--clear-shell-args"}, "Clear the shell's arguments"),
       option({"--color"}, "When to colour the output",
              one_of("color", {"auto", "always", "never"})),
       option({"--dotenv-filename"}, "Load this .env file name", arg("name")),
       option({"--dotenv-path"}, "Load this .env file", arg("path", {files()})),
       flag({"-n", "--dry-run"}, "Print what would run"),
       flag({"--dump"}, "Print the justfile"),
       option({"--dump-format"}, "Format of --dump", one_of("format", {"just", "json"})),
       flag({"-e", "--edit"}, "Edit the justfile"),
       flag({"--evaluate"}, "Print the values of variables"),
       flag({"--explain"}, "Print each recipe's doc comment before running it"),
       flag({"--fmt"}, "Format the justfile"),
       flag({"-g", "--global-justfile"}, "Use the global justfile"),
       flag({"--groups"}, "List the recipe groups"),
       flag({"--init"}, "Write a new justfile"),
       option({"-f", "--justfile"}, "Use this justfile", arg("justfile", {files()})),
       flag({"-l", "--list"}, "List the recipes"),
       option({"--list-heading"}, "Heading of the list", arg("text")),
       option({"--list-prefix"}, "Prefix of each listed recipe", arg("text")),
       flag({"--man"}, "Print the man page"),
       flag({"--no-deps"}, "Do not run the recipes' dependencies"),
       flag({"--no-dotenv"}, "Do not load a .env file"),
       flag({"-q", "--quiet"}, "Print nothing"),
       option({"--set"}, "Give a variable a value", arg("variable value")),
       option({"--shell"}, "Run recipes with this shell", arg("shell")),
       option({"--shell-arg"}, "Pass this argument to the shell", arg("arg")),
       flag({"--shell-command"}, "Run a command instead of a recipe"),
       option({"-s", "--show"}, "Print a recipe", arg("recipe")),
       flag({"--summary"}, "List the recipes on one line"),
       flag({"-u", "--unsorted"}, "List the recipes in justfile order"),
       flag({"--variables"}, "List the variables"),
       flag({"-v", "--verbose"}, "Print more detail"),
       option({"-d", "--working-directory"}, "Run in this folder", arg("dir", {folders()})),
       flag({"--yes"}, "Confirm every recipe"),
       option({"--completions"}, "Print a completion script",
              one_of("shell", {"bash", "elvish", "fish", "powershell", "zsh"})),
       flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Print the version")},
      {optional_variadic(arg("recipe"))});
}

// As mask's README gives its options; the subcommands are the maskfile's own.
Signature mask() {
  // Only the options of mask itself can be listed ahead of time. The command words are a
  // repeatable free-text argument, which leaves room for a nested command and its own arguments:
  // in "mask db migrate", both db and migrate fall to command. It may also be left empty, for
  // example with --introspect or --help.
  return record(
      "mask", "Run the commands written in a maskfile.md",
      {option({"--maskfile"}, "Use this maskfile", arg("maskfile", {files()})),
       flag({"--introspect"}, "Print the maskfile's command structure as JSON"),
       flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")},
      {optional_variadic(arg("command"))});
}

// As tokei 12 documents its options.
Signature tokei() {
  // --no-ignore turns off ignore files as a whole, and the three longer forms each turn off one
  // kind, so they are separate flags and not spellings of one. Number format, output format and
  // sort column are closed sets given through one_of, and a value must be added there before it
  // can be suggested. --type stays free text because it takes a comma-separated list, such as
  // Rust,C. -i reads a file of earlier results, while the positional inputs are the files and
  // folders to count, and there may be several or none.
  return record(
      "tokei", "Count lines of code",
      {flag({"-C", "--compact"}, "Leave out the statistics of embedded languages"),
       option({"-c", "--columns"}, "Print this many columns wide", arg("columns")),
       option({"-e", "--exclude"}, "Leave out files and folders matching this", arg("exclude")),
       flag({"-f", "--files"}, "Count each file separately"),
       flag({"--hidden"}, "Count hidden files too"),
       option({"-i", "--input"}, "Read earlier output from this file", arg("file", {files()})),
       flag({"-l", "--languages"}, "List the languages tokei knows"),
       flag({"--no-ignore"}, "Read no ignore files"),
       flag({"--no-ignore-dot"}, "Do not read .ignore and .tokeignore files"),
       flag({"--no-ignore-parent"}, "Do not read ignore files of parent folders"),
       flag({"--no-ignore-vcs"}, "Do not read version control ignore files"),
       option({"-n", "--num-format"}, "How to group digits",
              one_of("format", {"commas", "dots", "plain", "underscores"})),
       option({"-o", "--output"}, "Print in this format",
              one_of("format", {"json", "yaml", "cbor"})),
       flag({"-r", "--rsort"}, "Sort in reverse"),
       option({"-s", "--sort"}, "Sort by this column",
              one_of("column", {"files", "lines", "blanks", "code", "comments"})),
       option({"-t", "--type"}, "Count only these languages", arg("types")),
       flag({"-v", "--verbose"}, "Print more detail"), flag({"-h", "--help"}, "Show help"),
       flag({"-V", "--version"}, "Print the version")},
      {optional_variadic(arg("input", {files(), folders()}))});
}

}  // namespace vorn::completion::signatures
