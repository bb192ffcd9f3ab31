#pragma once

#include <string>
#include <vector>

#include "app/startup/lifecycle/lifecycle_callbacks.h"

namespace vorn::app_lifecycle {

// Each text in turn: a local directory opens a session there, a URL of our own scheme reaches
// the root views; anything else is logged and skipped, and never stops the texts after it.
void open_urls(const LifecycleHandles& handles, const std::vector<std::string>& texts);

}  // namespace vorn::app_lifecycle
