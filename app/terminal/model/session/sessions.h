#pragma once

#include <memory>
#include <unordered_map>
#include <variant>

#include "app/terminal/model/hooks/session_id.h"
#include "app/terminal/model/session/session.h"

namespace vorn::terminal {

// The bootstrapped shells of every terminal, by the id their integration gave them. Main thread
// only; the terminal view adds a session when its shell reports it.
class Sessions {
 public:
  using Event = std::monostate;

  void insert(SessionId id, std::shared_ptr<const Session> session) {
    sessions_.insert_or_assign(id, std::move(session));
  }
  // Null when the session is not known.
  std::shared_ptr<const Session> get(SessionId id) const {
    auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<SessionId, std::shared_ptr<const Session>> sessions_;
};

}  // namespace vorn::terminal
