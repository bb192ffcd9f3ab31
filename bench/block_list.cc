// Parse + apply throughput of shell output into a session's block list (the active block's
// output grid, re-measured after every operation), against the same bytes into a bare grid
// handler: 64 MiB of dense ASCII lines into 200 x 50 with 10,000 lines of scrollback. The block
// is either still hidden (its wakeup never fires) or visible and long-running, which takes the
// full re-measure.
#include "app/terminal/model/blocks/block_list.h"

#include <benchmark/benchmark.h>

#include <string>

#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "bench/firing_scheduler.h"
#include "bench/idle_scheduler.h"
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

}  // namespace

BENCHMARK_MAIN();
