// `cat` of 5 MiB of random bytes, two ways in one run: through a real PTY into a session's model
// with no user interface (the model's own time, as in bench/pty_throughput, at the grid of
// vorn's window), and in a terminal's window under Xvfb, vorn's beside alacritty's and xterm's
// at one pixel size, from the press of Return until a mark printed after the bytes (a line of
// red or blue background, after a cancel and a full reset, since the bytes leave the terminal
// in any state) is on the screen.
// RandomBytesStages splits the window's work on the same bytes into its stages, each timed
// alone in one process: parsing into a pane's model, painting the pane into a scene (glyph
// lookups and fallback fonts), encoding it (glyph rasterisation and atlas uploads) and drawing
// it offscreen on Mesa's software rasteriser, with one frame per 128 KiB of input.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/terminal/event_loop/test_session.h"
#include "app/terminal/model/vt/processor.h"
#include "base/test_temp_dir.h"
#include "bench/block_list_pane.h"
#include "bench/mark_after_return.h"
#include "bench/screen_mark.h"
#include "bench/software_target.h"
#include "bench/x11_terminal.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace {

using namespace vorn::terminal;
using Clock = std::chrono::steady_clock;

constexpr size_t kRandomBytes = 5u << 20;

struct RandomBytesFiles {
  base::TempDir dir;
  std::filesystem::path random;
  std::string bytes;
  RandomBytesFiles() {
    std::mt19937 rng(46);
    std::string bytes(kRandomBytes, '\0');
    for (char& byte : bytes) byte = static_cast<char>(rng() & 0xFF);
    random = dir.write("random.bin", bytes);
    this->bytes = std::move(bytes);
    for (const bench::ScreenMark& mark : bench::kScreenMarks) {
      // CAN ends any sequence the bytes left open, ST any string, RIS the rest.
      dir.write(mark.file, std::string("\x18\x1b\\\x1b"
                                       "c") +
                               mark.sgr + std::string(64, ' ') + "\x1b[0m\r\n");
    }
  }
};

const RandomBytesFiles& random_bytes_files() {
  static const RandomBytesFiles instance;
  return instance;
}

Clock::duration random_bytes_into_model(size_t lines, size_t columns) {
  testing::TestSession session(SizeInfo{8, 16, lines, columns});
  tty::ChildCommand command{
      "/bin/cat", {random_bytes_files().random.string()}, {"PATH=/usr/bin:/bin"}, std::nullopt};
  auto pty = tty::Pty::spawn(command, {static_cast<uint32_t>(lines), static_cast<uint32_t>(columns),
                                       bench::kWindowWidth, bench::kWindowHeight});
  if (!pty) std::abort();
  const auto start = Clock::now();
  session.start(std::move(*pty), {});
  if (!session.wait_for<event::ChildExited>(std::chrono::seconds(120))) std::abort();
  return Clock::now() - start;
}

// The time until the mark shows, or why it could not be measured.
std::variant<Clock::duration, std::string> random_bytes_in_window(bench::X11Terminal& terminal,
                                                                  size_t run) {
  const bench::ScreenMark& mark = bench::kScreenMarks[run % 2];
  const auto& files = random_bytes_files();
  // The replies to queries among the bytes reach the shell as input once `cat` is done; `read`
  // takes them so that they never reach the next command line.
  bench::type(bench::default_xvfb(), "cat " + files.random.string() + " " +
                                         (files.dir.path() / mark.file).string() +
                                         "; read -r -s -t 2 -d '' -n 1000000 _");
  const size_t before = bench::count_mark(terminal.pixels().settled(), mark);
  const std::optional<Clock::duration> shown = bench::time_until_mark_after_return(
      bench::default_xvfb(), terminal, mark, before, std::chrono::seconds(600));
  if (!shown) return std::string("the mark never showed within 600 s");
  // The shell's `read` gives up 2 s after the last reply.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  terminal.pixels().settled();
  return *shown;
}

