#pragma once

#include <optional>
#include <string>

#include "app/services/autoupdate/updater.h"
#include "app/services/server/offset_date_time.h"

namespace vorn::workspace {

using UpdateStage = autoupdate::AutoupdateState;

struct UpdateStatus {
  UpdateStage stage = UpdateStage::NoUpdate;
  // The new release of the last three stages: its tag, and when it must be installed by.
  std::string version{};
  std::optional<server::OffsetDateTime> update_by{};
};

}  // namespace vorn::workspace
