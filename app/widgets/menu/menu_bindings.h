#pragma once

#include "ui/core/app.h"

namespace vorn::menu {

// The keys of every open menu: up and down move the selection, escape closes it.
void init(const vuvodo::App& app);

}  // namespace vorn::menu
