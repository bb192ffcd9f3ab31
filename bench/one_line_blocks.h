#pragma once

// Finished blocks as a short interactive session leaves them: a coloured prompt, a short
// command and one line of output each.

#include <fmt/format.h>

#include <cstddef>
#include <string>

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/vt/processor.h"
#include "base/hex.h"

namespace bench {

// Appends `count` finished one-line blocks to `list`, a bootstrapped list whose active block
// has not started; the new active block is left at its prompt.
inline void add_one_line_blocks(vorn::terminal::BlockList& list, size_t count) {
  using namespace vorn::terminal;
  Processor processor;
  DiscardingWriter replies;
  PrecmdValue prompt;
  prompt.ps1 = base::hex_encode("\x1b[32muser@host\x1b[0m:\x1b[34m~/src\x1b[0m$ ");
  list.precmd(prompt);
  for (size_t i = 0; i < count; ++i) {
    list.start_active_block();
    processor.advance(list, replies, fmt::format("echo {}", i));
    list.preexec();
    processor.advance(list, replies, fmt::format("{}\r\n", i));
    list.block_finished(BlockFinishedValue{0});
    list.precmd(prompt);
  }
}

}  // namespace bench
