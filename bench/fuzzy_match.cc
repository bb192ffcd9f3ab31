// Fuzzy matching: one typed query against 1,000 command descriptions, as a palette or the
// binding search refilters its whole list on each typed character, and one long history
// command.

#include "base/fuzzy_match.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> descriptions() {
  const char* words[] = {"Split", "Pane", "Toggle", "Block", "Tab",     "Open",  "Close",
                         "Copy",  "Find", "Select", "Font",  "Palette", "Theme", "Workflow"};
  std::vector<std::string> out;
  for (int i = 0; i < 1000; ++i) {
    out.push_back(std::string(words[i % 14]) + " " + words[(i / 14) % 14] + " " +
                  words[(i / 196) % 14] + " " + std::to_string(i));
  }
  return out;
}

void BM_FuzzyMatchThousandDescriptions(benchmark::State& state) {
  const std::vector<std::string> texts = descriptions();
  for (auto _ : state) {
    size_t matched = 0;
    for (const std::string& text : texts) {
      matched += base::match_indices_case_insensitive(text, "spt").has_value();
    }
    benchmark::DoNotOptimize(matched);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_FuzzyMatchThousandDescriptions);

void BM_FuzzyMatchLongCommand(benchmark::State& state) {
  std::string command;
  while (command.size() < 4096) {
    command += "git log --oneline --graph --decorate --all | grep -v merge ";
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(base::match_indices_case_insensitive(command, "glgdm"));
  }
}
BENCHMARK(BM_FuzzyMatchLongCommand);

}  // namespace
