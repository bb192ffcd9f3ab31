/*
 * Turns a terminal block into the record that is shared, reading the output grid once plain and
 * once styled and leaving the id and the pty times empty.
 */
#include "app/workspace/share_modal/shared_block_from_terminal.h"

#include <chrono>

namespace vorn::share_modal {
namespace {

server::OffsetDateTime shared_block_utc_now() {
  return {std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()),
          std::chrono::seconds(0)};
}

}  // namespace

server::block::Block shared_block_from(const terminal::Block& block) {
  server::block::Block record{
      .id = std::nullopt,
      .command = block.command_text(),
      .output = block.output_grid.contents_to_string(false, std::nullopt),
      .stylized_command = block.stylized_command(),
      .stylized_output = block.output_grid.contents_to_string(true, std::nullopt),
      .pwd = block.pwd,
      .time_started_pty = std::nullopt,
      .time_completed_pty = std::nullopt,
      .time_started_term = shared_block_utc_now(),
      .time_completed_term = {}};
  // Taken after the record is built, so completion does not precede the start unless the system
  // clock is set back.
  record.time_completed_term = shared_block_utc_now();
  return record;
}

}  // namespace vorn::share_modal
