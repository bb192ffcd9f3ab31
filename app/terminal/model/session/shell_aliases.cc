/*
 * Turns a shell's alias listing into a map in two passes: the first cuts the text into raw key and
 * value views by the rules of that shell, the second unescapes both halves and stores them. The
 * views point into text owned elsewhere, which must outlive the second pass. Pieces without a
 * separator are dropped silently, while a failed unescape is logged.
 */
#include "app/terminal/model/session/shell_aliases.h"

#include <vector>

#include "base/lines.h"
#include "base/logging.h"
#include "base/unescape_quotes.h"

namespace vorn::terminal::tty {
namespace {

// Splits at the first `separator`; nothing when there is none.
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text,
                                                                        char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  // Later separators stay in the second half: "a=b=c" splits into "a" and "b=c".
  return std::pair{text.substr(0, at), text.substr(at + 1)};
}

// Alias values of bash may span lines, so definitions are cut at each "\nalias ".
std::vector<std::string_view> bash_definitions(std::string_view listing, std::string& storage) {
  // The added newline lets a definition at the very start match the separator too. The caller owns
  // this copy because the returned views point into it.
  storage = "\n" + std::string(listing);
  static constexpr std::string_view kSeparator = "\nalias ";
  std::vector<std::string_view> out;
  std::string_view rest = storage;
  while (true) {
    const size_t at = rest.find(kSeparator);
    // The first piece is whatever precedes the first definition, often empty; having no "=", it is
    // then dropped by the caller. On the last round `at` is npos and substr takes the whole rest.
    out.push_back(rest.substr(0, at));
    if (at == std::string_view::npos) return out;
    rest.remove_prefix(at + kSeparator.size());
  }
}

}  // namespace

std::optional<std::pair<std::string, std::string>> unescape_alias_key_value(
    std::string_view key, std::string_view value) {
  // The error quotes the text, and an alias may hold a token: it stays out of the log.
  auto log = base::logger("vorn::terminal::tty::shell");
  auto unescaped_key = base::unescape_quotes(key);
  if (!unescaped_key) {
    log->error("Unable to unescape key for alias");
    return std::nullopt;
  }
  auto unescaped_value = base::unescape_quotes(value);
  if (!unescaped_value) {
    log->error("Unable to unescape value for alias");
    return std::nullopt;
  }
  return std::pair{std::move(*unescaped_key), std::move(*unescaped_value)};
}

std::map<std::string, std::string> aliases(Shell shell, std::string_view listing) {
  std::vector<std::pair<std::string_view, std::string_view>> definitions;
  // Declared outside the switch so that the bash views stay valid until the loop below has read
  // them.
  std::string storage;
  switch (shell) {
    case Shell::Zsh:
      for (std::string_view line : base::lines(listing)) {
        if (auto pair = split_once(line, '=')) definitions.push_back(*pair);
      }
      break;
    case Shell::Bash:
      for (std::string_view piece : bash_definitions(listing, storage)) {
        if (auto pair = split_once(piece, '=')) definitions.push_back(*pair);
      }
      break;
    case Shell::Fish:
      for (std::string_view line : base::lines(listing)) {
        static constexpr std::string_view kMarker = " -- ";
        const size_t at = line.find(kMarker);
        if (at == std::string_view::npos) continue;
        // For "abbr -a -- gco 'git checkout'" the text after the marker is cut at its first blank,
        // giving "gco" and the still quoted "'git checkout'".
        if (auto pair = split_once(line.substr(at + kMarker.size()), ' ')) {
          definitions.push_back(*pair);
        }
      }
      break;
  }
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : definitions) {
    if (auto pair = unescape_alias_key_value(key, value)) {
      // Plain insert would keep the first definition of a repeated name instead of the last.
      out.insert_or_assign(std::move(pair->first), std::move(pair->second));
    }
  }
  return out;
}

}  // namespace vorn::terminal::tty
