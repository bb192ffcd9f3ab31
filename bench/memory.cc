// Resident memory of a terminal as a user leaves it: its process's RSS once the window is at a
// prompt and has settled, and again after `seq 1 1000000` has run in it and the screen has
// settled. vorn beside alacritty and xterm, each over bash in one Xvfb. Target: vorn at or
// under alacritty in both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/test_temp_dir.h"
#include "bench/x11_terminal.h"

namespace {

// The process's resident set, in megabytes, as /proc reports it; 0 when it cannot be read.
double resident_megabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

void resident(benchmark::State& state, const std::vector<std::string>& argv) {
  const bench::XvfbDisplay& xvfb = bench::default_xvfb();
  const auto terminal = bench::start_ready_terminal(state, xvfb, argv);
  if (!terminal) return;
  const base::TempDir dir;
  const std::filesystem::path done = dir.path() / "seq_done";
  for (auto _ : state) {
    terminal->pixels().settled();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    state.counters["idle_MB"] = resident_megabytes(terminal->pid());

    bench::type(xvfb, "seq 1 1000000; touch " + done.string());
    bench::press(xvfb, "Return");
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
         !std::filesystem::exists(done) && std::chrono::steady_clock::now() < deadline;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!std::filesystem::exists(done)) {
      state.SkipWithError("seq never ended");
      return;
    }
    terminal->pixels().settled(std::chrono::seconds(30));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    state.counters["after_seq_MB"] = resident_megabytes(terminal->pid());
  }
}

void BM_VornResident(benchmark::State& state) { resident(state, {VORN_EXECUTABLE}); }
BENCHMARK(BM_VornResident)->Unit(benchmark::kSecond)->Iterations(1);

void BM_AlacrittyResident(benchmark::State& state) {
  resident(state, {"alacritty", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_AlacrittyResident)->Unit(benchmark::kSecond)->Iterations(1);

void BM_XtermResident(benchmark::State& state) {
  resident(state, {"xterm", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_XtermResident)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
