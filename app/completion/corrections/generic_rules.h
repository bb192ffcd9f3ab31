#pragma once

#include <memory>
#include <vector>

#include "app/completion/corrections/rule.h"

namespace vorn::corrections {

// A prompt sign pasted in front of the command.
class LeadingShellPrompt final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

// The first word typed twice.
class Repetition final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

// A command that needed administrator rights.
class Sudo final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

namespace generic {
// The rules for any program, in the order they run.
std::vector<std::shared_ptr<const Rule>> rules();
}  // namespace generic

}  // namespace vorn::corrections
