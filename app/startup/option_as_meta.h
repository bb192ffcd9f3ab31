#pragma once

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/common/event.h"
#include "ui/core/app.h"

namespace vorn::startup {

// A key pressed with an Alt key that the settings make a meta key arrives as meta, without alt,
// so that it reaches the shell ESC-prefixed and moves the editor by word. Ctrl+Alt keys and the
// navigation and function keys keep Alt. True when it changed the event.
bool treat_option_as_meta(vuvodo::event::Event& event, const settings::ExtraMetaKeys& keys);

// Runs the rule above on every platform event before it is dispatched, with the settings of
// the moment.
void install_option_as_meta(const vuvodo::App& app, watch::Receiver<settings::Settings> settings);

}  // namespace vorn::startup
