#pragma once

#include <memory>
#include <optional>

#include "app/persistence/writer.h"
#include "app/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/watch/channel.h"

namespace vorn {

// The application-wide handles made once at start-up; every path that opens a window gets a
// copy. Copies share what they hold.
struct GlobalResourceHandles {
  std::shared_ptr<server::ServerApi> server_api;
  watch::Channel<settings::Settings> settings;
  watch::Channel<settings::Lifecycle> lifecycle;
  // None while the session database has no writer.
  std::optional<sqlite::WriterSender> model_event_sender;
};

}  // namespace vorn
