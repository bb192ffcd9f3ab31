#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "app/terminal/model/blocks/block.h"
#include "app/terminal/model/blocks/channel_event_listener.h"
#include "app/terminal/model/blocks/serialized_block.h"

namespace vorn::terminal {

// The work a finished block leaves: its output grid compacted, and its record's styled output
// written before its completion is sent. A long output's work takes milliseconds, so it is done
// in bounded steps, each short enough to hold the model for; completions go out in the order
// they were queued. The queued blocks' rows must not change, nor the blocks go, while their
// work is queued: whatever would change them calls `finish_all` first.
class BlockFinishing {
 public:
  // About this many cells are compacted or written in one step.
  static constexpr size_t kCellsPerStep = 32 * 1024;

  explicit BlockFinishing(std::shared_ptr<ChannelEventListener> events)
      : events_(std::move(events)) {}

  void compact(BlockGrid& output);
  // The block's completion goes out once its record is written.
  void complete(const Block& block, std::optional<std::chrono::nanoseconds> precmd_latency);

  // Works through about `cells` cells of the queue; true while work is left.
  bool step(size_t cells = kCellsPerStep);
  // All of it, the freed memory given back too.
  void finish_all();
  bool has_work() const { return !jobs_.empty(); }
  // Whether compacting a long output freed megabytes since the last call. They should go back
  // to the system, or the window keeps the memory of its longest output while it idles; that
  // takes milliseconds and needs no lock (base::return_free_heap_pages).
  bool take_freed_memory() { return std::exchange(freed_memory_, false); }

 private:
  struct Compaction {
    BlockGrid* grid;
  };
  struct Completion {
    // Null for a completion that carries no record.
    const BlockGrid* output;
    BlockGrid::RowSpan rows;
    size_t next_row;
    // The event's record, which nothing else sees before the event is sent.
    std::shared_ptr<SerializedBlock> record;
    event::BlockCompleted completed;
  };
  // Works on `job` with what is left of `budget`, taking off what was used (all of it when the
  // job is not done); true when the job is done.
  bool work_on(Compaction& job, size_t& budget);
  bool work_on(Completion& job, size_t& budget);

  std::deque<std::variant<Compaction, Completion>> jobs_;
  std::shared_ptr<ChannelEventListener> events_;
  bool freed_memory_ = false;
};

}  // namespace vorn::terminal
