// Parse + apply throughput of the terminal engine: 64 MiB of output per iteration into a
// 200 x 50 grid with 10,000 lines of scrollback (the alternate screen has none). Where libvterm
// is installed, its screen layer takes the same inputs at the same size beside ours (it keeps no
// scrollback of its own), so a run gives the ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "app/terminal/model/grid/grid_handler.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "base/utf8.h"
#include "bench/terminal_input.h"

#ifdef VORN_BENCH_LIBVTERM
#include <vterm.h>
#endif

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

// Each input is made once, for every engine that takes it.
const std::string& dense_chunk() {
  static const std::string chunk = bench::dense_ascii_lines(kChunkBytes);
  return chunk;
}
const std::string& sgr_chunk() {
  static const std::string chunk = alt_screen_sgr_writes();
  return chunk;
}
const std::string& wide_chunk() {
  static const std::string chunk = wide_and_combining();
  return chunk;
}

void BM_DenseScrollingAscii(benchmark::State& state) { run(state, dense_chunk(), false); }
void BM_AltScreenRandomSgrWrites(benchmark::State& state) { run(state, sgr_chunk(), true); }
void BM_WideAndCombiningUnicode(benchmark::State& state) { run(state, wide_chunk(), false); }

BENCHMARK(BM_DenseScrollingAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AltScreenRandomSgrWrites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideAndCombiningUnicode)->Unit(benchmark::kMillisecond);

#ifdef VORN_BENCH_LIBVTERM
// libvterm decodes each write onto a stack array as long as the write, so a whole chunk at once
// overflows the stack: it gets the chunk in slices of a PTY read.
constexpr size_t kLibvtermWrite = 4096;

void run_libvterm(benchmark::State& state, const std::string& (*input)(), bool alt_screen) {
  const std::string& chunk = input();
  VTerm* vt = vterm_new(static_cast<int>(kLines), static_cast<int>(kColumns));
  vterm_set_utf8(vt, 1);
  VTermScreen* screen = vterm_obtain_screen(vt);
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_reset(screen, 1);
  if (alt_screen) vterm_input_write(vt, "\x1b[?1049h", 8);
  for (auto _ : state) {
    for (size_t fed = 0; fed < kInputBytes; fed += chunk.size()) {
      for (size_t at = 0; at < chunk.size(); at += kLibvtermWrite) {
        vterm_input_write(vt, chunk.data() + at, std::min(kLibvtermWrite, chunk.size() - at));
      }
    }
    VTermPos cursor;
    vterm_state_get_cursorpos(vterm_obtain_state(vt), &cursor);
    benchmark::DoNotOptimize(cursor);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kInputBytes));
  vterm_free(vt);
}

BENCHMARK_CAPTURE(run_libvterm, DenseScrollingAscii, &dense_chunk, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_libvterm, AltScreenRandomSgrWrites, &sgr_chunk, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_libvterm, WideAndCombiningUnicode, &wide_chunk, false)
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace
