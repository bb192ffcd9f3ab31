#include "app/workspace/welcome_command.h"

#include "app/util/path.h"

namespace vorn::workspace {

std::string welcome_command(const std::filesystem::path& path) {
  return "echo -e \"$(cat " + util::escape(path.string()) + ")\"";
}

}  // namespace vorn::workspace
