/*
 * Keeps a session's blocks and the height tree that lays them out from top to bottom, and moves
 * the list on as shell events arrive. The last entry of blocks_ is the active block, and its item
 * is found by counting block items up to blocks_.size(), so blocks_ and the tree must agree in
 * number and order. Banners and the gap are remembered by position, so inserting or removing items
 * among them must be followed by reindex(). Blocks are closed from block_finished() or precmd(),
 * depending on faster_blocks, and finishing_ carries out their remaining work in steps.
 */
#include "app/terminal/model/blocks/block_list.h"

#include <limits>

#include "app/terminal/model/blocks/model_log.h"
#include "app/terminal/model/vt/processor.h"
#include "base/fatal.h"
#include "base/sum_tree/cursor.h"

namespace vorn::terminal {
namespace {

using ItemKind = BlockHeightItem::Kind;

}  // namespace

// Replays restored blocks through the same create, start and finish steps as live ones, then opens
// a fresh block for the shell. The separator is added only when something was restored.
BlockList::BlockList(const std::optional<std::vector<SerializedBlock>>& restored,
                     const BlockSize& block_size,
                     std::shared_ptr<ChannelEventListener> event_listener,
                     std::shared_ptr<Scheduler> executor, bool show_bootstrap_block, bool honor_ps1,
                     BlockListOptions options)
    : block_size_(block_size),
      event_listener_(std::move(event_listener)),
      executor_(std::move(executor)),
      show_bootstrap_block_(show_bootstrap_block),
      honor_ps1_(honor_ps1),
      options_(options),
      finishing_(event_listener_) {
  const bool has_restored = restored && !restored->empty();
  if (has_restored) last_restored_completed_ts_ = restored->back().completed_ts;
  if (has_restored) {
    // One parser for the whole replay; the stored text is only text and SGR sequences.
    Processor processor;
    DiscardingWriter replies;
    for (const SerializedBlock& stored : *restored) {
      PrecmdValue prompt;
      prompt.pwd = stored.pwd;
      prompt.ps1 = stored.ps1;
      prompt.git_branch = stored.git_branch;
      prompt.virtual_env = stored.virtual_env;
      prompt.conda_env = stored.conda_env;
      prompt.exit_code = stored.exit_code;
      create_new_block(BootstrapStage::RestoreBlocks, prompt);
      // Before anything is measured: the stored setting decides whether the prompt counts.
      active().set_honor_ps1(stored.honor_ps1);
      start_active_block();
      // The stored command is parsed before preexec() and the output after it, the order in which
      // a live shell produces them; a command that was not executed gets neither preexec() nor
      // output.
      processor.advance(*this, replies, stored.stylized_command);
      if (stored.did_execute) {
        preexec();
        processor.advance(*this, replies, stored.stylized_output);
      }
      finish_active(stored.exit_code);
      update_active_block_height();
      send(event::BlockCompleted{event::block_type::Restored{}, std::nullopt});
      Block& block = active();
      // Applied last so that the stored times win over any set during the replay; a missing one
      // leaves the block's own value.
      if (stored.completed_ts) block.completed_ts = stored.completed_ts;
      if (stored.start_ts) block.start_ts = stored.start_ts;
    }
    block_heights_.push(BlockHeightItem::restored_separator());
    finish_blocks();
  }
  create_new_block(BootstrapStage::VornInput, std::nullopt);
  bootstrap_stage_ = BootstrapStage::VornInput;
  start_active_block();
}

Block& BlockList::active() {
  if (blocks_.empty()) base::fatal("Blocklist should not be empty");
  return *blocks_.back();
}

const Block& BlockList::active_block() const {
  if (blocks_.empty()) base::fatal("Blocklist should not be empty");
  return *blocks_.back();
}

size_t BlockList::active_item_position() const {
  base::sum_tree::Cursor<BlockHeightItem, BlockIndex, TotalIndex> cursor(block_heights_);
  cursor.seek(BlockIndex(blocks_.size()), base::sum_tree::Bias::Left);
  return cursor.sum_position().value;
}

std::vector<BlockHeightItem> BlockList::items() const {
  std::vector<BlockHeightItem> out;
  base::sum_tree::Cursor<BlockHeightItem, TotalIndex, base::sum_tree::Empty> cursor(block_heights_);
  while (const BlockHeightItem* item = cursor.next_item()) out.push_back(*item);
  return out;
}

void BlockList::set_items(const std::vector<BlockHeightItem>& items) {
  block_heights_ = BlockHeightTree();
  block_heights_.extend(items);
  reindex();
}

// Recomputes the remembered positions in one pass. Banners are recorded from 1 and the gap from 0:
// for block, banner 7, gap, block it records 2 for the banner and 2 for the gap. A gap item alone
// does not create active_gap_, which must be set beforehand; a recorded gap with no item left is
// dropped.
void BlockList::reindex() {
  banner_positions_.clear();
  std::optional<size_t> gap;
  size_t position = 0;
  base::sum_tree::Cursor<BlockHeightItem, TotalIndex, base::sum_tree::Empty> cursor(block_heights_);
  while (const BlockHeightItem* item = cursor.next_item()) {
    ++position;
    if (item->kind == ItemKind::InlineBanner) banner_positions_[item->banner_id] = position;
    if (item->kind == ItemKind::Gap) gap = position - 1;
  }
  if (active_gap_ && gap) {
    active_gap_->index = *gap;
  } else {
    active_gap_.reset();
  }
}

// Seeking to index + 1 with left bias stops in front of the block's own item, so separators, gaps
// and banners above it are included: after a block of height 4 and a separator of 1.5, block 1
// starts at 5.5.
float BlockList::block_top(BlockIndex index) const {
  base::sum_tree::Cursor<BlockHeightItem, BlockIndex, BlockHeight> cursor(block_heights_);
  cursor.seek(BlockIndex(index.value + 1), base::sum_tree::Bias::Left);
  return cursor.sum_position().value;
}

void BlockList::sync_active_block_height() {
  // A lifecycle change may have moved the height without moving the output marks.
  measured_output_.reset();
  const float height = active().height();
  if (height - active_item_height_ > kHeightEpsilon ||
      active_item_height_ - height > kHeightEpsilon) {
    update_active_block_height();
  }
}

void BlockList::start_active_block() {
  remeasure([&] { active().start(); });
}

void BlockList::start_active_block(std::string sent_command) {
  active().set_sent_command(std::move(sent_command));
  start_active_block();
}

// Replaces the active block's item and lets the gap absorb the change, so the total height holds
// steady while the gap can take it. active_gap_ is emptied first and set again only if a gap of
// positive height remains.
void BlockList::update_active_block_height() {
  const float old_total = block_heights_.summary().height;
  const float height = active().height();
  set_active_item_height(height);
  block_heights_.replace(BlockIndex(blocks_.size()), base::sum_tree::Bias::Left, 1,
                         {BlockHeightItem::block(height)});
  const float growth = block_heights_.summary().height - old_total;

  std::optional<ActiveGap> gap = std::exchange(active_gap_, std::nullopt);
  if (!gap) return;
  const TotalIndex gap_index{gap->index};
  base::sum_tree::Cursor<BlockHeightItem, TotalIndex, base::sum_tree::Empty> cursor(block_heights_);
  cursor.seek(gap_index, base::sum_tree::Bias::Right);
  const BlockHeightItem* item = cursor.item();
  if (!item || item->kind != ItemKind::Gap) {
    model_log().error("a gap is not contained at the active gap index");
    return;
  }
  // A gap of 24 becomes 21 when the block grows by 3, and 23 if the block then shrinks by 2; it
  // never passes full_height and is removed once it reaches 0.
  const float new_height = std::min(gap->full_height, std::max(0.0f, item->height - growth));
  if (new_height > 0) {
    block_heights_.replace(gap_index, base::sum_tree::Bias::Right, 1,
                           {BlockHeightItem::gap(new_height)});
    active_gap_ = ActiveGap{gap->index, new_height, gap->full_height};
  } else {
    block_heights_.replace(gap_index, base::sum_tree::Bias::Right, 1,
                           std::vector<BlockHeightItem>());
    reindex();
  }
}

// The new block's index is blocks_.size() as read before the push. Its item must be in the tree
// before precmd runs, because measuring replaces the item of the last block. Appending shifts no
// earlier position, so the recorded ones still hold.
void BlockList::create_new_block(BootstrapStage stage, const std::optional<PrecmdValue>& precmd) {
  blocks_.push_back(std::make_unique<Block>(block_size_, event_listener_, executor_, stage,
                                            show_bootstrap_block_, blocks_.size(), honor_ps1_));
  set_active_item_height(blocks_.back()->height());
  block_heights_.push(BlockHeightItem::block(active_item_height_));
  if (precmd) remeasure([&] { active().precmd(*precmd); });
}

// Closes the active block and opens one in the next bootstrap stage; PostBootstrapPrecmd repeats
// from then on. The finished block is measured before the new one is added, because afterwards
// active() is the new one.
void BlockList::finalize_block_and_advance_list(uint64_t exit_code) {
  const BootstrapStage stage = bootstrap_stage_ == BootstrapStage::PostBootstrapPrecmd
                                   ? bootstrap_stage_
                                   : next_stage(bootstrap_stage_);
  finish_active(exit_code);
  update_active_block_height();
  clamp_selection_to_height(block_heights_.summary().height);
  create_new_block(stage, std::nullopt);
  if (stage != bootstrap_stage_) {
    model_log().info("Incrementing stage from {} to {}", bootstrap_stage_, stage);
    bootstrap_stage_ = stage;
  }
}

void BlockList::finish_active(uint64_t exit_code) {
  active().finish(exit_code);
  finishing_.compact(active().output_grid);
}

void BlockList::restart_bootstrap() {
  finish_active(0);
  update_active_block_height();
  clamp_selection_to_height(block_heights_.summary().height);
  create_new_block(BootstrapStage::VornInput, std::nullopt);
  bootstrap_stage_ = BootstrapStage::VornInput;
  finishing_.step();
}

void BlockList::clear_visible_screen() {
  std::vector<BlockHeightItem> kept;
  for (const BlockHeightItem& item : items()) {
    if (item.kind != ItemKind::Gap) kept.push_back(item);
  }
  // Drop the active block's item and anything after it.
  size_t blocks_seen = 0;
  for (size_t k = 0; k < kept.size(); ++k) {
    if (kept[k].kind == ItemKind::Block && ++blocks_seen == blocks_.size()) {
      kept.resize(k);
      break;
    }
  }
  const auto rows = static_cast<float>(block_size_.size.lines);
  set_active_item_height(active().height());
  const BlockHeightItem active_item = BlockHeightItem::block(active_item_height_);
  size_t gap_index;
  // A started command keeps its block above the gap; otherwise the gap comes first and the active
  // block sits below it. With two earlier blocks and no banners or separator, gap_index is 3 in
  // the first case and 2 in the second.
  if (active().command_grid.started) {
    kept.push_back(active_item);
    gap_index = kept.size();
    kept.push_back(BlockHeightItem::gap(rows));
  } else {
    gap_index = kept.size();
    kept.push_back(BlockHeightItem::gap(rows));
    kept.push_back(active_item);
  }
  // Set before set_items(), whose reindex() keeps a gap only if one is already recorded.
  active_gap_ = ActiveGap{gap_index, rows, rows};
  set_items(kept);
  send(event::Wakeup{});
}

void BlockList::add_inline_banner(uint64_t id) {
  // One item per banner: shown again, it moves to just above the active block.
  remove_inline_banner(id);
  set_active_item_height(active().height());
  // The banner and the active block's item take the place of everything from that item on.
  block_heights_.replace(
      BlockIndex(blocks_.size()), base::sum_tree::Bias::Left,
      std::numeric_limits<std::size_t>::max(),
      {BlockHeightItem::inline_banner(id), BlockHeightItem::block(active_item_height_)});
  send(event::Wakeup{});
  reindex();
}

void BlockList::remove_inline_banner(uint64_t id) {
  auto recorded = banner_positions_.find(id);
  if (recorded == banner_positions_.end()) return;
  const size_t position = recorded->second;
  const TotalIndex banner_index{position - 1};
  base::sum_tree::Cursor<BlockHeightItem, TotalIndex, base::sum_tree::Empty> cursor(block_heights_);
  cursor.seek(banner_index, base::sum_tree::Bias::Right);
  const BlockHeightItem* item = cursor.item();
  if (!item || item->kind != ItemKind::InlineBanner || item->banner_id != id) {
    // Positions are kept true on every change, so this never removes another item.
    model_log().error("inline banner {} is not at its recorded position", id);
    return;
  }
  block_heights_.replace(banner_index, base::sum_tree::Bias::Right, 1,
                         std::vector<BlockHeightItem>());
  reindex();
}

// Walks the items and blocks_ in step, the nth block item taking the nth block, and rebuilds the
// tree with the new heights. The other items keep their places, so the gap and banner positions
// come out unchanged.
template <typename F>
void BlockList::relayout(F&& update) {
  std::vector<BlockHeightItem> rebuilt;
  size_t block = 0;
  for (BlockHeightItem item : items()) {
    switch (item.kind) {
      case ItemKind::RestoredSeparator:
      case ItemKind::InlineBanner:
        break;
      case ItemKind::Gap:
        if (active_gap_) {
          item.height = active_gap_->height;
        } else {
          model_log().warn("Active gap should exist");
        }
        break;
      case ItemKind::Block:
        update(*blocks_[block]);
        item.height = blocks_[block]->height();
        set_active_item_height(item.height);  // the last block item is the active one
        ++block;
        break;
    }
    rebuilt.push_back(item);
  }
  set_items(rebuilt);
}

void BlockList::resize(const SizeInfo& size) {
  // A reflow moves the rows the work left is writing.
  finish_blocks();
  block_size_.size = size;
  selection_.reset();
  relayout([&](Block& block) { block.resize(size); });
}

void BlockList::update_block_padding(const BlockPadding& padding) {
  block_size_.padding = padding;
  selection_.reset();
  relayout([&](Block& block) { block.set_padding(padding); });
}

void BlockList::update_show_bootstrap_block(bool show) {
  show_bootstrap_block_ = show;
  relayout([&](Block& block) { block.set_show_bootstrap_block(show); });
}

// Reaches the active block and those created later; finished blocks keep the setting they had.
void BlockList::set_honor_ps1(bool honor) {
  honor_ps1_ = honor;
  remeasure([&] { active().set_honor_ps1(honor); });
}

std::optional<BlockIndex> BlockList::next_non_hidden_block_from_index(BlockIndex index) const {
  for (uint64_t i = index.value + 1; i < blocks_.size(); ++i) {
    if (blocks_[i]->height() >= kHeightEpsilon) return BlockIndex(i);
  }
  return std::nullopt;
}

std::optional<BlockIndex> BlockList::prev_non_hidden_block_from_index(BlockIndex index) const {
  // The test comes before the decrement, so index 3 visits 2, 1 and 0, and index 0 visits nothing;
  // an index past the end starts at the last block.
  for (uint64_t i = std::min<uint64_t>(index.value, blocks_.size()); i-- > 0;) {
    if (blocks_[i]->height() >= kHeightEpsilon) return BlockIndex(i);
  }
  return std::nullopt;
}

// With faster_blocks the next block exists as soon as the command ends; without it precmd() makes
// the switch, so one of the two handlers does it and not both.
void BlockList::block_finished(BlockFinishedValue value) {
  if (options_.faster_blocks) finalize_block_and_advance_list(value.exit_code);
  block_finished_at_ = executor_->system_now();
  finishing_.step();
}

void BlockList::precmd(PrecmdValue value) {
  std::optional<std::chrono::nanoseconds> latency;
  // Emptied as it is read, so one finish time serves at most one prompt. The stage is tested
  // before finalizing can advance it, and a system clock that went back leaves the latency empty.
  const auto finished_at = std::exchange(block_finished_at_, std::nullopt);
  if (bootstrap_stage_ == BootstrapStage::PostBootstrapPrecmd && finished_at) {
    const auto now = executor_->system_now();
    if (now >= *finished_at) latency = now - *finished_at;
  }
  // Must come before the value is applied below: the prompt belongs to the next block, and the
  // block just finished is then the last but one.
  if (!options_.faster_blocks) finalize_block_and_advance_list(value.exit_code);
  remeasure([&] { active().precmd(value); });
  // A short block's work is done in this step and its completion sent at once.
  if (blocks_.size() >= 2) finishing_.complete(*blocks_[blocks_.size() - 2], latency);
  finishing_.step();
}

void BlockList::preexec(const PreexecValue& value) {
  remeasure([&] { active().preexec(value.command); });
}

void BlockList::bootstrapped(BootstrappedValue) { bootstrap_stage_ = BootstrapStage::Bootstrapped; }

}  // namespace vorn::terminal
