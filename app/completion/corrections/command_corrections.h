#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/completion/corrections/rule.h"

namespace vorn::corrections {

// The rules of each program, by its exact command word.
class Rules {
 public:
  explicit Rules(std::unordered_map<std::string, std::vector<std::shared_ptr<const Rule>>> rules)
      : rules_(std::move(rules)) {}

  const std::vector<std::shared_ptr<const Rule>>* get(std::string_view program) const;

 private:
  std::unordered_map<std::string, std::vector<std::shared_ptr<const Rule>>> rules_;
};

// Corrected command lines for a command that `shell` ran and its output, in rule order: the
// rules of the program first, then those of any program. What a rule puts in is quoted for that
// shell.
std::vector<std::string> command_corrections(std::string_view text, std::string_view output,
                                             base::ShellKind shell);

}  // namespace vorn::corrections
