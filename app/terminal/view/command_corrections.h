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

// The corrections engine of the completion wing.
class EngineCommandCorrections final : public CommandCorrections {
 public:
  std::vector<std::string> command_corrections(std::string_view command,
                                               std::string_view output) const override;
};

}  // namespace vorn::terminal
