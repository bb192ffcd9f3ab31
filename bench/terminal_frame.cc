// One frame of a 200 x 50 terminal pane over 10,000 lines of SGR-coloured history, scrolled
// one line per frame: the block list element built, laid out and painted into a scene
// (BuildLayoutPaint), and the same frame drawn offscreen on Mesa's software rasteriser
// (DrawnFrame, which waits for the pixels). The same two over lists of 1,000 and 10,000
// finished one-line blocks (OneLineBlocks).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "app/terminal/model/vt/processor.h"
#include "bench/block_list_pane.h"
#include "bench/one_line_blocks.h"
#include "bench/software_target.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace {

using namespace vorn::terminal;
namespace vu = vuvodo;

constexpr size_t kLines = bench::BlockListPane::kLines;
constexpr size_t kHistory = bench::BlockListPane::kHistory;
constexpr vu::Vector2F kPane = bench::BlockListPane::kSize;

// Lines like `ls --color` and compiler output: several SGR runs per line.
std::string coloured_history() {
  std::string out;
  for (size_t line = 0; line < kHistory; ++line) {
    out += fmt::format(
        "\x1b[1;34m{:05}\x1b[0m  \x1b[32mdrwxr-xr-x\x1b[0m user \x1b[33mstaff\x1b[0m "
        "\x1b[38;5;{}m{:>8}\x1b[0m \x1b[4mDec 19 07:31\x1b[0m \x1b[41;97m error \x1b[0m "
        "src/terminal/view/block_list_element.cc:{}: \x1b[2mexpected ';' before '}}'\x1b[0m "
        "\x1b[38;2;200;120;40mrgb\x1b[0m\r\n",
        line, 16 + line % 200, line * 37, line % 900);
  }
  return out;
}

// A pane whose frames go one line further down each time.
struct Fixture {
  bench::BlockListPane pane;
  float total_lines = 0;
  size_t frame = 0;

  template <typename Fill>
  explicit Fixture(Fill fill) : pane(fill), total_lines(pane.total_lines()) {}

  std::unique_ptr<vu::Scene> next_frame() {
    return pane.paint(static_cast<float>(frame++ % static_cast<size_t>(total_lines - kLines)));
  }
};

void cat_coloured_history(TerminalModel& model, BlockList& blocks) {
  blocks.precmd(PrecmdValue{});
  blocks.start_active_block();
  Processor processor;
  DiscardingWriter replies;
  processor.advance(model, replies, std::string_view("cat build.log"));
  blocks.preexec();
  processor.advance(model, replies, coloured_history());
  blocks.block_finished(BlockFinishedValue{0});
  blocks.precmd(PrecmdValue{});
}

Fixture& long_output() {
  static Fixture instance(cat_coloured_history);
  return instance;
}

// One list per count, made when first asked for.
Fixture& one_line_blocks(size_t count) {
  static std::map<size_t, std::unique_ptr<Fixture>> lists;
  std::unique_ptr<Fixture>& list = lists[count];
  if (!list) {
    list = std::make_unique<Fixture>(
        [count](TerminalModel&, BlockList& blocks) { bench::add_one_line_blocks(blocks, count); });
  }
  return *list;
}

void build_layout_paint(benchmark::State& state, Fixture& f) {
  for (auto _ : state) benchmark::DoNotOptimize(f.next_frame());
}

void BuildLayoutPaint(benchmark::State& state) { build_layout_paint(state, long_output()); }
BENCHMARK(BuildLayoutPaint)->Unit(benchmark::kMillisecond);

void BuildLayoutPaintOneLineBlocks(benchmark::State& state) {
  build_layout_paint(state, one_line_blocks(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BuildLayoutPaintOneLineBlocks)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void drawn_frame(benchmark::State& state, Fixture& f) {
  auto target =
      *bench::software_target({static_cast<int32_t>(kPane.x), static_cast<int32_t>(kPane.y)});
  vu::linux_platform::Renderer renderer(f.pane.fonts, vu::fonts::ThinStrokes::Never);
  target->bind();
  for (auto _ : state) {
    auto scene = f.next_frame();
    renderer.draw_scene(*scene, target->drawable_size());
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void DrawnFrame(benchmark::State& state) { drawn_frame(state, long_output()); }
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawnFrameOneLineBlocks(benchmark::State& state) {
  drawn_frame(state, one_line_blocks(static_cast<size_t>(state.range(0))));
}
BENCHMARK(DrawnFrameOneLineBlocks)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
