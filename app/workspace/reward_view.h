#pragma once

#include <string>
#include <string_view>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

enum class RewardAction { OpenThemePicker };

// The card that announces an exclusive theme earned through the referral programme; its one
// button asks the workspace to open the theme chooser.
class RewardView {
 public:
  // The user wants to try the theme.
  struct Event {};
  using Action = RewardAction;
  using Cx = vuvodo::ViewContext<RewardView>;

  static std::string_view ui_name() { return "RewardView"; }
  // Redrawn on every settings change.
  static RewardView create(watch::Receiver<settings::Settings> settings, Cx& cx);

  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(RewardAction action, Cx& cx);

  // The message under "Congrats!".
  std::string message() const;

  // True: the theme was earned by being referred; false: by referring someone.
  bool earned_by_being_referred = false;

 private:
  explicit RewardView(watch::Receiver<settings::Settings> settings)
      : settings_(std::move(settings)) {}

  watch::Receiver<settings::Settings> settings_;
  vuvodo::MouseStateHandle button_mouse_state_;
};

// Registers, once at start-up, the card's "enter" key.
void init_reward_view(const vuvodo::App& app);

}  // namespace vorn::workspace

template <>
struct fmt::formatter<vorn::workspace::RewardAction> : fmt::formatter<std::string_view> {
  auto format(vorn::workspace::RewardAction, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "OpenThemePicker");
  }
};
