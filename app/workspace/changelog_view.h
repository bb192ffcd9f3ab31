#pragma once

#include <string_view>

#include "app/workspace/empty_panel.h"
#include "ui/core/view_context.h"

namespace vorn::workspace {

enum class ChangelogRequestType { User, Automatic };
enum class ChangelogState { NotLoaded, Fetching, Loaded };

// The running version's changelog. Until the release feed is read it has none, and answers
// every request with "no changelog".
class ChangelogView : public EmptyPanel {
 public:
  struct Event {
    bool available = false;
    ChangelogRequestType request = ChangelogRequestType::Automatic;
  };
  static std::string_view ui_name() { return "ChangelogView"; }

  void check_for_changelog(ChangelogRequestType request, vuvodo::ViewContext<ChangelogView>& cx) {
    cx.emit(Event{false, request});
  }
  ChangelogState changelog_state() const { return ChangelogState::NotLoaded; }
};

}  // namespace vorn::workspace
