#pragma once

#include <string>

#include "app/settings/settings.h"
#include "ui/elements/element.h"

namespace vorn::root_view {

// One line of text in the middle of the window, over the theme's background.
vuvodo::ElementBox centred_message(std::string text, const settings::Settings& settings);

}  // namespace vorn::root_view
