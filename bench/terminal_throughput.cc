// Parse + apply throughput of the terminal engine: 64 MiB of output per iteration into a
// 200 x 50 grid with 10,000 lines of scrollback (the alternate screen has none).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "app/terminal/model/grid/grid_handler.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "base/utf8.h"
#include "bench/terminal_input.h"

namespace {

using namespace vorn::terminal;

using bench::kChunkBytes;
using bench::kInputBytes;
using bench::NoEvents;
constexpr size_t kLines = 50;
constexpr size_t kColumns = 200;

std::string alt_screen_sgr_writes() {
  std::mt19937 rng(2);
  std::string out;
  while (out.size() < kChunkBytes) {
    out += "\x1b[" + std::to_string(1 + rng() % kLines) + ";" +
           std::to_string(1 + rng() % kColumns) + "H";
    switch (rng() % 3) {
      case 0: out += "\x1b[38;5;" + std::to_string(rng() % 256) + "m"; break;
      case 1:
        out += "\x1b[48;2;" + std::to_string(rng() % 256) + ";" + std::to_string(rng() % 256) +
               ";" + std::to_string(rng() % 256) + "m";
        break;
      default: out += "\x1b[1;4;3" + std::to_string(rng() % 8) + "m"; break;
    }
    size_t len = 4 + rng() % 28;
    for (size_t i = 0; i < len; ++i) out.push_back(static_cast<char>(0x21 + rng() % 94));
    out += "\x1b[0m";
  }
  return out;
}

std::string wide_and_combining() {
  std::mt19937 rng(3);
  std::string out;
  size_t column = 0;
  while (out.size() < kChunkBytes) {
    switch (rng() % 5) {
      case 0: base::append_utf8(out, 0x4E00 + rng() % 0x5000); column += 2; break;  // CJK
      case 1: base::append_utf8(out, 0x1F600 + rng() % 0x40); column += 2; break;   // emoji
      case 2: base::append_utf8(out, 0x0300 + rng() % 0x70); break;                 // combining
      case 3: base::append_utf8(out, 0x00C0 + rng() % 0x100); ++column; break;      // Latin
      default: out.push_back(static_cast<char>(0x61 + rng() % 26)); ++column; break;
    }
    if (column > 150 && rng() % 16 == 0) {
      out += "\r\n";
      column = 0;
    }
  }
  return out;
}

void run(benchmark::State& state, const std::string& chunk, bool alt_screen) {
  auto events = std::make_shared<NoEvents>();
  GridHandlerOptions options{.history_limit = alt_screen ? 0u : 10000u, .alt_screen = alt_screen};
  GridHandler grid(SizeInfo{8, 16, kLines, kColumns}, options, events);
  SingleScreenHandler receiver(grid);
  Processor processor;
  DiscardingWriter replies;
  for (auto _ : state) {
    for (size_t fed = 0; fed < kInputBytes; fed += chunk.size()) {
      processor.advance(receiver, replies, std::string_view(chunk));
    }
    benchmark::DoNotOptimize(grid.grid().cursor.point);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kInputBytes));
  // What one full-width history row holds in memory, zero-width characters aside.
  state.counters["bytes_per_history_row"] =
      static_cast<double>(sizeof(Row) + kColumns * sizeof(Cell));
}

void BM_DenseScrollingAscii(benchmark::State& state) {
  static const std::string chunk = bench::dense_ascii_lines(kChunkBytes);
  run(state, chunk, false);
}
void BM_AltScreenRandomSgrWrites(benchmark::State& state) {
  static const std::string chunk = alt_screen_sgr_writes();
  run(state, chunk, true);
}
void BM_WideAndCombiningUnicode(benchmark::State& state) {
  static const std::string chunk = wide_and_combining();
  run(state, chunk, false);
}

BENCHMARK(BM_DenseScrollingAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AltScreenRandomSgrWrites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideAndCombiningUnicode)->Unit(benchmark::kMillisecond);

}  // namespace
