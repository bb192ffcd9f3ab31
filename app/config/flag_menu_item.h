#pragma once

#include "app/config/feature_flag.h"
#include "ui/menus/menu_bar.h"

namespace vorn::features {

// The debug menu's item for one flag: titled with the flag's name, no key equivalent; choosing
// it toggles the flag in `FLAG_STATES`, and its check mark shows the flag's state.
vuvodo::platform::MenuItem flag_menu_item(FeatureFlag flag);

}  // namespace vorn::features
