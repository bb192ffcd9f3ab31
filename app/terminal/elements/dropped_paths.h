#pragma once

#include <string>
#include <vector>

#include "app/terminal/model/session/ssh_session.h"

namespace vorn::terminal {

// Dropped files as they are typed: each path one shell word, joined by single spaces, so a
// name with spaces or shell characters stays one argument and runs nothing.
inline std::string dropped_paths_text(const std::vector<std::string>& paths) {
  std::string text;
  for (const std::string& path : paths) {
    if (!text.empty()) text += ' ';
    text += single_quoted(path);
  }
  return text;
}

}  // namespace vorn::terminal
