#pragma once

#include <utility>
#include <vector>

namespace vorn::editor {

// Keeps a view's actions in the order the user gave them while its pastes are read off the main
// thread: what comes after a paste waits for it, so typed keys never overtake pasted text.
template <typename Action>
class ActionsBehindPastes {
 public:
  void paste_started() { ++pastes_in_flight_; }
  // True when `action` must wait: it is kept, after those kept before it.
  bool held(const Action& action) {
    if (pastes_in_flight_ == 0) return false;
    held_.push_back(action);
    return true;
  }
  // A paste landed (or failed). What may run now, in order; none while another is still read.
  // A paste among them holds the rest again as it starts.
  std::vector<Action> paste_done() {
    if (pastes_in_flight_ > 0) --pastes_in_flight_;
    if (pastes_in_flight_ > 0) return {};
    return std::exchange(held_, {});
  }

 private:
  int pastes_in_flight_ = 0;
  std::vector<Action> held_;
};

}  // namespace vorn::editor
