// Text buffer: single-character inserts at random offsets, one at a time and at 50 cursors in
// one edit, against the same insert into a std::string; typing and deleting over and over at
// one place; inserting in each pattern of a single author; offset <-> point conversions on buffers
// of 10 KiB and 1 MiB that were edited in the same proportion, and the heap bytes such a buffer
// takes per fragment.

#include "app/editor/buffer.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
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

// The same single-character insert at random offsets into a plain string, the yardstick the
// buffer's insert is held to (at most half its time at 1 MiB).
void BM_InsertIntoString(benchmark::State& state) {
  std::string text = base_text(state.range(0));
  std::mt19937 random(1);
  for (auto _ : state) {
    text.insert(random() % (text.size() + 1), 1, 'x');
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// The time of the first and of the last window of `window` steps in a run of `steps`.
class FirstAndLastWindow {
 public:
  FirstAndLastWindow(int steps, int window) : steps_(steps), window_(window) {}

  // After step `step` (counted from 1).
  void stepped(int step) {
    if (step % window_ != 0) return;
    const Clock::time_point now = Clock::now();
    const double us = std::chrono::duration<double, std::micro>(now - window_start_).count();
    if (step == window_) first_us = us;
    if (step == steps_) last_us = us;
    window_start_ = now;
  }

  double first_us = 0;
  double last_us = 0;

 private:
  using Clock = std::chrono::steady_clock;
  int steps_;
  int window_;
  Clock::time_point window_start_ = Clock::now();
};

// 100,000 pairs of one character typed and taken back at one place of a 10 KiB buffer, as a
// user does who types and corrects at the same spot. An edit there must not slow down or hold
// more memory with the edits made there before it: the last 1,000 pairs take at most twice the
// first 1,000, and the buffer holds at most 10 MB more at the end than at the start.
void BM_TypeAndDeleteAtOnePlace(benchmark::State& state) {
  constexpr int kPairs = 100'000;
  constexpr int kWindow = 1'000;
  for (auto _ : state) {
    Buffer buffer(0, base_text(10 << 10));
    const std::size_t at = 5'000;
    const CharRange insert[] = {{at, at}};
    const CharRange remove[] = {{at, at + 1}};
    const std::size_t before = mallinfo2().uordblks;
    FirstAndLastWindow times(kPairs, kWindow);
    for (int pair = 1; pair <= kPairs; ++pair) {
      benchmark::DoNotOptimize(buffer.edit(insert, "x", false));
      benchmark::DoNotOptimize(buffer.edit(remove, "", false));
      times.stepped(pair);
    }
    const double held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    state.counters["first_1000_pairs_us"] = times.first_us;
    state.counters["last_1000_pairs_us"] = times.last_us;
    state.counters["last_over_first"] = times.last_us / times.first_us;
    state.counters["held_MB"] = held / 1e6;
  }
}

// 64,000 inserts made in one of the patterns of a single author into a buffer of 10 KiB or 1 MiB,
// each insert one character:
// - typing: each after the one before;
// - pairs: an opening bracket, then its closing one after it with the cursor left between them,
//   as the editor closes a bracket, again and again inside the last pair;
// - inside pairs: a pair, then three characters typed inside it, again and again;
// - over the closing one: a pair, a character typed inside it, the cursor stepped over the
//   closing bracket;
// - at the middle of the text (half its length), at its start, again and again at one place
//   (each before the one inserted last), at random places.
// Neither the time of an insert nor the memory per inserted character may grow with the inserts
// made before: the last 1,000 inserts take at most twice the first 1,000, and the bytes the buffer
// holds per inserted character stay within a few hundred. The longest fragment id is reported in
// digits.
enum class InsertPattern { Typing, Pairs, InsidePairs, OverClosing, Middle, Start, OnePlace, Random };

void BM_InsertPattern(benchmark::State& state, InsertPattern pattern) {
  constexpr int kInserts = 64'000;
  constexpr int kWindow = 1'000;
  const auto base_bytes = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    Buffer buffer(0, base_text(base_bytes));
    const std::size_t base_held = mallinfo2().uordblks - before;
    std::mt19937 random(6);
    std::size_t cursor = base_bytes / 2;
    int inserts = 0;
    FirstAndLastWindow times(kInserts, kWindow);
    const auto insert = [&](std::size_t at, const char* text) {
      if (inserts == kInserts) return;
      const CharRange range[] = {{at, at}};
      benchmark::DoNotOptimize(buffer.edit(range, text, false));
      times.stepped(++inserts);
    };
    const auto pair = [&] {
      insert(cursor, "(");
      insert(cursor + 1, ")");
      ++cursor;
    };
    while (inserts < kInserts) {
      switch (pattern) {
        case InsertPattern::Typing: insert(cursor++, "x"); break;
        case InsertPattern::Pairs: pair(); break;
        case InsertPattern::InsidePairs:
          pair();
          for (int i = 0; i < 3; ++i) insert(cursor++, "y");
          break;
        case InsertPattern::OverClosing:
          pair();
          insert(cursor++, "y");
          ++cursor;
          break;
        case InsertPattern::Middle: insert(buffer.len() / 2, "x"); break;
        case InsertPattern::Start: insert(0, "x"); break;
        case InsertPattern::OnePlace: insert(base_bytes / 2, "x"); break;
        case InsertPattern::Random: insert(random() % (buffer.len() + 1), "x"); break;
      }
    }
    const double held = static_cast<double>(mallinfo2().uordblks - before - base_held);
    std::size_t longest_id = 0;
    auto walk = buffer.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
    while (const vorn::editor::Fragment* fragment = walk.next_item()) {
      longest_id = std::max(longest_id, fragment->id.digits().size());
    }
    state.counters["first_1000_us"] = times.first_us;
    state.counters["last_1000_us"] = times.last_us;
    state.counters["last_over_first"] = times.last_us / times.first_us;
    state.counters["bytes_per_char"] = held / kInserts;
    state.counters["longest_id_digits"] = static_cast<double>(longest_id);
  }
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
BENCHMARK(BM_InsertIntoString)
    ->Arg(1 << 20)
    ->Iterations(100'000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeAndDeleteAtOnePlace)->Iterations(1)->Unit(benchmark::kMillisecond);
void insert_pattern_runs(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("base")->Arg(10 << 10)->Arg(1 << 20)->Iterations(1)->Unit(
      benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_InsertPattern, typing, InsertPattern::Typing)->Apply(insert_pattern_runs);
BENCHMARK_CAPTURE(BM_InsertPattern, pairs, InsertPattern::Pairs)->Apply(insert_pattern_runs);
BENCHMARK_CAPTURE(BM_InsertPattern, inside_pairs, InsertPattern::InsidePairs)
    ->Apply(insert_pattern_runs);
BENCHMARK_CAPTURE(BM_InsertPattern, over_closing, InsertPattern::OverClosing)
    ->Apply(insert_pattern_runs);
BENCHMARK_CAPTURE(BM_InsertPattern, middle, InsertPattern::Middle)->Apply(insert_pattern_runs);
BENCHMARK_CAPTURE(BM_InsertPattern, start, InsertPattern::Start)->Apply(insert_pattern_runs);
BENCHMARK_CAPTURE(BM_InsertPattern, one_place, InsertPattern::OnePlace)
    ->Apply(insert_pattern_runs);
BENCHMARK_CAPTURE(BM_InsertPattern, random, InsertPattern::Random)->Apply(insert_pattern_runs);
BENCHMARK(BM_OffsetToPoint)->Arg(10 << 10)->Arg(1 << 20);
BENCHMARK(BM_PointToOffset)->Arg(10 << 10)->Arg(1 << 20);
BENCHMARK(BM_MemoryPerFragment)->Arg(1 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
