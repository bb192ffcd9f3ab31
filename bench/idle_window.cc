// An idle focused window at a prompt, as a user leaves it: once the terminal is ready, its
// process's CPU time is read from /proc while its cursor may still blink (the first 12 s, past
// vorn's 10 s blink), and then, without input, the window's pixels are grabbed every 100 ms for
// 60 s. Target for the 60 s: no changed grab (each change is a whole-window present under Xvfb)
// and under 0.5 % of a core. vorn beside xterm and alacritty in one Xvfb.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/x11_terminal.h"

namespace {

// User and system CPU time of a process, in clock ticks.
long cpu_ticks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), {});
  // The fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::vector<std::string> values(std::istream_iterator<std::string>(fields), {});
  return values.size() > 12 ? std::stol(values[11]) + std::stol(values[12]) : 0;
}

void idle(benchmark::State& state, const std::vector<std::string>& argv) {
  const auto terminal = bench::start_ready_terminal(state, bench::default_xvfb(), argv);
  if (!terminal) return;
  const bench::WindowPixels& pixels = terminal->pixels();
  const double ticks_per_second = static_cast<double>(sysconf(_SC_CLK_TCK));
  for (auto _ : state) {
    const long blinking_ticks = cpu_ticks(terminal->pid());
    const auto blinking = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(12));
    const long ticks_before = cpu_ticks(terminal->pid());
    const auto start = std::chrono::steady_clock::now();
    state.counters["cpu_percent_first_12s"] =
        100.0 * static_cast<double>(ticks_before - blinking_ticks) / ticks_per_second /
        std::chrono::duration<double>(start - blinking).count();
    std::vector<char> last = pixels.grab();
    int changed = 0;
    for (int i = 0; i < 600; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::vector<char> now = pixels.grab();
      if (now != last) ++changed;
      last = std::move(now);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long ticks = cpu_ticks(terminal->pid()) - ticks_before;
    state.counters["changed_grabs"] = changed;
    state.counters["cpu_percent"] = 100.0 * static_cast<double>(ticks) / ticks_per_second / seconds;
  }
}

void BM_VornIdle(benchmark::State& state) { idle(state, {VORN_EXECUTABLE}); }
BENCHMARK(BM_VornIdle)->Unit(benchmark::kSecond)->Iterations(1);

void BM_XtermIdle(benchmark::State& state) {
  idle(state, {"xterm", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_XtermIdle)->Unit(benchmark::kSecond)->Iterations(1);

void BM_AlacrittyIdle(benchmark::State& state) {
  idle(state, {"alacritty", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_AlacrittyIdle)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
