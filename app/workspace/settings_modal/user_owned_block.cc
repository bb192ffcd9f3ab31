/*
 * Turns a shared block received from the service into a list row and draws that row. The link is
 * worked out once, when the row is made, and drawing only reads it: a row without a link still
 * shows its id but cannot copy anything. While the block is being withdrawn, the same status check
 * replaces the link with a notice and turns off both the copy button and the overflow icon.
 * Drawing changes nothing in the row itself; hover and press states live behind the shared mouse
 * handles.
 */
#include "app/workspace/settings_modal/user_owned_block.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <limits>
#include <utility>

#include "app/services/server/service_url.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/settings_modal/show_blocks_row_callbacks.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/save_position.h"
#include "ui/ui_components/link.h"

namespace vorn::settings_modal {
namespace {

// Compared with the id's size in bytes. It only picks the path prefix; an id of another length
// still gets a link.
constexpr std::size_t kBlockIdLength = 22;
constexpr base::ColorU kOverflowIconGrey{179, 186, 184, 255};

// The alpha of `color` scaled by `percent`, clamped and truncated.
theme::Fill scaled_alpha(base::ColorU color, float percent) {
  // The clamp comes before the cast because converting a float outside 0 to 255 to an 8-bit
  // integer is undefined. Alpha 255 at 20 percent gives 51.
  const float alpha = std::min(255.0f, std::max(0.0f, color.a * percent / 100.0f));
  color.a = static_cast<std::uint8_t>(alpha);
  return theme::Fill::solid(color);
}

// `index` is the row's place in the whole list and is handed to the click callback, so it must not
// be the visible position. The closure copies `surface` and so does not depend on the caller's
// reference staying alive.
vuvodo::ElementBox render_overflow_icon(std::size_t index, const vuvodo::MouseStateHandle& state,
                                        bool unsharing, const theme::Fill& surface) {
  vuvodo::Hoverable hoverable(state, [surface](const vuvodo::MouseState& mouse) {
    auto box = vuvodo::Container(
                   vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({20, 20}),
                                          vuvodo::Icon("svg/overflow.svg", kOverflowIconGrey)))
                   .with_padding(vuvodo::Insets::uniform(4))
                   .with_corner_radius(vuvodo::CornerRadius::pixels(5));
    if (mouse.is_hovered || mouse.is_clicked) {
      box = std::move(box).with_background(theme::to_element_fill(surface));
    }
    return box;
  });
  // A row being withdrawn returns here before a click callback is attached, so its menu cannot be
  // opened from this icon.
  if (unsharing) return vuvodo::boxed(std::move(hoverable).disable());
  return vuvodo::boxed(std::move(hoverable).on_click(overflow_click_callback(index)));
}

vuvodo::ElementBox copy_link_button(const std::optional<std::string>& link,
                                    const vuvodo::MouseStateHandle& state, bool unsharing,
                                    const ui_builder::UiBuilder& builder) {
  auto button = builder.button(ui_builder::ButtonVariant::Basic, state);
  button.content = {vuvodo::ui_components::ButtonContent::Text{"Copy link"}};
  // Either reason is enough to turn the button off. The `*link` after this branch relies on the
  // empty case having returned here. The flag is set on the button description, and the built
  // element is disabled as well.
  if (unsharing || !link) {
    button.disabled = true;
    return vuvodo::boxed(std::move(button).build().disable());
  }
  return vuvodo::boxed(std::move(button).build().on_click(copy_link_click_callback(*link)));
}

}  // namespace

std::optional<std::string> shared_block_link(const std::string& id) {
  // The parameter is `unsigned char` because `std::isalnum` is undefined for negative values,
  // which a plain `char` can hold for bytes above 127. An id such as "a/b" or "a?b" fails the test
  // and gets no link.
  const bool plain = std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-';
  });
  if (!plain) return std::nullopt;
  // A 22-byte id asks for "/block/" plus the id, while "abc" asks for "/abc". If the service
  // address yields no link, the caller gets the same empty result as for a rejected id.
  auto link = server::service_link((id.size() == kBlockIdLength ? "/block/" : "/") + id);
  if (!link) return std::nullopt;
  return std::move(*link);
}

// Takes the block by value so that its strings can be moved out. The link is built from `row.id`,
// since `block.id` has been moved from by then. A missing id becomes an empty string, and the row
// starts as `Shared`.
UserOwnedBlock UserOwnedBlock::from(server::block::Block block) {
  UserOwnedBlock row;
  row.id = std::move(block.id).value_or("");
  row.link = shared_block_link(row.id);
  row.command = std::move(block.command);
  row.time_started_term = block.time_started_term;
  return row;
}

