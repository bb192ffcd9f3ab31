// Resident memory of a terminal as a user leaves it: its process's RSS once the window is at a
// prompt and has settled, and again after `seq 1 1000000` has run in it and the screen has
// settled, each with its anonymous, file and shared parts. vorn beside alacritty and xterm,
// each over bash in one Xvfb. Target: vorn at or under alacritty in both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/test_temp_dir.h"
#include "bench/x11_terminal.h"

namespace {

// The process's resident set, in megabytes, as /proc reports it, whole (`VmRSS`) or one of its
// parts: anonymous memory (`RssAnon`: heap, stacks, the GL driver's buffers), pages of mapped
// files (`RssFile`: the program and its libraries) and shared memory (`RssShmem`); 0 when it
// cannot be read.
double resident_megabytes(pid_t pid, std::string_view field = "VmRSS") {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':') {
      return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
  }
  return 0;
}

// The resident set and its parts as `state`'s counters, each name beginning with `prefix`.
void report_resident(benchmark::State& state, pid_t pid, const std::string& prefix) {
  state.counters[prefix + "_MB"] = resident_megabytes(pid);
  state.counters[prefix + "_anon_MB"] = resident_megabytes(pid, "RssAnon");
  state.counters[prefix + "_file_MB"] = resident_megabytes(pid, "RssFile");
  state.counters[prefix + "_shmem_MB"] = resident_megabytes(pid, "RssShmem");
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
    report_resident(state, terminal->pid(), "idle");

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
    report_resident(state, terminal->pid(), "after_seq");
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
