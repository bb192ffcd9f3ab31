#pragma once

#include <memory>
#include <string>
#include <variant>

#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/blocks/serialized_block.h"

namespace vorn::terminal {

// What a terminal view tells its pane group.
namespace view_event {
struct WorkingDirectoryChanged {};
struct Close {};
struct BlocksCleared {};
struct TitleChanged {};
struct ShareBlock {
  BlockIndex block_index;
};
struct SendNotification {
  std::string title;
  std::string body;
};
struct SaveBlock {
  std::shared_ptr<const SerializedBlock> block;
};
struct SplitRight {};
struct SplitLeft {};
struct SplitDown {};
struct SplitUp {};
struct ToggleMaximize {};
struct PaneFocused {};
struct OpenFeaturesSettings {};
// A link the user clicked could not be opened; `message` says why, for the user.
struct OpenLinkFailed {
  std::string message;
};
}  // namespace view_event

using TerminalViewEvent =
    std::variant<view_event::WorkingDirectoryChanged, view_event::Close, view_event::BlocksCleared,
                 view_event::TitleChanged, view_event::ShareBlock, view_event::SendNotification,
                 view_event::SaveBlock, view_event::SplitRight, view_event::SplitLeft,
                 view_event::SplitDown, view_event::SplitUp, view_event::ToggleMaximize,
                 view_event::PaneFocused, view_event::OpenFeaturesSettings,
                 view_event::OpenLinkFailed>;

}  // namespace vorn::terminal
