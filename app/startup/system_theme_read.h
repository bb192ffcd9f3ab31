#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/app.h"

namespace vorn::startup {

// Asks `desktop_is_dark` (the desktop portal, which may take its whole timeout to answer) on the
// background pool, so no window waits for it: start-up goes on as if the desktop were light. A
// dark answer is taken on the main thread: the settings learn that the desktop is dark, and a
// theme that follows the desktop turns as it would on a later change of the desktop's. An answer
// is dropped once `appearance_changes` (the count of the changes the desktop reported, kept on
// the main thread) has moved: a newer one came.
void read_system_theme(const vuvodo::App& app, watch::Channel<settings::Settings> settings,
                       std::function<bool()> desktop_is_dark,
                       std::shared_ptr<const std::uint64_t> appearance_changes);

}  // namespace vorn::startup
