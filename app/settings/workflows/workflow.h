#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"

namespace vorn::workflows {

// The shells whose syntax a workflow's command is written in.
enum class Shell { Fish, Bash, Zsh };

// Canonical names; the lower-case forms are read too.
inline constexpr std::array<base::EnumName<Shell>, 3> kShellNames = {{
    {Shell::Fish, "Fish"},
    {Shell::Bash, "Bash"},
    {Shell::Zsh, "Zsh"},
}};

// A placeholder of a workflow's command, written there as "{{name}}".
struct Argument {
  std::string name;
  std::optional<std::string> description;
  std::optional<std::string> default_value;

  friend bool operator==(const Argument&, const Argument&) = default;
};

// A named command template.
struct Workflow {
  std::string name;
  std::string command;
  std::vector<std::string> tags;
  std::optional<std::string> description;
  std::vector<Argument> arguments;
  std::optional<std::string> source_url;
  std::optional<std::string> author;
  std::optional<std::string> author_url;
  std::vector<Shell> shells;

  friend bool operator==(const Workflow&, const Workflow&) = default;
};

}  // namespace vorn::workflows
