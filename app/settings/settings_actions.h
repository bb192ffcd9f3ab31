#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/settings/settings.h"
#include "app/settings/user_defaults_store.h"
#include "app/settings/watch/channel.h"
#include "ui/core/app.h"

namespace vorn::settings {

// Inverts debug mode under the update's lock; nothing is stored.
void toggle_debug_mode(const watch::Sender<Settings>& sender);

// The global actions that change settings; each takes the settings channel as its argument.
// `display_count` asks the platform how many displays are attached.
void register_settings_actions(const vuvodo::App& app, std::shared_ptr<UserDefaultsStore> store,
                               std::function<std::uint64_t()> display_count);

}  // namespace vorn::settings
