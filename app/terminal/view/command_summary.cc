/*
 * Shortens a block's command to one line, trimming first so that a leading or trailing newline
 * adds no "...".
 */
#include "app/terminal/view/command_summary.h"

#include <boost/algorithm/string/trim.hpp>

namespace vorn::terminal {

std::string command_summary(const Block& block) {
  std::string text = boost::algorithm::trim_copy(block.command_text());
  const size_t end = text.find('\n');
  if (end == std::string::npos) return text;
  return text.substr(0, end) + "...";
}

}  // namespace vorn::terminal
