#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

Signature kill() {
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

Signature killall() {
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
