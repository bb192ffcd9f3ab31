/*
 * Logs the warning for changes announced to nobody, outside the template header.
 */
#include "app/settings/watch/channel.h"

#include "base/logging.h"

namespace vorn::watch {

void log_update_failure() {
  base::logger("vorn::watch")->warn("Error calling update: {}", "the change channel is closed");
}

}  // namespace vorn::watch
