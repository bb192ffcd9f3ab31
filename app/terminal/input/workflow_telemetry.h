#pragma once

#include "app/services/telemetry/telemetry_event.h"
#include "app/terminal/workflows/workflow_groups.h"

namespace vorn::terminal::input {

// What the usage events of a workflow chosen into the input and run from it say of it: its tags
// and where it comes from, never its command.
inline telemetry::WorkflowTelemetryMetadata workflow_telemetry(
    const workflows::Workflow& workflow, workflows::view::WorkflowSource source) {
  return {workflow.tags, static_cast<telemetry::WorkflowSource>(source)};
}

}  // namespace vorn::terminal::input
