// Start-up as a user sees it: from exec of `vorn` to the first prompt of its shell under Xvfb,
// beside `xterm -e zsh` to its first prompt in the same run. Both shells read one .zshrc whose
// precmd hook writes a byte to a FIFO the benchmark waits on.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/test_temp_dir.h"
#include "bench/spawn_quietly.h"
#include "ui/platform/linux/testing/xvfb_display.h"

namespace {

namespace fs = std::filesystem;

vuvodo::linux_platform::testing::XvfbDisplay& display() {
  static vuvodo::linux_platform::testing::XvfbDisplay xvfb;
  return xvfb;
}

// A home for the shells and folders for the program, fresh for each run.
struct Sandbox {
  base::TempDir root;
  fs::path fifo = root.path() / "prompt";

  Sandbox() {
    fs::create_directories(root.path() / "zdot");
    ::mkdir((root.path() / "runtime").c_str(), 0700);
    std::ofstream(root.path() / "zdot" / ".zshrc")
        << "mark_prompt() { print -n x > \"$VORN_BENCH_FIFO\"; "
           "precmd_functions=(${precmd_functions:#mark_prompt}); }\n"
        << "precmd_functions+=(mark_prompt)\n";
    ::mkfifo(fifo.c_str(), 0600);
  }

  // What the program is started with on top of this process's environment.
  std::vector<std::string> environment() const {
    std::vector<std::string> env;
    const auto dir = [&](const char* name) { return (root.path() / name).string(); };
    for (const std::string& entry :
         {"DISPLAY=" + display().name(), std::string("SDL_VIDEODRIVER=x11"),
          "ZDOTDIR=" + dir("zdot"), "VORN_BENCH_FIFO=" + fifo.string(),
          std::string("VORN_SHELL_PATH=/bin/zsh"), "XDG_CONFIG_HOME=" + dir("config"),
          "XDG_DATA_HOME=" + dir("data"), "XDG_STATE_HOME=" + dir("state"),
          "XDG_RUNTIME_DIR=" + dir("runtime"), std::string("VORN_INTEGRATION=1")}) {
      env.push_back(entry);
    }
    return env;
  }
};

void run_to_first_prompt(benchmark::State& state, std::vector<std::string> argv) {
  if (!display().ok()) {
    state.SkipWithError(display().error().c_str());
    return;
  }
  for (auto _ : state) {
    Sandbox sandbox;
    // Opened before the start, so the shell's write never blocks on a missing reader.
    const int fifo = ::open(sandbox.fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = bench::spawn_quietly(argv, sandbox.environment());
    if (pid < 0) {
      ::close(fifo);
      state.SkipWithError("cannot start the program");
      break;
    }
    bool prompted = false;
    char byte = 0;
    while (!prompted && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
      pollfd ready{fifo, POLLIN, 0};
      if (::poll(&ready, 1, 100) > 0 && ::read(fifo, &byte, 1) == 1) prompted = true;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ::close(fifo);
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!prompted) {
      state.SkipWithError("no prompt within 30 s");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
  }
}

void BM_VornToFirstPrompt(benchmark::State& state) {
  run_to_first_prompt(state, {VORN_EXECUTABLE});
}
BENCHMARK(BM_VornToFirstPrompt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_XtermZshToFirstPrompt(benchmark::State& state) {
  run_to_first_prompt(state, {"xterm", "-e", "zsh"});
}
BENCHMARK(BM_XtermZshToFirstPrompt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
