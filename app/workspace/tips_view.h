/*
 * Declares the tips checklist as an empty panel that holds a handle to the shared tips model and
 * can emit either Dismiss or Close.
 */
#pragma once

#include <string_view>
#include <variant>

#include "app/workspace/empty_panel.h"
#include "app/workspace/tips/tips_completed.h"
#include "ui/core/handles.h"

namespace vorn::workspace {

// The welcome-tips checklist over the tips model.
struct TipsView : EmptyPanel {
  struct Dismiss {};
  struct Close {};
  using Event = std::variant<Dismiss, Close>;
  static std::string_view ui_name() { return "TipsView"; }

  vuvodo::ModelHandle<tips::TipsCompleted> tips;
};

}  // namespace vorn::workspace
