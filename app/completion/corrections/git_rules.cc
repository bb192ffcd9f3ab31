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

// Where the first word equal to `word` is among the command's words.
std::optional<size_t> first_word(const std::vector<std::string>& words, std::string_view word) {
  const auto at = std::ranges::find(words, word);
  if (at == words.end()) return std::nullopt;
  return static_cast<size_t>(at - words.begin());
}

bool has_word(const Command& command, std::string_view word) {
  return first_word(command.words, word).has_value();
}

// The first word equal to `word` replaced by `replacement`, every other byte as typed.
std::optional<std::vector<std::string>> first_word_replaced(const Command& command,
                                                            std::string_view word,
                                                            std::string replacement) {
  const std::optional<size_t> at = first_word(command.words, word);
  if (!at) return std::nullopt;
  return std::vector<std::string>{with_word_replaced(command, *at, std::move(replacement))};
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
  // Git prints the remote and the branch as they are: nothing that would be shell syntax in them.
  if (suggested.find_first_of(";|&$`<>\n\r") != std::string_view::npos) return std::nullopt;
  const std::optional<size_t> push = first_word(command.words, "push");
  if (!push) return std::nullopt;
  // The push command's words give way to git's line, each of its names quoted for the shell,
  // and the user's own options, as typed; its redirections and the rest of the line stay.
  const std::vector<size_t> own = command.command_around(*push);
  const std::vector<std::string_view> git_words = completion::split_white_space(suggested);
  std::string line = "git push --set-upstream";
  for (size_t i = 3; i < git_words.size(); ++i) {
    line += ' ';
    line += command.quoted(git_words[i]);
  }
  for (size_t i = 0; i < own.size(); ++i) {
    const std::string& word = command.words[own[i]];
    if (word == "--set-upstream") {
      ++i;
    } else if (!word.empty() && word.starts_with('-') && word != "-u") {
      line += ' ';
      line += command.span_of(own[i]).slice(command.text);
    }
  }
  std::vector<Edit> edits = {{command.span_of(own.front()), std::move(line)}};
  for (size_t i = 1; i < own.size(); ++i) {
    edits.push_back({command.span_with_blanks_before(own[i]), ""});
  }
  return std::vector<std::string>{edited(command.text, edits)};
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
  // A forced push, leased or not, would drop the commits that made the branch behind: they are
  // pulled in first, and the push runs only when that worked.
  const std::optional<size_t> push = first_word(command.words, "push");
  if (!push) return std::nullopt;
  const size_t program = command.command_around(*push).front();
  if (program == *push) return std::nullopt;
  const base::Span before_push{command.span_of(program).start, command.span_of(*push - 1).end};
  const std::string pull = std::string(before_push.slice(command.text)) + " pull --rebase && ";
  const base::Span at_start{before_push.start, before_push.start};
  return std::vector<std::string>{edited(command.text, {{at_start, pull}})};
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
  return new_commands_from_suggestions(*(*suggestions)[1], command, *(*mistyped)[1]);
}

bool GitCheckout::matches(const Command& command) const {
  return has_word(command, "checkout") && matches_anywhere(checkout_re(), command.output_lowercase);
}

// The subcommand word is replaced, wherever options put it (`git -C repo checkout x`).
std::optional<std::vector<std::string>> GitCheckout::generate_command_corrections(
    const Command& command) const {
  if (command.words.size() < 2) return std::nullopt;
  return first_word_replaced(command, "checkout", "checkout -b");
}

std::optional<std::vector<std::string>> new_commands_from_suggestions(std::string_view suggestions,
                                                                      const Command& command,
                                                                      std::string_view mistyped) {
  const std::optional<size_t> at = first_word(command.words, mistyped);
  if (!at) return std::nullopt;
  std::vector<std::string> commands;
  for (std::string_view line : base::lines(suggestions)) {
    const std::string_view suggestion = completion::trim_white_space(line);
    if (suggestion.empty()) continue;
    commands.push_back(with_word_replaced(command, *at, command.quoted(suggestion)));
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
