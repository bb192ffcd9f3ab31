// Text buffer: single-character inserts at random offsets, one at a time and at 50 cursors in
// one edit, offset <-> point conversions on buffers of 10 KiB and 1 MiB that were edited in the
// same proportion, and the heap bytes such a buffer takes per fragment.

#include "app/editor/buffer.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/sum_tree/cursor.h"

namespace {

using vorn::editor::Buffer;
using vorn::editor::CharRange;
using vorn::editor::Point;

// Lines of 79 letters and a line break, `bytes` long.
std::string base_text(std::size_t bytes) {
  std::string text;
  text.reserve(bytes);
  for (std::size_t i = 0; text.size() < bytes; ++i) text += i % 80 == 79 ? '\n' : 'a' + i % 26;
  return text;
}

void insert_randomly(Buffer& buffer, std::mt19937& random) {
  const std::size_t offset = random() % (buffer.len() + 1);
  const CharRange range[] = {{offset, offset}};
  benchmark::DoNotOptimize(buffer.edit(range, "x", false));
}

void BM_Insert(benchmark::State& state) {
  Buffer buffer(0, base_text(state.range(0)));
  std::mt19937 random(1);
  for (auto _ : state) insert_randomly(buffer, random);
  state.SetItemsProcessed(state.iterations());
}

// One character typed at 50 cursors spread over the buffer, as a multi-cursor edit does.
void BM_InsertAtCursors(benchmark::State& state) {
  Buffer buffer(0, base_text(state.range(0)));
  std::mt19937 random(5);
  std::vector<CharRange> ranges(50);
  for (auto _ : state) {
    for (CharRange& range : ranges) {
      const std::size_t offset = random() % (buffer.len() + 1);
      range = {offset, offset};
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const CharRange& a, const CharRange& b) { return a.start < b.start; });
    benchmark::DoNotOptimize(buffer.edit(ranges, "x", false));
  }
  state.SetItemsProcessed(state.iterations());
}

// A buffer of `bytes`, with one random insert for every 10 bytes.
Buffer& edited_buffer(std::size_t bytes) {
  static std::map<std::size_t, Buffer> buffers;
  auto it = buffers.find(bytes);
  if (it == buffers.end()) {
    it = buffers.emplace(bytes, Buffer(0, base_text(bytes))).first;
    std::mt19937 random(2);
    for (std::size_t i = 0; i < bytes / 10; ++i) insert_randomly(it->second, random);
  }
  return it->second;
}

void BM_OffsetToPoint(benchmark::State& state) {
  const Buffer& buffer = edited_buffer(state.range(0));
  std::mt19937 random(3);
  std::vector<std::size_t> offsets(4096);
  for (std::size_t& offset : offsets) offset = random() % (buffer.len() + 1);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(buffer.point_for_offset(offsets[i++ & 4095]));
  state.SetItemsProcessed(state.iterations());
}

void BM_PointToOffset(benchmark::State& state) {
  const Buffer& buffer = edited_buffer(state.range(0));
  std::mt19937 random(4);
  std::vector<Point> points(4096);
  for (Point& point : points) point = *buffer.point_for_offset(random() % (buffer.len() + 1));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(buffer.to_char_offset(points[i++ & 4095]));
  state.SetItemsProcessed(state.iterations());
}

// Heap bytes held by an edited buffer (its whole text, fragments, insertions and their splits),
// per fragment.
void BM_MemoryPerFragment(benchmark::State& state) {
  const std::size_t bytes = state.range(0);
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    Buffer buffer(0, base_text(bytes));
    std::mt19937 random(2);
    for (std::size_t i = 0; i < bytes / 10; ++i) insert_randomly(buffer, random);
    const std::size_t held = mallinfo2().uordblks - before;
    std::size_t fragments = 0;
    auto walk = buffer.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
    while (walk.next_item()) ++fragments;
    state.counters["fragments"] = static_cast<double>(fragments);
    state.counters["bytes_per_fragment"] = static_cast<double>(held) / fragments;
  }
}

BENCHMARK(BM_Insert)
    ->Arg(10 << 10)
    ->Arg(1 << 20)
    ->Iterations(100'000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertAtCursors)
    ->Arg(10 << 10)
    ->Arg(1 << 20)
    ->Iterations(5'000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OffsetToPoint)->Arg(10 << 10)->Arg(1 << 20);
BENCHMARK(BM_PointToOffset)->Arg(10 << 10)->Arg(1 << 20);
BENCHMARK(BM_MemoryPerFragment)->Arg(1 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
