#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/settings/teams/team_operations.h"
#include "app/workspace/persistence/writer.h"

namespace vorn::sqlite {

// Where a refresh of the user's teams stores their workflows: the session database's writer;
// none while the database could not be opened.
inline std::optional<teams::SaveWorkflows> team_workflows_saver(
    const std::optional<WriterSender>& sender) {
  if (!sender) return std::nullopt;
  return teams::SaveWorkflows([sender = *sender](std::vector<workflows::Workflow> workflows) {
    return sender.send(SaveWorkflows{std::move(workflows)});
  });
}

}  // namespace vorn::sqlite
