#include "ui/elements/image_failure_log.h"

#include <mutex>
#include <string>
#include <unordered_set>

#include "base/logging.h"

namespace vuvodo {

void log_image_failure(const base::Error& error) {
  static std::mutex reported_mutex;
  static std::unordered_set<std::string> reported;
  std::string message = error.to_string();
  {
    std::lock_guard lock(reported_mutex);
    // Bounded: past it a failure may be logged again, which costs a line only.
    if (reported.size() >= 1024) reported.clear();
    if (!reported.insert(message).second) return;
  }
  base::logger("vuvodo::elements")->info("Unable to render image: {}", message);
}

}  // namespace vuvodo
