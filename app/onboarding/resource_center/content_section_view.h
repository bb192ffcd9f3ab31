/*
 * Declares a view that shows articles under a foldable header, along with the two actions its
 * clicks send. Instances come from create, as the constructor is private and does not register for
 * settings changes. render is const, and changes to the expansion state arrive through
 * handle_action.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/onboarding/resource_center/sections.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/common/alternative_name.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::resource_center {

namespace content_section_action {
// Carries the address itself, so the handler needs no index into the items.
struct OpenUrl {
  std::string url;
  friend bool operator==(const OpenUrl&, const OpenUrl&) = default;
};
// Names no wanted state: the handler inverts the current one, so two in a row cancel out.
struct ToggleExpanded {
  friend bool operator==(const ToggleExpanded&, const ToggleExpanded&) = default;
};
}  // namespace content_section_action
using ContentSectionAction =
    std::variant<content_section_action::OpenUrl, content_section_action::ToggleExpanded>;

// A collapsible list of articles, each opened in the browser.
class ContentSectionView {
 public:
  using Event = int;
  using Action = ContentSectionAction;
  using Cx = vuvodo::ViewContext<ContentSectionView>;

  // `expanded` is the starting state; later toggles replace it.
  static ContentSectionView create(ContentSectionData data,
                                   watch::Receiver<settings::Settings> settings, bool expanded,
                                   Cx& cx);
  // Declaring the moves removes the implicit copies, so a view can be returned by value but not
  // duplicated.
  ContentSectionView(ContentSectionView&&) = default;
  ContentSectionView& operator=(ContentSectionView&&) = default;

  static std::string_view ui_name() { return "ResourceCenterContentSectionView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(const ContentSectionAction& action, Cx& cx);
  bool expanded() const { return expanded_; }

 private:
  ContentSectionView(ContentSectionData data, watch::Receiver<settings::Settings> settings,
                     bool expanded);

  // Must stay declared ahead of item_mouse_states_, whose size is read from it during
  // construction.
  ContentSectionData data_;
  watch::Receiver<settings::Settings> settings_;
  std::vector<vuvodo::MouseStateHandle> item_mouse_states_;
  vuvodo::MouseStateHandle header_mouse_state_;
  bool expanded_ = false;
};

}  // namespace vorn::resource_center

// Logged by the name of the action it holds.
template <>
struct fmt::formatter<vorn::resource_center::ContentSectionAction>
    : vuvodo::AlternativeNameFormatter<vorn::resource_center::ContentSectionAction> {};