// The two alternate within each iteration, so that the machine's load weighs on both alike.
void BM_RandomBytesWindowAgainstModel(benchmark::State& state) {
  random_bytes_files();
  const auto terminal =
      bench::start_ready_terminal(state, bench::default_xvfb(), {VORN_EXECUTABLE});
  if (!terminal) return;
  const auto grid = bench::report_grid(state, *terminal);
  if (!grid) return;
  const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  std::vector<double> window_s, model_s;
  size_t run = 0;
  for (auto _ : state) {
    model_s.push_back(seconds(random_bytes_into_model(grid->first, grid->second)));
    auto window = random_bytes_in_window(*terminal, run++);
    if (auto* error = std::get_if<std::string>(&window)) {
      state.SkipWithError(error->c_str());
      return;
    }
    window_s.push_back(seconds(std::get<Clock::duration>(window)));
    state.SetIterationTime(window_s.back());
  }
  std::sort(window_s.begin(), window_s.end());
  std::sort(model_s.begin(), model_s.end());
  const double window_median = window_s[window_s.size() / 2];
  const double model_median = model_s[model_s.size() / 2];
  state.counters["window_s"] = window_median;
  state.counters["model_s"] = model_median;
  state.counters["window_over_model"] = window_median / model_median;
}
BENCHMARK(BM_RandomBytesWindowAgainstModel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The same bytes in another terminal's window of the same size, beside vorn's window_s above.
void random_bytes_in_peer(benchmark::State& state, const std::vector<std::string>& argv) {
  random_bytes_files();
  const auto terminal = bench::start_ready_terminal(state, bench::default_xvfb(), argv);
  if (!terminal || !bench::report_grid(state, *terminal)) return;
  std::vector<double> window_s;
  size_t run = 0;
  for (auto _ : state) {
    auto window = random_bytes_in_window(*terminal, run++);
    if (auto* error = std::get_if<std::string>(&window)) {
      state.SkipWithError(error->c_str());
      return;
    }
    window_s.push_back(std::chrono::duration<double>(std::get<Clock::duration>(window)).count());
    state.SetIterationTime(window_s.back());
  }
  std::sort(window_s.begin(), window_s.end());
  state.counters["window_s"] = window_s[window_s.size() / 2];
}

void BM_AlacrittyRandomBytesWindow(benchmark::State& state) {
  random_bytes_in_peer(state, {"alacritty", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_AlacrittyRandomBytesWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_XtermRandomBytesWindow(benchmark::State& state) {
  random_bytes_in_peer(state, {"xterm", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_XtermRandomBytesWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_RandomBytesStages(benchmark::State& state) {
  constexpr size_t kReadBytes = 64u << 10;
  constexpr size_t kReadsPerFrame = 2;
  const std::string& bytes = random_bytes_files().bytes;
  auto target = bench::software_target({static_cast<int32_t>(bench::BlockListPane::kSize.x),
                                        static_cast<int32_t>(bench::BlockListPane::kSize.y)});
  if (!target) {
    state.SkipWithError(target.error().to_string().c_str());
    return;
  }
  using StageClock = std::chrono::steady_clock;
  StageClock::duration parse{}, paint{}, encode{}, draw{};
  size_t frames = 0;
  uint64_t atlas_reclaims = 0;
  for (auto _ : state) {
    Processor processor;
    DiscardingWriter replies;
    bench::BlockListPane pane([&](TerminalModel& model, BlockList& blocks) {
      blocks.precmd(PrecmdValue{});
      blocks.start_active_block();
      processor.advance(model, replies, std::string_view("cat random.bin"));
      blocks.preexec();
    });
    vuvodo::linux_platform::Renderer renderer(pane.fonts, vuvodo::fonts::ThinStrokes::Never);
    (*target)->bind();
    const uint64_t generation = renderer.glyph_cache().generation();
    const auto timed = [](StageClock::duration& total, auto&& work) {
      const auto start = StageClock::now();
      work();
      total += StageClock::now() - start;
    };
    size_t reads = 0;
    for (size_t at = 0; at < bytes.size(); at += kReadBytes) {
      timed(parse, [&] {
        auto model = pane.model->lock();
        processor.advance(
            *model, replies,
            std::string_view(bytes).substr(at, std::min(kReadBytes, bytes.size() - at)));
      });
      if (++reads % kReadsPerFrame != 0 && at + kReadBytes < bytes.size()) continue;
      std::unique_ptr<vuvodo::Scene> scene;
      timed(paint, [&] {
        const float lines = pane.total_lines();
        scene = pane.paint(std::max(0.0f, lines - bench::BlockListPane::kLines));
      });
      timed(encode, [&] { renderer.encode_frame(*scene, (*target)->drawable_size()); });
      timed(draw, [&] {
        renderer.draw_scene(*scene, (*target)->drawable_size());
        glFinish();
      });
      ++frames;
    }
    atlas_reclaims += renderer.glyph_cache().generation() - generation;
  }
  const auto seconds = [&](StageClock::duration d) {
    return std::chrono::duration<double>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["parse_s"] = seconds(parse);
  state.counters["paint_s"] = seconds(paint);
  state.counters["encode_s"] = seconds(encode);
  state.counters["draw_s"] = seconds(draw);
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["atlas_reclaims"] =
      static_cast<double>(atlas_reclaims) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RandomBytesStages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
