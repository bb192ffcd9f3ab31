#pragma once

#include <string_view>
#include <utility>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/startup/root_view/centred_message.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::root_view {

// The welcome shown before a window's first workspace, as far as this build has one: it has
// nothing to ask, so it reports itself done as soon as it gets the focus, and no window is ever
// left on it.
class OnboardingView {
 public:
  // Onboarding is done.
  struct Event {};
  using Cx = vuvodo::ViewContext<OnboardingView>;

  static std::string_view ui_name() { return "OnboardingView"; }
  static OnboardingView create(watch::Receiver<settings::Settings> settings, Cx& cx) {
    settings.notify_view_on_change(cx);
    return OnboardingView(std::move(settings));
  }

  void on_focus(Cx& cx) { cx.emit(Event{}); }

  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return centred_message("Welcome to Vorn", settings_.read());
  }

 private:
  explicit OnboardingView(watch::Receiver<settings::Settings> settings)
      : settings_(std::move(settings)) {}

  watch::Receiver<settings::Settings> settings_;
};

}  // namespace vorn::root_view
