/*
 * Builds a menu item whose callbacks capture the flag by value and consult the process-wide table
 * only when they run.
 */
#include "app/config/flag_menu_item.h"

#include <fmt/format.h>

#include "app/config/flag_states.h"

namespace vorn::features {

vuvodo::platform::MenuItem flag_menu_item(FeatureFlag flag) {
  return {vuvodo::platform::CustomMenuItem::create(
      fmt::format("{}", flag), [flag] { FLAG_STATES().toggle(flag); },
      [flag](vuvodo::platform::MenuItemProperties& properties) {
        // Read afresh on each update, because the flag can change between two openings.
        properties.checked = is_enabled(flag);
      },
      std::nullopt)};
}

}  // namespace vorn::features
