#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/settings/settings.h"
#include "app/settings/user_defaults_store.h"
#include "app/terminal/view/command_corrections.h"
#include "app/watch/channel.h"
#include "base/error.h"

namespace vorn::terminal {

// Where the banners' settings changes go: published on the channel, kept in user defaults.
struct SettingsWriter {
  watch::Sender<settings::Settings> sender;
  std::shared_ptr<settings::UserDefaultsStore> store;
};

// What the pane group hands a terminal view for its notifications, watchers and corrections.
struct NotifyServices {
  // The session's PTY master, whose line discipline tells a password prompt; -1 for none.
  int pty_fd = -1;
  // None leaves the settings as they are.
  std::optional<SettingsWriter> settings_writer;
  // Opens a help page in the default browser; none opens nothing.
  std::function<base::Result<void>(std::string_view url)> open_url;
  std::shared_ptr<const CommandCorrections> corrections = std::make_shared<NoCommandCorrections>();
};

}  // namespace vorn::terminal
