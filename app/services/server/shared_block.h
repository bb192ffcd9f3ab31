#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/services/server/offset_date_time.h"
#include "base/error.h"

namespace vorn::server::block {

// A block as the service shares it.
struct Block {
  // The service's id; absent before sharing.
  std::optional<std::string> id;
  std::string command;
  std::string output;
  // Both with SGR escape sequences.
  std::string stylized_command;
  std::string stylized_output;
  std::optional<std::string> pwd;
  std::optional<OffsetDateTime> time_started_pty;
  std::optional<OffsetDateTime> time_completed_pty;
  OffsetDateTime time_started_term;
  OffsetDateTime time_completed_term;

  friend bool operator==(const Block&, const Block&) = default;
};

// One item of a user's shared blocks: needs its id, both terminal times and the command.
base::Result<Block> block_from_listing(const nlohmann::json& item);

}  // namespace vorn::server::block
