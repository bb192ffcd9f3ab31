#pragma once

#include <string>

namespace base {

// Strips one line ending ("\n", "\r\n" or "\r") from the end of `text`, in place.
inline void trim_trailing_newline(std::string& text) {
  if (!text.empty() && text.back() == '\n') {
    text.pop_back();
    if (text.empty()) {
      return;
    }
  }
  if (!text.empty() && text.back() == '\r') {
    text.pop_back();
  }
}

}  // namespace base
