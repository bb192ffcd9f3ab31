#include "app/settings/launch_config/launch_config_file_name.h"

namespace vorn::launch_config {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

base::Result<std::string> launch_config_file_name(std::string_view typed) {
  const bool has_extension = typed.ends_with(".yaml") || typed.ends_with(".yml");
  std::string name = has_extension ? std::string(trimmed(typed)) : std::string(typed) + ".yaml";
  const std::string_view bare = trimmed(name);
  if (bare.empty() || bare == ".yml" || bare == ".yaml") {
    return base::make_error("File name is empty");
  }
  return name;
}

}  // namespace vorn::launch_config
