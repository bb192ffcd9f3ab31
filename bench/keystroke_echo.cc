// Keystroke to echo as a user sees it, under Xvfb: from an x key sent through XTEST by this
// process to the first changed pixel where the echo lands, found by polling XGetImage. vorn
// (its command input echoes) beside xterm and alacritty (bash's line editor echoes through the
// PTY), all over bash in one Xvfb, each window of the same size.
// Where the echo lands is found once, untimed, from a whole-window grab before and after a key;
// the timed polls grab only that area (with a margin), so that the time to grab a window, which
// grows with its size, neither delays the sighting nor differs between the terminals. Each
// timed key is undone by an untimed BackSpace, which also restarts vorn's cursor blink, so no
// blink falls inside a measurement.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/x11_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

void keystroke_to_echo(benchmark::State& state, const std::vector<std::string>& argv) {
  const bench::XvfbDisplay& xvfb = bench::default_xvfb();
  const auto terminal = bench::start_ready_terminal(state, xvfb, argv);
  if (!terminal) return;
  const bench::WindowPixels& pixels = terminal->pixels();
  state.counters["window_width"] = pixels.width();
  state.counters["window_height"] = pixels.height();
  const std::vector<char> blank = pixels.settled();
  bench::press(xvfb, "x");
  pixels.changed_from(blank);
  bench::WindowPixels::Area echo = pixels.difference(blank, pixels.settled());
  bench::press(xvfb, "BackSpace");
  if (echo.width == 0) {
    state.SkipWithError("the key changed no pixel");
    return;
  }
  // A cell to each side, as far as the window goes.
  const int margin = echo.height;
  echo.x = std::max(0, echo.x - margin);
  echo.y = std::max(0, echo.y - margin);
  echo.width = std::min(pixels.width() - echo.x, echo.width + 2 * margin);
  echo.height = std::min(pixels.height() - echo.y, echo.height + 2 * margin);
  std::vector<double> samples;
  for (auto _ : state) {
    pixels.settled();
    const std::vector<char> before = pixels.grab(echo);
    const auto start = Clock::now();
    bench::press(xvfb, "x");
    const std::optional<Clock::time_point> echoed =
        pixels.changed_from(before, std::chrono::seconds(3), echo);
    if (!echoed) {
      state.SkipWithError("no echo within 3 s");
      break;
    }
    const double seconds = std::chrono::duration<double>(*echoed - start).count();
    samples.push_back(seconds * 1000);
    state.SetIterationTime(seconds);
    const std::vector<char> typed = pixels.settled();
    bench::press(xvfb, "BackSpace");
    pixels.changed_from(typed);
  }
  if (!samples.empty()) {
    std::sort(samples.begin(), samples.end());
    state.counters["p50_ms"] = samples[samples.size() / 2];
    state.counters["p90_ms"] = samples[samples.size() * 9 / 10];
  }
}

void BM_VornKeystrokeToEcho(benchmark::State& state) {
  keystroke_to_echo(state, {VORN_EXECUTABLE});
}
BENCHMARK(BM_VornKeystrokeToEcho)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

void BM_XtermKeystrokeToEcho(benchmark::State& state) {
  keystroke_to_echo(state, {"xterm", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_XtermKeystrokeToEcho)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

void BM_AlacrittyKeystrokeToEcho(benchmark::State& state) {
  keystroke_to_echo(state, {"alacritty", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_AlacrittyKeystrokeToEcho)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);

}  // namespace
