#pragma once

#include <unordered_map>

#include "app/terminal/model/hooks/session_id.h"
#include "app/terminal/model/session/session.h"

namespace vorn::terminal {

// Every bootstrapped shell session the terminal knows of, by the id its hooks carry.
using Sessions = std::unordered_map<SessionId, Session>;

}  // namespace vorn::terminal
