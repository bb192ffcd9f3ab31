#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/widgets/banner/banner_action.h"
#include "app/widgets/banner/banner_item.h"
#include "ui/core/app_context.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::banner {

// One line of notice across its owner: texts and links, then at the right end a close button
// and, when it may be dismissed for good, "Don't show me again". It never hides itself: each
// press goes to the owner as the banner's event.
class Banner {
 public:
  using Event = BannerAction;
  using Action = BannerAction;
  static std::string_view ui_name() { return "Banner"; }

  static Banner create(watch::Receiver<settings::Settings> settings, std::vector<BannerItem> items,
                       vuvodo::ViewContext<Banner>& cx);
  static Banner create_permanently_dismissible(watch::Receiver<settings::Settings> settings,
                                               std::vector<BannerItem> items,
                                               vuvodo::ViewContext<Banner>& cx);

  void handle_action(const BannerAction& action, vuvodo::ViewContext<Banner>& cx);
  vuvodo::ElementBox render(const vuvodo::AppContext& app) const;

  bool permanently_dismissible() const { return dont_show_again_mouse_state_.has_value(); }

 private:
  Banner(watch::Receiver<settings::Settings> settings, std::vector<BannerItem> items,
         std::optional<vuvodo::MouseStateHandle> dont_show_again)
      : settings_(std::move(settings)),
        items_(std::move(items)),
        dont_show_again_mouse_state_(std::move(dont_show_again)) {}

  watch::Receiver<settings::Settings> settings_;
  std::vector<BannerItem> items_;
  vuvodo::MouseStateHandle close_button_mouse_state_;
  // Present exactly when the banner may be dismissed for good.
  std::optional<vuvodo::MouseStateHandle> dont_show_again_mouse_state_;
};

// The banner's left padding at `font_size`: wider fonts take the room back, never below 0.
float banner_left_padding(float font_size);

}  // namespace vorn::banner
