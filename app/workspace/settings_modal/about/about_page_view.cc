/*
 * Builds the About page from one settings snapshot: a logo picked by contrast, the release tag and
 * the legal line, stacked in a column. create registers the view for settings changes, so a theme
 * switch leads to a new render, and that render picks the logo again.
 */
#include "app/workspace/settings_modal/about/about_page_view.h"

#include "app/config/channel_state.h"
#include "base/contrast.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/image.h"

namespace vorn::settings_modal {

const char* about_page_logo(const theme::VornTheme& theme) {
  constexpr base::ColorU kWhite{255, 255, 255, 255};
  constexpr base::ColorU kBlack{0, 0, 0, 255};
  // The better reader of the two tells how dark the foreground is: on {20, 20, 20} white wins, so
  // text on this theme is dark and the logo's title must be too.
  return base::pick_best_foreground_color(theme.foreground, kWhite, kBlack) == kWhite
             ? "svg/color-logo-with-dark-title.svg"
             : "svg/color-logo-with-light-title.svg";
}

AboutPageView AboutPageView::create(const GlobalResourceHandles& handles, Cx& cx) {
  handles.settings.receiver.notify_view_on_change(cx);
  return AboutPageView(handles.settings.receiver);
}

vuvodo::ElementBox AboutPageView::render(const vuvodo::AppContext&) const {
  // The snapshot must stay alive through the whole function, as current and builder are references
  // into it.
  const auto snapshot = settings_.read();
  const settings::Settings& current = *snapshot;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  auto line = [&](std::string_view text) {
    return vuvodo::Container(builder.span(std::string(text)).build()).with_margin({.top = 16});
  };
  return vuvodo::boxed(vuvodo::Align(
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
          .with_child(vuvodo::ConstrainedBox(
              {{0, 0}, {350, 100}}, vuvodo::Image(about_page_logo(current.theme)).with_opacity(1)))
          .with_child(line(channel::ChannelState::release_tag()))
          .with_child(line(kAboutLegalLine)),
      {0, 0}));
}

}  // namespace vorn::settings_modal
