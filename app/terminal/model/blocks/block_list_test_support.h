#pragma once

// Test support for block lists: a list fed through a parser, driven by the hooks a
// bootstrapped shell sends.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/blocks/block_test_support.h"
#include "app/terminal/model/vt/processor.h"
#include "base/sum_tree/cursor.h"

namespace vorn::terminal::testing {

struct BlockListFixture : ListenerFixture {
  explicit BlockListFixture(BlockListOptions options = {.faster_blocks = false},
                            const std::optional<std::vector<SerializedBlock>>& restored = {},
                            BlockSize size = {SizeInfo{10, 20, 40, 80}, 10'000, BlockPadding{},
                                              0.9f})
      : list(restored, size, listener, scheduler, /*show_bootstrap_block=*/false,
             /*honor_ps1=*/true, options) {}

  void feed(std::string_view bytes) { processor.advance(list, replies, bytes); }

  // The shell reports that it is bootstrapped and shows its first prompt.
  void bootstrap() {
    list.bootstrapped(BootstrappedValue{});
    list.block_finished(BlockFinishedValue{0});
    list.precmd(PrecmdValue{});
  }
  // A command submitted, run and finished, as the hooks arrive.
  void run(std::string_view command, std::string_view output, uint64_t exit_code = 0) {
    list.start_active_block();
    feed(command);
    list.preexec();
    feed(output);
    list.block_finished(BlockFinishedValue{exit_code});
    PrecmdValue prompt;
    prompt.exit_code = exit_code;
    list.precmd(prompt);
  }

  std::vector<BlockHeightItem> items() const {
    std::vector<BlockHeightItem> out;
    base::sum_tree::Cursor<BlockHeightItem, TotalIndex, base::sum_tree::Empty> cursor(
        list.block_heights());
    while (const BlockHeightItem* item = cursor.next_item()) out.push_back(*item);
    return out;
  }
  std::vector<BlockHeightItem::Kind> kinds() const {
    std::vector<BlockHeightItem::Kind> out;
    for (const BlockHeightItem& item : items()) out.push_back(item.kind);
    return out;
  }
  float total_height() const { return list.block_heights().summary().height; }

  BlockList list;
  Processor processor;
  DiscardingWriter replies;
};

}  // namespace vorn::terminal::testing
