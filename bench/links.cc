// Candidate file paths under the pointer, looked up on every pointer move: a 200-column row of
// one-letter words, wrapped from the row above and into the row below, so that every fragment
// pair within reach is a candidate (about 23,000). Target: under 1 ms per lookup.
#include <benchmark/benchmark.h>

#include <string>

#include "app/terminal/model/grid/grid_handler.h"
#include "app/terminal/model/grid/links.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "bench/terminal_input.h"

namespace {

using namespace vorn::terminal;

void BM_PossibleFilePathsOnAWordyRow(benchmark::State& state) {
  constexpr size_t kColumns = 200;
  GridHandler handler(SizeInfo{8, 16, 10, kColumns}, GridHandlerOptions{},
                      std::make_shared<bench::NoEvents>());
  std::string text;
  for (size_t i = 0; i < 3 * kColumns; ++i) text += i % 2 ? ' ' : static_cast<char>('a' + i % 26);
  Processor processor;
  DiscardingWriter replies;
  SingleScreenHandler receiver(handler);
  processor.advance(receiver, replies, text);
  size_t candidates = 0;
  for (auto _ : state) {
    auto paths = possible_file_paths_at_point(handler, Point{AbsoluteRow(1), Column(kColumns / 2)});
    candidates = paths.size();
    benchmark::DoNotOptimize(paths);
  }
  state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_PossibleFilePathsOnAWordyRow)->Unit(benchmark::kMicrosecond);

}  // namespace
