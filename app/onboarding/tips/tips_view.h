#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/onboarding/tips/tip.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/common/alternative_name.h"
#include "ui/common/keystroke.h"
#include "ui/core/app.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/clipped_scrollable.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable.h"

namespace vorn::tips {

inline constexpr std::string_view kWelcomeTipsPillPosition = "welcome_tips_pill";

// One row of the checklist, with the key that ran its action when the view was made.
struct TipItem {
  std::string title;
  std::string description;
  std::string action_name;
  // The keys that run it, a sequence typed one after another; none without a key.
  std::vector<vuvodo::Keystroke> keystrokes;
  Tip tip;
};

namespace tips_action {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct DismissTips {
  friend bool operator==(const DismissTips&, const DismissTips&) = default;
};
struct Click {
  std::size_t index = 0;
  friend bool operator==(const Click&, const Click&) = default;
};
struct KeyDown {
  vuvodo::Keystroke keystroke;
  friend bool operator==(const KeyDown&, const KeyDown&) = default;
};
}  // namespace tips_action
using TipsAction = std::variant<tips_action::Close, tips_action::DismissTips, tips_action::Click,
                                tips_action::KeyDown>;

// Registers escape to close the checklist.
void init(const vuvodo::App& app);

// The welcome-tips checklist that hangs under the workspace's pill: six features to try, the
// ones tried drawn done; a row runs its feature in the view the panel was opened for.
class TipsView {
 public:
  struct Dismiss {};
  struct Close {};
  using Event = std::variant<Dismiss, Close>;
  using Action = TipsAction;
  using Cx = vuvodo::ViewContext<TipsView>;

  static TipsView create(vuvodo::ModelHandle<TipsCompleted> tips_model,
                         watch::Receiver<settings::Settings> settings, Cx& cx);
  TipsView(TipsView&&) = default;
  TipsView& operator=(TipsView&&) = default;

  static std::string_view ui_name() { return "Tips"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(const TipsAction& action, Cx& cx);
  void on_blur(Cx& cx) { cx.emit(Event{Close{}}); }

  // Where the rows' actions go from now on; set each time the panel opens.
  void set_action_target(TipsActionTarget target) { action_target_ = target; }
  const std::optional<TipsActionTarget>& action_target() const { return action_target_; }
  const std::vector<TipItem>& tip_items() const { return tip_items_; }

 private:
  TipsView(vuvodo::ModelHandle<TipsCompleted> tips_model,
           watch::Receiver<settings::Settings> settings, std::vector<TipItem> items);

  vuvodo::ElementBox render_tip_item(const settings::Settings& settings, std::size_t index,
                                     bool done) const;
  vuvodo::ElementBox render_skip_button(const settings::Settings& settings) const;
  vuvodo::ElementBox render_completion_overlay(const settings::Settings& settings) const;

  vuvodo::ModelHandle<TipsCompleted> tips_model_;
  watch::Receiver<settings::Settings> settings_;
  std::vector<TipItem> tip_items_;
  std::vector<vuvodo::MouseStateHandle> row_mouse_states_;
  vuvodo::MouseStateHandle skip_mouse_state_;
  vuvodo::MouseStateHandle close_mouse_state_;
  std::optional<TipsActionTarget> action_target_;
  vuvodo::ClippedScrollStateHandle list_scroll_state_;
  vuvodo::ScrollStateHandle scrollbar_state_;
};

}  // namespace vorn::tips

// Logged by the name of the action it holds.
template <>
struct fmt::formatter<vorn::tips::TipsAction>
    : vuvodo::AlternativeNameFormatter<vorn::tips::TipsAction> {};
