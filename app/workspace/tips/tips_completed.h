#pragma once

#include <cstddef>
#include <optional>

#include "app/settings/user_defaults_store.h"
#include "ui/common/entity_id.h"
#include "ui/core/model_context.h"

namespace vorn::tips {

inline constexpr std::string_view kWelcomeTipsCompletedKey = "WelcomeTipsCompleted";

// Where the welcome tips send their actions: a window, and the active session's input in it.
struct TipsActionTarget {
  vuvodo::WindowId window;
  std::optional<vuvodo::EntityId> input;
};

// How far the user is through the welcome tips.
struct TipsCompleted {
  using Event = int;

  // Reads whether the tips were completed in an earlier run.
  static TipsCompleted read(const settings::UserDefaultsStore& store) {
    TipsCompleted tips;
    tips.completed = store.read_from_user_defaults(kWelcomeTipsCompletedKey) == "true";
    return tips;
  }
  void mark_completed(settings::UserDefaultsStore& store, vuvodo::ModelContext<TipsCompleted>& cx) {
    completed = true;
    store.write_to_user_defaults(kWelcomeTipsCompletedKey, "true");
    cx.notify();
  }

  std::size_t tips_used = 0;
  bool completed = false;
  std::optional<TipsActionTarget> action_target;
};

}  // namespace vorn::tips
