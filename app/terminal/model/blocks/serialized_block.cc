/*
 * Copies a block's state into the record that is stored, either with its styled output or without
 * it. Both ways share one field list, so a new field needs adding in one place.
 */
#include "app/terminal/model/blocks/serialized_block.h"

#include "app/terminal/model/blocks/block.h"

namespace vorn::terminal {

SerializedBlock SerializedBlock::from(const Block& block) {
  SerializedBlock record = without_output(block);
  record.stylized_output = block.output_grid.contents_to_string(true, kMaxOutputRows);
  return record;
}

SerializedBlock SerializedBlock::without_output(const Block& block) {
  return SerializedBlock{
      .stylized_command = block.stylized_command(),
      .stylized_output = {},
      .pwd = block.pwd,
      .git_branch = block.git_branch,
      .virtual_env = block.virtual_env,
      .conda_env = block.conda_env,
      .exit_code = block.exit_code(),
      .did_execute = block.state() == BlockState::DoneWithExecution,
      .completed_ts = block.completed_ts,
      .start_ts = block.start_ts,
      .ps1 = block.ps1,
      .honor_ps1 = block.honor_ps1(),
  };
}

}  // namespace vorn::terminal
