/*
 * Describes how text editors such as nvim and emacs are started, as one Signature for each editor.
 * Every function passes record() a name, a description, a list of options and one operand that
 * stands for the files to open, which may be absent because an editor can start empty. Spellings
 * are kept exactly as each program reads them, including long names with a single dash, so a dash
 * must not be added or dropped to make them look alike. The functions share no state and do not
 * depend on each other.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// Case carries meaning in many of these options, so spellings must not be folded: -w appends typed
// keys to a file while -W writes the file anew, -s reads Normal mode commands while -S sources a
// session, and -m forbids writing while -M forbids changing the text at all.
Signature nvim() {
  // The entries -es and -Es are whole spellings, not bundles of single letters. Read as a bundle,
  // -es would end in -s, which is a separate option here and takes a script file. The values of -q
  // and -S are wrapped in optional() because both work alone: a bare -S sources Session.vim from
  // the current folder. The -r and -L spellings share one entry, as they do the same thing.
  return record(
      "nvim", "Edit text with Neovim",
      {option({"-t"}, "Edit the file that holds this tag", arg("tag")),
       option({"-q"}, "Start in quickfix mode with this error file",
              optional(arg("errorfile", {files()}))),
       flag({"-e"}, "Ex mode, standard input as Ex commands"),
       flag({"-E"}, "Ex mode, standard input as text"),
       flag({"-es"}, "Silent Ex mode for scripts"),
       flag({"-Es"}, "Silent Ex mode, standard input as text"),
       flag({"-d"}, "Show the differences of files"),
       flag({"-R"}, "Open read-only"),
       flag({"-m"}, "Do not allow writing files"),
       flag({"-M"}, "Do not allow changing text"),
       flag({"-b"}, "Binary mode"),
       flag({"-l"}, "Lisp mode"),
       flag({"-A"}, "Arabic mode"),
       flag({"-H"}, "Hebrew mode"),
       flag({"-V"}, "Verbose messages"),
       flag({"-D"}, "Debug mode for Vim script"),
       flag({"-n"}, "Use no swap file"),
       flag({"-r", "-L"}, "List swap files, or recover a file"),
       option({"-u"}, "Use this init file in place of init.vim", arg("vimrc", {files()})),
       option({"-i"}, "Use this ShaDa file", arg("shada", {files()})),
       flag({"--noplugin"}, "Load no plugins"),
       flag({"--clean"}, "Start as a fresh install would"),
       flag({"-o"}, "Open stacked windows, one per file"),
       flag({"-O"}, "Open side-by-side windows, one per file"),
       flag({"-p"}, "Open a tab page per file"),
       option({"-c"}, "Run a command after loading the first file", arg("command")),
       option({"--cmd"}, "Run a command before any init file", arg("command")),
       option({"-S"}, "Source a session file", optional(arg("session", {files()}))),
       option({"-s"}, "Read Normal mode commands from a file", arg("scriptin", {files()})),
       option({"-w"}, "Append typed keys to a file", arg("scriptout", {files()})),
       option({"-W"}, "Write typed keys to a file", arg("scriptout", {files()})),
       option({"--startuptime"}, "Write start-up timings to a file", arg("file", {files()})),
       flag({"--api-info"}, "Print the API metadata and exit"),
       flag({"--embed"}, "Talk msgpack-rpc over standard input and output"),
       flag({"--headless"}, "Start without a user interface"),
       option({"--listen"}, "Serve the API at this address", arg("address")),
       flag({"-h", "--help"}, "Show help and exit"),
       flag({"-v", "--version"}, "Show the version and exit")},
      {optional_variadic(arg("file", {files()}))});
}

// Many spellings have one dash and several letters, such as -nw, -nsl and -fg. Emacs reads each of
// them as one word, so -nw means no window system and not two flags n and w. Letter case matters
// as well: -q skips the init file while -Q goes further and starts with the least customisation,
// and -l loads a Lisp file while -L adds a folder to the load path.
Signature emacs() {
  // Two options take a folder and are easily mixed up: --chdir changes the working folder before
  // anything else, while --directory only extends the load path. Both therefore offer folders()
  // and not files(). The daemon options take an optional name, which Emacs expects after an equals
  // sign, as in --daemon=work; without it the server gets the default name.
  return record(
      "emacs", "Edit text with GNU Emacs",
      {option({"--file", "--find-file", "--visit"}, "Visit this file", arg("file", {files()})),
       option({"--chdir"}, "Change to this folder first", arg("directory", {folders()})),
       flag({"-q", "--no-init-file"}, "Load no init file"),
       flag({"-nl", "--no-shared-memory"}, "Do not use shared memory"),
       flag({"--no-site-file"}, "Load no site-wide start-up file"),
       flag({"-nsl", "--no-site-lisp"}, "Leave site-lisp out of the load path"),
       flag({"--no-desktop"}, "Load no saved desktop"),
       flag({"-Q", "--quick"}, "Start with the least customisation"),
       flag({"--no-splash"}, "Show no start-up screen"),
       flag({"--debug-init"}, "Debug errors in the init file"),
       option({"-u", "--user"}, "Load this user's init file", arg("user")),
       option({"-t", "--terminal"}, "Use this terminal device", arg("file", {files()})),
       option({"--daemon", "--bg-daemon"}, "Start a server in the background",
              optional(arg("name"))),
       option({"--fg-daemon"}, "Start a server in the foreground", optional(arg("name"))),
       option({"-f", "--funcall"}, "Call a Lisp function", arg("function")),
       option({"-l", "--load"}, "Load a Lisp file", arg("file", {files()})),
       option({"--eval", "--execute"}, "Evaluate a Lisp expression", arg("expr")),
       flag({"--batch"}, "Run without a display, for scripts"),
       option({"--script"}, "Run a Lisp file as a script", arg("file", {files()})),
       option({"--insert"}, "Insert a file into the current buffer", arg("file", {files()})),
       flag({"--kill"}, "Exit Emacs in batch mode"),
       option({"-L", "--directory"}, "Add a folder to the load path", arg("dir", {folders()})),
       flag({"-nw", "--no-window-system"}, "Run in the terminal"),
       option({"-d", "--display"}, "Use this X display", arg("displayname")),
       option({"--name"}, "Name of the first frame", arg("name")),
       option({"-T", "--title"}, "Title of the first frame", arg("name")),
       flag({"-r", "-rv", "--reverse-video"}, "Swap foreground and background"),
       option({"-fn", "--font"}, "Font of the frames", arg("font")),
       option({"-g", "--geometry"}, "Size and place of the first frame", arg("geometry")),
       flag({"-fs", "--fullscreen"}, "Open the first frame full screen"),
       flag({"-mm", "--maximized"}, "Open the first frame maximised"),
       option({"-fg", "--foreground-color"}, "Text colour", arg("color")),
       option({"-bg", "--background-color"}, "Background colour", arg("color")),
       flag({"--iconic"}, "Start iconified"),
       flag({"--help"}, "Show help and exit"),
       flag({"--version"}, "Show the version and exit")},
      {optional_variadic(arg("file", {files()}))});
}

// Long names have a single dash here because micro parses its flags in the style of Go. The value
// of -plugin is a bare one_of() without optional(), so an action is required, and it must be one
// of the six words listed.
Signature micro() {
  return record(
      "micro", "Edit text with micro",
      {flag({"-clean"}, "Clean the configuration folder"),
       option({"-config-dir"}, "Use this configuration folder", arg("dir", {folders()})),
       flag({"-options"}, "Show every option and its default"),
       flag({"-debug"}, "Write a debug log"), flag({"-profile"}, "Write a CPU profile"),
       flag({"-version"}, "Show the version and exit"),
       option({"-plugin"}, "Install, remove, update, search or list plugins",
              one_of("action", {"install", "remove", "update", "search", "list", "available"}))},
      {optional_variadic(arg("file", {files()}))});
}

// As subl --help lists its options.
Signature subl() {
  // The operand accepts files and folders together, since a folder can be opened in a window just
  // as a file can, and --add works on folders. A project is itself a file, so --project offers
  // files() alone. The --wait flag is what lets another program use subl as its editor, because
  // the command then returns only after the files are closed.
  return record(
      "subl", "Open files in Sublime Text",
      {option({"--project"}, "Open this project", arg("project", {files()})),
       option({"--command"}, "Run this command", arg("command")),
       flag({"--launch-or-new-window"}, "Open a new window only if the app is running"),
       flag({"-n", "--new-window"}, "Open a new window"),
       flag({"-a", "--add"}, "Add folders to the current window"),
       flag({"-w", "--wait"}, "Wait for the files to close"),
       flag({"-b", "--background"}, "Do not bring the app to the front"),
       flag({"-s", "--stay"}, "Keep the app in front after closing"),
       flag({"--safe-mode"}, "Start without plugins or settings"),
       flag({"-h", "--help"}, "Show help"), flag({"-v", "--version"}, "Print the version")},
      {optional_variadic(arg("file", {files(), folders()}))});
}

}  // namespace vorn::completion::signatures
