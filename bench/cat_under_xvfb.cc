// `cat` of an 8 MiB file in a terminal as a user sees it, under Xvfb: from the press of Return
// on `cat FILE MARK` until the mark, a line of pure red or blue background that the file is
// followed by, is on the screen, found by polling XGetImage. The same for vorn, alacritty and
// xterm, each over bash in one Xvfb and in windows of one pixel size (their grids differ by
// their fonts, and are reported); the colour alternates between runs, so a run never sees the
// mark of the one before.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/test_temp_dir.h"
#include "bench/eight_mib_file.h"
#include "bench/mark_after_return.h"
#include "bench/screen_mark.h"
#include "bench/x11_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Files {
  base::TempDir dir;
  std::filesystem::path eight_mib = bench::write_eight_mib_file(dir);
  Files() {
    for (const bench::ScreenMark& mark : bench::kScreenMarks) {
      dir.write(mark.file, std::string(mark.sgr) + std::string(64, ' ') + "\x1b[0m\r\n");
    }
  }
};

const Files& files() {
  static const Files instance;
  return instance;
}

void cat_to_screen(benchmark::State& state, const std::vector<std::string>& argv) {
  const auto terminal = bench::start_ready_terminal(state, bench::default_xvfb(), argv);
  if (!terminal) return;
  if (!bench::report_grid(state, *terminal)) return;
  std::vector<double> samples;
  size_t run = 0;
  for (auto _ : state) {
    const bench::ScreenMark& mark = bench::kScreenMarks[run++ % 2];
    bench::type(bench::default_xvfb(), "cat " + files().eight_mib.string() + " " +
                                           (files().dir.path() / mark.file).string());
    const size_t before = bench::count_mark(terminal->pixels().settled(), mark);
    const std::optional<Clock::duration> shown = bench::time_until_mark_after_return(
        bench::default_xvfb(), *terminal, mark, before, std::chrono::seconds(120));
    if (!shown) {
      state.SkipWithError("the mark never showed within 120 s");
      break;
    }
    const double seconds = std::chrono::duration<double>(*shown).count();
    samples.push_back(seconds * 1000);
    state.SetIterationTime(seconds);
    terminal->pixels().settled();
  }
  if (!samples.empty()) {
    std::sort(samples.begin(), samples.end());
    state.counters["min_ms"] = samples.front();
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["max_ms"] = samples.back();
  }
}

void BM_VornCat(benchmark::State& state) { cat_to_screen(state, {VORN_EXECUTABLE}); }
BENCHMARK(BM_VornCat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_AlacrittyCat(benchmark::State& state) {
  cat_to_screen(state, {"alacritty", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_AlacrittyCat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_XtermCat(benchmark::State& state) {
  cat_to_screen(state, {"xterm", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_XtermCat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
