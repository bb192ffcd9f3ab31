/*
 * Offers corrections for cargo lines: a bare command gets a default subcommand, and a mistyped one
 * gets the name that cargo suggests in its output. Matching needs both the error text and a
 * suggestion, and the correction then reads the suggestion again to replace a single word of the
 * line.
 */
#include "app/completion/corrections/cargo_rules.h"

#include <re2/re2.h>

#include <algorithm>
#include <iterator>

#include "app/completion/text/regex_match.h"

namespace vorn::corrections {
namespace {

const re2::RE2& cargo_did_you_mean_re() {
  static const re2::RE2 re("(?i)Did you mean `([^`]*)");
  return re;
}

}  // namespace

// Compares the whole text, so even "cargo " with a trailing blank does not match.
bool Cargo::matches(const Command& command) const { return command.text == "cargo"; }

std::optional<std::vector<std::string>> Cargo::generate_command_corrections(const Command&) const {
  return std::vector<std::string>{"cargo build"};
}

bool CargoNoCommand::matches(const Command& command) const {
  return command.output_lowercase.find("no such subcommand") != std::string::npos &&
         completion::matches_anywhere(cargo_did_you_mean_re(), command.output);
}

std::optional<std::vector<std::string>> CargoNoCommand::generate_command_corrections(
    const Command& command) const {
  const auto found = completion::first_match(cargo_did_you_mean_re(), command.output);
  if (!found || !(*found)[1]) return std::nullopt;
  // The word after cargo's own, wherever in the line the cargo command stands.
  const auto program = std::ranges::find(command.words, "cargo");
  // Without a word after "cargo" there is nothing to replace.
  if (program == command.words.end() || std::next(program) == command.words.end()) {
    return std::nullopt;
  }
  const auto subcommand = static_cast<size_t>(std::next(program) - command.words.begin());
  return std::vector<std::string>{
      with_word_replaced(command, subcommand, command.quoted(*(*found)[1]))};
}

namespace cargo {
std::pair<std::string, std::vector<std::shared_ptr<const Rule>>> rules_for_command() {
  return {"cargo", {std::make_shared<Cargo>(), std::make_shared<CargoNoCommand>()}};
}
}  // namespace cargo

}  // namespace vorn::corrections
