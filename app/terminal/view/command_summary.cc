#include "app/terminal/view/command_summary.h"

#include <boost/algorithm/string/trim.hpp>

namespace vorn::terminal {

std::string command_summary(const BlockGrid& command_grid) {
  std::string text =
      boost::algorithm::trim_copy(command_grid.contents_to_string(false, std::nullopt));
  const size_t end = text.find('\n');
  if (end == std::string::npos) return text;
  return text.substr(0, end) + "...";
}

}  // namespace vorn::terminal
