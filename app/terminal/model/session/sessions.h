#pragma once

#include <unordered_map>
#include <variant>

#include "app/terminal/model/hooks/session_id.h"
#include "app/terminal/model/session/session.h"

namespace vorn::terminal {

// Every bootstrapped shell session the terminal knows of, by the id its hooks carry. Kept as a
// model of the user interface (main thread only); the terminal view adds a session when its
// shell reports it.
struct Sessions : std::unordered_map<SessionId, Session> {
  using Event = std::monostate;
};

}  // namespace vorn::terminal
