/*
 * Builds the completion records for four command-line programs of macOS and Xcode: shortcuts,
 * pmset, xed and xcrun. Each function returns one complete record, with its options, positional
 * arguments and nested subcommands written as data. The functions do not call each other and share
 * no state, so one can be changed without touching the rest. Within shortcuts and pmset, an
 * argument used in several places is built once as a local and repeated by name.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Commands that come with macOS and its Xcode command-line tools.
namespace vorn::completion::signatures {

// As the shortcuts(1) man page gives it.
Signature shortcuts() {
  // Shared by run and view, so both ask for the shortcut under the same label. It has no source of
  // candidates, so a list of shortcuts added here would serve both subcommands.
  const Argument name = arg("shortcut name");
  // The program itself has no options or positionals, hence the two empty braces before the
  // subcommands. Options belong to the subcommand that lists them, even where short names match:
  // -i is --input-path for run but --input for sign, and -o differs in the same way. The --mode of
  // sign accepts one of two fixed words, while --output-type takes free text. The command after
  // help is optional, so "shortcuts help" is complete by itself.
  return record(
      "shortcuts", "Run and manage macOS shortcuts", {}, {},
      {record("run", "Run a shortcut",
              {option({"-i", "--input-path"}, "Give it this file as input", arg("path", {files()})),
               option({"-o", "--output-path"}, "Write its output to this file",
                      arg("path", {files()})),
               option({"--output-type"}, "Uniform type of the output", arg("uti"))},
              {name}),
       record("list", "List the shortcuts",
              {option({"-f", "--folder-name"}, "Only the shortcuts of this folder", arg("folder")),
               flag({"--folders"}, "List the folders instead"),
               flag({"--show-identifiers"}, "Print the identifiers too")}),
       record("view", "Open a shortcut in Shortcuts", {}, {name}),
       record("sign", "Sign a shortcut file",
              {option({"-m", "--mode"}, "Who may open it",
                      one_of("mode", {"people-who-know-me", "anyone"})),
               option({"-i", "--input"}, "Shortcut file to sign", arg("file", {files()})),
               option({"-o", "--output"}, "Signed file to write", arg("file", {files()}))}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// As the pmset(1) man page gives it.
Signature pmset() {
  // The event types shared by schedule, schedule cancel and repeat. relative does not use this
  // list, because it takes just wake or poweron, so a type added here does not show up there.
  const Argument event = one_of("type", {"sleep", "wake", "poweron", "shutdown", "wakeorpoweron"});
  // The power source flags take no value; the settings that follow them are positionals, and since
  // these are optional and may repeat, "pmset -g" is complete without one. The word after -g is
  // optional too: "pmset -g" and "pmset -g batt" both fit. schedule has positionals and
  // subcommands at once, so its next word may be an event type, as in "schedule wake", or cancel
  // or cancelall. Its cancel repeats the event, date and optional owner, which tell one scheduled
  // event from another, whereas the cancel under repeat takes nothing.
  return record(
      "pmset", "Change macOS power settings",
      {flag({"-a"}, "Settings for every power source"), flag({"-b"}, "Settings on battery"),
       flag({"-c"}, "Settings on the charger"), flag({"-u"}, "Settings on a UPS"),
       option({"-g"}, "Print settings or state",
              optional(one_of("what", {"live",          "custom",
                                       "cap",           "sched",
                                       "ups",           "ps",
                                       "batt",          "pslog",
                                       "rawlog",        "therm",
                                       "thermlog",      "assertions",
                                       "assertionslog", "sysload",
                                       "sysloadlog",    "ac",
                                       "adapter",       "log",
                                       "uuid",          "uuidlog",
                                       "history",       "historydetailed",
                                       "powerstate",    "stats",
                                       "systemstate",   "everything"})))},
      {optional_variadic(one_of("setting", {"displaysleep",
                                            "disksleep",
                                            "sleep",
                                            "womp",
                                            "ring",
                                            "autorestart",
                                            "lidwake",
                                            "acwake",
                                            "lessbright",
                                            "halfdim",
                                            "sms",
                                            "ttyskeepawake",
                                            "destroyfvkeyonstandby",
                                            "hibernatemode",
                                            "hibernatefile",
                                            "autopoweroff",
                                            "autopoweroffdelay",
                                            "standby",
                                            "standbydelayhigh",
                                            "standbydelaylow",
                                            "highstandbythreshold",
                                            "powernap",
                                            "proximitywake",
                                            "tcpkeepalive",
                                            "lowpowermode"}))},
      {record("schedule", "Schedule a power event", {},
              {event, arg("date"), optional(arg("owner"))},
              {record("cancel", "Cancel a scheduled event", {},
                      {event, arg("date"), optional(arg("owner"))}),
               record("cancelall", "Cancel every scheduled event")}),
       record("repeat", "Schedule a repeating power event", {},
              {event, arg("weekdays"), arg("time")},
              {record("cancel", "Cancel the repeating events")}),
       record("relative", "Wake or power on after a number of seconds", {},
              {one_of("type", {"wake", "poweron"}), arg("seconds")}),
       record("sleepnow", "Sleep now"), record("displaysleepnow", "Turn the display off now"),
       record("touch", "Read the settings from disk again"),
       record("noidle", "Keep the system awake until killed"),
       record("restoredefaults", "Restore the default settings"),
       record("boot", "Tell the kernel the system booted")});
}

// As xed's --help gives it.
Signature xed() {
  // The file argument offers both files and folders, since a project can be a folder, and it is
  // optional and repeatable, so "xed", "xed ." and "xed a.c b.c" all fit. --line is the one option
  // that takes a value: in "xed -l 40 main.c", 40 goes to the option and main.c is the file. Were
  // it a flag, 40 would be read as a file.
  return record(
      "xed", "Open files in Xcode",
      {flag({"-x", "--launch"}, "Open Xcode"),
       flag({"-c", "--create"}, "Create the files that do not exist"),
       flag({"-w", "--wait"}, "Wait for the files to close"),
       option({"-l", "--line"}, "Go to this line", arg("number")),
       flag({"-b", "--background"}, "Keep Xcode in the background"),
       flag({"-h", "--help"}, "Show help"), flag({"-v", "--version"}, "Print the version")},
      {optional_variadic(arg("file", {files(), folders()}))});
}

// As the xcrun(1) man page gives it.
Signature xcrun() {
  // --sdk and --toolchain are each listed with one dash and with two, as names of a single option,
  // so both spellings share a description and a value. The positionals are split in two because
  // the first word is the tool and the rest belong to it: in "xcrun --sdk macosx clang main.c",
  // macosx is the option's value, clang the tool and main.c an argument for clang. Both are
  // optional, as "xcrun --show-sdk-path" needs no tool. Here -v means verbose, unlike in xed, so
  // --version has no short form.
  return record(
      "xcrun", "Run Xcode developer tools",
      {option({"--sdk", "-sdk"}, "Look the tool up in this SDK", arg("sdk")),
       option({"--toolchain", "-toolchain"}, "Look the tool up in this toolchain",
              arg("toolchain")),
       flag({"-l", "--log"}, "Print the command before running it"),
       flag({"-f", "--find"}, "Print the tool's path instead of running it"),
       flag({"-r", "--run"}, "Run the tool"), flag({"-n", "--no-cache"}, "Do not use the cache"),
       flag({"-k", "--kill-cache"}, "Clear the cache"), flag({"-v", "--verbose"}, "Print more"),
       flag({"--show-sdk-path"}, "Print the SDK's path"),
       flag({"--show-sdk-version"}, "Print the SDK's version"),
       flag({"--show-sdk-build-version"}, "Print the SDK's build version"),
       flag({"--show-sdk-platform-path"}, "Print the SDK platform's path"),
       flag({"--show-sdk-platform-version"}, "Print the SDK platform's version"),
       flag({"--show-toolchain-path"}, "Print the toolchain's path"),
       flag({"-h", "--help"}, "Show help"), flag({"--version"}, "Print the version")},
      {optional(arg("tool")), optional_variadic(arg("args"))});
}

}  // namespace vorn::completion::signatures
