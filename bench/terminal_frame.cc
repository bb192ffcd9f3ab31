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

#include "app/settings/settings.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/model/vt/processor.h"
#include "bench/idle_scheduler.h"
#include "bench/one_line_blocks.h"
#include "bench/software_target.h"
#include "ui/core/app_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/platform/linux/font_store.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/renderer.h"
#include "ui/text_layout/layout_cache.h"

namespace {

using namespace vorn::terminal;
namespace vu = vuvodo;

constexpr size_t kColumns = 200;
constexpr size_t kLines = 50;
constexpr size_t kHistory = 10'000;
constexpr float kCellWidth = 8;
constexpr float kCellHeight = 16;
constexpr vu::Vector2F kPane{kColumns * kCellWidth, kLines* kCellHeight};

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

struct Fixture {
  std::shared_ptr<vu::linux_platform::FontStore> store =
      std::make_shared<vu::linux_platform::FontStore>();
  std::shared_ptr<vu::fonts::Cache> fonts = std::make_shared<vu::fonts::Cache>(store);
  vorn::settings::Settings settings;
  SharedModel model;
  TerminalViewRenderContext context;
  ScreenLayoutChannel layouts;
  vu::assets::Cache assets;
  vu::RenderedViews rendered;
  vu::ViewParents parents;
  vu::text_layout::LayoutCache text_layout{store};
  vu::StackContext stack;
  vu::AppContext app{fonts};
  float total_lines = 0;
  size_t frame = 0;

  // `fill` adds the blocks to a bootstrapped list.
  template <typename Fill>
  explicit Fixture(Fill fill) {
    const auto hack = *store->load_font_family({"Hack"});
    settings =
        vorn::settings::Settings::create({hack, hack, hack}, vorn::user_config::VornConfig{});
    settings.theme = vorn::theme::built_in_theme(vorn::theme::ThemeKind::Dark);
    const SizeInfo size{kCellWidth, kCellHeight, kLines, kColumns, kPane.x, kPane.y};
    auto [listener, receivers] = make_channel_event_listener();
    model = std::make_shared<::base::FairMutex<TerminalModel>>(
        std::in_place, std::nullopt, BlockSize{size, kHistory, BlockPadding{}, 0.9f},
        Colors::from(settings.theme), listener, std::make_shared<bench::IdleScheduler>(), false,
        true, std::nullopt);
    auto m = model->lock();
    BlockList& blocks = m->block_list_mut();
    blocks.bootstrapped(BootstrappedValue{});
    fill(*m, blocks);
    total_lines = blocks.block_heights().summary().height;
    context.size_info.cell_width = kCellWidth;
    context.size_info.cell_height = kCellHeight;
    context.size_info.columns = kColumns;
    context.size_info.lines = kLines;
    context.size_info.width = kPane.x;
    context.size_info.height = kPane.y;
  }

  // Builds, lays out and paints the next frame, one line further down.
  std::unique_ptr<vu::Scene> next_frame() {
    context.scroll_position =
        static_cast<float>(frame++ % static_cast<size_t>(total_lines - kLines));
    BlockListElement element(model, context, {}, settings, nullptr, nullptr, layouts.sender());
    auto scene = std::make_unique<vu::Scene>(1, vu::fonts::ThinStrokes::Never);
    scene->start_layer(std::nullopt);
    vu::LayoutContext layout(rendered, parents, *fonts, text_layout);
    element.layout(vu::SizeConstraint::strict(kPane), layout, app);
    vu::AfterLayoutContext after(rendered, *fonts);
    element.after_layout(after, app);
    vu::PaintContext cx(rendered, *fonts, assets, stack, *scene);
    element.paint({0, 0}, cx, app);
    scene->stop_layer();
    return scene;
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
  vu::linux_platform::Renderer renderer(f.fonts, vu::fonts::ThinStrokes::Never);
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
