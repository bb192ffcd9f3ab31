#pragma once

#include <vector>

#include "app/settings/workflows/workflow.h"

namespace vorn::workflows::generated_workflows {

// The built-in catalogue in its fixed order, as a new list that shares nothing with earlier
// calls. The embedded data is read once per process; each call copies it.
std::vector<Workflow> workflows();

}  // namespace vorn::workflows::generated_workflows
