/*
 * Turns a command line into the ordered byte strings that are written to a shell. command_writes
 * strips ESC bytes, asks takes_bracketed_paste whether to add paste markers, and ends with the
 * terminator of that shell. The paste decision rests on version_at_least, whose three outcomes
 * (yes, no, not a version) collapse to yes or no there.
 */
#include "app/terminal/input/command_bytes.h"

#include <algorithm>
#include <cctype>

namespace vorn::terminal::input {

std::optional<bool> version_at_least(std::string_view version, const std::vector<int>& wanted) {
  std::vector<int> parts;
  std::size_t at = 0;
  while (at < version.size() && std::isdigit(static_cast<unsigned char>(version[at]))) {
    int part = 0;
    // The cap is applied after each digit, so the largest intermediate value is 1,000,000 * 10 +
    // 9, which fits an int.
    for (; at < version.size() && std::isdigit(static_cast<unsigned char>(version[at])); ++at) {
      // Absurdly long numbers saturate rather than overflow.
      part = std::min(part * 10 + (version[at] - '0'), 1'000'000);
    }
    parts.push_back(part);
    if (at + 1 >= version.size() || version[at] != '.') break;
    ++at;
  }
  if (parts.empty()) return std::nullopt;
  // A missing part counts as older: "5" gives {5}, a prefix of {5, 1}, so the answer is false.
  // Extra parts do no harm: {5, 1, 16} is at least {5, 1}.
  return !std::lexicographical_compare(parts.begin(), parts.end(), wanted.begin(), wanted.end());
}

bool takes_bracketed_paste(tty::Shell shell, const std::optional<std::string>& version) {
  switch (shell) {
    case tty::Shell::Fish:
      return true;
    case tty::Shell::Zsh:
      return version && version_at_least(*version, {5, 1}).value_or(false);
    case tty::Shell::Bash:
      return version && version_at_least(*version, {4, 4}).value_or(false);
  }
  return false;
}

std::string_view line_terminator(tty::Shell shell) {
  return shell == tty::Shell::Fish ? " \x7f\n" : "\n";
}

std::string sent_command_text(std::string_view command) {
  std::string clean(command);
  std::erase(clean, '\x1b');
  return clean;
}

std::vector<std::string> command_writes(std::string_view command, tty::Shell shell,
                                        const std::optional<std::string>& version) {
  std::string clean = sent_command_text(command);
  std::vector<std::string> writes{std::string(kLineReset)};
  if (takes_bracketed_paste(shell, version) && !command.empty()) {
    writes.emplace_back(kPasteStart);
    writes.push_back(std::move(clean));
    writes.emplace_back(kPasteEnd);
  } else {
    writes.push_back(std::move(clean));
  }
  writes.emplace_back(line_terminator(shell));
  return writes;
}

}  // namespace vorn::terminal::input
