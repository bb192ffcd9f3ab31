/*
 * Builds the completion records of ssh, tmux, tmuxinator, man, defaults, screen, tldr and kitty.
 * Each public function takes no input and returns a fresh Signature tree by value, made of nested
 * calls to record(), whose parts come in a fixed order: name, description, options, positional
 * arguments, subcommands. An empty {} holds the place of a part that is skipped when a later one
 * follows. Values are free text, fixed choices, or come from files(), folders() or a generator
 * given by name. Only the tmux tree gets a second pass, in which with_short_names() adds its
 * commands again under their short names. No mutable state is shared between the functions.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// Kept apart from target_session() because switch-client needs the same argument under a
// description of its own: there the session is the one to switch to, not the one the command works
// on.
Argument session() { return arg("target-session", {generated("target_session")}); }
// tmux spells every target "-t", and what the value means depends on the command, so there is one
// helper for each kind: session, window, pane and client. Picking the wrong helper still compiles,
// but it offers the wrong kind of name. What counts is what the command acts within: list-windows
// takes a session, and list-panes takes a window.
Opt target_session() { return option({"-t"}, "Target session", session()); }
Opt target_window() {
  return option({"-t"}, "Target window", arg("target-window", {generated("window_name")}));
}
// The label shown is target-pane while the values come from the generator called src_pane. The two
// strings are independent, so renaming the label must leave the generator name alone.
Opt target_pane() {
  return option({"-t"}, "Target pane", arg("target-pane", {generated("src_pane")}));
}
Opt target_client() {
  return option({"-t"}, "Target client", arg("target-client", {generated("target_client")}));
}
// Shared by paste-buffer and delete-buffer. The buffer is given through the option rather than as
// a positional word, so neither command lists a positional argument.
Opt buffer() {
  return option({"-b"}, "Buffer to use", arg("buffer-name", {generated("buffer_name")}));
}

// The commands, then each command again under every short name tmux takes for it: the aliases
// `tmux list-commands` shows, and for attach-session the prefixes people type.
std::vector<Signature> with_short_names(std::vector<Signature> commands) {
  // One row of the table below: a full command name and the extra names it is copied under. The
  // views own no text, which is fine here because they point at string literals that live as long
  // as the program. Text built at run time must not be put in them.
  struct ShortNames {
    std::string_view command;
    // A list because attach-session has three extra names; the other rows have one each.
    std::vector<std::string_view> names;
  };
  // Built once, on the first call, and only read afterwards. A row takes effect only when its
  // command equals a record's name exactly: a row for a command that is not in the list adds
  // nothing and reports nothing. Commands without a row, such as kill-server and kill-session,
  // simply keep their single entry.
  static const ShortNames kShortNames[] = {
      {"attach-session", {"attach", "a", "at"}},
      {"detach-client", {"detach"}},
      {"has-session", {"has"}},
      {"kill-window", {"killw"}},
      {"kill-pane", {"killp"}},
      {"list-buffers", {"lsb"}},
      {"list-clients", {"lsc"}},
      {"list-panes", {"lsp"}},
      {"list-sessions", {"ls"}},
      {"list-windows", {"lsw"}},
      {"new-session", {"new"}},
      {"new-window", {"neww"}},
      {"paste-buffer", {"pasteb"}},
      {"delete-buffer", {"deleteb"}},
      {"rename-session", {"rename"}},
      {"rename-window", {"renamew"}},
      {"select-pane", {"selectp"}},
      {"select-window", {"selectw"}},
      {"send-keys", {"send"}},
      {"source-file", {"source"}},
      {"split-window", {"splitw"}},
      {"switch-client", {"switchc"}},
  };
  // Taken before the loop starts appending to the same vector. With commands.size() as the loop
  // bound instead, the added copies would be scanned as well, and a short name that equalled some
  // row's full name would be expanded again.
  const size_t full_names = commands.size();
  // Works by index because push_back may reallocate the vector, which would leave an iterator or a
  // reference into it dangling. An index stays right, since new entries only go at the end and the
  // first full_names entries never move to another position.
  for (size_t i = 0; i < full_names; ++i) {
    for (const ShortNames& short_names : kShortNames) {
      // Reads commands[i] afresh on every row, so the test still holds after an earlier row has
      // made the vector grow. The scan goes on after a match; two rows for one command would
      // therefore both add their names.
      if (commands[i].name != short_names.command) continue;
      for (std::string_view name : short_names.names) {
        // A full copy, so the short name carries the same description, options and arguments as
        // the command. For attach-session, "attach", "a" and "at" each get their own copy with -d
        // and -t. Copying into a local first also keeps the new entry apart from the vector's
        // storage while that grows.
        Signature same = commands[i];
        // Only the name differs from the original. It has to become an owned string here, because
        // the table holds views.
        same.name = std::string(name);
        // Moving is fine because the copy is not used again; the next short name starts from
        // commands[i], which is left unchanged.
        commands.push_back(std::move(same));
      }
    }
  }
  // Full names come first in their given order, then the copies, grouped by command. The tmux list
  // below has 24 commands, of which 22 have a row; attach-session brings three names and the other
  // 21 one each, so 24 copies follow and 48 entries come back, with "attach" at index 24.
  return commands;
}

}  // namespace

// Upper and lower case letters are separate options and often opposites: -A forwards the agent and
// -a does not, -X forwards X11 and -x does not. Take care with the case when editing an entry.
// Options with a small fixed set of values, -O and -Q, use one_of(), while values such as ports
// and forwarding addresses are left as free text.
Signature ssh() {
  // Draws on two generators, hosts and known_hosts, for the same word. The value of -J is also
  // labelled destination, but it is a separate argument fed by the generator addresses, so a
  // change here does not reach it.
  const Argument destination = arg("destination", {generated("hosts"), generated("known_hosts")});
  // The destination is required and comes first; the words after it form the remote command. That
  // part is optional, since ssh without a command opens a login shell, and it is variadic because
  // a command may bring its own arguments.
  return record(
      "ssh", "Log in to a remote machine over SSH",
      {
          flag({"-4"}, "Use IPv4 addresses only"),
          flag({"-6"}, "Use IPv6 addresses only"),
          flag({"-A"}, "Forward the authentication agent"),
          flag({"-a"}, "Do not forward the authentication agent"),
          option({"-B"}, "Bind to the address of this interface", arg("bind_interface")),
          option({"-b"}, "Use this local address", arg("bind_address")),
          flag({"-C"}, "Compress all data"),
          option({"-c"}, "Ciphers to use", arg("cipher_spec")),
          option({"-D"}, "Forward a local port dynamically as a SOCKS proxy", arg("port")),
          option({"-E"}, "Append debug logs to a file", arg("log_file", {files()})),
          option({"-e"}, "Escape character of the session", arg("escape_char")),
          option({"-F"}, "Use this configuration file", arg("configfile", {files()})),
          flag({"-f"}, "Go to the background before running the command"),
          flag({"-G"}, "Print the configuration and exit"),
          flag({"-g"}, "Let remote hosts connect to forwarded local ports"),
          option({"-I"}, "PKCS#11 library for keys", arg("pkcs11")),
          option({"-i"}, "Use this identity file", arg("identity_file", {files()})),
          option({"-J"}, "Connect through these jump hosts",
                 arg("destination", {generated("addresses")})),
          flag({"-K"}, "Use GSSAPI authentication and forward credentials"),
          flag({"-k"}, "Do not forward GSSAPI credentials"),
          option({"-L"}, "Forward a local port to the remote side", arg("address")),
          option({"-l"}, "Log in as this user", arg("login_name")),
          flag({"-M"}, "Be the master of a shared connection"),
          option({"-m"}, "MAC algorithms to use", arg("mac_spec")),
          flag({"-N"}, "Run no remote command"),
          flag({"-n"}, "Read standard input from /dev/null"),
          option({"-O"}, "Control a shared connection's master",
                 one_of("ctl_cmd", {"check", "forward", "cancel", "exit", "stop"})),
          option({"-o"}, "Set a configuration option", arg("option")),
          option({"-p"}, "Connect to this port", arg("port")),
          option({"-Q"}, "List supported algorithms",
                 one_of("query_option", {"cipher", "cipher-auth", "kex", "key", "mac", "sig"})),
          flag({"-q"}, "Print no warnings"),
          option({"-R"}, "Forward a remote port to the local side", arg("address")),
          option({"-S"}, "Socket of a shared connection", arg("ctl_path", {files()})),
          flag({"-s"}, "Run a subsystem on the remote side"),
          flag({"-T"}, "Allocate no terminal"),
          flag({"-t"}, "Force a terminal"),
          flag({"-V"}, "Print the version and exit"),
          flag({"-v"}, "Print debug messages"),
          option({"-W"}, "Forward standard input and output to a host", arg("host:port")),
          option({"-w"}, "Forward a tunnel device", arg("local_tun")),
          flag({"-X"}, "Forward X11"),
          flag({"-x"}, "Do not forward X11"),
          flag({"-Y"}, "Forward X11 as trusted"),
          flag({"-y"}, "Log to syslog"),
      },
      {destination, optional_variadic(arg("command"))});
}

// tmux itself has options but no positional arguments, hence the {} before the command list.
// Options before the command belong to tmux and those after it to the command, so one letter can
// mean two things: "tmux -c" runs a shell command, while "tmux new-session -c" sets the starting
// folder.
Signature tmux() {
  // The command list goes through with_short_names() before it reaches record(), so a command is
  // written here once, under its full name. To give it a short name, add a row to kShortNames
  // rather than a second record, which would have to be kept in step by hand. In rename-session
  // and rename-window the thing to rename comes through -t, so the only positional word is the new
  // name.
  return record(
      "tmux", "Run programs in a terminal multiplexer",
      {flag({"-2"}, "Assume the terminal has 256 colours"), flag({"-C"}, "Start in control mode"),
       option({"-c"}, "Run a shell command", arg("shell-command")),
       option({"-f"}, "Use this configuration file", arg("file", {files()})),
       option({"-L"}, "Use this socket name", arg("socket-name")),
       option({"-S"}, "Use this socket path", arg("socket-path", {files()})),
       flag({"-u"}, "Assume UTF-8"), flag({"-V"}, "Print the version"),
       flag({"-v"}, "Log verbosely")},
      {},
      with_short_names({
          record("attach-session", "Attach to a session",
                 {flag({"-d"}, "Detach other clients"), target_session()}),
          record("detach-client", "Detach a client",
                 {flag({"-a"}, "Detach every other client"), target_client()}),
          record("has-session", "Tell whether a session exists", {target_session()}),
          record("kill-server", "Kill the server and every session"),
          record("kill-session", "Kill a session",
                 {flag({"-a"}, "Kill every other session"), target_session()}),
          record("kill-window", "Kill a window", {target_window()}),
          record("kill-pane", "Kill a pane", {target_pane()}),
          record("list-buffers", "List the paste buffers"),
          record("list-clients", "List the clients"),
          record("list-panes", "List the panes", {target_window()}),
          record("list-sessions", "List the sessions"),
          record("list-windows", "List the windows", {target_session()}),
          record("new-session", "Start a session",
                 {flag({"-d"}, "Do not attach"), option({"-s"}, "Name the session", arg("name")),
                  option({"-n"}, "Name the first window", arg("window-name")),
                  option({"-c"}, "Start in this folder", arg("start-directory", {folders()}))},
                 {optional(arg("shell-command"))}),
          record("new-window", "Open a window",
                 {option({"-n"}, "Name the window", arg("window-name")), target_window()}),
          record("paste-buffer", "Paste a buffer into a pane", {buffer(), target_pane()}),
          record("delete-buffer", "Delete a buffer", {buffer()}),
          record("rename-session", "Rename a session", {target_session()}, {arg("new-name")}),
          record("rename-window", "Rename a window", {target_window()}, {arg("new-name")}),
          record("select-pane", "Make a pane the active one", {target_pane()}),
          record("select-window", "Make a window the active one", {target_window()}),
          record("send-keys", "Send keys to a pane", {target_pane()}, {variadic(arg("key"))}),
          record("source-file", "Run the commands of a file", {}, {arg("path", {files()})}),
          record("split-window", "Split a pane",
                 {flag({"-h"}, "Split side by side"), flag({"-v"}, "Split one above the other"),
                  target_pane()}),
          record("switch-client", "Switch a client to another session",
                 {option({"-t"}, "Session to switch to", session())}),
      }));
}

Signature tmuxinator() {
  // Used by the subcommands that work on a project that already exists. The second word of copy
  // and the name given to new are plain arguments instead, because they name a project still to be
  // made and there is nothing to suggest.
  const Argument project = arg("project", {generated("projects")});
  // The two {} mean that tmuxinator has no options or positional arguments of its own. Options
  // belong to the subcommand: -n is a flag for one project per line under list, but takes a
  // session name under start. delete accepts several projects by wrapping the shared argument in
  // variadic(), and stop completes from session_names, not from projects.
  return record(
      "tmuxinator", "Manage tmux sessions from project files", {}, {},
      {
          record("commands", "List the commands"),
          record("copy", "Copy a project", {}, {project, arg("new")}),
          record("debug", "Print the script a project would run", {}, {project}),
          record("delete", "Delete projects", {}, {variadic(project)}),
          record("doctor", "Check the configuration"),
          record("edit", "Edit a project", {}, {project}),
          record("list", "List the projects", {flag({"-n", "--newline"}, "One project per line")}),
          record("new", "Make a project", {}, {arg("name")}),
          record("start", "Start a project's session",
                 {option({"-n", "--name"}, "Name the session", arg("name"))}, {project}),
          record("stop", "Stop a project's session", {},
                 {arg("session", {generated("session_names")})}),
          record("version", "Print the version"),
      });
}

Signature man() {
  // Names inside one pair of braces are spellings of a single option and share its argument, so
  // -S, -s and --sections all take the same list. The page is optional because calls such as "man
  // --help" name none, and variadic because several pages can be asked for at once.
  return record(
      "man", "Show manual pages",
      {flag({"-a", "--all"}, "Show every matching page"),
       flag({"-f", "--whatis"}, "Print the one-line description of pages"),
       flag({"-k", "--apropos"}, "Search the descriptions"),
       option({"-M", "--manpath"}, "Look in these folders", arg("path", {folders()})),
       option({"-P", "--pager"}, "Use this pager", arg("pager")),
       flag({"-w", "--where", "--path", "--location"}, "Print where pages are"),
       option({"-S", "-s", "--sections"}, "Look only in these sections", arg("list")),
       flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")},
      {optional_variadic(arg("page", {generated("list_man_pages")}))});
}

Signature defaults() {
  // Shared by the subcommands that name a domain. Where the domain may be left out, the subcommand
  // wraps it in optional() itself, so this argument must stay the required form.
  const Argument domain = arg("domain", {generated("domain_generator")});
  // Arguments are matched by position, so the domain stands before the key wherever both occur.
  // read and delete make both optional: nothing, a domain alone, or a domain and a key. The
  // subcommands that need an exact setting, read-type, write and rename, require the domain and
  // the key.
  return record(
      "defaults", "Read and write macOS user defaults",
      {option({"-currentHost"}, "Use the settings of this machine only", arg("domain")),
       option({"-host"}, "Use the settings of this host", arg("hostname"))},
      {},
      {
          record("read", "Print settings", {}, {optional(domain), optional(arg("key"))}),
          record("read-type", "Print the type of a setting", {}, {domain, arg("key")}),
          record("write", "Change a setting", {}, {domain, arg("key"), arg("value")}),
          record("rename", "Rename a setting", {}, {domain, arg("old_key"), arg("new_key")}),
          record("delete", "Remove settings", {}, {optional(domain), optional(arg("key"))}),
          record("domains", "Lists all domains"),
          record("find", "Search the settings for a word", {}, {arg("word")}),
          record("import", "Write settings from a file", {}, {domain, arg("path", {files()})}),
          record("export", "Write settings to a file", {}, {domain, arg("path", {files()})}),
          record("help", "Show help"),
      });
}

// Several names are longer than one letter after a single dash: -fn, -fa, -ln, -ls, -list, -RR,
// -Logfile and -wipe. Each is an option in its own right, not a cluster of letters, so -ln turns
// login mode off and must not be read as -l followed by -n. They need entries of their own beside
// -f, -l, -R and -L.
Signature screen() {
  // For -ls, -r and -wipe the value itself is optional: "screen -r" is complete as it stands, and
  // "screen -r name" picks a session. Logging is split in two, with -L as a flag that turns it on
  // and -Logfile taking the file name. The first positional word is completed from files as the
  // program to run, and the words after it are free text for that program.
  return record(
      "screen", "Run programs in detachable terminal sessions",
      {flag({"-4"}, "Resolve host names to IPv4 addresses only"),
       flag({"-6"}, "Resolve host names to IPv6 addresses only"),
       flag({"-a"}, "Put every capability in each window's termcap"),
       flag({"-A"}, "Fit every window to the new display's size"),
       option({"-c"}, "Read this configuration file instead of .screenrc", arg("file", {files()})),
       flag({"-d"}, "Detach a session running elsewhere"),
       flag({"-D"}, "Detach a session running elsewhere and log it out"),
       flag({"-m"}, "Start a new session whatever $STY says"),
       option({"-e"}, "Change the command characters", arg("xy")),
       flag({"-f"}, "Turn flow control on"),
       flag({"-fn"}, "Turn flow control off"),
       flag({"-fa"}, "Set flow control to automatic"),
       option({"-h"}, "Lines of scrollback history", arg("lines")),
       flag({"-i"}, "Interrupt output sooner under flow control"),
       flag({"-l"}, "Turn login mode on"),
       flag({"-ln"}, "Turn login mode off"),
       option({"-ls", "-list"}, "List the sessions and exit", optional(arg("match"))),
       flag({"-L"}, "Log each window's output"),
       option({"-Logfile"}, "Name of the log file", arg("file", {files()})),
       flag({"-O"}, "Prefer optimal output to exact vt100 emulation"),
       option({"-p"}, "Select this window if it exists", arg("window")),
       flag({"-q"}, "Start quietly, failing with a status"),
       flag({"-Q"}, "Send the answers of commands to the querying process"),
       option({"-r"}, "Reattach to a detached session", optional(arg("session"))),
       flag({"-R"}, "Reattach if possible, else start a new session"),
       flag({"-RR"}, "Reattach to the first session, else start a new one"),
       option({"-s"}, "Shell to run instead of $SHELL", arg("shell", {files()})),
       option({"-S"}, "Name the session", arg("sockname")),
       option({"-t"}, "Title of the window", arg("title")),
       option({"-T"}, "$TERM of the windows", arg("term")),
       flag({"-U"}, "Use UTF-8"),
       flag({"-v"}, "Print the version"),
       option({"-wipe"}, "Clean up dead sessions and exit", optional(arg("match"))),
       flag({"-x"}, "Attach to a session that is not detached"),
       flag({"-X"}, "Run a screen command in the given session")},
      {optional(arg("command", {files()})), optional_variadic(arg("argument"))});
}

Signature tldr() {
  // The command is variadic because a page name can have several words, as in "tldr git commit".
  // --color and --no-color are two separate flags, not one option with a value, and the platform
  // is limited to the listed names.
  return record(
      "tldr", "Show short, practical examples of commands",
      {flag({"-h", "--help"}, "Show help and exit"),
       flag({"-v", "--version"}, "Show the version and exit"),
       flag({"-u", "--update"}, "Update the local page cache"),
       option({"-p", "--platform"}, "Pages of this platform",
              one_of("platform", {"linux", "osx", "windows", "sunos", "android", "common"})),
       option({"-L", "--language"}, "Pages in this language", arg("locale")),
       flag({"-a", "--about"}, "Show information about the program"),
       option({"--auto-update-interval"}, "Update the cache after this many days", arg("days")),
       flag({"--color"}, "Colour the output"), flag({"--no-color"}, "Do not colour the output")},
      {variadic(arg("command"))});
}

Signature kitty() {
  // Free text that selects windows, labelled match. send-text, close-window and focus-window each
  // build their own -m option around it, because the description says what happens to the chosen
  // windows, while the value has the same form in all three.
  const Argument window = arg("match");
  // Two forms live side by side: a program with its arguments, or one of the entries "+kitten" and
  // "@". The "@" entry has no options or arguments, only subcommands, which makes the tree three
  // levels deep: in "kitty @ launch --type tab", --type belongs to launch. Options are not
  // inherited by hand here, so the --title of launch is declared again, without the -T that the
  // top level has.
  return record(
      "kitty", "Start the kitty terminal",
      {option({"--class"}, "Class of the window, for the window manager", arg("class")),
       option({"--name"}, "Name of the window, for the window manager", arg("name")),
       option({"-T", "--title"}, "Title of the window", arg("title")),
       option({"-c", "--config"}, "Read this configuration file", arg("file", {files()})),
       option({"-o", "--override"}, "Override a setting", arg("option=value")),
       option({"-d", "--directory", "--working-directory"}, "Start in this folder",
              arg("directory", {folders()})),
       flag({"--detach"}, "Detach from the terminal it was started in"),
       option({"--session"}, "Open the tabs and windows of this session file",
              arg("file", {files()})),
       flag({"--hold"}, "Keep the window open when the program exits"),
       flag({"-1", "--single-instance"}, "Open in the kitty already running"),
       option({"--instance-group"}, "Share one instance with this group", arg("name")),
       flag({"--wait-for-single-instance-window-close"}, "Wait until the new window closes"),
       option({"--listen-on"}, "Listen for remote control here", arg("address")),
       option({"--start-as"}, "State of the first window",
              one_of("state", {"normal", "fullscreen", "maximized", "minimized"})),
       flag({"-v", "--version"}, "Print the version"),
       flag({"-h", "--help"}, "Show help"),
       flag({"--dump-commands"}, "Print the commands received from the program"),
       flag({"--debug-rendering", "--debug-gl"}, "Debug the rendering"),
       flag({"--debug-keyboard", "--debug-input"}, "Print the keys received"),
       flag({"--debug-font-fallback"}, "Print how fonts are picked")},
      {optional(arg("program")), optional_variadic(arg("argument"))},
      {
          record("+kitten", "Run a kitten, a small kitty program", {},
                 {one_of("kitten",
                         {"ask", "clipboard", "diff", "hints", "hyperlinked_grep", "icat",
                          "remote_file", "show_key", "ssh", "themes", "transfer", "unicode_input"}),
                  optional_variadic(arg("argument"))}),
          record("@", "Control a running kitty", {}, {},
                 {record("ls", "List the windows and tabs as JSON"),
                  record("launch", "Open a window or tab",
                         {option({"--type"}, "What to open",
                                 one_of("type", {"window", "tab", "os-window", "overlay",
                                                 "background", "clipboard"})),
                          option({"--cwd"}, "Start in this folder", arg("dir", {folders()})),
                          option({"--title"}, "Title of the window", arg("title"))},
                         {optional_variadic(arg("program"))}),
                  record("send-text", "Type text into windows",
                         {option({"-m", "--match"}, "Windows to type into", window)},
                         {variadic(arg("text"))}),
                  record("close-window", "Close windows",
                         {option({"-m", "--match"}, "Windows to close", window)}),
                  record("focus-window", "Focus a window",
                         {option({"-m", "--match"}, "Window to focus", window)}),
                  record("set-font-size", "Change the font size",
                         {flag({"-a", "--all"}, "In every window")}, {arg("size")}),
                  record("set-colors", "Change the colours",
                         {flag({"-a", "--all"}, "In every window")},
                         {optional_variadic(arg("file", {files()}))}),
                  record("set-window-title", "Change a window's title", {},
                         {optional(arg("title"))})}),
      });
}

}  // namespace vorn::completion::signatures
