// Keystroke to echo as a user sees it, under Xvfb: from the start of `xdotool key x` to the first
// changed pixel of the terminal's window, found by polling XGetImage. vorn (its command input
// echoes) beside xterm (bash's line editor echoes through the PTY), both over bash in one Xvfb.
// Each timed key is undone by an untimed BackSpace, which also restarts vorn's cursor blink, so
// no blink falls inside a measurement.

#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/spawn_quietly.h"
#include "bench/x11_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

bench::XvfbDisplay& xvfb() {
  static bench::XvfbDisplay display;
  return display;
}

void keystroke_to_echo(benchmark::State& state, const std::vector<std::string>& argv) {
  if (!xvfb().ok()) {
    state.SkipWithError(xvfb().error().c_str());
    return;
  }
  const bench::X11Terminal terminal(xvfb(), argv);
  // The first key is typed once the shell is ready: until then it may change nothing.
  if (!terminal.ok() || !terminal.wait_until_ready()) {
    state.SkipWithError("the terminal never echoed a key");
    return;
  }
  const bench::WindowPixels& pixels = terminal.pixels();
  std::vector<double> samples;
  for (auto _ : state) {
    const std::vector<char> before = pixels.settled();
    const auto start = Clock::now();
    const pid_t key = bench::spawn_quietly(bench::on_display(xvfb(), {"xdotool", "key", "x"}), {});
    const std::optional<Clock::time_point> echoed = pixels.changed_from(before);
    int status = 0;
    ::waitpid(key, &status, 0);
    if (!echoed) {
      state.SkipWithError("no echo within 3 s");
      break;
    }
    const double seconds = std::chrono::duration<double>(*echoed - start).count();
    samples.push_back(seconds * 1000);
    state.SetIterationTime(seconds);
    const std::vector<char> typed = pixels.settled();
    bench::press(xvfb(), "BackSpace");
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
  keystroke_to_echo(state, {"xterm", "-geometry", "100x36", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_XtermKeystrokeToEcho)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace
