/*
 * Constructs the main-thread executor only after the thread check passes; plain new is needed
 * because make_shared cannot reach the private constructor.
 */
#include "ui/core/foreground.h"

namespace vuvodo {

base::Result<std::shared_ptr<Foreground>> Foreground::create(
    std::shared_ptr<platform::DispatchDelegate> dispatcher) {
  if (!dispatcher->is_main_thread()) {
    return base::make_error(kNotOnMainThread);
  }
  return std::shared_ptr<Foreground>(new Foreground(std::move(dispatcher)));
}

}  // namespace vuvodo
