/*
 * Builds the completion records for a group of process and system commands, one function per
 * command. The functions take no input, do not call one another and keep no state of their own, so
 * the order of calls does not matter. Most pass record() a name, a description, a list of options
 * and, where the command takes operands, a list of arguments in the order they are typed; kill()
 * fills in the Signature by hand. Within those lists, flag() describes a switch that stands alone
 * and option() one that carries a value, with arg() naming the value and optional() or variadic()
 * loosening how often it appears. The function names match entries in VORN_PROGRAM_RECORDS, which
 * is where their declarations come from.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// The pid operand is both required and variadic, so it stands for one or more values, as in "kill
// 12 34", each drawn from the "process" source. Of the two options, -s must be followed by a
// signal name, while -l may stand alone: "kill -l" lists the names and "kill -l 9" asks for one.
// The exit_status value has no source of suggestions, unlike the other two.
Signature kill() {
  // Designated initializers must follow the order in which the members are declared, so a new
  // field has to go in its declared place and not just at the end. Members left out, such as
  // value_sources on exit_status, keep their default values. The doubled braces after
  // std::vector<Argument> are the list and then its single element.
  return {
      .name = "kill",
      .description = "Terminate or signal a process",
      .arguments = std::vector<Argument>{{
          .name = "pid",
          .value_sources = {generated("process")},
          .optionality = Required{},
          .is_variadic = true,
      }},
      .options =
          std::vector<Opt>{
              {.names = {"-s"},
               .description = "A symbolic signal name specifying the signal to be sent",
               .arguments = std::vector<Argument>{{
                   .name = "signal_name",
                   .value_sources = {generated("signal_name")},
                   .optionality = Required{},
               }}},
              {.names = {"-l"},
               .description = "If no operand is given, list the signal names; otherwise, write the "
                              "signal name corresponding to exit_status",
               .arguments = std::vector<Argument>{{
                   .name = "exit_status",
                   .optionality = Optional{},
               }}},
          },
  };
}

// Matches by name where kill() matches by pid, so the operand uses the "process_name" source
// instead of "process". Only the user and name values have a source here; time, signal, pid and
// regexp are plain placeholders.
Signature killall() {
  // Case separates unrelated options here, so check both forms before adding a letter: -i asks
  // before signalling while -I ignores case, and -v reports signals while -V prints the version.
  // The last list holds the operand, wrapped in variadic() so that several names can follow, as in
  // "killall vim less".
  return record(
      "killall", "Signal processes by name",
      {
          flag({"-e", "--exact"}, "Require an exact match of long names"),
          flag({"-I", "--ignore-case"}, "Match process names ignoring case"),
          flag({"-g", "--process-group"}, "Signal the process group"),
          option({"-y", "--younger-than"}, "Only processes younger than this", arg("time")),
          option({"-o", "--older-than"}, "Only processes older than this", arg("time")),
          flag({"-i", "--interactive"}, "Ask before signalling each process"),
          flag({"-l", "--list"}, "List the signal names"),
          flag({"-q", "--quiet"}, "Do not complain when nothing was signalled"),
          flag({"-r", "--regexp"}, "Read names as extended regular expressions"),
          option({"-s", "--signal"}, "Send this signal instead of TERM", arg("signal")),
          option({"-u", "--user"}, "Only processes of this user",
                 arg("user", {generated("user_name")})),
          flag({"-v", "--verbose"}, "Tell whether each signal was sent"),
          flag({"-V", "--version"}, "Show the version and exit"),
          flag({"-w", "--wait"}, "Wait for the processes to end"),
          option({"-n", "--ns"}, "Only processes in the namespaces of this process", arg("pid")),
          option({"-Z", "--context"}, "Only processes with a matching security context",
                 arg("regexp")),
      },
      {variadic(arg("name", {generated("process_name")}))});
}

}  // namespace vorn::completion::signatures

namespace vorn::completion::signatures {

// The names mix three spellings: one dash with a letter, two dashes with a word, and bare letters
// with no dash. The bare ones are options too and must keep that form, because a dash can change
// the meaning: "T" picks the processes of this terminal, while "-T" shows threads.
Signature ps() {
  // Spellings share one entry only where a single description fits them all, as with "-p", "p" and
  // "--pid". The forms "-a" and "a", "-l" and "l", and "-j" and "j" are separate because their
  // descriptions differ. Watch the user options: bare "U" belongs with "-u" for effective users,
  // not with "-U", which selects real users. No argument list is passed, since processes are
  // chosen through options such as -p and -C.
  return record(
      "ps", "Report a snapshot of the running processes",
      {flag({"-A", "-e"}, "Every process"),
       flag({"-a"}, "Processes with a terminal, except session leaders"),
       flag({"a"}, "Processes with a terminal, of every user"),
       flag({"-d"}, "Every process except session leaders"),
       flag({"-N", "--deselect"}, "Invert the selection"),
       flag({"r"}, "Only running processes"),
       flag({"T"}, "Processes of this terminal"),
       flag({"x"}, "Processes without a terminal too"),
       option({"-C"}, "Processes of this command name", arg("command")),
       option({"-G", "--Group"}, "Processes of this real group", arg("gid")),
       option({"-g", "--group"}, "Processes of this session or effective group", arg("group")),
       option({"-p", "p", "--pid"}, "Processes with these ids", arg("pid")),
       option({"--ppid"}, "Children of these processes", arg("pid")),
       option({"-q", "q", "--quick-pid"}, "Processes with these ids, quickly", arg("pid")),
       option({"-s", "--sid"}, "Processes of these sessions", arg("session")),
       option({"-t", "t", "--tty"}, "Processes of these terminals", arg("tty")),
       option({"-u", "U", "--user"}, "Processes of these effective users", arg("uid")),
       option({"-U", "--User"}, "Processes of these real users", arg("uid")),
       flag({"-F"}, "Extra full format"),
       flag({"-f"}, "Full format, with command lines"),
       flag({"f", "--forest"}, "Draw the process tree"),
       flag({"-H"}, "Show the process hierarchy"),
       flag({"-j"}, "Jobs format"),
       flag({"j"}, "BSD job control format"),
       flag({"-l"}, "Long format"),
       flag({"l"}, "BSD long format"),
       flag({"-M", "Z"}, "Add security data"),
       option({"-O"}, "Default columns plus these", arg("format")),
       option({"-o", "o", "--format"}, "Show these columns", arg("format")),
       flag({"u"}, "User-oriented format"),
       flag({"v"}, "Virtual memory format"),
       flag({"--no-headers"}, "Print no heading"),
       flag({"--headers"}, "Repeat the heading on every page"),
       option({"--cols", "--columns", "--width"}, "Set the screen width", arg("num")),
       flag({"-L"}, "Show threads, with a thread id column"),
       flag({"-T"}, "Show threads, with a thread id column"),
       option({"--sort"}, "Sort by these columns", arg("spec")),
       flag({"--help"}, "Show help"),
       flag({"-V", "V", "--version"}, "Print the version"),
       flag({"-c"}, "Show different scheduler information for the -l option"),
       flag({"--context"}, "Display security context format (for SELinux)"),
       flag({"-P"}, "Add a column showing psr"),
       flag({"-y"}, "Do not show flags; show rss in place of addr"),
       flag({"--cumulative"}, "Include some dead child process data (as a sum with the parent)"),
       option({"--lines"}, "Set screen height", arg("n")),
       option({"--rows"}, "Set screen height", arg("n")),
       flag({"-w"}, "Wide output"),
       flag({"-m"}, "Show threads after processes"),
       flag({"--info"}, "Print debugging info")});
}

}  // namespace vorn::completion::signatures

namespace vorn::completion::signatures {

// Command and args are two operands so that the first word can be told from the rest: in "sudo ls
// /tmp", ls fills command and /tmp falls to args. Both are optional because forms such as "sudo
// -v" and "sudo -l" name no command. time() has the same shape but requires its command.
Signature sudo() {
  // The host option has only its long name because -h already means help in this list. Several
  // letters differ only by case and must not be merged: -k expires the cached credentials while -K
  // forgets them, and -u picks the user to run as while -U goes with -l. The values of -D and -R
  // are directories, so these two arguments take folders() as their source.
  return record(
      "sudo", "Run a command as another user",
      {flag({"-A", "--askpass"}, "Ask for the password with a helper program"),
       option({"-a", "--auth-type"}, "Use this authentication type", arg("type")),
       flag({"-B", "--bell"}, "Ring the bell at the password prompt"),
       flag({"-b", "--background"}, "Run the command in the background"),
       option({"-C", "--close-from"}, "Close file descriptors from this one on", arg("num")),
       option({"-c", "--login-class"}, "Use this login class", arg("class")),
       option({"-D", "--chdir"}, "Run in this folder", arg("directory", {folders()})),
       flag({"-E", "--preserve-env"}, "Keep the environment"),
       flag({"-e", "--edit"}, "Edit files instead of running a command"),
       option({"-g", "--group"}, "Run with this primary group", arg("group")),
       flag({"-H", "--set-home"}, "Set HOME to the target user's home"),
       flag({"-h", "--help"}, "Show help"),
       option({"--host"}, "Run on this host", arg("host")),
       flag({"-i", "--login"}, "Run the target user's login shell"),
       flag({"-K", "--remove-timestamp"}, "Forget the cached credentials"),
       flag({"-k", "--reset-timestamp"}, "Expire the cached credentials"),
       flag({"-l", "--list"}, "List the commands allowed"),
       flag({"-N", "--no-update"}, "Do not refresh the cached credentials"),
       flag({"-n", "--non-interactive"}, "Never ask for anything"),
       flag({"-P", "--preserve-groups"}, "Keep the group list"),
       option({"-p", "--prompt"}, "Use this password prompt", arg("prompt")),
       option({"-R", "--chroot"}, "Change the root folder first", arg("directory", {folders()})),
       option({"-r", "--role"}, "Use this SELinux role", arg("role")),
       flag({"-S", "--stdin"}, "Read the password from standard input"),
       flag({"-s", "--shell"}, "Run the shell"),
       option({"-t", "--type"}, "Use this SELinux type", arg("type")),
       option({"-U", "--other-user"}, "With -l, list another user's commands", arg("user")),
       option({"-T", "--command-timeout"}, "End the command after this long", arg("timeout")),
       option({"-u", "--user"}, "Run as this user", arg("user")),
       flag({"-V", "--version"}, "Print the version"),
       flag({"-v", "--validate"}, "Refresh the cached credentials")},
      {optional(arg("command")), optional_variadic(arg("args"))});
}

}  // namespace vorn::completion::signatures

namespace vorn::completion::signatures {

// Takes no operands, so no argument list follows the options. Processes are narrowed with -p, -u
// or -U, where -u means the effective user and -U any user match, as the long names show.
Signature top() {
  // The two memory units have separate lists: -E for the summary accepts k, m, g, t, p and e,
  // while -e for tasks stops at p. Sharing one list would offer "e" for tasks or lose it for the
  // summary. The columns value of -w is wrapped in optional(), so "top -b -w" is complete without
  // a number, whereas -d and -n need theirs.
  return record(
      "top", "Show running processes live",
      {flag({"-b", "--batch-mode"}, "Print to standard output without the interface"),
       flag({"-c", "--cmdline-toggle"}, "Flip whether command lines are shown"),
       option({"-d", "--delay"}, "Seconds between updates", arg("secs")),
       option({"-E", "--scale-summary-mem"}, "Unit of the memory summary",
              one_of("scale", {"k", "m", "g", "t", "p", "e"})),
       option({"-e", "--scale-task-mem"}, "Unit of task memory",
              one_of("scale", {"k", "m", "g", "t", "p"})),
       flag({"-H", "--threads-show"}, "Show threads too"),
       flag({"-i", "--idle-toggle"}, "Flip whether idle tasks are shown"),
       option({"-n", "--iterations"}, "Quit after this many updates", arg("number")),
       flag({"-O", "--list-fields"}, "Print the field names and exit"),
       option({"-o", "--sort-override"}, "Sort by this field", arg("field")),
       option({"-p", "--pid"}, "Watch only these processes", arg("pidlist")),
       flag({"-S", "--accum-time-toggle"}, "Flip cumulative time"),
       flag({"-s", "--secure-mode"}, "Run with the secure mode limits"),
       option({"-U", "--filter-any-user"}, "Only processes of this user", arg("user")),
       option({"-u", "--filter-only-euser"}, "Only processes of this effective user", arg("user")),
       option({"-w", "--width"}, "Width of batch output", optional(arg("columns"))),
       flag({"-1", "--single-cpu-toggle"}, "Flip the per-CPU summary"),
       flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")});
}

// Close to top() in purpose but not in its options, so entries cannot be copied between the two.
// The delay here counts tenths of a second and the one in top() whole seconds: "htop -d 20" and
// "top -d 2" both update every two seconds.
Signature htop() {
  // Two values may be left out: the delay of -H and the username of -u. The delay of -d shares its
  // placeholder name with the one of -H but is required. In top() the -H letter is a plain flag
  // for threads, while here it highlights changes.
  return record(
      "htop", "Show running processes interactively",
      {flag({"-C", "--no-color"}, "Use no colours"),
       option({"-d", "--delay"}, "Tenths of seconds between updates", arg("delay")),
       option({"-F", "--filter"}, "Show only matching commands", arg("filter")),
       flag({"-h", "--help"}, "Show help"),
       option({"-H", "--highlight-changes"}, "Highlight new and old processes",
              optional(arg("delay"))),
       flag({"-M", "--no-mouse"}, "Turn off the mouse"),
       option({"-p", "--pid"}, "Show only these processes", arg("pid")),
       flag({"--readonly"}, "Allow no changes to the system"),
       option({"-s", "--sort-key"}, "Sort by this column", arg("column")),
       flag({"-t", "--tree"}, "Show the process tree"),
       option({"-u", "--user"}, "Show only processes of this user", optional(arg("username"))),
       flag({"-U", "--no-unicode"}, "Draw without Unicode"),
       flag({"-V", "--version"}, "Print the version")});
}

// Has options only and no operands. The term value is required once -T is given; without -T the
// terminal type comes from $TERM, as the description says.
Signature clear() {
  // Only -T is built with option(), because it alone is followed by a value; -V and -x stand by
  // themselves.
  return record("clear", "Clear the terminal screen",
                {option({"-T"}, "Use this terminal type instead of $TERM", arg("term")),
                 flag({"-V"}, "Print the curses version"), flag({"-x"}, "Keep the scrollback")});
}

// Inside this namespace an unqualified time finds this function before the C library's, so code
// here that wants the clock must write ::time or std::time. The same holds for kill() and the
// POSIX call of that name.
Signature time() {
  // Command is required, because there is nothing to measure without one, and the words after it
  // are optional and unlimited. In "time sleep 2", sleep fills command and 2 falls to args. The
  // order of the two matters: a variadic operand placed first could take in the command as well.
  return record("time", "Report how long a command takes",
                {flag({"-p"}, "Print in the POSIX format")},
                {arg("command"), optional_variadic(arg("args"))});
}

// One operand covers both reading and writing: "vm.swappiness" reads a parameter and
// "vm.swappiness=10" sets it. It is optional because -a, --system and -p work without a name, and
// variadic because several parameters can be given at once.
Signature sysctl() {
  // Letters for the same action share an entry, so -a, -A and -X are one choice with --all, and -d
  // is another spelling of help, not of --deprecated or --dry-run. The file after -p may be
  // omitted, and files() supplies its suggestions. The entries for -o and -x are options that are
  // accepted but have no effect, which their descriptions state.
  return record(
      "sysctl", "Read or change kernel parameters",
      {flag({"-a", "-A", "-X", "--all"}, "Show every parameter"),
       flag({"--deprecated"}, "Include deprecated parameters"),
       flag({"--dry-run"}, "Print the keys and values without writing them"),
       flag({"-b", "--binary"}, "Print values without a newline"),
       flag({"-e", "--ignore"}, "Ignore unknown parameters"),
       flag({"-N", "--names"}, "Print names only"), flag({"-n", "--values"}, "Print values only"),
       option({"-p", "-f", "--load"}, "Load settings from a file",
              optional(arg("file", {files()}))),
       flag({"--system"}, "Load settings from every system folder"),
       option({"-r", "--pattern"}, "Only parameters matching this pattern", arg("expression")),
       flag({"-q", "--quiet"}, "Do not echo the values set"),
       flag({"-w", "--write"}, "Write the values given"), flag({"-o"}, "Does nothing"),
       flag({"-x"}, "Does nothing"), flag({"-h", "-d", "--help"}, "Show the help text and exit"),
       flag({"-V", "--version"}, "Show the version and exit")},
      {optional_variadic(arg("variable[=value]"))});
}

// The single user operand is optional and not variadic: "w" alone shows everyone, and "w alice"
// narrows the output to one user.
Signature w() {
  // Here -h means --no-header, so the help entry that top() and htop() write out with -h must not
  // be copied in, or the letter would have two meanings. Help comes from the shared help_flag()
  // instead. Likewise -u is a plain flag in this command and takes no user name, unlike in top()
  // and htop().
  return record("w", "Show who is logged in and what they are doing",
                {flag({"-h", "--no-header"}, "Print no header"),
                 flag({"-u", "--no-current"}, "Ignore the current process's user name"),
                 flag({"-s", "--short"}, "Short format"),
                 flag({"-f", "--from"}, "Show the remote host field"),
                 flag({"-o", "--old-style"}, "Old-style output"),
                 flag({"-i", "--ip-addr"}, "Show IP addresses in place of host names"), help_flag(),
                 flag({"-V", "--version"}, "Show the version and exit")},
                {optional(arg("user"))});
}

}  // namespace vorn::completion::signatures
