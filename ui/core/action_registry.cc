#include "ui/core/action_registry.h"

#include "base/logging.h"

namespace vuvodo {
namespace detail {

void log_argument_downcast_failure(std::string_view action_name) {
  base::logger("vuvodo::core")->error("Could not downcast argument for action {}", action_name);
}

}  // namespace detail

void MutableAppContext::announce_action(AccessibilityContent content) {
  if (accessibility_verbosity == AccessibilityVerbosity::CONCISE) {
    content.help.reset();
  }
  platform->set_accessibility_contents(std::move(content));
}

}  // namespace vuvodo
