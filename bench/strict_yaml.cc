// The strict YAML reader against yaml-cpp's own parse of the same text: a mapping of 4 MB with
// one key per line, read as a record (the duplicate-key check walks every key).

#include <benchmark/benchmark.h>
#include <yaml-cpp/yaml.h>

#include <string>

#include "base/strict_yaml.h"

namespace {

std::string large_mapping() {
  std::string text;
  for (int i = 0; text.size() < 4'000'000; ++i) {
    text += "key_" + std::to_string(i) + ": value number " + std::to_string(i) + "\n";
  }
  return text;
}

void BM_YamlCppLoad(benchmark::State& state) {
  const std::string text = large_mapping();
  for (auto _ : state) {
    benchmark::DoNotOptimize(YAML::Load(text));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_YamlCppLoad)->Unit(benchmark::kMillisecond);

void BM_StrictYamlRecord(benchmark::State& state) {
  const std::string text = large_mapping();
  for (auto _ : state) {
    auto document = base::yaml::parse_document(text);
    base::yaml::RecordReader record(*document, "Theme");
    std::string value;
    record.defaulted("key_1", value, base::yaml::read_text);
    benchmark::DoNotOptimize(record.finish(value));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_StrictYamlRecord)->Unit(benchmark::kMillisecond);

}  // namespace
