/*
 * Builds the list of corrected lines for a command and its output. The line is split into pieces,
 * the programs in command position select their own rules, and the generic rules are added after
 * those. Each candidate that matches appends its lines, so rule order is result order. The rule
 * tables are built on first use and shared by later calls.
 */
#include "app/completion/corrections/command_corrections.h"

#include <algorithm>

#include "app/completion/corrections/cargo_rules.h"
#include "app/completion/corrections/generic_rules.h"
#include "app/completion/corrections/git_rules.h"
#include "app/completion/corrections/shell_words.h"
#include "base/shell_keywords.h"

namespace vorn::corrections {
namespace {

const Rules& RULES() {
  static const Rules rules = [] {
    std::unordered_map<std::string, std::vector<std::shared_ptr<const Rule>>> table;
    // Elements of an initializer list are const, so `entry` is a copy that the moves below can
    // empty.
    for (auto entry : {cargo::rules_for_command(), git::rules_for_command()}) {
      table.insert_or_assign(std::move(entry.first), std::move(entry.second));
    }
    return Rules(std::move(table));
  }();
  return rules;
}

const std::vector<std::shared_ptr<const Rule>>& GENERIC_RULES() {
  static const std::vector<std::shared_ptr<const Rule>> rules = generic::rules();
  return rules;
}

// The program of each command of the line (after each control operator and each reserved word
// that a command follows), once each, in line order.
std::vector<std::string_view> programs_of(const std::vector<ShellWord>& pieces) {
  std::vector<std::string_view> programs;
  bool starts = true;
  for (const ShellWord& piece : pieces) {
    if (piece.kind == ShellWord::Kind::Operator) {
      starts = true;
      continue;
    }
    // A redirection leaves `starts` as it is, so in "> log git push" the program is still "git".
    if (piece.kind != ShellWord::Kind::Word || !starts) continue;
    // A reserved word does not use up the command position: after "if" in "if git push" the next
    // word is the program.
    if (base::starts_a_command_after(piece.value)) continue;
    starts = false;
    // A repeated program would add its rules, and so their corrections, twice.
    if (std::ranges::find(programs, piece.value) == programs.end()) {
      programs.push_back(piece.value);
    }
  }
  return programs;
}

}  // namespace

const std::vector<std::shared_ptr<const Rule>>* Rules::get(std::string_view program) const {
  const auto found = rules_.find(std::string(program));
  return found == rules_.end() ? nullptr : &found->second;
}

std::vector<std::string> command_corrections(std::string_view text, std::string_view output,
                                             base::ShellKind shell) {
  const Rules& rules = RULES();
  auto pieces = split_shell_words(text, shell);
  // A line that cannot be split, such as one with an open quote, gets no corrections.
  if (!pieces) return {};
  const Command command(text, output, std::move(*pieces), shell);
  if (command.words.empty()) return {};
  std::vector<std::shared_ptr<const Rule>> candidates;
  // The programs are views into the pieces that `command` holds, so it must outlive this loop.
  for (const std::string_view program : programs_of(command.pieces)) {
    if (const auto* own = rules.get(program)) {
      candidates.insert(candidates.end(), own->begin(), own->end());
    }
  }
  for (const auto& rule : GENERIC_RULES()) candidates.push_back(rule);
  std::vector<std::string> corrections;
  for (const auto& rule : candidates) {
    if (!rule->matches(command)) continue;
    if (auto found = rule->generate_command_corrections(command)) {
      for (std::string& line : *found) corrections.push_back(std::move(line));
    }
  }
  return corrections;
}

}  // namespace vorn::corrections
