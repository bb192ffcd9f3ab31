/*
 * Joins contexts and message with colons; without contexts, the message stands alone.
 */
#include "base/error.h"

namespace base {

std::string Error::to_string() const {
  std::string out;
  for (const auto& context : contexts_) {
    out += context;
    out += ": ";
  }
  out += message_;
  return out;
}

}  // namespace base
