#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/settings/launch_config/launch_config.h"
#include "app/settings/settings.h"
#include "app/workspace/palettes/palette_item_selection_state.h"
#include "ui/elements/element.h"

namespace vorn::launch_config_palette {

// "1 window " or "N windows", and "1 tab " or "N tabs" over all windows.
std::string window_count_text(const launch_config::LaunchConfig& config);
std::string tab_count_text(const launch_config::LaunchConfig& config);

// A configuration's palette row: its name with the matched bytes highlighted, then its window
// and tab counts as pills.
vuvodo::ElementBox render_launch_config(const launch_config::LaunchConfig& config,
                                        const settings::Settings& settings,
                                        palette::PaletteItemSelectionState state,
                                        const std::vector<size_t>& match_indices);

vuvodo::ElementBox render_string_with_pill_styling(std::string text,
                                                   const settings::Settings& settings);

}  // namespace vorn::launch_config_palette
