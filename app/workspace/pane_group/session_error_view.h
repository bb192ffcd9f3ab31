#pragma once

#include <string>
#include <string_view>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/app_context.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::pane_group {

// Fills the pane of a session that could not start: says why, and stays until the pane is
// closed. The other panes of the group run on.
class SessionErrorView {
 public:
  using Event = std::monostate;
  static std::string_view ui_name() { return "SessionError"; }

  SessionErrorView(watch::Receiver<settings::Settings> settings, std::string message)
      : settings_(std::move(settings)), message_(std::move(message)) {}

  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  const std::string& message() const { return message_; }

 private:
  watch::Receiver<settings::Settings> settings_;
  std::string message_;
};

}  // namespace vorn::pane_group
