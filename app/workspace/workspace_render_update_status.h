#pragma once

#include <optional>
#include <string>

#include "app/server/offset_date_time.h"

namespace vorn::workspace {

// The updater's state as the window shows it, in the updater's order.
enum class UpdateStage {
  NoUpdate,
  Downloading,
  AvailableButNotAuthorized,
  ReadyToInstall,
  Installing
};

struct UpdateStatus {
  UpdateStage stage = UpdateStage::NoUpdate;
  // The new release of the last three stages: its tag, and when it must be installed by.
  std::string version{};
  std::optional<server::OffsetDateTime> update_by{};
};

}  // namespace vorn::workspace
