/*
 * Turns a stored block row into the block the terminal restores, moving the strings out of the
 * row, which is spent afterwards, and parsing its two time texts.
 */
#include <utility>

#include "app/workspace/persistence/date_time_text.h"
#include "app/workspace/persistence/model.h"

namespace vorn::sqlite::model {
namespace {

// A null column and a text that does not parse both give nullopt, so an unreadable time costs the
// block that time and nothing else.
std::optional<terminal::LocalDateTime> time_of(const std::optional<std::string>& text) {
  if (!text) {
    return std::nullopt;
  }
  return parse_date_time(*text);
}

}  // namespace

terminal::SerializedBlock Block::into_serialized_block() && {
  return terminal::SerializedBlock{
      .stylized_command = std::move(stylized_command),
      .stylized_output = std::move(stylized_output),
      .pwd = std::move(pwd),
      .git_branch = std::move(git_branch),
      .virtual_env = std::move(virtual_env),
      .conda_env = std::move(conda_env),
      .exit_code = exit_code_of(exit_code),
      .did_execute = did_execute,
      .completed_ts = time_of(completed_ts),
      .start_ts = time_of(start_ts),
      .ps1 = std::move(ps1),
      .honor_ps1 = honor_ps1,
  };
}

}  // namespace vorn::sqlite::model
