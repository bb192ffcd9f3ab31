// Parsed output on the block list: it lands in the active block's active grid, and the active
// block is re-measured when the operation moved its rows.
#include "app/terminal/model/blocks/block_list.h"

namespace vorn::terminal {

void BlockList::before_input() {
  const bool before_bootstrap = bootstrap_stage_ == BootstrapStage::RestoreBlocks ||
                                bootstrap_stage_ == BootstrapStage::VornInput ||
                                bootstrap_stage_ == BootstrapStage::ScriptExecution;
  if (before_bootstrap && !active().command_grid.started) start_active_block();
}

void BlockList::after_input() {
  const Block& block = active();
  if (block.bootstrap_stage() == BootstrapStage::PostBootstrapPrecmd &&
      !block.command_grid.started && block.state() == BlockState::BeforeExecution) {
    send(event::Typeahead{});
  }
}

void BlockList::on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) {
  switch (op) {
    case ScreenOp::Print:
      before_input();
      remeasure_output([&] { perform(active_grid_handler()); });
      after_input();
      return;
    case ScreenOp::Linefeed: {
      // A linefeed with full history drops the oldest row: the selection moves up with it.
      const bool history_full = active_grid().history_size() == block_size_.scroll_limit;
      remeasure_output([&] { perform(active_grid_handler()); });
      if (history_full) shift_selection_for_full_history();
      return;
    }
    case ScreenOp::Other:
    case ScreenOp::EveryScreen:
      remeasure_output([&] { perform(active_grid_handler()); });
      return;
  }
}

void BlockList::reset_and_clear() {
  blocks_.erase(blocks_.begin(), blocks_.end() - 1);
  // Everything keyed by block index stays consistent with the one block left.
  active().set_index(0);
  selection_.reset();
  active_gap_.reset();
  set_active_item_height(active().height());
  block_heights_ = BlockHeightTree::from_item(BlockHeightItem::block(active_item_height_));
  reindex();
  remeasure([&] { active_grid_handler().clear_screen(ClearMode::ResetAndClear); });
}

}  // namespace vorn::terminal
