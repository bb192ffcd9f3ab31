#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/flag_states.h"
#include "app/terminal/model/blocks/block.h"
#include "app/terminal/model/blocks/block_finishing.h"
#include "app/terminal/model/blocks/block_height_item.h"
#include "app/terminal/model/blocks/block_list_selection.h"
#include "app/terminal/model/blocks/serialized_block.h"
#include "app/terminal/model/vt/handler.h"

namespace vorn::terminal {

struct BlockListOptions {
  // Finalize a block when its BlockFinished hook arrives rather than at the next Precmd (the
  // `FasterBlocks` feature flag, read when the list is made).
  bool faster_blocks = features::is_enabled(features::FeatureFlag::FasterBlocks);
};

// The blocks of one session in order, with a summary tree of their vertical extents (plus the
// gap after a clear of the visible screen, the separator after restored blocks and inline
// banners). Never empty: the last block is the active one and receives every terminal
// operation routed here.
class BlockList final : public Handler {
 public:
  // The gap that is still shrinking as the active block grows into it.
  struct ActiveGap {
    size_t index = 0;
    float height = 0;
    float full_height = 0;
  };

  BlockList(const std::optional<std::vector<SerializedBlock>>& restored,
            const BlockSize& block_size, std::shared_ptr<ChannelEventListener> event_listener,
            std::shared_ptr<Scheduler> executor, bool show_bootstrap_block, bool honor_ps1,
            BlockListOptions options = {});

  const std::vector<std::unique_ptr<Block>>& blocks() const { return blocks_; }
  const Block& active_block() const;
  const BlockHeightTree& block_heights() const { return block_heights_; }
  const std::map<uint64_t, size_t>& banner_positions() const { return banner_positions_; }
  const std::optional<ActiveGap>& active_gap() const { return active_gap_; }
  const SizeInfo& size() const { return block_size_.size; }
  BootstrapStage bootstrap_stage() const { return bootstrap_stage_; }
  void set_bootstrap_stage(BootstrapStage stage) { bootstrap_stage_ = stage; }
  const std::optional<LocalDateTime>& last_restored_completed_ts() const {
    return last_restored_completed_ts_;
  }
  void set_faster_blocks(bool on) { options_.faster_blocks = on; }

  void create_new_block(BootstrapStage stage, const std::optional<PrecmdValue>& precmd);
  void finalize_block_and_advance_list(uint64_t exit_code);
  void update_active_block_height();
  // Brings the active block's item up to date when its height differs from the recorded one,
  // also when the change came from its wakeup or long-running latch rather than an operation;
  // the owner calls it when a wakeup arrives.
  void sync_active_block_height();
  // The user submitted the active block's command.
  void start_active_block();
  // Starts it with the command Vorn wrote to the shell, which the block keeps once it runs.
  void start_active_block(std::string sent_command);
  // A new shell announced itself in a bootstrapped session: the active block ends with exit
  // code 0 and a block without a prompt starts the new shell's bootstrap.
  void restart_bootstrap();
  // The grid the active block's output goes to now (the command grid before execution).
  GridHandler& active_grid_handler() { return active_grid().grid_handler_mut(); }

  void clear_visible_screen();
  void add_inline_banner(uint64_t id);
  void remove_inline_banner(uint64_t id);

  void resize(const SizeInfo& size);
  void update_block_padding(const BlockPadding& padding);
  void update_show_bootstrap_block(bool show);
  // For blocks made from now on and for the active one, whose prompt is still to come.
  void set_honor_ps1(bool honor);

  std::optional<BlockIndex> next_non_hidden_block_from_index(BlockIndex index) const;
  std::optional<BlockIndex> prev_non_hidden_block_from_index(BlockIndex index) const;

  // The lines above the block's item.
  float block_top(BlockIndex index) const;

