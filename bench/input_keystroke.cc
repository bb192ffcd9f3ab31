// The command input's work per keystroke: the history search refilters and re-sorts the whole
// loaded history on every typed character, on the main thread.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/terminal/history_search/history_search_matches.h"

namespace {

using vorn::terminal::history_search::CommandHistoryItem;
using vorn::terminal::history_search::compute_matches;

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
