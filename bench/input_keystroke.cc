// One character typed into a session's command input whose history holds 10,000 commands, and
// taken back: each keystroke goes through the edit, the autosuggestion lookup in the history,
// and the layout and paint of the prompt and the editor in a headless window.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
  std::size_t frames() { return headless(*window).scenes().size(); }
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

}  // namespace
