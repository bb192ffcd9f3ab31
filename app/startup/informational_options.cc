/*
 * Answers the command-line options that only print text, leaving the printing and the exit to the
 * caller.
 */
#include "app/startup/informational_options.h"

#include <fmt/format.h>

#include "app/config/channel_state.h"

namespace vorn::startup {

std::optional<std::string> informational_output(const std::vector<std::string>& arguments) {
  // The first match in command-line order decides: for `vorn /tmp -V --help` the result is the
  // version. Arguments that match neither option are passed over without complaint.
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      return std::string(
          "Usage: vorn [DIRECTORY | vorn://URL]...\n"
          "\n"
          "Opens a Vorn window, with a tab in each DIRECTORY given. When Vorn already runs on\n"
          "this display, the directories and links go to it instead.\n"
          "\n"
          "  -h, --help     show this help and exit\n"
          "  -V, --version  show the version and exit\n");
    }
    if (argument == "--version" || argument == "-V") {
      return fmt::format("vorn {}\n", channel::ChannelState::release_tag());
    }
  }
  return std::nullopt;
}

}  // namespace vorn::startup
