/*
 * Declares a feature section view, the four actions its clicks can send and the event by which it
 * asks the panel to close. Tip progress and the click target live in models outside the view,
 * reached through handles, while expansion and mouse states belong to the view. render reads all
 * of these without changing them; changes go through handle_action and set_action_target.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "app/onboarding/resource_center/action_target.h"
#include "app/onboarding/resource_center/sections.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/common/alternative_name.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::resource_center {

namespace feature_section_action {
// Holds which tip action to run but not where to send it; the handler reads the target from the
// model.
struct Click {
  tips::TipAction action;
  friend bool operator==(const Click&, const Click&) = default;
};
// Inverts the state found when it is handled, and dismisses the completion message if that is
// showing.
struct ToggleExpanded {
  friend bool operator==(const ToggleExpanded&, const ToggleExpanded&) = default;
};
// Does what ToggleExpanded does and then emits FeatureSectionEvent.
struct CloseResourceCenter {
  friend bool operator==(const CloseResourceCenter&, const CloseResourceCenter&) = default;
};
// Marks the tips as skipped through the model and flips the section, without asking the panel to
// close.
struct SkipTips {
  friend bool operator==(const SkipTips&, const SkipTips&) = default;
};
}  // namespace feature_section_action
using FeatureSectionAction =
    std::variant<feature_section_action::Click, feature_section_action::ToggleExpanded,
                 feature_section_action::CloseResourceCenter, feature_section_action::SkipTips>;

// The panel closes on it.
struct FeatureSectionEvent {};

// A collapsible checklist of features; with its checklist flag it follows the welcome tips.
class FeatureSectionView {
 public:
  using Event = FeatureSectionEvent;
  using Action = FeatureSectionAction;
  using Cx = vuvodo::ViewContext<FeatureSectionView>;

  // Give sections of one panel the same action_target handle, or a target set through one will not
  // reach the others. `expanded` is just the initial state.
  static FeatureSectionView create(FeatureSectionData data,
                                   vuvodo::ModelHandle<ActionTarget> action_target,
                                   watch::Receiver<settings::Settings> settings,
                                   vuvodo::ModelHandle<tips::TipsCompleted> tips_model,
                                   bool expanded, Cx& cx);
  // Declaring the moves rules out copies, so the mouse states and handles have a single owning
  // view.
  FeatureSectionView(FeatureSectionView&&) = default;
  FeatureSectionView& operator=(FeatureSectionView&&) = default;

  static std::string_view ui_name() { return "ResourceCenterFeatureSectionView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(const FeatureSectionAction& action, Cx& cx);

  // Points the shared target at `target` for every section of the panel.
  void set_action_target(tips::TipsActionTarget target, Cx& cx);

  bool expanded() const { return expanded_; }
  // Refers into the view, so it must not be kept longer than the view itself.
  const FeatureSectionData& data() const { return data_; }
  // Following the welcome tips and not done with them.
  bool checklist_in_progress(const vuvodo::AppContext& cx) const;

 private:
  // Only stores its arguments; create does the registrations without which changes to settings or
  // tips would not redraw the view.
  FeatureSectionView(FeatureSectionData data, vuvodo::ModelHandle<ActionTarget> action_target,
                     watch::Receiver<settings::Settings> settings,
                     vuvodo::ModelHandle<tips::TipsCompleted> tips_model, bool expanded);
  // Leaving the completion message for good, then flipping the section.
  void toggle_expanded(Cx& cx);

  vuvodo::ElementBox render_header(const settings::Settings& settings, bool in_progress,
                                   std::size_t used) const;
  // `index` picks both the item and its mouse state and must be below data_.items.size().
  vuvodo::ElementBox render_feature_item(const settings::Settings& settings, std::size_t index,
                                         bool ticked) const;
  vuvodo::ElementBox render_completed_modal(const settings::Settings& settings) const;
  vuvodo::ElementBox render_skip_button(const settings::Settings& settings) const;

  // Has to precede item_mouse_states_, as members are initialised in declaration order and that
  // vector takes its length from here.
  FeatureSectionData data_;
  vuvodo::ModelHandle<ActionTarget> action_target_;
  watch::Receiver<settings::Settings> settings_;
  // Parallel to data_.items, one handle per item, including hints that do not use theirs.
  std::vector<vuvodo::MouseStateHandle> item_mouse_states_;
  vuvodo::MouseStateHandle header_mouse_state_;
  // The buttons have separate handles, so hovering over one does not affect the look of another.
  // They are kept here because render builds the buttons anew each time.
  vuvodo::MouseStateHandle skip_mouse_state_;
  vuvodo::MouseStateHandle show_me_mouse_state_;
  vuvodo::MouseStateHandle maybe_later_mouse_state_;
  vuvodo::ModelHandle<tips::TipsCompleted> tips_model_;
  bool expanded_ = false;
};

}  // namespace vorn::resource_center

// Logged by the name of the action it holds.
template <>
struct fmt::formatter<vorn::resource_center::FeatureSectionAction>
    : vuvodo::AlternativeNameFormatter<vorn::resource_center::FeatureSectionAction> {};
