// A cloned repository's workflows folder of 200 files, each within the per-file bounds: a
// description of 250 KB named eight times more by its tags (50 MB of text that aliases make
// stand for 450 MB). Read as the folder's total bound reads it, and as only per-file bounds
// would; then the panel's refiltering on a typed character over what was read.
// Counters: "workflows" read, "rss_mib" resident memory they hold.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "app/settings/workflows/load_workflows.h"
#include "app/settings/workflows/project_workflows.h"
#include "app/settings/workflows/workflow_format.h"
#include "app/terminal/workflows/workflow_filter.h"
#include "app/terminal/workflows/workflow_groups.h"
#include "base/logging.h"
#include "base/test_temp_dir.h"
#include "base/yaml_folder.h"

namespace {

using vorn::workflows::Workflow;
namespace view = vorn::workflows::view;

const std::filesystem::path& costly_folder() {
  static const base::TempDir dir;
  static const bool written = [] {
    const std::string description = std::string(250'000, 'x');
    std::string tags = "[*a";
    for (int i = 1; i < 8; ++i) tags += ", *a";
    tags += "]";
    for (int i = 0; i < 200; ++i) {
      std::ofstream(dir.path() / fmt::format("w{}.yaml", i))
          << fmt::format("name: w{}\ncommand: ls\ndescription: &a \"{}\"\ntags: {}\n", i,
                         description, tags);
    }
    return true;
  }();
  (void)written;
  return dir.path();
}

double resident_mib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What the panel reads: the folder within its total bound.
std::vector<Workflow> read_bounded() {
  return vorn::workflows::load_workflows(costly_folder(), vorn::workflows::kMaxProjectWorkflowBytes,
                                         vorn::workflows::kMaxProjectWorkflowDepth);
}

// The same files held only to each file's own bounds.
std::vector<Workflow> read_per_file_only() {
  std::vector<Workflow> workflows;
  constexpr auto kNoBound = std::numeric_limits<std::uint64_t>::max();
  (void)base::yaml::read_yaml_folder(
      costly_folder(), vorn::workflows::kMaxProjectWorkflowBytes,
      {.max_files = std::numeric_limits<std::size_t>::max(),
       .max_text_bytes = kNoBound,
       .max_expansion = kNoBound},
      *base::logger("bench"),
      [&](const std::filesystem::path&, base::Result<std::string> text,
          base::yaml::ExpansionAllowance& allowance) {
        if (!text) return;
        auto workflow = vorn::workflows::read_workflow_yaml(
            *text, vorn::workflows::kMaxProjectWorkflowDepth, &allowance);
        if (workflow) workflows.push_back(std::move(*workflow));
      });
  return workflows;
}

template <std::vector<Workflow> (*Read)()>
void BM_ReadCostlyFolder(benchmark::State& state) {
  double held = 0;
  std::size_t count = 0;
  for (auto _ : state) {
    const double before = resident_mib();
    std::vector<Workflow> workflows = Read();
    held = resident_mib() - before;
    count = workflows.size();
    benchmark::DoNotOptimize(workflows);
  }
  state.counters["workflows"] = static_cast<double>(count);
  state.counters["rss_mib"] = held;
}
BENCHMARK(BM_ReadCostlyFolder<read_bounded>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadCostlyFolder<read_per_file_only>)->Unit(benchmark::kMillisecond)->Iterations(3);

// A typed letter that matches nothing refilters every name, command and tag.
template <std::vector<Workflow> (*Read)()>
void BM_KeystrokeOverCostlyFolder(benchmark::State& state) {
  view::WorkflowGroups groups;
  groups[view::WorkflowSource::Project] = view::group_workflows(Read());
  const std::vector<view::ActiveWorkflow> active = view::compute_active_workflows(
      groups, view::WorkflowType::all(), view::compute_category_names(groups));
  for (auto _ : state) {
    benchmark::DoNotOptimize(view::filter_workflows(active, "q"));
  }
  state.counters["workflows"] = static_cast<double>(active.size());
}
BENCHMARK(BM_KeystrokeOverCostlyFolder<read_bounded>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeOverCostlyFolder<read_per_file_only>)->Unit(benchmark::kMillisecond);

}  // namespace
