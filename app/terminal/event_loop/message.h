#pragma once

#include <string>
#include <variant>

#include "app/terminal/model/grid/size_info.h"

namespace vorn::terminal {

namespace message {
// Bytes to write to the shell, in order.
struct Input {
  std::string bytes;
};
// Stop the loop and kill the shell.
struct Shutdown {};
// The new size of the session's text area.
struct Resize {
  SizeInfo size;
};
// Clear the block list's visible screen under the model lock.
struct ClearVisibleScreen {};
}  // namespace message

// What the user interface asks of a session's I/O thread.
using Message =
    std::variant<message::Input, message::Shutdown, message::Resize, message::ClearVisibleScreen>;

}  // namespace vorn::terminal
