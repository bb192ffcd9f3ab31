/*
 * Renders the collected parameters as nested bracketed lists, one inner list per group, for the
 * dispatcher's debug log.
 */
#include "app/terminal/model/vt/params.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace vorn::terminal {

std::string Params::to_string() const {
  std::string out = "[";
  for (size_t i = 0; i < num_groups_; ++i) {
    if (i > 0) {
      out += ", ";
    }
    out += fmt::format("{}", group(i));
  }
  out += "]";
  return out;
}

}  // namespace vorn::terminal
