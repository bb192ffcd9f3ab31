#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::toast_stack {

// The toast's text when the desktop could not open a link or a file: one wording wherever the
// user asked for it (a link in the output, a menu's web page).
inline std::string not_opened_message(std::string_view what, const base::Error& error) {
  return "Could not open the " + std::string(what) + ": " + error.message();
}

}  // namespace vorn::toast_stack
