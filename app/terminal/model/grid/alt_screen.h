#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/terminal/model/grid/grid_handler.h"

namespace vorn::terminal {

// The screen of full-screen programs (mode 1049): a grid handler without scrollback. While it
// is shown, every screen operation lands on it.
class AltScreen {
 public:
  AltScreen(const SizeInfo& size, std::shared_ptr<EventListener> events);

  GridHandler& grid_handler() { return handler_; }
  const GridHandler& grid_handler() const { return handler_; }

  // Shown in place of `shown`: takes over its cursor (which `shown` saves) and starts blank.
  void enter(Grid& shown);
  // Hidden again; the content stays until the next `enter`.
  void leave() { handler_.clear_selection(); }
  // Follows a new pane size; a selection does not survive it.
  void resize(const SizeInfo& size) {
    handler_.clear_selection();
    handler_.resize(size);
  }

  // The selected text, when something lies between the anchors.
  std::optional<std::string> selection_to_string() const;

 private:
  GridHandler handler_;
};

}  // namespace vorn::terminal
