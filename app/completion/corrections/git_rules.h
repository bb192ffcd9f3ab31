#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/completion/corrections/rule.h"

namespace vorn::corrections {

// A push of a branch that has no upstream yet.
class GitPushSetUpstream final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

// A push rejected because the branch is behind its remote: the remote's commits are pulled in
// before the push runs again.
class GitPushForce final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

// A mistyped git subcommand.
class GitCommandNotFound final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

// A checkout of a branch that does not exist.
class GitCheckout final : public Rule {
 public:
  bool matches(const Command& command) const override;
  std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const override;
};

namespace git {
std::pair<std::string, std::vector<std::shared_ptr<const Rule>>> rules_for_command();
}  // namespace git

// One command line per suggestion line, each in place of the mistyped word; nothing when the
// command has no such word.
std::optional<std::vector<std::string>> new_commands_from_suggestions(std::string_view suggestions,
                                                                      const Command& command,
                                                                      std::string_view mistyped);

}  // namespace vorn::corrections
