// Summary tree: appending, seeking by each dimension, slicing and replacing in place at 10k and
// 1M items, and the memory a tree takes per item next to a std::vector of the same items, built
// whole or grown by inserts.

#include "base/sum_tree/sum_tree.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <compare>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "base/sum_tree/cursor.h"

namespace {

using base::sum_tree::Bias;
using base::sum_tree::Empty;
using base::sum_tree::SumTree;

struct RunSummary {
  std::uint32_t items = 0;
  std::uint32_t bytes = 0;
  std::uint32_t lines = 0;

  RunSummary& operator+=(const RunSummary& other) {
    items += other.items;
    bytes += other.bytes;
    lines += other.lines;
    return *this;
  }
};

// A run of text as an index over it would hold: where it lives, its length and its newlines.
struct Run {
  std::uint64_t offset;
  std::uint64_t id;
  std::uint32_t bytes;
  std::uint32_t lines;
  std::uint64_t flags;

  RunSummary summary() const { return {1, bytes, lines}; }
};

struct Items {
  std::uint32_t value = 0;
  void add_summary(const RunSummary& s) { value += s.items; }
  friend auto operator<=>(const Items&, const Items&) = default;
};
struct Bytes {
  std::uint32_t value = 0;
  void add_summary(const RunSummary& s) { value += s.bytes; }
  friend auto operator<=>(const Bytes&, const Bytes&) = default;
};
struct Lines {
  std::uint32_t value = 0;
  void add_summary(const RunSummary& s) { value += s.lines; }
  friend auto operator<=>(const Lines&, const Lines&) = default;
};

std::vector<Run> make_runs(std::size_t count) {
  std::mt19937 random(7);
  std::vector<Run> runs(count);
  for (std::size_t i = 0; i < count; ++i) {
    runs[i] = {i * 64, i, 1 + static_cast<std::uint32_t>(random() % 64),
               static_cast<std::uint32_t>(random() % 3), 0};
  }
  return runs;
}

const SumTree<Run>& tree_of(std::size_t count) {
  static std::map<std::size_t, SumTree<Run>> trees;
  auto [it, inserted] = trees.try_emplace(count);
  if (inserted) it->second.extend(make_runs(count));
  return it->second;
}

void BM_Extend(benchmark::State& state) {
  const std::vector<Run> runs = make_runs(state.range(0));
  for (auto _ : state) {
    SumTree<Run> tree;
    tree.extend(runs);
    benchmark::DoNotOptimize(tree.summary());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Push(benchmark::State& state) {
  const std::vector<Run> runs = make_runs(state.range(0));
  for (auto _ : state) {
    SumTree<Run> tree;
    for (const Run& run : runs) tree.push(run);
    benchmark::DoNotOptimize(tree.summary());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename D>
std::uint32_t total(const RunSummary& summary) {
  D d;
  d.add_summary(summary);
  return d.value;
}

template <typename D>
void BM_Seek(benchmark::State& state) {
  const SumTree<Run>& tree = tree_of(state.range(0));
  std::mt19937 random(11);
  std::vector<D> targets(4096);
  for (D& target : targets) target.value = random() % total<D>(tree.summary());
  auto cursor = tree.cursor<D, Empty>();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cursor.seek(targets[i++ & 4095], Bias::Right));
  }
  state.SetItemsProcessed(state.iterations());
}

// Seeks within a window of about 2,000 items, as an editor or a scrolled list does near its
// viewport: the nodes touched stay in cache, so what grows with the tree is the walk alone.
template <typename D>
void BM_SeekNearby(benchmark::State& state) {
  const SumTree<Run>& tree = tree_of(state.range(0));
  const std::uint32_t whole = total<D>(tree.summary());
  const std::uint32_t window = whole / (state.range(0) / 2'000);
  std::mt19937 random(17);
  const std::uint32_t base = random() % (whole - window);
  std::vector<D> targets(4096);
  for (D& target : targets) target.value = base + random() % window;
  auto cursor = tree.cursor<D, Empty>();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cursor.seek(targets[i++ & 4095], Bias::Right));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Slice(benchmark::State& state) {
  const SumTree<Run>& tree = tree_of(state.range(0));
  const std::uint32_t count = state.range(0);
  std::mt19937 random(13);
  for (auto _ : state) {
    const std::uint32_t start = random() % count;
    const std::uint32_t end = start + random() % (count - start);
    auto cursor = tree.cursor<Items, Empty>();
    cursor.seek({start}, Bias::Right);
    SumTree<Run> slice = cursor.slice({end}, Bias::Right);
    benchmark::DoNotOptimize(slice.summary());
  }
  state.SetItemsProcessed(state.iterations());
}

// One item replaced at a random position: the walk down and up one path. The tree is held
// once, so nothing is copied, and keeps its size.
void BM_Replace(benchmark::State& state) {
  SumTree<Run> tree;
  tree.extend(make_runs(state.range(0)));
  std::mt19937 random(19);
  for (auto _ : state) {
    const std::uint32_t at = random() % tree.summary().items;
    const Run run{at, at, 8, 0, 0};
    tree.replace(Items{at}, Bias::Right, 1, {run});
  }
  benchmark::DoNotOptimize(tree.summary());
  state.SetItemsProcessed(state.iterations());
}

// An insert of one item at `at`, in place or by rebuilding around it as edits used to.
void insert_by_replace(SumTree<Run>& tree, std::uint32_t at, const Run& run) {
  tree.replace(Items{at}, Bias::Right, 0, {run});
}
void insert_by_slices(SumTree<Run>& tree, std::uint32_t at, const Run& run) {
  auto cursor = tree.cursor<Items, Empty>();
  SumTree<Run> rebuilt = cursor.slice({at}, Bias::Right);
  rebuilt.push(run);
  rebuilt.push_tree(cursor.suffix());
  tree = std::move(rebuilt);
}

// Heap bytes per item of a tree of `count` items grown from 1,000 by random inserts.
template <void (*Insert)(SumTree<Run>&, std::uint32_t, const Run&)>
void BM_MemoryGrown(benchmark::State& state) {
  const std::size_t count = state.range(0);
  const std::vector<Run> runs = make_runs(count);
  std::mt19937 random(23);
  double tree_bytes = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    SumTree<Run> tree;
    tree.extend(std::vector<Run>(runs.begin(), runs.begin() + 1'000));
    for (std::size_t i = 1'000; i < count; ++i) {
      Insert(tree, random() % (tree.summary().items + 1), runs[i]);
    }
    tree_bytes = static_cast<double>(mallinfo2().uordblks - before);
    benchmark::DoNotOptimize(tree.summary());
  }
  state.counters["tree_bytes_per_item"] = tree_bytes / count;
}

// Heap bytes per item of a tree built by `extend`, next to a vector of the same items.
void BM_Memory(benchmark::State& state) {
  const std::size_t count = state.range(0);
  std::vector<Run> runs = make_runs(count);
  double tree_bytes = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    SumTree<Run> tree;
    tree.extend(runs);
    tree_bytes = static_cast<double>(mallinfo2().uordblks - before);
    benchmark::DoNotOptimize(tree.summary());
  }
  state.counters["tree_bytes_per_item"] = tree_bytes / count;
  state.counters["vector_bytes_per_item"] = sizeof(Run);
  state.counters["ratio"] = tree_bytes / count / sizeof(Run);
}

BENCHMARK(BM_Extend)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Push)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seek<Items>)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(BM_Seek<Bytes>)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(BM_Seek<Lines>)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(BM_SeekNearby<Items>)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(BM_SeekNearby<Bytes>)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(BM_SeekNearby<Lines>)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(BM_Slice)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(BM_Replace)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(BM_Memory)->Arg(10'000)->Arg(1'000'000)->Iterations(1);
BENCHMARK(BM_MemoryGrown<insert_by_replace>)->Arg(100'000)->Iterations(1);
BENCHMARK(BM_MemoryGrown<insert_by_slices>)->Arg(100'000)->Iterations(1);

}  // namespace
