// The terminal view's links and find, timed on the main thread of a headless window:
// - a pointer move onto another link of a full 200-column row of a 200 x 50 screen, until the
//   link is under the mouse and the next frame is drawn (the 40 ms debounce is skipped by moving
//   the clock); for paths, the filesystem check runs on its worker and is not main-thread time;
// - one keystroke of a find query over 100,000 lines of output, and the model lock's hold for
//   the search it runs.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include <chrono>
#include <string>

#include "app/config/flag_states.h"
#include "app/terminal/view/block_list_composition.h"
#include "app/terminal/view/pane_geometry.h"
#include "app/terminal/view/terminal_view_test_support.h"
#include "base/test_temp_dir.h"

namespace {

using namespace vorn::terminal;
namespace ta = terminal_action;

double thread_cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr size_t kColumns = 200;
constexpr size_t kLines = 50;

// The fixture's view over a session of `columns` x `lines` with room for `history` rows.
class ViewBench : public vorn::terminal::testing::TerminalViewFixture {
 public:
  ViewBench(size_t history, std::string pwd) {
    vorn::features::FLAG_STATES().insert(vorn::features::FeatureFlag::SupportFileLink, true);
    // The window's size decides the grid's: one that fits 200 columns and 50 lines.
    const SizeInfo size{8, 16, kLines, kColumns, kColumns * 8.0f, kLines * 16.0f};
    model = std::make_shared<::base::FairMutex<TerminalModel>>(
        std::in_place, std::nullopt, BlockSize{size, history, BlockPadding{}, 0.9f},
        vorn::terminal::testing::plain_colors(), listener.listener, scheduler, false, true,
        std::nullopt, TerminalModelOptions{});
    TerminalViewArgs args{.model = model,
                          .notifier = notifier,
                          .receivers = std::move(*listener.receivers),
                          .settings = settings.receiver,
                          .lifecycle = lifecycle.receiver,
                          .server_api = server_api,
                          .history = this->history(),
                          .shell = tty::Shell::Zsh,
                          .size_info = PaneSizeInfo{size, 20, 1}};
    open_view(std::move(args), {2000, 1200});
    platform->run_until_idle();
    // Exactly 200 columns of the real font, beside the scrollbar's gutter.
    const PaneSizeInfo first = read([](const TerminalView& v) { return v.size_info(); });
    headless(*window).resize({kColumns * first.cell_width + 2 * kBlockListHorizontalPadding +
                                  kScrollbarGutterWidth + 0.5f,
                              (kLines + 4) * first.cell_height + 120},
                             1);
    platform->run_until_idle();
    auto m = model->lock();
    m->block_list_mut().bootstrapped(BootstrappedValue{});
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    PrecmdValue prompt;
    prompt.pwd = std::move(pwd);
    m->block_list_mut().precmd(prompt);
  }
  size_t columns() {
    return read([](const TerminalView& v) { return v.size_info().columns; });
  }
  // Block 1 prints `text` and keeps running, as a long command does.
  void run_and_print(std::string_view text) {
    run_command();
    feed(text);
    update([](TerminalView&, TerminalView::Cx& cx) { cx.notify(); });
  }
  void hover(size_t row, size_t col) {
    const WithinModel<Point> point{
        WithinBlock<Point>{Point{AbsoluteRow(row), Column(col)}, BlockIndex{1}, GridType::Output}};
    act(ta::MaybeLinkHover{point, FromEditor::No});
    platform->advance_clock(std::chrono::milliseconds(50));
    platform->run_until_idle();
  }
  bool has_link() {
    return read([](const TerminalView& v) { return v.link_under_mouse().has_value(); });
  }
};

// A row of 200 columns: URLs and paths between words.
std::string link_row(size_t columns) {
  std::string row;
  for (int i = 0; row.size() < columns; ++i) {
    row +=
        i % 2 == 0 ? fmt::format("https://example.com/p{:02} ", i) : fmt::format("f{:02}.c:3 ", i);
  }
  row.resize(columns);
  return row;
}

void BM_PointerMoveUntilUrlHighlighted(benchmark::State& state) {
  base::TempDir dir;
  ViewBench bench(10'000, dir.path().string());
  std::string screen;
  for (size_t line = 0; line < kLines; ++line) screen += link_row(bench.columns()) + "\r\n";
  bench.run_and_print(screen);
  // Two URLs of the bottom-most full row, in turn, so every move finds a new link.
  const size_t row = kLines - 2;
  const size_t url_a = 3;
  const size_t url_b = 32 + 3;
  bool toggle = false;
  for (auto _ : state) {
    const double start = thread_cpu_seconds();
    bench.hover(row, toggle ? url_a : url_b);
    toggle = !toggle;
    state.SetIterationTime(thread_cpu_seconds() - start);
    if (!bench.has_link()) state.SkipWithError("no link under the mouse");
  }
  state.counters["columns"] = static_cast<double>(bench.columns());
}
BENCHMARK(BM_PointerMoveUntilUrlHighlighted)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PointerMoveUntilPathHighlighted(benchmark::State& state) {
  base::TempDir dir;
  for (int i = 0; i < 40; ++i) dir.write(fmt::format("f{:02}.c", i), "x");
  ViewBench bench(10'000, dir.path().string());
  std::string screen;
  for (size_t line = 0; line < kLines; ++line) screen += link_row(bench.columns()) + "\r\n";
  bench.run_and_print(screen);
  const size_t row = kLines - 2;
  // "f01.c:3" and "f03.c:3", after the first and second URL.
  const size_t path_a = 24 + 1;
  const size_t path_b = 32 + 24 + 1;
  bool toggle = false;
  for (auto _ : state) {
    double main_thread = 0;
    double start = thread_cpu_seconds();
    bench.hover(row, toggle ? path_a : path_b);
    toggle = !toggle;
    main_thread += thread_cpu_seconds() - start;
    // The worker's time is not the main thread's: only the handling of its answer is. The
    // main thread sleeps until the answer is posted, as the program's loop does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!bench.has_link() && std::chrono::steady_clock::now() < deadline) {
      bench.platform->wait_for_task(deadline);
      start = thread_cpu_seconds();
      bench.platform->run_until_idle();
      main_thread += thread_cpu_seconds() - start;
    }
    state.SetIterationTime(main_thread);
    if (!bench.has_link()) state.SkipWithError("no path under the mouse");
  }
}
BENCHMARK(BM_PointerMoveUntilPathHighlighted)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr size_t kFindHistory = 100'000;

std::string find_history() {
  std::string out;
  for (size_t line = 0; line < kFindHistory; ++line) {
    out += fmt::format("{:06} compiling src/module_{}.cc ... {}\r\n", line, line % 977,
                       line % 50 == 0 ? "error: expected ';'" : "ok");
  }
  return out;
}

class FindBench : public ViewBench {
 public:
  FindBench() : ViewBench(kFindHistory + 100, "/") {
    run_and_print(find_history());
    act(ta::ShowFindBar{});
  }
  void type_query(std::string query) {
    auto bar = read([](const TerminalView& v) { return v.find_bar(); });
    app.update([&](vuvodo::MutableAppContext& store) {
      bar.update(store, [&](find::Find&, find::Find::Cx& cx) {
        cx.emit(find::event::QueryChanged{std::move(query)});
      });
    });
    platform->run_until_idle();
  }
};

// "erro" then "error": each keystroke searches every line again.
void BM_FindKeystrokeOver100kLines(benchmark::State& state) {
  FindBench bench;
  bool longer = false;
  for (auto _ : state) {
    const double start = thread_cpu_seconds();
    bench.type_query(longer ? "error" : "erro");
    longer = !longer;
    state.SetIterationTime(thread_cpu_seconds() - start);
  }
  state.counters["matches"] = static_cast<double>(bench.model->lock()->find_state().num_matches());
}
BENCHMARK(BM_FindKeystrokeOver100kLines)->UseManualTime()->Unit(benchmark::kMillisecond);

// The part of a keystroke spent holding the model lock: the search itself.
void BM_FindLockHoldOver100kLines(benchmark::State& state) {
  FindBench bench;
  bool longer = false;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      auto m = bench.model->lock();
      benchmark::DoNotOptimize(
          m->update_find(find_option::Query{longer ? "error" : "erro"}, false));
    }
    longer = !longer;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_FindLockHoldOver100kLines)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
