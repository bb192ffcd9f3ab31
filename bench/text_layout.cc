// Text layout: 1,000 distinct 80-character lines in Hack at 13 points through a window's layout
// cache, cold (every line shaped anew) and warm (every line found in the cache, frame after
// frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/hack_font.h"
#include "ui/platform/linux/font_store.h"
#include "ui/text_layout/layout_cache.h"

namespace {

using vuvodo::linux_platform::FontStore;
using vuvodo::text_layout::ClipDirection;
using vuvodo::text_layout::LayoutCache;
using vuvodo::text_layout::StyleRun;

constexpr int kLines = 1000;

struct Fixture {
  Fixture() {
    hack_bytes = bench::hack_font_bytes();
    auto family = store->load_family_from_bytes("Hack", {hack_bytes});
    const auto font = store->select_font(*family, {});
    const char* words[] = {"build", "target", "error:",  "warning", "src/main.cc", "--jobs",
                           "42",    "make",   "install", "(done)",  "user@host",   "~/work"};
    for (int i = 0; i < kLines; ++i) {
      std::string line = std::to_string(i) + " ";
      // Starting at word i % 12 and opening with the line's own number makes every line distinct,
      // so no line can be answered from another's cache entry. The loop may overshoot 80
      // characters, and the resize below cuts the line to exactly 80.
      for (int w = i; line.size() < 80; ++w) line += std::string(words[w % 12]) + " ";
      line.resize(80);
      lines.push_back(line);
    }
    // One run covers 0 to 80 for every line, which holds only because each line is exactly that
    // long; change both lengths together.
    runs = {{0, 80, {font, {}}}};
  }
  // Declared first, so the bytes the store reads in place outlive it.
  std::string hack_bytes;
  std::shared_ptr<FontStore> store = std::make_shared<FontStore>();
  std::vector<std::string> lines;
  std::vector<StyleRun> runs;
};

Fixture& fixture() {
  static Fixture shared;
  return shared;
}

void lay_out_all(LayoutCache& cache) {
  for (const std::string& line : fixture().lines) {
    benchmark::DoNotOptimize(
        cache.layout_line(line, fixture().runs, 13, 1.2f, 1e6f, ClipDirection::End));
  }
}

void per_line(benchmark::State& state) {
  // Rate and invert together give time per line, not lines per second: 10 iterations taking 20 ms
  // in total are 10,000 lines, so 2 microseconds each.
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLines,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LayoutCold(benchmark::State& state) {
  for (auto _ : state) {
    // Made inside the loop so that no shaped line survives into the next iteration; building and
    // destroying the cache is therefore timed too.
    LayoutCache cache(fixture().store);
    lay_out_all(cache);
  }
  per_line(state);
}
BENCHMARK(BM_LayoutCold)->Unit(benchmark::kMillisecond);

void BM_LayoutWarm(benchmark::State& state) {
  LayoutCache cache(fixture().store);
  // Fills the cache before timing starts, so the loop's first pass already finds its lines.
  lay_out_all(cache);
  for (auto _ : state) {
    lay_out_all(cache);
    cache.finish_frame();
  }
  per_line(state);
}
BENCHMARK(BM_LayoutWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
