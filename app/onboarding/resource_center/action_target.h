#pragma once

#include <optional>

#include "app/onboarding/tips/tips_completed.h"

namespace vorn::resource_center {

// Where the feature sections of one panel send their items' actions; shared by the sections.
struct ActionTarget {
  using Event = int;
  std::optional<tips::TipsActionTarget> target;
};

}  // namespace vorn::resource_center
