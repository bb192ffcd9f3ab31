// Parse + apply throughput of shell output into a session's block list (the active block's
// output grid, re-measured after every operation), against the same bytes into a bare grid
// handler: 64 MiB of dense ASCII lines into 200 x 50 with 10,000 lines of scrollback. The block
// is either still hidden (its wakeup never fires) or visible and long-running, which takes the
// full re-measure. The memory a long session's finished one-line blocks hold, and the end of a
// command after a long output.
#include "app/terminal/model/blocks/block_list.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "bench/firing_scheduler.h"
#include "bench/idle_scheduler.h"
#include "bench/one_line_blocks.h"
#include "bench/terminal_input.h"

namespace {

using namespace vorn::terminal;

using bench::kChunkBytes;
using bench::kInputBytes;
using bench::NoEvents;
const SizeInfo kSize{8, 16, 50, 200};

template <typename H>
void feed(benchmark::State& state, H& handler) {
  const std::string chunk = bench::dense_ascii_lines(kChunkBytes);
  Processor processor;
  DiscardingWriter replies;
  for (auto _ : state) {
    for (size_t fed = 0; fed < kInputBytes; fed += chunk.size()) {
      processor.advance(handler, replies, chunk);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kInputBytes));
}

void feed_block_list(benchmark::State& state, std::shared_ptr<Scheduler> scheduler) {
  auto [listener, receivers] = make_channel_event_listener();
  BlockList list(std::nullopt, BlockSize{kSize, 10'000, BlockPadding{}, 0.9f}, listener,
                 std::move(scheduler), false, true);
  list.bootstrapped(BootstrappedValue{});
  list.precmd(PrecmdValue{});
  list.start_active_block();
  list.preexec();
  feed(state, list);
}

void BM_BlockListOutput(benchmark::State& state) {
  feed_block_list(state, std::make_shared<bench::IdleScheduler>());
}
BENCHMARK(BM_BlockListOutput)->Unit(benchmark::kMillisecond);

void BM_BlockListOutputVisibleLongRunning(benchmark::State& state) {
  feed_block_list(state, std::make_shared<bench::FiringScheduler>());
}
BENCHMARK(BM_BlockListOutputVisibleLongRunning)->Unit(benchmark::kMillisecond);

void BM_GridHandlerOutput(benchmark::State& state) {
  GridHandler handler(kSize, GridHandlerOptions{.history_limit = 10'000},
                      std::make_shared<NoEvents>());
  SingleScreenHandler receiver(handler);
  feed(state, receiver);
}
BENCHMARK(BM_GridHandlerOutput)->Unit(benchmark::kMillisecond);

// The heap a list of N finished one-line blocks holds at 200 x 50 (target: 10,000 blocks in at
// most 50 MB), per block and in all; the time is the making of the list.
void BM_OneLineBlocksMemory(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  double held = 0;
  for (auto _ : state) {
    // No receivers: the events the blocks send are dropped, not queued.
    auto listener = make_channel_event_listener().first;
    const size_t before = mallinfo2().uordblks;
    BlockList list(std::nullopt, BlockSize{kSize, 10'000, BlockPadding{}, 0.9f}, listener,
                   std::make_shared<bench::IdleScheduler>(), false, true,
                   BlockListOptions{.faster_blocks = false});
    list.bootstrapped(BootstrappedValue{});
    bench::add_one_line_blocks(list, count);
    held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    benchmark::DoNotOptimize(list.block_heights().summary());
  }
  state.counters["held_MB"] = held / 1e6;
  state.counters["bytes_per_block"] = held / static_cast<double>(count);
}
BENCHMARK(BM_OneLineBlocksMemory)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The end of a command that printed 8 MiB into 200 x 50 with 10,000 lines of scrollback: the
// block is finished (its grids compacted) and serialised for the history, all under the
// session's model lock, so a frame waits for it.
void BM_CommandEndAfterLongOutput(benchmark::State& state) {
  const std::string output = bench::dense_ascii_lines(8u << 20);
  Processor processor;
  DiscardingWriter replies;
  // Made and dropped while the clock is stopped.
  std::unique_ptr<BlockList> list;
  for (auto _ : state) {
    state.PauseTiming();
    list.reset();
    list = std::make_unique<BlockList>(
        std::nullopt, BlockSize{kSize, 10'000, BlockPadding{}, 0.9f},
        make_channel_event_listener().first, std::make_shared<bench::IdleScheduler>(), false,
        true, BlockListOptions{.faster_blocks = false});
    list->bootstrapped(BootstrappedValue{});
    list->precmd(PrecmdValue{});
    list->start_active_block();
    processor.advance(*list, replies, "cat eight_mib.txt");
    list->preexec();
    processor.advance(*list, replies, output);
    state.ResumeTiming();
    list->block_finished(BlockFinishedValue{0});
    list->precmd(PrecmdValue{});
  }
}
BENCHMARK(BM_CommandEndAfterLongOutput)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
