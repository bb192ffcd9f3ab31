#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/terminal/model/blocks/local_date_time.h"

namespace vorn::terminal {

class Block;

// The stored form of a finished block: command and output as styled text (SGR sequences that
// replay into the same cells), with what the shell reported about it.
struct SerializedBlock {
  // Output rows kept: the last `kMaxOutputRows` + 1.
  static constexpr size_t kMaxOutputRows = 5000;

  std::string stylized_command;
  std::string stylized_output;
  std::optional<std::string> pwd;
  std::optional<std::string> git_branch;
  std::optional<std::string> virtual_env;
  std::optional<std::string> conda_env;
  uint64_t exit_code = 0;
  bool did_execute = false;
  std::optional<LocalDateTime> completed_ts;
  std::optional<LocalDateTime> start_ts;
  std::optional<std::string> ps1;
  bool honor_ps1 = false;

  static SerializedBlock from(const Block& block);
  // All of it but the styled output, which a long output's record gets written in steps.
  static SerializedBlock without_output(const Block& block);
  friend bool operator==(const SerializedBlock&, const SerializedBlock&) = default;
};

}  // namespace vorn::terminal
