/*
 * Builds the completion records of seven command-line programs, one public function to each. Small
 * helpers in the unnamed namespace make the options and subcommands that recur, and the public
 * functions place their results between entries written out in full. Most of the helpers serve
 * lpass, whose subcommands overlap heavily; the help and version helpers serve several programs.
 * The helpers return new values and hold no state, so the public functions can be called in any
 * order, but a change to a helper reaches every record that uses it.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Programs Debian 12 packages, from their own help and manual pages: ansible-lint, googler,
// rbenv, fzf-tmux, assimp, elm and lpass.
namespace vorn::completion::signatures {
namespace {

// Used by lpass subcommands only. googler spells its own switch --colorize and ansible-lint uses
// two separate flags, so neither can take this one.
Opt color_option() {
  return option({"--color"}, "When to use colours", one_of("when", {"auto", "never", "always"}));
}
// Takes a value, the name of the field, unlike the --name, --notes and --url flags that it is
// listed with.
Opt field_option() { return option({"--field"}, "Show this field", arg("field")); }
// Fits only programs where -h is free for help. In fzf-tmux, for example, -h is the popup height,
// so that record must not include it.
Opt help_option() { return flag({"-h", "--help"}, "Show help"); }
// Reaches the records through show_shared_options(), so show, add and edit in lpass all get it.
Opt name_option() { return flag({"--name"}, "Show the name"); }
// Like --name, a bare switch that picks a part of an entry; it takes no text after it.
Opt notes_option() { return flag({"--notes"}, "Show the notes"); }
// The three words are a closed set and go after the option as its value. The lpass subcommands
// that offer it do so one by one or through the two lists below; logout and status, for instance,
// leave it out.
Opt sync_option() {
  return option({"--sync"}, "When to synchronise", one_of("when", {"auto", "now", "no"}));
}
// A flag without a value. The generate subcommand of lpass has a --url that takes the address as
// its value, so it writes that option out and does not call this helper.
Opt url_option() { return flag({"--url"}, "Show the URL"); }
// Claims the lower-case -v. A program where -v means something else has to write its own entry, as
// ansible-lint does, or the short name would appear twice with two meanings.
Opt version_option() { return flag({"-v", "--version"}, "Print the version"); }
// The top-level options of both rbenv and lpass, despite the name. An option added here for one of
// them would show up in the other as well.
std::vector<Opt> rbenv_options() { return {version_option(), help_option()}; }

// Shared by three lpass subcommands: mv directly, and duplicate and rm through
// duplicate_command().
std::vector<Opt> mv_options() { return {sync_option(), color_option()}; }

// Serves useradd and usermod, so the two offer the same rights.
std::vector<Opt> useradd_options() {
  // These take true or false as a value and are not bare flags, because usermod must be able to
  // take a right away as well as grant it: --admin true grants it and --admin false withdraws it.
  return {option({"--read-only"}, "Read-only access", one_of("value", {"true", "false"})),
          option({"--hidden"}, "Hide the passwords", one_of("value", {"true", "false"})),
          option({"--admin"}, "Let the user manage the share", one_of("value", {"true", "false"}))};
}

// The common part of show, add and edit in lpass. Each of them hands this list to options_with()
// along with its own options, so a name added here must not clash with one of theirs: --username,
// for example, is spelled differently among them and therefore stays out.
std::vector<Opt> show_shared_options() {
  // The order here is the order of the entries in the list that is returned.
  return {sync_option(),  url_option(),  notes_option(),
          field_option(), name_option(), color_option()};
}
// Makes the lpass subcommands that act on one entry and need nothing but the sync and colour
// options. Both duplicate and rm come from here, so an option that suits only one of them calls
// for a record of its own.
Signature duplicate_command(std::string_view name, std::string_view description) {
  return record(name, description, mv_options(), {arg("entry")});
}

// Makes the share subcommands that set a user's rights. The share comes before the user name, as
// in "lpass share useradd Team alice". The userdel record takes the same two arguments but no
// rights, so it is written out separately.
Signature useradd_command(std::string_view name, std::string_view description) {
  return record(name, description, useradd_options(), {arg("share"), arg("username")});
}

}  // namespace

// Several short names differ by case alone: -t selects tags while -T lists them, -p asks for
// parseable output while -P lists the profiles, and -r names a rules folder while -R keeps the
// default rules beside it. The profile to apply has no short name at all.
Signature ansible_lint() {
  // Here -v means print more, so the version flag is written out with its long name only and
  // version_option() is not used; help_option() does fit. The --exclude argument lists both
  // files() and folders(), since either kind of path can be skipped. The -p flag is shorthand for
  // one value of --format, pep8.
  return record(
      "ansible-lint", "Check Ansible playbooks for common mistakes",
      {flag({"-P", "--list-profiles"}, "List the rule profiles"),
       flag({"-L", "--list-rules"}, "List the rules"),
       flag({"-T", "--list-tags"}, "List the tags and the rules they cover"),
       option({"-f", "--format"}, "Output format",
              one_of("format",
                     {"brief", "full", "md", "json", "codeclimate", "quiet", "pep8", "sarif"})),
       option({"--sarif-file"}, "Write SARIF output to this file", arg("file", {files()})),
       flag({"-q"}, "Print less"),
       option({"--profile"}, "Rule profile to apply",
              one_of("profile", {"min", "basic", "moderate", "safety", "shared", "production"})),
       flag({"-p", "--parseable"}, "Parseable output, as -f pep8"),
       flag({"--progressive"}, "Succeed when violations did not grow against the previous commit"),
       option({"--project-dir"}, "Folder of the project", arg("folder", {folders()})),
       option({"-r", "--rules-dir"}, "Folder of custom rules", arg("folder", {folders()})),
       flag({"-R"}, "Keep the default rules when using -r"),
       flag({"-s", "--strict"}, "Fail on warnings as well"),
       option({"--write"}, "Reformat YAML files and apply rule fixes", arg("rules")),
       flag({"--show-relpath"}, "Show paths relative to the current folder"),
       option({"-t", "--tags"}, "Check only rules matching these ids or tags", arg("tags")),
       flag({"-v"}, "Print more"),
       option({"-x", "--skip-list"}, "Skip rules matching these ids or tags", arg("tags")),
       flag({"--generate-ignore"}, "Write an ignore file for every violation found"),
       option({"-w", "--warn-list"}, "Only warn about these rules", arg("tags")),
       option({"--enable-list"}, "Turn on optional rules", arg("tags")),
       flag({"--nocolor"}, "Print without colours"),
       flag({"--force-color"}, "Print colours always"),
       option({"--exclude"}, "Skip these files or folders", arg("path", {files(), folders()})),
       option({"-c", "--config-file"}, "Read this configuration file", arg("file", {files()})),
       flag({"--offline"}, "Do not install requirements or refresh schemas"),
       flag({"--version"}, "Print the version"),
       help_option()},
      {optional(arg("path"))});
}

// The keywords are optional, so options alone make a complete command line. Both help_option() and
// version_option() fit, because -h and -v have their usual meanings here.
Signature googler() {
  // Some entries are shortcuts for others: -C does the same as --colorize=never. One flag may
  // carry several long names, as -j does with --first and --lucky, and --np is a long name with
  // two dashes although it looks like a short one. The value of --time is a single word made of a
  // unit letter and a number, such as d5, so it is free text and not a choice from a list.
  return record(
      "googler", "Search Google from the terminal",
      {help_option(),
       option({"-s", "--start"}, "Start at the Nth result", arg("n")),
       option({"-n", "--count"}, "Show N results", arg("n")),
       flag({"-N", "--news"}, "Show results from news section"),
       flag({"-V", "--videos"}, "Show results from videos section"),
       option({"-c", "--tld"},
              "Country-specific search with top-level domain .TLD, e.g., 'in' for India",
              arg("tld")),
       option({"-l", "--lang"}, "Display in language LANG", arg("lang")),
       option({"-g", "--geoloc"}, "Country-specific geolocation search with country code CC, e.g",
              arg("cc")),
       flag({"-x", "--exact"}, "Disable automatic spelling correction"),
       option({"--colorize"}, "Whether to colorize output",
              one_of("colorize", {"auto", "always", "never"})),
       flag({"-C", "--nocolor"}, "Equivalent to --colorize=never"),
       option({"--colors"}, "Set output colors", arg("colors")),
       flag({"-j", "--first", "--lucky"}, "Open the first result in web browser and exit"),
       option({"-t", "--time"}, "Time limit search [h5, d5, w5, m5, y5]", arg("dn")),
       option({"--from"}, "Starting date/month/year of date range", arg("from")),
       option({"--to"}, "Ending date/month/year of date range", arg("to")),
       option({"-w", "--site"}, "Search a site using Google", arg("site")),
       option({"-e", "--exclude"}, "Exclude site from results", arg("site")),
       flag({"--unfilter"}, "Do not omit similar results"),
       option({"-p", "--proxy"}, "Tunnel traffic through an HTTP proxy", arg("proxy")),
       flag({"--notweak"}, "Disable TCP optimizations and forced TLS 1.2"),
       flag({"--json"}, "Output in JSON format"),
       option({"--url-handler"}, "Custom script or cli utility to open results", arg("util")),
       flag({"--show-browser-logs"}, "Do not suppress browser output"),
       flag({"--np", "--noprompt"}, "Search and exit, do not prompt"),
       flag({"-4", "--ipv4"}, "Only connect over IPv4"),
       flag({"-6", "--ipv6"}, "Only connect over IPv6"),
       flag({"-u", "--upgrade"}, "Perform in-place self-upgrade"),
       flag({"--include-git"}, "When used with --upgrade, get latest git master"),
       version_option(),
       flag({"-d", "--debug"}, "Enable debugging")},
      {optional(arg("keyword..."))});
}

// The commands global, local and shell print the version when called without one and set it when
// given one, which is why their argument is optional. By contrast, exec, hooks, whence and which
// can't work without a command name, so theirs is required.
Signature rbenv() {
  // The program takes no positional arguments of its own, so an empty {} holds their place before
  // the subcommands. Order matters inside version-file-write: the file comes first and the version
  // second. The dots in "args..." are part of the argument's name, shown as a hint that more words
  // may follow. The two --unset flags have different texts because local removes a setting, while
  // shell falls back to the local or global one.
  return record(
      "rbenv", "Manage Ruby versions per project", rbenv_options(), {},
      {record("commands", "List the rbenv commands",
              {flag({"--sh"}, "Only commands for the shell"),
               flag({"--no-sh"}, "Only commands that are not for the shell")}),
       record("completions", "List the completions of a command", {},
              {arg("command"), optional(arg("args..."))}),
       record("exec", "Run a command with the selected Ruby", {},
              {arg("command"), optional(arg("args..."))}),
       record("global", "Set or print the global Ruby version", {}, {optional(arg("version"))}),
       record("help", "Show help on a command", {flag({"--usage"}, "Print only the usage line")},
              {optional(arg("command"))}),
       record("hooks", "List the hook scripts of a command", {}, {arg("command")}),
       record("init", "Print the shell set-up code",
              {flag({"--no-rehash"}, "Do not rehash the shims")},
              {optional(one_of("shell", {"bash", "zsh", "fish", "ksh"}))}),
       record("local", "Set or print the Ruby version of the folder",
              {flag({"--unset"}, "Remove the local version")}, {optional(arg("version"))}),
       record("prefix", "Print the folder a Ruby version is installed in", {},
              {optional(arg("version"))}),
       record("rehash", "Rebuild the shims"),
       record("root", "Print the rbenv root folder"),
       record("shell", "Set or print the Ruby version of this shell",
              {flag({"--unset"}, "Return to the global or local version")},
              {optional(arg("version"))}),
       record("shims", "List the shims", {flag({"--short"}, "Print only the shim names")}),
       record("version", "Show the current Ruby version and where it is set"),
       record("version-file", "Print the file that sets the current version", {},
              {optional(arg("folder", {folders()}))}),
       record("version-file-read", "Print the version a file names", {}, {arg("file", {files()})}),
       record("version-file-write", "Write a version to a file", {},
              {arg("file", {files()}), arg("version")}),
       record("version-name", "Print the current Ruby version"),
       record("version-origin", "Explain where the current version is set"),
       record("versions", "List the installed Ruby versions",
              {flag({"--bare"}, "Print only the version names"),
               flag({"--skip-aliases"}, "Leave out versions that link to others")}),
       record("whence", "List the Ruby versions that hold a command",
              {flag({"--path"}, "Print the full paths")}, {arg("command")}),
       record("which", "Print the full path of a command", {}, {arg("command")})});
}

// Two groups of options share the record. A popup is described by -p, -w, -h, -x and -y, and a
// split by -u, -d, -l and -r.
Signature fzf_tmux() {
  // The size for -p is one word with a comma, such as 80,40, while -w and -h give the two numbers
  // separately. Splits above and below take a height and splits to the left and right take a
  // width, since that is the side the split changes. With -h used for the height, the record has
  // no help entry.
  return record(
      "fzf-tmux", "Run fzf in a tmux pane or popup",
      {option({"-p"}, "Open a popup of this size", arg("width,height")),
       option({"-w"}, "Popup width", arg("width")), option({"-h"}, "Popup height", arg("height")),
       option({"-x"}, "Popup column", arg("column")), option({"-y"}, "Popup row", arg("row")),
       option({"-u"}, "Split above", arg("height")), option({"-d"}, "Split below", arg("height")),
       option({"-l"}, "Split left", arg("width")), option({"-r"}, "Split right", arg("width"))});
}

// Everything happens in subcommands, so both the options and the positional arguments of the
// program are empty. The same letter changes meaning between subcommands: -s is silent output in
// info, unnumbered files in extract and a shortened dump in dump. That is why the options are
// written out in each record and not shared.
Signature assimp() {
  // Some entries here carry a value yet are flags, because the value is joined to the letter:
  // "-fobj" is one word that asks for the format obj. An option with an arg would describe the
  // value as a word of its own. The three -c presets appear in both extract and dump, so a change
  // to their texts has to be made twice. In cmpdump both files are required, the actual one before
  // the expected one.
  return record(
      "assimp", "Inspect and convert 3D models with the Open Asset Import Library", {}, {},
      {record("info", "Show statistics and the structure of a model",
              {flag({"-r", "--raw"}, "Do not post-process the model"),
               flag({"-v", "--verbose"}, "Print node transforms and other details"),
               flag({"-s", "--silent"}, "Print the least")},
              {arg("model", {files()})}),
       record("version", "Print the library version"),
       record("listext", "List the file extensions assimp reads"),
       record("knowext", "Tell whether assimp reads a file extension", {}, {arg("extension")}),
       record("listexport", "List the formats assimp writes"),
       record("exportinfo", "Describe a format assimp writes", {}, {arg("format")}),
       record("export", "Convert a model to another format",
              {flag({"-f"}, "Format to write, given right after the f")},
              {arg("model", {files()}), optional(arg("output", {files()}))}),
       record("extract", "Write out the textures a model embeds",
              {flag({"-ba"}, "Keep the alpha channel in BMP files"),
               flag({"-s"}, "Do not number the written files"),
               flag({"-t"}, "Index of the texture, given right after the t"),
               flag({"-f"}, "Format of the written textures, given right after the f"),
               flag({"-cfast"}, "Run only the important post-processing steps"),
               flag({"-cdefault"}, "Run the recommended post-processing steps"),
               flag({"-cfull"}, "Run almost every post-processing step")},
              {arg("model", {files()}), optional(arg("output", {files()}))}),
       record("dump", "Write a model as a binary or XML dump",
              {flag({"-b"}, "Write the binary form"), flag({"-s"}, "Shorten the dump"),
               flag({"-z"}, "Compress the dump"),
               flag({"-cfast"}, "Run only the important post-processing steps"),
               flag({"-cdefault"}, "Run the recommended post-processing steps"),
               flag({"-cfull"}, "Run almost every post-processing step")},
              {arg("model", {files()}), optional(arg("output", {files()}))}),
       record("cmpdump", "Compare two model dumps", {},
              {arg("actual", {files()}), arg("expected", {files()})})});
}

// Subcommands carry the whole interface, so the first two lists are empty placeholders. Commands
// such as init, bump and publish need no more than a name and a description, and record() is
// called with just those two.
Signature elm() {
  // The --report choice has one value, json, but still goes through one_of so that the word itself
  // is on offer. In make, --output and --docs both name files to be written, one for the compiled
  // result and one for the documentation. In diff the package comes before the versions, and both
  // may be left out.
  return record(
      "elm", "Compile and manage Elm projects", {}, {},
      {record(
           "repl", "Open an interactive Elm session",
           {option({"--interpreter"}, "JavaScript interpreter to run the code", arg("interpreter")),
            flag({"--no-colors"}, "Print without colours")}),
       record("init", "Start an Elm project in this folder"),
       record("reactor", "Serve the project's files and compile them on request",
              {option({"--port"}, "Port to listen on", arg("port"))}),
       record("make", "Compile Elm files to JavaScript or HTML",
              {flag({"--debug"}, "Turn on the time-travelling debugger"),
               flag({"--optimize"}, "Make smaller and faster code"),
               option({"--output"}, "File to write", arg("file", {files()})),
               option({"--report"}, "Report errors in this form", one_of("report", {"json"})),
               option({"--docs"}, "Write the documentation to this JSON file",
                      arg("file", {files()}))},
              {optional(arg("file"))}),
       record("install", "Add a package to the project", {}, {optional(arg("package"))}),
       record("bump", "Raise the package version as its API changes demand"),
       record("diff", "Show the API changes between two versions", {},
              {optional(arg("package")), optional(arg("version..."))}),
       record("publish", "Publish the package")});
}

// The record nests one level deeper than the others here: share is a subcommand with subcommands
// of its own. Names are therefore unique only within their level, and "lpass rm" removes an entry
// while "lpass share rm" removes a whole share.
Signature lpass() {
  // Options that look alike differ on purpose, so check the kind before moving one into a helper.
  // --username is a flag in show, add and edit but takes a value in generate, and only add and
  // edit give it the short name -u, which in ls means the last use. Likewise -f skips the question
  // about the unencrypted key in login, but the confirmation in logout. In share limit the sites
  // are optional, because --clear empties the list without naming a site.
  return record(
      "lpass", "Use the LastPass password manager", rbenv_options(), {},
      {record("login", "Log in to LastPass",
              {flag({"--trust"}, "Do not ask for two-factor authentication on this machine again"),
               flag({"--plaintext-key"}, "Keep the decryption key unencrypted"),
               flag({"-f", "--force"}, "Do not ask before storing the key unencrypted"),
               color_option()},
              {arg("username")}),
       record("logout", "Log out",
              {flag({"-f", "--force"}, "Do not ask for confirmation"), color_option()}),
       record("passwd", "Change the master password"),
       record(
           "show", "Show entries",
           options_with(show_shared_options(),
                        {flag({"-c", "--clip"}, "Copy to the clipboard"),
                         flag({"-q", "--quiet"}, "Print no labels"),
                         flag({"-x", "--expand-multi"}, "Show every entry of a match"),
                         flag({"-j", "--json"}, "Print JSON"), flag({"--all"}, "Show every field"),
                         flag({"--username"}, "Show the user name"),
                         flag({"--password"}, "Show the password"), flag({"--id"}, "Show the id"),
                         option({"--attach"}, "Save this attachment", arg("id")),
                         flag({"-G", "--basic-regexp"}, "Match names with a regular expression"),
                         flag({"-F", "--fixed-strings"}, "Match part of a name")}),
           {arg("entry...")}),
       record("ls", "List entries",
              {sync_option(), flag({"-l", "--long"}, "Show dates too"),
               flag({"-m"}, "Show the last change"), flag({"-u"}, "Show the last use"),
               color_option()},
              {optional(arg("group"))}),
       record("mv", "Move an entry to a group", mv_options(), {arg("entry"), arg("group")}),
       record("add", "Add an entry",
              options_with(show_shared_options(),
                           {flag({"--non-interactive"}, "Read the values from standard input"),
                            flag({"-u", "--username"}, "Enter the user name"),
                            flag({"-p", "--password"}, "Enter the password"),
                            option({"--note-type"}, "Kind of secure note", arg("type"))}),
              {arg("name")}),
       record("edit", "Change an entry",
              options_with(show_shared_options(),
                           {flag({"--non-interactive"}, "Read the values from standard input"),
                            flag({"-u", "--username"}, "Change the user name"),
                            flag({"-p", "--password"}, "Change the password")}),
              {arg("entry")}),
       record("generate", "Make an entry with a generated password",
              {sync_option(), flag({"-c", "--clip"}, "Copy the password to the clipboard"),
               option({"--username"}, "User name of the entry", arg("username")),
               option({"--url"}, "URL of the entry", arg("url")),
               flag({"--no-symbols"}, "Use letters and digits only"), color_option()},
              {arg("entry"), arg("length")}),
       duplicate_command("duplicate", "Copy an entry"), duplicate_command("rm", "Remove an entry"),
       record("status", "Tell whether you are logged in",
              {flag({"-q", "--quiet"}, "Only set the exit status"), color_option()}),
       record("sync", "Synchronise the local cache",
              {flag({"-b", "--background"}, "Synchronise in the background"), color_option()}),
       record("import", "Import entries from a CSV file",
              {sync_option(), flag({"--keep-dupes"}, "Keep duplicate entries")},
              {optional(arg("file", {files()}))}),
       record(
           "export", "Print every entry as CSV",
           {sync_option(), color_option(), option({"--fields"}, "Fields to print", arg("fields"))}),
       record("share", "Manage shared folders", {}, {},
              {record("userls", "List the users of a share", {}, {arg("share")}),
               useradd_command("useradd", "Add a user to a share"),
               useradd_command("usermod", "Change a user's rights on a share"),
               record("userdel", "Remove a user from a share", {}, {arg("share"), arg("username")}),
               record("create", "Create a share", {}, {arg("share")}),
               record("rm", "Remove a share", {}, {arg("share")}),
               record("limit", "Limit the sites a user of a share reaches",
                      {flag({"--deny"}, "Deny the listed sites"),
                       flag({"--allow"}, "Allow only the listed sites"),
                       flag({"--add"}, "Add sites to the list"),
                       flag({"--rm"}, "Remove sites from the list"),
                       flag({"--clear"}, "Empty the list")},
                      {arg("share"), arg("username"), optional(arg("sites..."))})})});
}

}  // namespace vorn::completion::signatures
