#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/terminal/model/hooks/session_id.h"
#include "app/workspace/empty_panel.h"

namespace vorn::workspace {

// The command-search overlay over one session's history.
struct CommandSearchView : EmptyPanel {
  struct HistoryResultAccepted {
    std::string command;
  };
  struct Close {};
  using Event = std::variant<HistoryResultAccepted, Close>;
  static std::string_view ui_name() { return "CommandSearchView"; }

  // The session searched.
  std::optional<terminal::SessionId> session_id;
};

}  // namespace vorn::workspace
