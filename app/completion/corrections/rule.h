#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::corrections {

// What every rule sees of a finished command.
struct Command {
  std::string_view text;
  std::string_view output;
  std::string output_lowercase;
  std::vector<std::string> words;
};

// One kind of failure and how to correct it.
class Rule {
 public:
  virtual ~Rule() = default;
  virtual bool matches(const Command& command) const = 0;
  // Nothing when the rule finds nothing to propose.
  virtual std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const = 0;
};

// Each word quoted for the shell, so that a rebuilt line keeps every word one word and a word
// that held shell characters runs nothing.
std::vector<std::string> quote_each(const std::vector<std::string>& words);

// Pieces of a command line joined by single spaces.
std::string join_pieces(const std::vector<std::string>& pieces);

}  // namespace vorn::corrections