  // Selection (block_list_selection.cc).
  const std::optional<BlockListSelection>& selection() const { return selection_; }
  void set_selection(std::optional<BlockListSelection> selection) {
    selection_ = std::move(selection);
  }
  BlockListPoint from_within_block_point(const GridPoint& point) const;
  std::optional<GridPoint> clamp_block_list_point_to_grid(BlockListPoint point) const;
  std::optional<ExpandedSelection> expand_selection() const;
  std::optional<std::pair<BlockListPoint, BlockListPoint>> selection_range() const;
  std::optional<std::string> selection_to_string() const;
  // Candidate file paths under a point of a command or output grid.
  std::vector<WithinBlock<PossiblePath>> possible_file_paths_at_point(const GridPoint& point) const;

  // The finished blocks' work left for later (see BlockFinishing): one bounded step of it, true
  // while more is left; whether any is left; all of it at once.
  bool finish_blocks_step(size_t cells = BlockFinishing::kCellsPerStep) {
    return finishing_.step(cells);
  }
  bool has_blocks_to_finish() const { return finishing_.has_work(); }
  void finish_blocks() { finishing_.finish_all(); }
  // See BlockFinishing::take_freed_memory.
  bool take_freed_memory() { return finishing_.take_freed_memory(); }

  // Hooks.
  void block_finished(BlockFinishedValue value);
  void precmd(PrecmdValue value);
  void preexec(const PreexecValue& value = {});
  void bootstrapped(BootstrappedValue value);

  // Parsed output lands in the active block's active grid, which is re-measured after each
  // operation that moved its rows (block_list_handler.cc).
  void on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) override;
  // Removes every block but the active one, whose grid is cleared and reset but keeps the
  // cursor's line: the user's "clear" of the whole list.
  void reset_and_clear();

 private:
  Block& active();
  // Ends the active block; its output grid is compacted in steps.
  void finish_active(uint64_t exit_code);
  // What printing does to the active block before and after the characters land.
  void before_input(const Block& active);
  void after_input(const Block& active);
  BlockGrid& active_grid() { return active().active_grid(); }
  // Runs `change` on the active block and brings its tree item up to date when its height
  // moved.
  template <typename F>
  void remeasure(F&& change) {
    change();
    sync_active_block_height();
  }
  // After a screen operation, which only moves the active grid's rows: there are three of
  // them per output line, so the block is re-measured only when its output marks moved.
  void remeasure_output(const Block& active) {
    const Block::OutputMarks marks = active.output_marks();
    if (marks == measured_output_) return;
    sync_active_block_height();
    measured_output_ = marks;
  }
  // Records the active block's height as the tree holds it; the output marks measured before
  // no longer vouch for it.
  void set_active_item_height(float height) {
    active_item_height_ = height;
    measured_output_.reset();
  }
  // The position, counted in items, of the active block's item.
  size_t active_item_position() const;
  std::vector<BlockHeightItem> items() const;
  void set_items(const std::vector<BlockHeightItem>& items);
  // Banner positions and the gap's index follow the items after a structural change.
  void reindex();
  // Walks the items, re-measuring each block after `update` has changed it.
  template <typename F>
  void relayout(F&& update);
  void send(Event event) const { event_listener_->send_event(std::move(event)); }

  // Selection upkeep (block_list_selection.cc).
  void clamp_selection_to_height(float total_height);
  void shift_selection_for_full_history();

  std::vector<std::unique_ptr<Block>> blocks_;
  BlockHeightTree block_heights_;
  // The height the tree records for the active block.
  float active_item_height_ = 0;
  // The active block's output marks when its height was last brought up to date.
  std::optional<Block::OutputMarks> measured_output_;
  BlockSize block_size_;
  std::map<uint64_t, size_t> banner_positions_;
  std::shared_ptr<ChannelEventListener> event_listener_;
  std::optional<BlockListSelection> selection_;
  std::shared_ptr<Scheduler> executor_;
  std::optional<ActiveGap> active_gap_;
  std::optional<std::chrono::system_clock::time_point> block_finished_at_;
  std::optional<LocalDateTime> last_restored_completed_ts_;
  BootstrapStage bootstrap_stage_ = BootstrapStage::RestoreBlocks;
  bool show_bootstrap_block_;
  bool honor_ps1_;
  BlockListOptions options_;
  // After the blocks, so that it goes first.
  BlockFinishing finishing_;
};

}  // namespace vorn::terminal
