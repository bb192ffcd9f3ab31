/*
 * Works off one queue, front first, of grids to compact and records to complete. `step` spends a
 * budget of cells; a job that runs out of it stays at the front with its progress kept, so later
 * jobs wait and the order holds.
 */
#include "app/terminal/model/blocks/block_finishing.h"

#include <algorithm>
#include <limits>

#include "base/free_heap_pages.h"

namespace vorn::terminal {
namespace {

// A section past this many rows frees megabytes of cells when it is compacted.
constexpr size_t kRowsWorthReturning = 1000;

bool carries_record(const event::BlockType& type) {
  return std::holds_alternative<event::block_type::User>(type) ||
         std::holds_alternative<event::block_type::Bootstrap>(type);
}

}  // namespace

void BlockFinishing::compact(BlockGrid& output) { jobs_.push_back(Compaction{&output}); }

void BlockFinishing::complete(const Block& block,
                              std::optional<std::chrono::nanoseconds> precmd_latency) {
  auto record = std::make_shared<SerializedBlock>(SerializedBlock::without_output(block));
  // The event and the queued job share this record, so output rows appended in later steps are in
  // the event when it is sent.
  event::BlockCompleted completed{block.to_block_type(record), precmd_latency};
  const BlockGrid* output = carries_record(completed.block_type) ? &block.output_grid : nullptr;
  BlockGrid::RowSpan rows;
  if (output) {
    rows = output->text_rows(SerializedBlock::kMaxOutputRows);
    // Room for plain text, as the text written at once reserves.
    record->stylized_output.reserve((rows.end - rows.first) * (output->grid().columns() + 2));
  }
  jobs_.push_back(Completion{output, rows, rows.first, std::move(record), std::move(completed)});
}

bool BlockFinishing::step(size_t cells) {
  while (!jobs_.empty() && cells > 0) {
    const bool done = std::visit([&](auto& job) { return work_on(job, cells); }, jobs_.front());
    if (!done) break;
    jobs_.pop_front();
  }
  return has_work();
}

void BlockFinishing::finish_all() {
  while (step(std::numeric_limits<size_t>::max())) {
  }
  if (take_freed_memory()) base::return_free_heap_pages();
}

bool BlockFinishing::work_on(Compaction& job, size_t& budget) {
  // Counted before compacting, which can change the grid's size.
  const size_t cells = job.grid->grid().total_lines() * job.grid->grid().columns();
  if (!job.grid->compact_some(budget)) {
    budget = 0;
    return false;
  }
  budget -= std::min(budget, cells);
  if (job.grid->history_size() >= kRowsWorthReturning) freed_memory_ = true;
  return true;
}

bool BlockFinishing::work_on(Completion& job, size_t& budget) {
  if (job.output) {
    const size_t columns = job.output->grid().columns();
    // At least one row is written even when the budget is smaller than a row, so each step makes
    // progress. At 80 columns, 32768 cells allow 409 rows.
    const size_t rows = std::max<size_t>(budget / columns, 1);
    // Compares with the rows left before adding, since `next_row + rows` could overflow with the
    // unlimited budget of `finish_all`.
    const size_t to = rows >= job.rows.end - job.next_row ? job.rows.end : job.next_row + rows;
    job.output->append_styled_rows(job.record->stylized_output, job.rows, job.next_row, to);
    budget -= std::min(budget, (to - job.next_row) * columns);
    job.next_row = to;
    if (to < job.rows.end) {
      budget = 0;
      return false;
    }
  }
  // A completion without a record comes straight here and uses no budget.
  events_->send_event(Event(std::move(job.completed)));
  return true;
}

}  // namespace vorn::terminal
