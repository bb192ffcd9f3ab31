/*
 * Turns the name a user typed into a YAML file name, or an error when nothing but blanks or an
 * extension is left.
 */
#include "app/settings/launch_config/launch_config_file_name.h"

#include "base/trim_blanks.h"

namespace vorn::launch_config {

base::Result<std::string> launch_config_file_name(std::string_view typed) {
  const bool has_extension = typed.ends_with(".yaml") || typed.ends_with(".yml");
  std::string name =
      has_extension ? std::string(base::trim_blanks(typed)) : std::string(typed) + ".yaml";
  // Used for the check only: two typed blanks become "  .yaml", trim to ".yaml" and are refused.
  const std::string_view bare = base::trim_blanks(name);
  if (bare.empty() || bare == ".yml" || bare == ".yaml") {
    return base::make_error("File name is empty");
  }
  return name;
}

}  // namespace vorn::launch_config
