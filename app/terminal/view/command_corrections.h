#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn::terminal {

// Corrected command lines for a failed command, best first.
class CommandCorrections {
 public:
  virtual ~CommandCorrections() = default;
  virtual std::vector<std::string> command_corrections(std::string_view command,
                                                       std::string_view output) const = 0;
};

// Stands in until the corrections engine comes with completion: it knows no rules.
class NoCommandCorrections final : public CommandCorrections {
 public:
  std::vector<std::string> command_corrections(std::string_view, std::string_view) const override {
    return {};
  }
};

}  // namespace vorn::terminal
