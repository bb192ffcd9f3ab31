#pragma once

#include <cstddef>
#include <string>

#include "ui/elements/hoverable.h"

namespace vorn::settings_modal {

// The click of the overflow icon of the block at `index` of the page's whole list of blocks.
vuvodo::Hoverable::ClickCallback overflow_click_callback(size_t index);

// The click of a block's "Copy link" button: every click sends the whole link.
vuvodo::Hoverable::ClickCallback copy_link_click_callback(std::string link);

}  // namespace vorn::settings_modal
