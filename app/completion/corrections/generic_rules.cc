/*
 * Rules that apply whatever the program is: dropping a pasted prompt sign, dropping a doubled
 * first word, and putting "sudo" in front of commands refused for lack of rights. Two of them
 * judge by the lowercased output, while the repetition rule looks only at the words. Corrections
 * are cut from the typed text by byte spans, so quotes and expansions stay as they were.
 */
#include "app/completion/corrections/generic_rules.h"

#include <re2/re2.h>

#include <array>
#include <string_view>

#include "app/completion/text/regex_match.h"
#include "app/completion/text/unicode_text.h"

namespace vorn::corrections {
namespace {

// Anchored at the start of the text: a "$" later in the line (`lss $PWD`) is no prompt.
const re2::RE2& leading_shell_prompt_re() {
  // \p{Z} adds Unicode separators such as the no-break space, which \s leaves out. The group
  // starts at the first character that is not blank, so a lone "$" does not match.
  static const re2::RE2 re(R"(^[\s\p{Z}]*\$[\s\p{Z}]*([^\s\p{Z}].*))");
  return re;
}

// Entries must be in lower case, because they are searched for in the lowercased output. Keep the
// size equal to the number of entries: a larger size would fill the rest with empty strings, which
// are found in any output.
constexpr std::array<std::string_view, 28> kSudoPhrases = {
    "permission denied",
    "eacces",
    "pkg: insufficient privileges",
    "you cannot perform this operation unless you are root",
    "non-root users cannot",
    "operation not permitted",
    "not super-user",
    "superuser privilege",
    "root privilege",
    "this command has to be run under the root user",
    "this operation requires root",
    "requested operation requires superuser privilege",
    "must be run as root",
    "must run as root",
    "must be superuser",
    "must be root",
    "need to be root",
    "need root",
    "needs to be run as root",
    "only root can",
    "you don't have access to the history db",
    "authentication is required",
    "edspermissionerror",
    "you don't have write permissions",
    "use `sudo`",
    "sudorequirederror",
    "error: insufficient privileges",
    "updatedb: can not open a temporary file",
};

}  // namespace

bool LeadingShellPrompt::matches(const Command& command) const {
  return command.output_lowercase.find("command not found") != std::string::npos &&
         completion::matches_anywhere(leading_shell_prompt_re(), command.text);
}

std::optional<std::vector<std::string>> LeadingShellPrompt::generate_command_corrections(
    const Command& command) const {
  const auto found = completion::first_match(leading_shell_prompt_re(), command.text);
  if (!found || !(*found)[1]) return std::nullopt;
  return std::vector<std::string>{std::string(*(*found)[1])};
}

bool Repetition::matches(const Command& command) const {
  return command.words.size() >= 2 && command.words[0] == command.words[1];
}

std::optional<std::vector<std::string>> Repetition::generate_command_corrections(
    const Command& command) const {
  if (command.words.size() < 2) return std::nullopt;
  // Runs from the start of the first word to the start of the second, so the blanks between go
  // too: "ls ls -l" loses its first three bytes and leaves "ls -l".
  const base::Span doubled{command.span_of(0).start, command.span_of(1).start};
  return std::vector<std::string>{edited(command.text, {{doubled, ""}})};
}

bool Sudo::matches(const Command& command) const {
  // Avoids offering "sudo sudo ..." when the command already ran with it.
  if (!command.words.empty() && command.words[0] == "sudo") return false;
  for (std::string_view phrase : kSudoPhrases) {
    if (command.output_lowercase.find(phrase) != std::string::npos) return true;
  }
  return false;
}

std::optional<std::vector<std::string>> Sudo::generate_command_corrections(
    const Command& command) const {
  // Each command of an `&&` chain; an `&&` in quotes or a substitution is no operator.
  std::string line;
  uint64_t from = 0;
  const auto add_command = [&](uint64_t to) {
    // `from` is zero only for the first command, since it later holds the end of an operator.
    if (from > 0) line += " && ";
    const std::string_view typed = command.text.substr(from, to - from);
    line += "sudo " + std::string(completion::trim_white_space(typed));
  };
  for (const ShellWord& piece : command.pieces) {
    // Only "&&" splits the line; a pipe or a redirection stays inside its part. In "apt update &&
    // apt upgrade" the operator covers bytes 11 to 13, so the parts are 0 to 11 and 13 to the end,
    // each trimmed.
    if (piece.kind != ShellWord::Kind::Operator || piece.value != "&&") continue;
    add_command(piece.span.start);
    from = piece.span.end;
  }
  // Adds what follows the last "&&", or the whole line when there is none.
  add_command(command.text.size());
  return std::vector<std::string>{line};
}

namespace generic {
std::vector<std::shared_ptr<const Rule>> rules() {
  // The order shows in the results: a repetition is fixed before "sudo" is offered.
  return {std::make_shared<LeadingShellPrompt>(), std::make_shared<Repetition>(),
          std::make_shared<Sudo>()};
}
}  // namespace generic

}  // namespace vorn::corrections
