/*
 * Describes how a theme tunes the opacity of interface details: one of two preset tags, or a full
 * set of percentages. A constexpr table pairs each percentage's file key with a pointer to its
 * member, so code can loop over the fields instead of naming them. The struct and the table have
 * to be kept in step by hand.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace vorn::theme {

// Percentages that tune the opacities of interface details, in their file order.
struct CustomDetails {
  // Values are held as given: the type allows up to 255 and nothing here limits them to 100. A new
  // field also needs a row in the table below and a larger array size, and the compiler does not
  // notice a field that has no row.
  uint8_t overlay_opacity = 0;
  uint8_t outline_opacity = 0;
  uint8_t main_text_opacity = 0;
  uint8_t sub_text_opacity = 0;
  uint8_t hint_text_opacity = 0;
  uint8_t disabled_text_opacity = 0;
  uint8_t foreground_button_opacity = 0;
  uint8_t accent_button_opacity = 0;
  uint8_t button_hover_opacity = 0;
  uint8_t button_click_opacity = 0;
  uint8_t accent_overlay_opacity = 0;
  uint8_t light_overlay_opacity = 0;
  uint8_t snackbar_outline_opacity = 0;
  uint8_t snackbar_background_opacity = 0;
  uint8_t snackbar_active_outline_opacity = 0;
  uint8_t snackbar_active_background_opacity = 0;
  uint8_t block_selection_opacity = 0;
  uint8_t find_bar_button_selection_opacity = 0;
  uint8_t split_pane_divider_opacity = 0;
  uint8_t active_pane_border_opacity = 0;
  uint8_t restored_blocks_overlay_opacity = 0;
  uint8_t keybinding_row_overlay_opacity = 0;
  // This key and the next have no "_opacity" ending, but they are percentages like the rest, and
  // their table keys match the member names exactly.
  uint8_t voltron_search = 0;
  uint8_t voltron_sidebar = 0;
  uint8_t welcome_tips_completion_overlay_opacity = 0;
  uint8_t sign_in_common_questions_overlay_opacity = 0;
  uint8_t referral_rewards_footer_opacity = 0;
  uint8_t resource_center_background_opacity = 0;
  uint8_t resource_center_item_overlay_opacity = 0;

  // Being defaulted, the comparison takes in a newly added field without further work, unlike the
  // table.
  friend bool operator==(const CustomDetails&, const CustomDetails&) = default;
};

// A row is applied to an object with `details.*field.member`, for reading or writing. The keys
// view string literals, so they stay valid for the whole run.
struct CustomDetailsField {
  std::string_view key;
  // If the array size exceeds the number of rows, the extra rows have an empty key and a null
  // member pointer, which must not be dereferenced.
  uint8_t CustomDetails::*member;
};

// Every field with its file key, in order.
inline constexpr std::array<CustomDetailsField, 29> kCustomDetailsFields = {{
    {"overlay_opacity", &CustomDetails::overlay_opacity},
    {"outline_opacity", &CustomDetails::outline_opacity},
    {"main_text_opacity", &CustomDetails::main_text_opacity},
    {"sub_text_opacity", &CustomDetails::sub_text_opacity},
    {"hint_text_opacity", &CustomDetails::hint_text_opacity},
    {"disabled_text_opacity", &CustomDetails::disabled_text_opacity},
    {"foreground_button_opacity", &CustomDetails::foreground_button_opacity},
    {"accent_button_opacity", &CustomDetails::accent_button_opacity},
    {"button_hover_opacity", &CustomDetails::button_hover_opacity},
    {"button_click_opacity", &CustomDetails::button_click_opacity},
    {"accent_overlay_opacity", &CustomDetails::accent_overlay_opacity},
    {"light_overlay_opacity", &CustomDetails::light_overlay_opacity},
    {"snackbar_outline_opacity", &CustomDetails::snackbar_outline_opacity},
    {"snackbar_background_opacity", &CustomDetails::snackbar_background_opacity},
    {"snackbar_active_outline_opacity", &CustomDetails::snackbar_active_outline_opacity},
    {"snackbar_active_background_opacity", &CustomDetails::snackbar_active_background_opacity},
    {"block_selection_opacity", &CustomDetails::block_selection_opacity},
    {"find_bar_button_selection_opacity", &CustomDetails::find_bar_button_selection_opacity},
    {"split_pane_divider_opacity", &CustomDetails::split_pane_divider_opacity},
    {"active_pane_border_opacity", &CustomDetails::active_pane_border_opacity},
    {"restored_blocks_overlay_opacity", &CustomDetails::restored_blocks_overlay_opacity},
    {"keybinding_row_overlay_opacity", &CustomDetails::keybinding_row_overlay_opacity},
    {"voltron_search", &CustomDetails::voltron_search},
    {"voltron_sidebar", &CustomDetails::voltron_sidebar},
    {"welcome_tips_completion_overlay_opacity",
     &CustomDetails::welcome_tips_completion_overlay_opacity},
    {"sign_in_common_questions_overlay_opacity",
     &CustomDetails::sign_in_common_questions_overlay_opacity},
    {"referral_rewards_footer_opacity", &CustomDetails::referral_rewards_footer_opacity},
    {"resource_center_background_opacity", &CustomDetails::resource_center_background_opacity},
    {"resource_center_item_overlay_opacity", &CustomDetails::resource_center_item_overlay_opacity},
}};

// An empty tag whose values are all equal; the operator exists because comparing two Details needs
// one for every alternative. As the first alternative, it is also what a default-constructed
// Details holds.
struct Darker {
  friend bool operator==(const Darker&, const Darker&) = default;
};
// A type of its own, so the variant's active alternative alone tells it from Darker.
struct Lighter {
  friend bool operator==(const Lighter&, const Lighter&) = default;
};

// Only whether the details are custom changes a derived colour.
using Details = std::variant<Darker, Lighter, CustomDetails>;

}  // namespace vorn::theme
