#include "app/completion/corrections/git_rules.h"

#include <re2/re2.h>

#include <algorithm>

#include "app/completion/text/regex_match.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::corrections {
namespace {

using completion::first_match;
using completion::matches_anywhere;

bool has_word(const Command& command, std::string_view word) {
  return std::ranges::find(command.words, word) != command.words.end();
}

// The command's words quoted, with the first one equal to `word` replaced by `replacement`.
std::optional<std::string> with_word_replaced(const Command& command, std::string_view word,
                                              std::string replacement) {
  const auto at = std::ranges::find(command.words, word);
  if (at == command.words.end()) return std::nullopt;
  std::vector<std::string> pieces = quote_each(command.words);
  pieces[static_cast<size_t>(at - command.words.begin())] = std::move(replacement);
  return join_pieces(pieces);
}

// Only a line of git's own that starts with the command: the remote's "remote:" lines are part
// of the same output and could otherwise offer any command line as the correction.
const re2::RE2& set_upstream_re() {
  static const re2::RE2 re(R"((?m)^[ \t]*(git push --set-upstream .*)$)");
  return re;
}

const re2::RE2& not_git_command_re() {
  static const re2::RE2 re(R"((?i)git: '([^']*)' is not a git command)");
  return re;
}
const re2::RE2& most_similar_re() {
  static const re2::RE2 re(R"((?is)The most similar command[s]? (?:is|are)(.*))");
  return re;
}
const re2::RE2& git_did_you_mean_re() {
  static const re2::RE2 re(R"((?is)Did you mean(.*))");
  return re;
}
const re2::RE2& checkout_re() {
  static const re2::RE2 re(R"((?i)error: pathspec '[^']*' did not match any file)");
  return re;
}

}  // namespace

bool GitPushSetUpstream::matches(const Command& command) const {
  return has_word(command, "push") && matches_anywhere(set_upstream_re(), command.output);
}

std::optional<std::vector<std::string>> GitPushSetUpstream::generate_command_corrections(
    const Command& command) const {
  const auto found = first_match(set_upstream_re(), command.output);
  if (!found || !(*found)[1]) return std::nullopt;
  const std::string_view suggested = completion::trim_white_space(*(*found)[1]);
  // The line is used as git printed it, so it must be a plain command line.
  if (suggested.find_first_of(";|&$`<>\n\r") != std::string_view::npos) return std::nullopt;
  std::vector<std::string> pieces = {std::string(suggested)};
  std::vector<std::string> flags;
  for (size_t i = 0; i < command.words.size(); ++i) {
    const std::string& word = command.words[i];
    if (word == "--set-upstream") {
      ++i;
    } else if (!word.empty() && word.starts_with('-') && word != "-u") {
      flags.push_back(word);
    }
  }
  for (std::string& flag : quote_each(flags)) pieces.push_back(std::move(flag));
  return std::vector<std::string>{join_pieces(pieces)};
}

bool GitPushForce::matches(const Command& command) const {
  const std::string& out = command.output_lowercase;
  return has_word(command, "push") && out.find("! [rejected]") != std::string::npos &&
         out.find("failed to push some refs") != std::string::npos &&
         out.find("updates were rejected because the tip of your current branch is behind") !=
             std::string::npos;
}

std::optional<std::vector<std::string>> GitPushForce::generate_command_corrections(
    const Command& command) const {
  auto line = with_word_replaced(command, "push", "push --force-with-lease");
  if (!line) return std::nullopt;
  return std::vector<std::string>{std::move(*line)};
}

bool GitCommandNotFound::matches(const Command& command) const {
  return matches_anywhere(not_git_command_re(), command.output_lowercase) &&
         (matches_anywhere(most_similar_re(), command.output_lowercase) ||
          matches_anywhere(git_did_you_mean_re(), command.output_lowercase));
}

std::optional<std::vector<std::string>> GitCommandNotFound::generate_command_corrections(
    const Command& command) const {
  const auto mistyped = first_match(not_git_command_re(), command.output_lowercase);
  if (!mistyped || !(*mistyped)[1]) return std::nullopt;
  auto suggestions = first_match(most_similar_re(), command.output_lowercase);
  if (!suggestions) suggestions = first_match(git_did_you_mean_re(), command.output_lowercase);
  if (!suggestions || !(*suggestions)[1]) return std::nullopt;
  return new_commands_from_suggestions(*(*suggestions)[1], command.words, *(*mistyped)[1]);
}

bool GitCheckout::matches(const Command& command) const {
  return has_word(command, "checkout") && matches_anywhere(checkout_re(), command.output_lowercase);
}

// The subcommand word is replaced, wherever options put it (`git -C repo checkout x`).
std::optional<std::vector<std::string>> GitCheckout::generate_command_corrections(
    const Command& command) const {
  if (command.words.size() < 2) return std::nullopt;
  auto line = with_word_replaced(command, "checkout", "checkout -b");
  if (!line) return std::nullopt;
  return std::vector<std::string>{std::move(*line)};
}

std::optional<std::vector<std::string>> new_commands_from_suggestions(
    std::string_view suggestions, const std::vector<std::string>& words,
    std::string_view mistyped) {
  const auto at = std::ranges::find(words, mistyped);
  if (at == words.end()) return std::nullopt;
  const size_t index = static_cast<size_t>(at - words.begin());
  std::vector<std::string> commands;
  const std::vector<std::string> quoted = quote_each(words);
  for (std::string_view line : base::lines(suggestions)) {
    const std::string_view suggestion = completion::trim_white_space(line);
    if (suggestion.empty()) continue;
    std::vector<std::string> pieces = quoted;
    pieces[index] = quote_each({std::string(suggestion)}).front();
    commands.push_back(join_pieces(pieces));
  }
  return commands;
}

namespace git {
std::pair<std::string, std::vector<std::shared_ptr<const Rule>>> rules_for_command() {
  return {"git",
          {std::make_shared<GitPushSetUpstream>(), std::make_shared<GitPushForce>(),
           std::make_shared<GitCommandNotFound>(), std::make_shared<GitCheckout>()}};
}
}  // namespace git

}  // namespace vorn::corrections
