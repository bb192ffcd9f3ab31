#pragma once

#include <yaml-cpp/yaml.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/settings/damaged_files/ignored_value.h"
#include "app/settings/workflows/workflow.h"
#include "base/error.h"
#include "base/strict_yaml.h"

namespace vorn::workflows {

// A workflow file: one YAML document holding one mapping; `shared` bounds what it stands for
// together with other files. With `ignored`, an unreadable value the workflow can do without (its
// tags, description, arguments, links, author, shells) is noted there and left out; without, it
// rejects the workflow.
base::Result<Workflow> read_workflow_yaml(std::string_view text,
                                          std::size_t max_depth = base::yaml::kUnboundedDepth,
                                          base::yaml::ExpansionAllowance* shared = nullptr,
                                          settings::IgnoredValues* ignored = nullptr);

// One YAML document holding a sequence of workflow mappings, each read as a workflow file is;
// one bad entry rejects the whole list.
base::Result<std::vector<Workflow>> read_workflows_yaml(std::string_view text);

// A workflow as one JSON object with the same keys and rules.
base::Result<Workflow> read_workflow_json(std::string_view text);

// The JSON sent to the service for a team workflow: only "name" and "command".
std::string serialize_workflow(Workflow workflow);

}  // namespace vorn::workflows
