/*
 * Joins fixed shell text and the escaped path into one command line.
 */
#include "app/workspace/welcome_command.h"

#include "base/path.h"

namespace vorn::workspace {

std::string welcome_command(const std::filesystem::path& path) {
  return "echo -e \"$(cat " + base::escape(path.string()) + ")\"";
}

}  // namespace vorn::workspace
