#include "app/settings/workflows/generated_workflows.h"

#include <fmt/format.h>

#include "app/config/assets/assets.h"
#include "app/settings/workflows/workflow_format.h"
#include "base/fatal.h"

namespace vorn::workflows::generated_workflows {
namespace {

constexpr std::string_view kBuiltInWorkflowsAsset = "workflows/built_in_workflows.yaml";

// The data is compiled in and checked by the tests, so a failure here is a broken build.
std::vector<Workflow> read_built_in_workflows() {
  auto text = Assets::get(kBuiltInWorkflowsAsset);
  if (!text) base::fatal(fmt::format("built-in workflows missing: {}", kBuiltInWorkflowsAsset));
  auto list = read_workflows_yaml(*text);
  // Read once into the catalogue: the text is not read again.
  Assets::release_pages(kBuiltInWorkflowsAsset);
  if (!list) base::fatal(fmt::format("built-in workflows unreadable: {}", list.error().message()));
  return std::move(*list);
}

}  // namespace

std::vector<Workflow> workflows() {
  static const std::vector<Workflow> catalogue = read_built_in_workflows();
  return catalogue;
}

}  // namespace vorn::workflows::generated_workflows
