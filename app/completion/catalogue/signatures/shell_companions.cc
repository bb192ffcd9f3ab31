/*
 * Builds completion records for command-line tools, several of which are trees of subcommands. A
 * function first makes the options and arguments it needs more than once as const locals, then
 * returns one nested record expression that uses them. The fifth argument of record holds the
 * subcommands, which are records themselves, so a tree can go as deep as the tool does. An empty
 * pair of braces keeps an unused option or operand list in its place. The functions share no state
 * and do not call each other.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Small companions of the interactive shell: prompts, plugins, bookmarks, trackers.
namespace vorn::completion::signatures {

// As yank 1.3's man page (Debian's yank package, installed as yank-cli) gives it.
Signature yank() {
  // The double dash is part of the operand's label, because yank takes the command that receives
  // the selection after it, as in "yank -d , -- xsel". The -i flag bears on the pattern given with
  // -g.
  return record(
      "yank", "Copy a selected part of standard input to the clipboard",
      {flag({"-1"}, "Take the only field without asking"),
       option({"-d"}, "Every character not in this set is part of a field", arg("delim")),
       option({"-g"}, "Recognise fields with this extended regular expression", arg("pattern")),
       flag({"-i"}, "Ignore case in the pattern"),
       flag({"-l"}, "Use the default delimiters but space"), flag({"-v"}, "Print the version"),
       flag({"-x"}, "Use the alternate screen")},
      {optional_variadic(arg("-- command"))});
}

// As Oh My Posh's command reference documents it.
Signature oh_my_posh() {
  // Used at the root and again in init, print, debug, config export, config export image and
  // config migrate, so a new spelling here reaches all seven places. Subcommands without it, such
  // as font or cache, do not list the option.
  const Opt config = option({"-c", "--config"}, "Configuration file", arg("file", {files()}));
  // One list serves two roles: it is the operand of init, as in "init zsh", and the value of
  // print's --shell, as in "print primary --shell zsh". A shell added here appears in both.
  const Argument shell = one_of(
      "shell", {"bash", "zsh", "fish", "pwsh", "powershell", "cmd", "nu", "elvish", "xonsh"});
  // The deepest path is config, export, image. The export record has options of its own as well as
  // a child, so "config export --format json" and "config export image" are both described by it.
  // Groups such as font, get and cache have empty option and operand lists and serve to hold their
  // children.
  return record(
      "oh-my-posh", "Render a customised shell prompt",
      {config, flag({"-h", "--help"}, "Show help"), flag({"--version"}, "Print the version")}, {},
      {record("init", "Print the shell's set-up script",
              {config, flag({"-p", "--print"}, "Print the script instead of a loader"),
               flag({"-s", "--strict"}, "Run the executable by its full path")},
              {shell}),
       record("print", "Print a prompt", {config, option({"--shell"}, "Shell to print for", shell)},
              {one_of("type", {"primary", "secondary", "transient", "right", "tooltip", "valid",
                               "error", "debug"})}),
       record("config", "Work with the configuration", {}, {},
              {record("export", "Export the configuration",
                      {config,
                       option({"-f", "--format"}, "Format",
                              one_of("format", {"json", "yaml", "toml"})),
                       option({"-o", "--output"}, "Write to this file", arg("file", {files()}))},
                      {}, {record("image", "Export the prompt as an image", {config})}),
               record("migrate", "Migrate the configuration to the current schema", {config})}),
       record("font", "Manage Nerd Fonts", {}, {},
              {record("install", "Install a Nerd Font", {}, {optional(arg("font"))})}),
       record("debug", "Print the prompt with timings", {config}),
       record("get", "Print a value", {}, {},
              {record("shell", "Print the shell in use"),
               record("millis", "Print the current time in milliseconds"),
               record("accent", "Print the Windows accent colour")}),
       record("toggle", "Show or hide a segment", {}, {arg("segment")}),
       record("cache", "Manage the cache", {}, {},
              {record("path", "Print the cache's folder"), record("clear", "Empty the cache"),
               record("edit", "Edit the cache")}),
       record("upgrade", "Upgrade Oh My Posh"), record("version", "Print the version")});
}

// As Oh My Zsh's omz command's help gives it.
Signature omz() {
  // The wrapper around an operand tells how many words fit. Plugins can be enabled, disabled or
  // loaded several at a time, as in "omz plugin enable git docker", while plugin info and the
  // theme subcommands that take a name take a single one.
  return record(
      "omz", "Manage Oh My Zsh", {}, {},
      {record("changelog", "Print the changes of a version", {}, {optional(arg("version"))}),
       record("help", "Show help"),
       record("plugin", "Manage plugins", {}, {},
              {record("disable", "Turn plugins off", {}, {variadic(arg("plugin"))}),
               record("enable", "Turn plugins on", {}, {variadic(arg("plugin"))}),
               record("info", "Show a plugin's README", {}, {arg("plugin")}),
               record("list", "List the plugins"),
               record("load", "Load plugins now", {}, {variadic(arg("plugin"))})}),
       record("pr", "Test pull requests of Oh My Zsh", {}, {},
              {record("clean", "Remove the pull request branches"),
               record("test", "Check out a pull request", {}, {arg("number or url")})}),
       record("reload", "Reload the current zsh session"),
       record("theme", "Manage themes", {}, {},
              {record("list", "List the themes"),
               record("set", "Set the theme in .zshrc", {}, {arg("theme")}),
               record("use", "Load a theme now", {}, {arg("theme")})}),
       record("update", "Update Oh My Zsh"), record("version", "Print the version")});
}

// As wd's README and help give it.
Signature wd() {
  // Wrapped differently at each use: bare where a warp point is required (ls and path), optional
  // for the root, add, addcd and show, and optional_variadic for rm, which accepts several.
  const Argument point = arg("point");
  // The root has both an operand and subcommands, so the first word may be either: "wd proj" jumps
  // to a point called proj, while "wd add proj" marks the current folder under that name. In addcd
  // the required folder has to stay ahead of the optional point, since operands are told apart by
  // position.
  return record(
      "wd", "Warp to folders you marked",
      {flag({"-v", "--version"}, "Print the version"), flag({"-d", "--debug"}, "Print more"),
       option({"-c", "--config"}, "Read the warp points from this file", arg("file", {files()})),
       flag({"-q", "--quiet"}, "Print nothing"),
       flag({"-f", "--force"}, "Overwrite or remove without asking")},
      {optional(point)},
      {record("add", "Mark the current folder", {}, {optional(point)}),
       record("addcd", "Mark a folder", {}, {arg("folder", {folders()}), optional(point)}),
       record("rm", "Remove warp points", {}, {optional_variadic(point)}),
       record("show", "Show the warp points of the current folder", {}, {optional(point)}),
       record("list", "List the warp points"),
       record("ls", "List the files of a warp point", {}, {point}),
       record("path", "Print the path of a warp point", {}, {point}),
       record("clean", "Remove the warp points whose folders are gone"),
       record("help", "Show help")});
}

// As Watson's command reference documents it.
Signature watson() {
  const Opt at = option({"--at"}, "At this time instead of now", arg("time"));
  // Takes a date and limits a report. The add subcommand writes out its own -f and -t, because
  // there they take the times at which a frame starts and ends; do not replace those with this
  // pair.
  const Opt from = option({"-f", "--from"}, "From this date", arg("date"));
  const Opt to = option({"-t", "--to"}, "Up to this date", arg("date"));
  // Takes a project name as a filter. In status the same spelling, -p or --project, is a plain
  // flag without a value, so that record must keep its own entry.
  const Opt project = option({"-p", "--project"}, "Only this project", arg("project"));
  // The capital letter matters: lower-case -t already means --to in the same reports.
  const Opt tag = option({"-T", "--tag"}, "Only this tag", arg("tag"));
  const Opt json = flag({"-j", "--json"}, "Print JSON");
  const Opt csv = flag({"-s", "--csv"}, "Print CSV");
  // Kept out of span together with no_pager; log and report add the two through joined, and
  // aggregate lists them directly.
  const Opt pager = flag({"-g", "--pager"}, "Page the output");
  const Opt no_pager = flag({"-G", "--no-pager"}, "Do not page the output");
  // The options that log and report have in common. Its 18 entries and the two pager flags make
  // the 20 that each of them passes to joined. The list copies the shared options declared above,
  // so those must come first. A change here alters both subcommands but not aggregate, which names
  // its own ten and leaves out the period flags, such as --week, and the --ignore ones.
  const std::vector<Opt> span = {
      flag({"-c", "--current"}, "Count the current frame"),
      flag({"-C", "--no-current"}, "Leave out the current frame"),
      flag({"-r", "--reverse"}, "Newest first"),
      flag({"-R", "--no-reverse"}, "Oldest first"),
      from,
      to,
      flag({"-y", "--year"}, "The current year"),
      flag({"-m", "--month"}, "The current month"),
      flag({"-l", "--luna"}, "The current moon cycle"),
      flag({"-w", "--week"}, "The current week"),
      flag({"-d", "--day"}, "Today"),
      flag({"-a", "--all"}, "Every frame"),
      project,
      tag,
      option({"--ignore-project"}, "Leave out this project", arg("project")),
      option({"--ignore-tag"}, "Leave out this tag", arg("tag")),
      json,
      csv};
  // A single argument whose label stands for a project followed by tags marked with a plus sign,
  // as in "watson start thesis +reading". Used by add and start.
  const Argument project_and_tags = optional_variadic(arg("project [+tag...]"));
  // A letter has its meaning per subcommand: -c is --current in log but --confirm-new-project in
  // start, and -g is --pager in one and --gap in the other. Check the record at hand before
  // sharing an option between subcommands.
  return record(
      "watson", "Track the time spent on projects",
      {flag({"--version"}, "Print the version"), flag({"--color"}, "Print in colour"),
       flag({"--no-color"}, "Print without colour"), flag({"--help"}, "Show help")},
      {},
      {record("add", "Add a frame that already ended",
              {option({"-f", "--from"}, "Start of the frame", arg("time")),
               option({"-t", "--to"}, "End of the frame", arg("time")),
               flag({"-c", "--confirm-new-project"}, "Ask before creating a project"),
               flag({"-b", "--confirm-new-tag"}, "Ask before creating a tag")},
              {project_and_tags}),
       record("aggregate", "Report time per day",
              joined({{flag({"-c", "--current"}, "Count the current frame"),
                       flag({"-C", "--no-current"}, "Leave out the current frame"), from, to,
                       project, tag, json, csv, pager, no_pager}})),
       record("cancel", "Stop the current frame without saving it"),
       record("config", "Get or set a configuration value",
              {flag({"-e", "--edit"}, "Edit the configuration file")},
              {optional(arg("section.option")), optional(arg("value"))}),
       record("edit", "Edit a frame", {}, {optional(arg("id"))}),
       record("frames", "List the frame identifiers"),
       record("help", "Show help of a command", {}, {optional(arg("command"))}),
       record("log", "List the frames", joined({span, {pager, no_pager}})),
       record("merge", "Merge a backup file into the frames",
              {flag({"-f", "--force"}, "Do not ask")}, {arg("frames file", {files()})}),
       record("projects", "List the projects"),
       record("remove", "Remove a frame", {flag({"-f", "--force"}, "Do not ask")}, {arg("id")}),
       record("rename", "Rename a project or a tag", {},
              {one_of("type", {"project", "tag"}), arg("old name"), arg("new name")}),
       record("report", "Report the time per project and tag", joined({span, {pager, no_pager}})),
       record("restart", "Start the last project again",
              {flag({"-s", "--stop"}, "Stop the current project first"),
               flag({"-S", "--no-stop"}, "Leave the current project running")},
              {optional(arg("id"))}),
       record("start", "Start tracking a project",
              {at, flag({"-g", "--gap"}, "Leave a gap after the last frame"),
               flag({"-G", "--no-gap"}, "Start where the last frame ended"),
               flag({"-c", "--confirm-new-project"}, "Ask before creating a project"),
               flag({"-b", "--confirm-new-tag"}, "Ask before creating a tag")},
              {project_and_tags}),
       record(
           "status", "Show the current project",
           {flag({"-p", "--project"}, "Only the project"), flag({"-t", "--tags"}, "Only the tags"),
            flag({"-e", "--elapsed"}, "Only the time elapsed")}),
       record("stop", "Stop tracking the current project", {at}),
       record("sync", "Sync the frames with the server"), record("tags", "List the tags")});
}

// As mob.sh's help gives it.
Signature mob() {
  // Shared by start, done and reset, the subcommands listed here that can be pointed at a certain
  // mob branch.
  const Opt branch = option({"-b", "--branch"}, "Mob branch to use", arg("branch"));
  // The minutes are optional for start, where a turn can run without a timer, but required for
  // timer and break. The squash flags of done are three separate entries, and nothing in the
  // record says that they exclude each other.
  return record(
      "mob", "Hand over work in mob programming sessions", {}, {},
      {record("start", "Start a mob session or your turn",
              {flag({"-i", "--include-uncommitted-changes"}, "Take the uncommitted changes along"),
               branch, flag({"--create"}, "Create the remote branch if it is missing")},
              {optional(arg("minutes"))}),
       record("next", "Hand over to the next person",
              {flag({"-s", "--stay"}, "Stay on the mob branch"),
               flag({"--return-to-base-branch"}, "Go back to the base branch")}),
       record("done", "End the session and stage the changes",
              {flag({"--squash"}, "Squash the mob commits"),
               flag({"--no-squash"}, "Keep every mob commit"),
               flag({"--squash-wip"}, "Squash only the work-in-progress commits"), branch}),
       record("reset", "Delete the mob branch", {branch}),
       record("clean", "Remove the mob branches that are done"),
       record("status", "Show the state of the session"),
       record("timer", "Start a timer", {option({"--room"}, "Timer room", arg("room"))},
              {arg("minutes")}),
       record("break", "Start a break timer", {}, {arg("minutes")}),
       record("config", "Print the configuration"), record("moo", "Moo"),
       record("help", "Show help"), record("version", "Print the version")});
}

// As shpotify's help gives it.
Signature spotify() {
  // With no operand, play resumes; otherwise its next word is a song or one of the subcommands, as
  // in "play album Blue". For status and share the choice is wrapped in optional, so the bare
  // command is complete, whereas vol and toggle need one of their listed words.
  return record(
      "spotify", "Control Spotify from the terminal", {}, {},
      {record("play", "Resume playing, or play what is named", {}, {optional(arg("song"))},
              {record("album", "Play an album", {}, {arg("album")}),
               record("artist", "Play an artist", {}, {arg("artist")}),
               record("list", "Play a playlist", {}, {arg("playlist")}),
               record("uri", "Play a Spotify URI", {}, {arg("uri")})}),
       record("pause", "Pause or resume"), record("next", "Skip to the next song"),
       record("prev", "Go back to the previous song"),
       record("replay", "Play the song from the start"),
       record("pos", "Jump to a time in the song", {}, {arg("seconds")}),
       record("quit", "Quit Spotify"),
       record("vol", "Change or show the volume", {}, {one_of("change", {"up", "down", "show"})}),
       record("status", "Show the song, artist and album", {},
              {optional(one_of("field", {"artist", "album", "track"}))}),
       record("share", "Copy the song's URL and URI", {},
              {optional(one_of("form", {"url", "uri"}))}),
       record("toggle", "Toggle a playback mode", {}, {one_of("mode", {"shuffle", "repeat"})})});
}

}  // namespace vorn::completion::signatures
