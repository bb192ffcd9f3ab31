#pragma once

#include <memory>

#include "app/settings/user_defaults_store.h"
#include "ui/core/app.h"
#include "ui/platform/platform.h"

namespace vorn::startup {

// Every module's actions and bindings, in their fixed order, once at start-up.
// `platform` answers how many displays are attached.
void register_modules(const vuvodo::App& app, std::shared_ptr<vuvodo::platform::Platform> platform,
                      std::shared_ptr<settings::UserDefaultsStore> store);

}  // namespace vorn::startup
