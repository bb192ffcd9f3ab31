#include "app/workflows/load_workflows.h"

#include "app/workflows/workflow_format.h"
#include "app/yaml/strict_yaml.h"
#include "base/logging.h"
#include "base/read_file.h"
#include "base/utf8.h"

namespace vorn::workflows {
namespace {

spdlog::logger& workflows_log() {
  static const auto logger = base::logger("vorn::workflows");
  return *logger;
}

bool is_workflow_file_name(std::string_view name) {
  return name.ends_with(".yaml") || name.ends_with(".yml");
}

}  // namespace

std::vector<Workflow> load_workflows(const std::filesystem::path& dir) {
  std::vector<Workflow> workflows;
  std::error_code error;
  std::filesystem::recursive_directory_iterator walk(
      dir, std::filesystem::directory_options::skip_permission_denied, error);
  for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
    const std::filesystem::path& path = walk->path();
    const std::string name = path.filename().string();
    if (!base::is_valid_utf8(name)) continue;
    std::error_code status_error;
    const auto status = walk->symlink_status(status_error);
    if (status_error) {
      workflows_log().error("Failed to find metadata for path: \"{}\"; {}", path.string(),
                            status_error.message());
      continue;
    }
    if (!std::filesystem::is_regular_file(status) || !is_workflow_file_name(name)) continue;
    auto workflow =
        base::read_file(path, yaml::kMaxDocumentBytes).and_then([](const std::string& text) {
          return read_workflow_yaml(text);
        });
    if (!workflow) {
      workflows_log().warn("Failed to parse config file at \"{}\" with error: {}", name,
                           workflow.error().to_string());
      continue;
    }
    workflows.push_back(std::move(*workflow));
  }
  return workflows;
}

}  // namespace vorn::workflows
