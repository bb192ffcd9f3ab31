/*
 * Declares the correction rules for cargo and the function that hands them out with their program
 * name.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/completion/corrections/rule.h"

namespace vorn::corrections {

// A bare `cargo`.
class Cargo final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

// A mistyped cargo subcommand.
class CargoNoCommand final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

namespace cargo {
// The string is the exact command word the rules are looked up by. The rules run in vector order,
// and their corrections keep it.
std::pair<std::string, std::vector<std::shared_ptr<const Rule>>> rules_for_command();
}  // namespace cargo

}  // namespace vorn::corrections
