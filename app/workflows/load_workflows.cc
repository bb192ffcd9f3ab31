/*
 * Reads the YAML files under a directory into workflows, one per file, in the order the files are
 * listed. A file that fails is logged by its name and skipped, so the others still load.
 */
#include "app/workflows/load_workflows.h"

#include "app/workflows/workflow_format.h"
#include "app/yaml/strict_yaml.h"
#include "app/yaml/yaml_files.h"
#include "base/logging.h"
#include "base/read_file.h"

namespace vorn::workflows {
namespace {

spdlog::logger& workflows_log() {
  static const auto logger = base::logger("vorn::workflows");
  return *logger;
}

}  // namespace

std::vector<Workflow> load_workflows(const std::filesystem::path& dir) {
  std::vector<Workflow> workflows;
  for (const auto& path : yaml::yaml_files_under(dir, workflows_log())) {
    // A read error skips the parser, so both kinds of failure reach the one warning below.
    auto workflow =
        base::read_file(path, yaml::kMaxDocumentBytes).and_then([](const std::string& text) {
          return read_workflow_yaml(text);
        });
    if (!workflow) {
      workflows_log().warn("Failed to parse config file at \"{}\" with error: {}",
                           path.filename().string(), workflow.error().to_string());
      continue;
    }
    workflows.push_back(std::move(*workflow));
  }
  return workflows;
}

}  // namespace vorn::workflows
