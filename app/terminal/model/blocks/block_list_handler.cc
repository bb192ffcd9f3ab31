// Parsed output on the block list: it lands in the active block's active grid, and the active
// block is re-measured when the operation moved its rows.
#include "app/terminal/model/blocks/block_list.h"

namespace vorn::terminal {

void BlockList::before_input(const Block& active) {
  const bool before_bootstrap = bootstrap_stage_ == BootstrapStage::RestoreBlocks ||
                                bootstrap_stage_ == BootstrapStage::VornInput ||
                                bootstrap_stage_ == BootstrapStage::ScriptExecution;
  if (before_bootstrap && !active.command_grid.started) start_active_block();
}

void BlockList::after_input(const Block& active) {
  if (active.bootstrap_stage() == BootstrapStage::PostBootstrapPrecmd &&
      !active.command_grid.started && active.state() == BlockState::BeforeExecution) {
    send(event::Typeahead{});
  }
}

void BlockList::on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) {
  // Output changes no block but the active one's grids, so it is looked up once.
  Block& block = active();
  BlockGrid& grid = block.active_grid();
  switch (op) {
    case ScreenOp::Print:
      before_input(block);
      perform(grid.grid_handler_mut());
      remeasure_output(block);
      after_input(block);
      return;
    case ScreenOp::Linefeed: {
      // A linefeed with full history drops the oldest row: the selection moves up with it.
      const bool history_full = grid.history_size() == block_size_.scroll_limit;
      perform(grid.grid_handler_mut());
      remeasure_output(block);
      if (history_full) shift_selection_for_full_history();
      return;
    }
    case ScreenOp::Other:
    case ScreenOp::EveryScreen:
      perform(grid.grid_handler_mut());
      remeasure_output(block);
      return;
  }
}

void BlockList::reset_and_clear() {
  // The cleared blocks' completions still go out, and their work is on the blocks removed here.
  finish_blocks();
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
