/*
 * Decodes the raw bytes of a zsh, bash or fish history file into commands in file order, and names
 * the default files to look in. Each parser first makes the text valid UTF-8, then splits it into
 * lines and applies its own rules for what counts as a command. For zsh the byte encoding must be
 * undone before the UTF-8 repair, which would otherwise replace the encoded bytes.
 */
#include "app/terminal/model/session/shell_history.h"

#include <cctype>

#include "base/utf8.h"

namespace vorn::terminal::tty {
namespace {

constexpr unsigned char kZshMeta = 0x83;

// zsh stores some bytes as 0x83 followed by the byte XOR 0x20. Decoded from the end, so that
// in a run of markers each applies to the already decoded byte after it.
std::string unmetafy(std::string_view bytes) {
  std::string reversed;
  reversed.reserve(bytes.size());
  for (size_t i = bytes.size(); i-- > 0;) {
    auto current = static_cast<unsigned char>(bytes[i]);
    // For 83 83 41 the byte 41 is flipped to 61 and back to 41, giving "A", and both markers are
    // consumed. A marker at the very end has no byte to act on and is kept as it is.
    while (i > 0 && static_cast<unsigned char>(bytes[i - 1]) == kZshMeta) {
      current ^= 0x20;
      --i;
    }
    reversed.push_back(static_cast<char>(current));
  }
  return {reversed.rbegin(), reversed.rend()};
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t newline = text.find('\n', start);
    // Without a further newline the count is still larger than what remains, and substr clamps it.
    // Text ending in a newline yields a last empty piece, so the parsers must cope with empty
    // lines.
    pieces.push_back(text.substr(start, newline - start));
    if (newline == std::string_view::npos) {
      return pieces;
    }
    start = newline + 1;
  }
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the extended-history prefix ": <start>:<elapsed>;" at the start of a line, or 0.
size_t extended_history_prefix(std::string_view line) {
  if (line.size() < 2 || line[0] != ':' || !std::isspace(static_cast<unsigned char>(line[1]))) {
    return 0;
  }
  size_t at = 2;
  // In ": 1:2;first" the first round stops after the second colon and the next after the
  // semicolon, so the result is 6. A missing digit or separator means no prefix, and the line is
  // kept whole.
  for (char separator : {':', ';'}) {
    const size_t digits_start = at;
    while (at < line.size() && is_ascii_digit(line[at])) {
      ++at;
    }
    if (at == digits_start || at >= line.size() || line[at] != separator) {
      return 0;
    }
    ++at;
  }
  return at;
}

std::vector<std::string> parse_zsh(std::string_view bytes) {
  const std::string text = base::utf8_lossy(unmetafy(bytes));
  std::vector<std::string> commands;
  std::string pending;
  for (std::string_view line : split_lines(text)) {
    pending.append(line.substr(extended_history_prefix(line)));
    if (!line.empty() && line.back() == '\\') {
      // The prefix ends in ";", so the closing backslash is still in `pending` and back() is
      // valid. The lines "echo a\" and "b" become one command with a newline between them.
      pending.back() = '\n';
    } else if (!pending.empty()) {
      commands.push_back(std::move(pending));
      // A moved-from string has no specified content, so it is emptied before the next entry.
      pending.clear();
    }
  }
  // An entry still waiting for its continuation line when the text ends is left out.
  return commands;
}

std::vector<std::string> parse_bash(std::string_view bytes) {
  const std::string text = base::utf8_lossy(bytes);
  std::vector<std::string> commands;
  for (std::string_view line : split_lines(text)) {
    // Skips timestamp lines such as "#1625846400", along with any other line that starts with "#".
    if (!line.empty() && line.front() != '#') {
      commands.emplace_back(line);
    }
  }
  return commands;
}

std::string unescape_fish(std::string_view escaped) {
  std::string command;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      command.push_back(escaped[i]);
    } else if (i + 1 < escaped.size()) {
      ++i;
      // An escaped "n" is a newline and any other escaped character stands for itself; a lone
      // backslash at the end is dropped.
      command.push_back(escaped[i] == 'n' ? '\n' : escaped[i]);
    }
  }
  return command;
}

std::vector<std::string> parse_fish(std::string_view bytes) {
  constexpr std::string_view kCommandKey = "- cmd: ";
  const std::string text = base::utf8_lossy(bytes);
  std::vector<std::string> commands;
  for (std::string_view line : split_lines(text)) {
    if (line.substr(0, kCommandKey.size()) == kCommandKey) {
      // An empty command is kept here, unlike in the zsh and bash parsers.
      commands.push_back(unescape_fish(line.substr(kCommandKey.size())));
    }
  }
  return commands;
}

}  // namespace

const std::vector<std::string>& history_files(Shell shell) {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<std::string> zsh{"~/.zsh_history", "~/.zhistory"};
  static const std::vector<std::string> bash{"~/.bash_history"};
  static const std::vector<std::string> fish{"~/.local/share/fish/fish_history"};
  switch (shell) {
    case Shell::Zsh:
      return zsh;
    case Shell::Bash:
      return bash;
    case Shell::Fish:
      return fish;
  }
  return zsh;
}

std::vector<std::string> parse_history(Shell shell, std::string_view bytes) {
  switch (shell) {
    case Shell::Zsh:
      return parse_zsh(bytes);
    case Shell::Bash:
      return parse_bash(bytes);
    case Shell::Fish:
      return parse_fish(bytes);
  }
  return {};
}

}  // namespace vorn::terminal::tty
