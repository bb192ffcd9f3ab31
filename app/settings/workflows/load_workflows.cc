/*
 * Turns a folder of YAML files into a list of workflows by giving the shared config folder reader
 * a callback that parses one file at a time. A parse error goes back to that reader, and the list
 * grows only by files that parsed.
 */
#include "app/settings/workflows/load_workflows.h"

#include "app/settings/damaged_files/config_folder.h"
#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/workflows/workflow_format.h"
#include "base/logging.h"
#include "base/strict_yaml.h"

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
  settings::read_config_folder(
      workflows_log(), dir, max_bytes,
      [&](const std::filesystem::path& file, std::string_view text,
          base::yaml::ExpansionAllowance& allowance) -> base::Result<void> {
        settings::IgnoredValues ignored;
        // The allowance comes from the folder reader and is passed on, so alias expansion counts
        // against the limit it keeps.
        auto workflow = read_workflow_yaml(text, max_depth, &allowance, &ignored);
        if (!workflow) return tl::unexpected(std::move(workflow.error()));
        // Reached only for a workflow that was read, so a refused file gets its error alone.
        settings::report_ignored_values(workflows_log(), file, ignored);
        workflows.push_back(std::move(*workflow));
        return {};
      });
  return workflows;
}

}  // namespace vorn::workflows
