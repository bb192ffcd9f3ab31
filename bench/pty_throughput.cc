// 64 MiB of dense output from a real child (cat of a file) through a PTY: parsed into a
// session's terminal model by the session's I/O thread, against the same bytes read from the
// PTY and thrown away. A second thread takes the model lock as the user interface would and
// reports the longest it had to wait.
#include <benchmark/benchmark.h>
#include <poll.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "app/terminal/event_loop/test_session.h"
#include "base/test_temp_dir.h"
#include "bench/terminal_input.h"

namespace {

using namespace vorn::terminal;

constexpr size_t kOutputBytes = 64u << 20;
const SizeInfo kSize{8, 16, 50, 200};

// The output the child prints, kept in a file.
const std::filesystem::path& dense_file() {
  static base::TempDir dir;
  static const std::filesystem::path path = [] {
    std::string out = bench::dense_ascii_lines(kOutputBytes);
    out.resize(kOutputBytes);
    return dir.write("dense", out);
  }();
  return path;
}

tty::Pty spawn_cat() {
  tty::ChildCommand command{
      "/bin/cat", {dense_file().string()}, {"PATH=/usr/bin:/bin"}, std::nullopt};
  auto pty = tty::Pty::spawn(command, {50, 200, 3200, 800});
  if (!pty) std::abort();
  return std::move(*pty);
}

using Clock = std::chrono::steady_clock;

// Into the model through the session's I/O thread; the longest lock wait of a second thread.
Clock::duration into_model(int64_t& max_wait_us) {
  testing::TestSession session(kSize);
  std::atomic<bool> done = false;
  std::thread ui([&] {
    while (!done) {
      const auto start = Clock::now();
      { auto model = session.model->lock(); }
      const auto waited =
          std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
      max_wait_us = std::max<int64_t>(max_wait_us, waited);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const auto start = Clock::now();
  session.start(spawn_cat(), {});
  if (!session.wait_for<event::ChildExited>(std::chrono::seconds(120))) std::abort();
  const auto elapsed = Clock::now() - start;
  done = true;
  ui.join();
  return elapsed;
}

Clock::duration read_and_discard() {
  std::vector<char> buffer(65'535);
  const auto start = Clock::now();
  tty::Pty pty = spawn_cat();
  size_t total = 0;
  while (true) {
    auto result = pty.read(buffer);
    if (!result || result->status == tty::ReadStatus::kEndOfInput) break;
    if (result->status == tty::ReadStatus::kWouldBlock) {
      struct pollfd fd {
        pty.master_fd(), POLLIN, 0
      };
      ::poll(&fd, 1, -1);
      continue;
    }
    total += result->size;
  }
  benchmark::DoNotOptimize(total);
  return Clock::now() - start;
}

// The two alternate within each iteration, so that the machine's load weighs on both alike.
void BM_PtyThroughput(benchmark::State& state) {
  dense_file();
  Clock::duration model_time{};
  Clock::duration discard_time{};
  int64_t max_wait_us = 0;
  for (auto _ : state) {
    discard_time += read_and_discard();
    model_time += into_model(max_wait_us);
  }
  const double mib = static_cast<double>(state.iterations()) * kOutputBytes / (1 << 20);
  const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  state.counters["discard_MiB_per_s"] = mib / seconds(discard_time);
  state.counters["model_MiB_per_s"] = mib / seconds(model_time);
  state.counters["model_over_discard"] = seconds(discard_time) / seconds(model_time);
  state.counters["max_ui_lock_wait_us"] = static_cast<double>(max_wait_us);
}

BENCHMARK(BM_PtyThroughput)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
