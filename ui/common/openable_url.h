#pragma once

#include <string_view>

#include "base/error.h"

namespace vuvodo {

// Only http, https and mailto URLs without control characters may reach the desktop's opener:
// any other scheme could start a program.
base::Result<void> check_openable_url(std::string_view url);

}  // namespace vuvodo
