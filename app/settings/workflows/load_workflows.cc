#include "app/settings/workflows/load_workflows.h"

#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/workflows/workflow_format.h"
#include "base/logging.h"
#include "base/read_file.h"
#include "base/strict_yaml.h"
#include "base/yaml_files.h"

namespace vorn::workflows {
namespace {

spdlog::logger& workflows_log() {
  static const auto logger = base::logger("vorn::workflows");
  return *logger;
}

}  // namespace

std::vector<Workflow> load_workflows(const std::filesystem::path& dir, std::size_t max_bytes,
                                     std::size_t max_depth) {
  std::vector<Workflow> workflows;
  for (const auto& path : base::yaml::yaml_files_under(dir, workflows_log())) {
    auto workflow = base::read_file(path, max_bytes).and_then([max_depth](const std::string& text) {
      return read_workflow_yaml(text, max_depth);
    });
    if (!workflow) {
      settings::report_unreadable_config_file(workflows_log(), path, workflow.error());
      continue;
    }
    workflows.push_back(std::move(*workflow));
  }
  return workflows;
}

}  // namespace vorn::workflows
