// The command input's work per keystroke, in a session whose history holds 10,000 commands:
// one character typed and taken back, through the edit, the autosuggestion lookup in the
// history and the layout and paint of the prompt and the editor in a headless window; the same
// after 1 and after 10,000 commands put into the same input and cleared when each finished
// (a keystroke after 10,000 must cost at most 1.5 times one after a single command); and the
// history search, which refilters and re-sorts the whole history on every typed character.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/terminal/history_search/history_search_matches.h"
#include "app/terminal/input/input_test_support.h"

namespace {

using namespace vorn::terminal;

// The fixture's harness outside a test.
struct BenchHarness : vorn::widget_testing::WidgetHarness {
  virtual ~BenchHarness() = default;
};

class KeystrokeBench : public input::testing::InputFixture<BenchHarness> {
 public:
  KeystrokeBench() {
    std::vector<std::string> history;
    for (int i = 0; i < 10'000; ++i) {
      history.push_back("git commit -m \"change number " + std::to_string(i) + "\"");
    }
    open_input({800, 200});
    bootstrap(tty::Shell::Zsh, "5.8", {}, std::move(history));
    type("git");
  }
  void keystroke(std::string_view text) { type(text); }
  void backspace() {
    edit([](vorn::editor::EditorView& view, vorn::editor::EditorView::Cx& cx) {
      view.backspace(cx);
    });
  }
  // What the terminal view does with the input once a command's block finishes.
  void finish_command() {
    edit([](vorn::editor::EditorView& view, vorn::editor::EditorView::Cx& cx) {
      view.clear_buffer_and_reset_undo(cx);
    });
  }
  std::size_t frames() { return headless(*window).scene_count(); }
};

void BM_InputKeystroke(benchmark::State& state) {
  KeystrokeBench bench;
  const std::size_t frames_before = bench.frames();
  for (auto _ : state) {
    // A character no history command continues with, so every keystroke searches them all.
    bench.keystroke("~");
    bench.backspace();
  }
  state.SetItemsProcessed(2 * state.iterations());
  state.counters["frames_per_keystroke"] = benchmark::Counter(
      static_cast<double>(bench.frames() - frames_before) / (2.0 * state.iterations()));
}
BENCHMARK(BM_InputKeystroke)->Unit(benchmark::kMicrosecond);

// Commands put in (each as one insertion, as a paste or a completion makes it) and cleared as
// each one's block finishes, then one keystroke and its backspace.
void BM_InputKeystrokeAfterCommands(benchmark::State& state) {
  KeystrokeBench bench;
  bench.backspace();
  bench.backspace();
  bench.backspace();
  for (int64_t command = 0; command < state.range(0); ++command) {
    bench.keystroke("echo " + std::to_string(1'000'000 + command));
    bench.finish_command();
  }
  bench.keystroke("git");
  for (auto _ : state) {
    bench.keystroke("~");
    bench.backspace();
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_InputKeystrokeAfterCommands)
    ->Arg(1)
    ->Arg(10'000)
    ->Iterations(2'000)
    ->Unit(benchmark::kMicrosecond);

using history_search::CommandHistoryItem;
using history_search::compute_matches;

// 10,000 commands of the shapes a real history holds.
std::vector<CommandHistoryItem> history() {
  const char* programs[] = {"git", "cargo", "make", "docker", "kubectl", "ls", "cd", "grep"};
  const char* arguments[] = {"status",   "commit -m 'fix build'", "run --release",
                             "-la /tmp", "logs -f web",           "test -- --nocapture",
                             "src/vorn", "-rn TODO app",          "push origin main"};
  std::vector<CommandHistoryItem> items;
  for (int i = 0; i < 10'000; ++i) {
    items.push_back(
        {std::string(programs[i % 8]) + " " + arguments[(i / 8) % 9] + " " + std::to_string(i)});
  }
  return items;
}

// One refilter per keystroke while "git st" is typed, one character at a time.
void BM_HistorySearchRefilterPerKeystroke(benchmark::State& state) {
  const std::vector<CommandHistoryItem> items = history();
  const std::string typed = "git st";
  size_t length = 0;
  for (auto _ : state) {
    length = length % typed.size() + 1;
    benchmark::DoNotOptimize(compute_matches(items, std::string_view(typed).substr(0, length)));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_HistorySearchRefilterPerKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
