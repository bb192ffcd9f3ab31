/*
 * Decides whether an update calls for a banner and builds it. autoupdate_banner_element() checks
 * the feature flag, then asks banner_look() for the words, colours and action that fit the
 * update's stage and deadline. With no look there is no banner; otherwise the look is laid out as
 * a message on the left and one or two buttons on the right, whose clicks dispatch workspace
 * actions.
 */
#include "app/workspace/workspace_render_update_banner.h"

#include <utility>

#include "app/config/flag_states.h"
#include "app/workspace/workspace_render_click.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"

namespace vorn::workspace {
namespace {

using vuvodo::ElementBox;

constexpr base::ColorU kWhite{255, 255, 255, 255};
constexpr float kBannerHeight = 44;
// The button is 4 px lower than the banner. Its vertical padding of 8 px on each side leaves 24 px
// for a text line of 13 * 1.2 = 15.6 px.
constexpr float kButtonHeight = 40;
constexpr float kTextSize = 13;

// What differs between the two banners; the layout code reads these fields and does not look at
// the stage again.
struct BannerLook {
  const char* message;
  const char* button_label;
  WorkspaceAction button_action;
  bool more_info;
  base::ColorU color;
  base::ColorU button_color;
};

// Picks the look for a stage. A missing permission shows at once, whatever the deadline says; a
// ready update waits for its deadline.
std::optional<BannerLook> banner_look(const UpdateStatus& update,
                                      const std::optional<server::OffsetDateTime>& server_now) {
  if (update.stage == UpdateStage::AvailableButNotAuthorized) {
    return BannerLook{"A new version is available but Vorn does not have permission to update.",
                      "Update Vorn Manually",
                      wa::DownloadNewVersion{},
                      true,
                      {188, 54, 42, 255},
                      {84, 0, 0, 255}};
  }
  // Both optionals are tested before they are dereferenced. The comparison is strict: with a
  // deadline at second 100, second 100 gives no banner and 101 does.
  if (update.stage == UpdateStage::ReadyToInstall && update.update_by && server_now &&
      server_now->instant > update.update_by->instant) {
    return BannerLook{"Your app is out of date and needs to update.",
                      "Restart app and update now",
                      wa::RelaunchForUpdate{},
                      false,
                      {143, 103, 33, 255},
                      {143, 103, 33, 255}};
  }
  return std::nullopt;
}

// Wrapping is off because the banner and its buttons have fixed heights and room for one line.
vuvodo::Text label(const char* text, const settings::Settings& settings) {
  return vuvodo::Text(text, settings.ui_font_family, kTextSize)
      .with_line_height_ratio(1.2f)
      .with_color(kWhite)
      .with_soft_wrap(false);
}

// Hover is tracked through the caller's handle, so the two buttons need separate handles to keep
// their states apart.
ElementBox button(const char* text, base::ColorU color, WorkspaceAction action,
                  const vuvodo::MouseStateHandle& mouse_state, const settings::Settings& settings) {
  vuvodo::Hoverable hoverable(mouse_state, [&](const vuvodo::MouseState&) {
    return vuvodo::ConstrainedBox(
        {{0, kButtonHeight}, {vuvodo::kUnbounded, kButtonHeight}},
        vuvodo::Container(label(text, settings))
            .with_background(vuvodo::Fill::solid(color))
            .with_padding({.top = 8, .left = 18, .bottom = 8, .right = 18})
            .with_corner_radius(vuvodo::CornerRadius::pixels(12)));
  });
  std::move(hoverable).on_click(dispatch_on_click(std::move(action)));
  return vuvodo::boxed(std::move(hoverable));
}

}  // namespace

std::optional<ElementBox> autoupdate_banner_element(
    const settings::Settings& settings, const UpdateStatus& update,
    const std::optional<server::OffsetDateTime>& server_now,
    const WorkspaceMouseStates& mouse_states) {
  // The flag is checked first, so no stage or deadline can show the banner while it is off.
  if (!features::is_enabled(features::FeatureFlag::Autoupdate)) return std::nullopt;
  std::optional<BannerLook> look = banner_look(update, server_now);
  if (!look) return std::nullopt;

  // Each button sits in an Expanded of weight 1, so a second one shares the width equally with the
  // first.
  vuvodo::Flex buttons = vuvodo::Flex::row().with_child(
      vuvodo::Expanded(1, button(look->button_label, look->button_color, look->button_action,
                                 mouse_states.autoupdate_banner_button, settings)));
  if (look->more_info) {
    buttons.add_child(vuvodo::boxed(vuvodo::Expanded(
        1, vuvodo::Container(button("More Info", look->button_color, wa::AutoupdateFailureLink{},
                                    mouse_states.autoupdate_banner_more_info, settings))
               .with_padding({.left = 5}))));
  }
  // Message and buttons get half each: in a 900 px window, less 24 px of padding, that is 438 px.
  // Alignment then pushes them to opposite ends.
  vuvodo::Flex row =
      vuvodo::Flex::row()
          .with_child(vuvodo::Expanded(1, vuvodo::Align(label(look->message, settings), {-1, 0})))
          .with_child(vuvodo::Expanded(1, vuvodo::Align(std::move(buttons), {1, 0})));
  return vuvodo::boxed(
      vuvodo::ConstrainedBox({{0, kBannerHeight}, {vuvodo::kUnbounded, kBannerHeight}},
                             vuvodo::Container(std::move(row))
                                 .with_background(vuvodo::Fill::solid(look->color))
                                 .with_padding({.left = 12, .right = 12})));
}

}  // namespace vorn::workspace