std::string executed_on_text(const server::OffsetDateTime& time) {
  static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // `floor` rounds towards the past, also before 1970: half a second before the epoch becomes -1,
  // where truncation would give 0.
  const auto seconds =
      std::chrono::floor<std::chrono::seconds>(time.instant).time_since_epoch().count();
  tm local{};
  // Checked before the cast, because `time_t` may be narrower than the count and the cast would
  // then change the date.
  if (seconds < std::numeric_limits<time_t>::min() ||
      seconds > std::numeric_limits<time_t>::max()) {
    return server::to_rfc3339(time);
  }
  const auto as_time_t = static_cast<time_t>(seconds);
  // `localtime_r` returns null when the year does not fit its `int` field. The range checks
  // protect the two name tables, which are indexed directly with these values.
  if (localtime_r(&as_time_t, &local) == nullptr || local.tm_wday < 0 || local.tm_wday > 6 ||
      local.tm_mon < 0 || local.tm_mon > 11) {
    // A date the C library cannot place shows as the service wrote it.
    return server::to_rfc3339(time);
  }
  // Maps the 24-hour clock to 12 hours: 0 becomes 12 (AM), 12 stays 12 (PM) and 21 becomes 9 (PM).
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  // `tm_year` counts from 1900, so 124 prints as 2024. The `LL` makes the sum 64-bit, so a year
  // near the top of `int` does not overflow.
  return fmt::format("{}, {} {} {} at {}:{:02} {}", kWeekdays[local.tm_wday], kMonths[local.tm_mon],
                     local.tm_mday, 1900LL + local.tm_year, hour, local.tm_min,
                     local.tm_hour < 12 ? "AM" : "PM");
}

// Stacks three lines: command with overflow icon, link with copy button, and the execution time.
// `position` decides only the stripe; `index` identifies the row for the click callback and the
// saved icon position, so swapping the two would address the wrong row after scrolling.
vuvodo::ElementBox UserOwnedBlock::render(std::size_t position, std::size_t index,
                                          const UserOwnedBlock& block,
                                          const settings::Settings& settings) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const theme::VornTheme& theme = settings.theme;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::Fill surface = builder.overlay_background();
  const bool unsharing = block.unshare_status == UnshareStatus::Unsharing;

  // The icon's position is saved under a name containing `index`, for example
  // "show_blocks_view:overflow_3", so that each row has its own entry. Code that looks the
  // position up must use the same name.
  auto first_line =
      vuvodo::Flex::row()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
          .with_child(vuvodo::Expanded(
              1, vuvodo::Align(builder.span(block.command)
                                   .with_style({.font_family_id = settings.monospace_font_family,
                                                .font_size = 14,
                                                .font_weight = vuvodo::fonts::Weight::Bold})
                                   .build(),
                               {-1, 0})))
          .with_child(
              vuvodo::Container(
                  vuvodo::SavePosition(render_overflow_icon(index, block.overflow_icon_mouse_state,
                                                            unsharing, surface),
                                       fmt::format("show_blocks_view:overflow_{}", index)))
                  .with_padding({.left = 15}));

  vuvodo::ElementBox link_or_deleting;
  if (unsharing) {
    link_or_deleting = vuvodo::boxed(
        builder.span("Deleting...")
            .with_style({.font_family_id = settings.monospace_font_family, .font_size = 14})
            .build());
  } else {
    // Without a link the row shows the bare id as text and passes an empty `url`.
    const ui_builder::LinkStyles styles = builder.link_styles();
    vuvodo::ui_components::Link link{.text = block.link.value_or(block.id),
                                     .url = block.link,
                                     .default_style = styles.normal,
                                     .hovered_style = styles.hovered,
                                     .clicked_style = styles.clicked,
                                     .mouse_state = block.link_mouse_state};
    link_or_deleting = vuvodo::boxed(std::move(link).with_style({.font_size = 14}).build());
  }
  // The two parts share the width in the ratio 1 to 0.3, so the link gets about 77 percent and the
  // button, aligned right, the rest.
  auto second_line =
      vuvodo::Flex::row()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
          .with_child(vuvodo::Expanded(1, vuvodo::Container(std::move(link_or_deleting))))
          .with_child(vuvodo::Expanded(
              0.3f,
              vuvodo::Container(vuvodo::Align(
                  copy_link_button(block.link, block.copy_link_mouse_state, unsharing, builder),
                  {1, 0}))));

  auto column = vuvodo::Flex::column()
                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                    .with_child(vuvodo::Expanded(1, vuvodo::Container(std::move(first_line))))
                    .with_child(vuvodo::Expanded(1, vuvodo::Container(std::move(second_line))))
                    .with_child(vuvodo::Container(
                        builder.span("Executed on: " + executed_on_text(block.time_started_term))
                            .with_style({.font_size = builder.ui_font_size - 2,
                                         .font_color = theme.hint_text_color(surface).into_solid()})
                            .build()));

  // The 90-pixel cap gives the column's two expanded lines a finite height to share; with 10
  // pixels of padding on each side the row is at most 110 high.
  auto row = vuvodo::Container(
                 vuvodo::Container(vuvodo::ConstrainedBox({{0, 0}, {kInf, 90}}, std::move(column))))
                 .with_padding(vuvodo::Insets::uniform(10));
  // Positions 0, 2, 4 and so on get the stripe: black whose alpha is scaled by the theme's
  // opacity, so 20 percent gives alpha 51.
  if (position % 2 == 0) {
    const float stripe_opacity = theme.detail(&theme::CustomDetails::button_click_opacity, 20);
    row = std::move(row).with_background(
        theme::to_element_fill(scaled_alpha({0, 0, 0, 255}, stripe_opacity)));
  }
  return vuvodo::boxed(std::move(row));
}

}  // namespace vorn::settings_modal
