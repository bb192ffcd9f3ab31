// Resident memory of a terminal as a user leaves it: its process's RSS once the window is at a
// prompt and has settled, and again after `seq 1 1000000` has run in it and the screen has
// settled, each with its anonymous, file and shared parts. vorn beside alacritty and xterm,
// each over bash in one Xvfb. Target: vorn at or under alacritty in both.
//
// Then what vorn keeps of tabs it no longer has: 200 tabs opened and closed, twenty at a time,
// with Ctrl+Shift+T and Ctrl+Shift+W. Target: anonymous memory within 4 MB of where it was
// before them.
//
// Then a paste of 10 MiB on one line into the command input, laid out and drawn. Target: the
// resident set grows by under 300 MB (a small multiple of the text, which the input, the
// clipboard's copy and the shell's line each hold).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/test_temp_dir.h"
#include "bench/x11_terminal.h"
#include "ui/platform/linux/testing/xclip_owner.h"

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

// How many processes have `parent` as their parent now.
int children_of(pid_t parent) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream stat_file(entry.path() / "stat");
    std::string stat;
    if (!std::getline(stat_file, stat)) continue;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 4 > stat.size()) continue;
    if (std::atoi(stat.c_str() + close + 4) == parent) ++count;
  }
  return count;
}

// Waits until `pid` has `count` children; false when it has not within a minute.
bool children_become(pid_t pid, int count) {
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
       std::chrono::steady_clock::now() < deadline;
       std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
    if (children_of(pid) == count) return true;
  }
  return false;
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

// Opens `tabs` tabs one after another, each once its shell runs, then closes each, once the
// previous one's shell has gone; false when a shell never came or never went.
bool open_and_close_tabs(const bench::XvfbDisplay& xvfb, pid_t vorn, int tabs) {
  const int shells = children_of(vorn);
  for (int tab = 1; tab <= tabs; ++tab) {
    bench::xdotool(xvfb, {"key", "ctrl+shift+t"});
    if (!children_become(vorn, shells + tab)) return false;
  }
  for (int tab = tabs - 1; tab >= 0; --tab) {
    bench::xdotool(xvfb, {"key", "ctrl+shift+w"});
    if (!children_become(vorn, shells + tab)) return false;
  }
  return true;
}

void BM_VornTabsOpenedAndClosed(benchmark::State& state) {
  const bench::XvfbDisplay& xvfb = bench::default_xvfb();
  const auto terminal = bench::start_ready_terminal(state, xvfb, {VORN_EXECUTABLE});
  if (!terminal) return;
  constexpr int kTabsAtOnce = 20;
  constexpr int kRounds = 10;
  for (auto _ : state) {
    // The first tabs fill what the program keeps once for every tab to come (glyphs of the tab
    // bar, the shell's bootstrap, the allocator's arenas of the threads it starts).
    if (!open_and_close_tabs(xvfb, terminal->pid(), kTabsAtOnce)) {
      state.SkipWithError("a tab's shell never started or never ended");
      return;
    }
    terminal->pixels().settled();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double before = resident_megabytes(terminal->pid(), "RssAnon");
    for (int round = 0; round < kRounds; ++round) {
      if (!open_and_close_tabs(xvfb, terminal->pid(), kTabsAtOnce)) {
        state.SkipWithError("a tab's shell never started or never ended");
        return;
      }
    }
    terminal->pixels().settled();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double after = resident_megabytes(terminal->pid(), "RssAnon");
    state.counters["tabs"] = kTabsAtOnce * kRounds;
    state.counters["before_anon_MB"] = before;
    state.counters["after_anon_MB"] = after;
    state.counters["growth_anon_MB"] = after - before;
  }
}
BENCHMARK(BM_VornTabsOpenedAndClosed)->Unit(benchmark::kSecond)->Iterations(1);

void BM_VornOneLinePasteResident(benchmark::State& state) {
  const bench::XvfbDisplay& xvfb = bench::default_xvfb();
  const auto terminal = bench::start_ready_terminal(state, xvfb, {VORN_EXECUTABLE});
  if (!terminal) return;
  const base::TempDir dir;
  const std::filesystem::path source = dir.path() / "line.txt";
  std::ofstream(source) << "x=" << std::string(std::size_t{10} << 20, 'a');
  const vuvodo::linux_platform::testing::XclipOwner owner(xvfb.name(), "UTF8_STRING",
                                                          source.string());
  for (auto _ : state) {
    const std::vector<char> before = terminal->pixels().settled();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double resident_before = resident_megabytes(terminal->pid());
    bench::xdotool(xvfb, {"key", "ctrl+shift+v"});
    if (!terminal->pixels().changed_from(before, std::chrono::seconds(60))) {
      state.SkipWithError("the paste never showed");
      return;
    }
    terminal->pixels().settled(std::chrono::seconds(30));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double resident_after = resident_megabytes(terminal->pid());
    state.counters["before_MB"] = resident_before;
    state.counters["after_MB"] = resident_after;
    state.counters["growth_MB"] = resident_after - resident_before;
  }
}
BENCHMARK(BM_VornOneLinePasteResident)->Unit(benchmark::kSecond)->Iterations(1);

void BM_AlacrittyResident(benchmark::State& state) {
  resident(state, {"alacritty", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_AlacrittyResident)->Unit(benchmark::kSecond)->Iterations(1);

void BM_XtermResident(benchmark::State& state) {
  resident(state, {"xterm", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_XtermResident)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
