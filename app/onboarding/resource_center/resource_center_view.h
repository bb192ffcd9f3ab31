#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "app/onboarding/resource_center/action_target.h"
#include "app/onboarding/resource_center/content_section_view.h"
#include "app/onboarding/resource_center/feature_section_view.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/common/alternative_name.h"
#include "ui/core/app.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/clipped_scrollable.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable.h"

namespace vorn::resource_center {

enum class FooterItem { Docs, Discord, Feedback };

namespace resource_center_action {
struct FooterItemClick {
  FooterItem item;
  friend bool operator==(const FooterItemClick&, const FooterItemClick&) = default;
};
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
}  // namespace resource_center_action
using ResourceCenterAction =
    std::variant<resource_center_action::FooterItemClick, resource_center_action::Close>;

// Asks the workspace to close the panel.
struct ResourceCenterEvent {};

using SectionViewHandle =
    std::variant<vuvodo::ViewHandle<FeatureSectionView>, vuvodo::ViewHandle<ContentSectionView>>;

// Registers escape to close the panel.
void init(const vuvodo::App& app);

// The side panel that helps a new user find their way: the "Getting Started" checklist, more
// features, articles, and links to the docs, the community and the feedback form.
class ResourceCenterView {
 public:
  using Event = ResourceCenterEvent;
  using Action = ResourceCenterAction;
  using Cx = vuvodo::ViewContext<ResourceCenterView>;

  static ResourceCenterView create(watch::Receiver<settings::Settings> settings,
                                   std::shared_ptr<const server::ServerApi> server_api,
                                   vuvodo::ModelHandle<tips::TipsCompleted> tips_model, Cx& cx);
  ResourceCenterView(ResourceCenterView&&) = default;
  ResourceCenterView& operator=(ResourceCenterView&&) = default;

  static std::string_view ui_name() { return "ResourceCenter"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(const ResourceCenterAction& action, Cx& cx);

  // Where the feature items send their actions from now on; renewed each time the panel opens.
  void set_action_target(tips::TipsActionTarget target, Cx& cx);
  const std::vector<SectionViewHandle>& section_views() const { return section_views_; }

 private:
  ResourceCenterView(watch::Receiver<settings::Settings> settings,
                     std::shared_ptr<const server::ServerApi> server_api,
                     std::vector<SectionViewHandle> sections);
  vuvodo::ElementBox render_footer_button(const settings::Settings& settings,
                                          FooterItem item) const;

  watch::Receiver<settings::Settings> settings_;
  vuvodo::MouseStateHandle close_mouse_state_;
  vuvodo::MouseStateHandle docs_mouse_state_;
  vuvodo::MouseStateHandle discord_mouse_state_;
  vuvodo::MouseStateHandle feedback_mouse_state_;
  std::shared_ptr<const server::ServerApi> server_api_;
  std::vector<SectionViewHandle> section_views_;
  vuvodo::ClippedScrollStateHandle list_scroll_state_;
  vuvodo::ScrollStateHandle scrollbar_state_;
};

}  // namespace vorn::resource_center

// Logged by the name of the action it holds.
template <>
struct fmt::formatter<vorn::resource_center::ResourceCenterAction>
    : vuvodo::AlternativeNameFormatter<vorn::resource_center::ResourceCenterAction> {};
