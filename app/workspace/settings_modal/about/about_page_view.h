#pragma once

#include <string_view>
#include <variant>

#include "app/settings/settings.h"
#include "app/settings/theme/vorn_theme.h"
#include "app/settings/watch/channel.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::settings_modal {

inline constexpr std::string_view kAboutLegalLine = "Copyright 2026 Vorn. All rights reserved.";

// The logo whose title reads on the theme: the dark title where white reads better on the
// foreground colour (a dark foreground, as light themes have), else the light one.
const char* about_page_logo(const theme::VornTheme& theme);

// The About page: the logo, the running version and the legal line, centred.
class AboutPageView {
 public:
  using Event = std::monostate;
  using Cx = vuvodo::ViewContext<AboutPageView>;

  static AboutPageView create(const GlobalResourceHandles& handles, Cx& cx);

  static std::string_view ui_name() { return "AboutPage"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;

 private:
  explicit AboutPageView(watch::Receiver<settings::Settings> settings)
      : settings_(std::move(settings)) {}

  watch::Receiver<settings::Settings> settings_;
};

}  // namespace vorn::settings_modal
