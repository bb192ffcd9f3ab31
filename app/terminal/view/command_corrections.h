#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/shell_quote.h"

namespace vorn::terminal {

// Corrected command lines for a command that failed in `shell`, best first, written for it.
class CommandCorrections {
 public:
  virtual ~CommandCorrections() = default;
  virtual std::vector<std::string> command_corrections(std::string_view command,
                                                       std::string_view output,
                                                       base::ShellKind shell) const = 0;
};

// The corrections engine of the completion wing.
class EngineCommandCorrections final : public CommandCorrections {
 public:
  std::vector<std::string> command_corrections(std::string_view command, std::string_view output,
                                               base::ShellKind shell) const override;
};

}  // namespace vorn::terminal
