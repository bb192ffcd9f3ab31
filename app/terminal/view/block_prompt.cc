/*
 * Builds the prompt by appending its parts in a fixed order and skipping the optional ones a block
 * lacks. The environments bring a trailing space and the branch a leading one, as in "(base) "
 * before the path and " git:(main)" after it.
 */
#include "app/terminal/view/block_prompt.h"

#include "app/terminal/model/session/prompt_strings.h"

namespace vorn::terminal {

std::string block_prompt(const BlockList& blocks, const Sessions& sessions, BlockIndex index) {
  if (index.value >= blocks.blocks().size()) return "";
  const Block& block = *blocks.blocks()[index.value];
  std::string text;
  if (block.conda_env) text += "(" + *block.conda_env + ") ";
  if (auto virtual_env = block.virtual_env_short_name()) text += "(" + *virtual_env + ") ";
  const std::optional<HostInfo> host = host_info_for_block(block, sessions);
  if (auto user_and_machine = user_and_machine_name_string(host)) text += *user_and_machine;
  text += display_path_string(host, block.pwd);
  if (block.git_branch) text += " git:(" + *block.git_branch + ")";
  return text;
}

}  // namespace vorn::terminal
