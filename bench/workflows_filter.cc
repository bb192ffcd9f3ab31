// The workflows panel refilters its whole list on every typed character: the built-in catalogue
// and 2,000 of the user's own workflows, each matched by name and by command.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/settings/workflows/generated_workflows.h"
#include "app/terminal/workflows/workflow_filter.h"

namespace {

using vorn::workflows::Workflow;
namespace view = vorn::workflows::view;

std::vector<Workflow> local_workflows() {
  const char* tools[] = {"git", "docker", "kubectl", "ssh", "tar", "find", "curl", "npm"};
  const char* verbs[] = {"list", "show", "remove", "create", "copy", "inspect", "restart"};
  std::vector<Workflow> out;
  for (int i = 0; i < 2000; ++i) {
    Workflow workflow;
    workflow.name = std::string(verbs[i % 7]) + " the " + tools[(i / 7) % 8] + " thing number " +
                    std::to_string(i);
    workflow.command = std::string(tools[(i / 7) % 8]) + " " + verbs[i % 7] + " --all {{target_" +
                       std::to_string(i) + "}} | head -n 20";
    workflow.tags = {tools[(i / 7) % 8]};
    out.push_back(std::move(workflow));
  }
  return out;
}

// Every workflow of both sources, as the panel's "All" list holds them.
std::vector<view::ActiveWorkflow> all_workflows() {
  view::WorkflowGroups groups;
  groups[view::WorkflowSource::BuiltIn] =
      view::group_workflows(vorn::workflows::generated_workflows::workflows());
  groups[view::WorkflowSource::Local] = view::group_workflows(local_workflows());
  return view::compute_active_workflows(groups, view::WorkflowType::all(),
                                        view::compute_category_names(groups));
}

void BM_FilterAllWorkflowsOnAKeystroke(benchmark::State& state) {
  const std::vector<view::ActiveWorkflow> active = all_workflows();
  const char* queries[] = {"d", "di", "dig", "git st", "docker"};
  const std::string query = queries[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(view::filter_workflows(active, query));
  }
  state.SetLabel(query + ", " + std::to_string(active.size()) + " workflows");
}
BENCHMARK(BM_FilterAllWorkflowsOnAKeystroke)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
