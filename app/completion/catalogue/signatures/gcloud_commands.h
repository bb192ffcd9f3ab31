#pragma once

#include <span>
#include <string_view>

// What the gcloud program lists: its command groups, and every command of the groups users reach
// for most, each with the flags it takes.
namespace vorn::completion::signatures {

struct GcloudGroup {
  std::string_view name;
  std::string_view description;
};

// One command or group, by the words that reach it ("compute instances create"); a group's
// parameters are empty, a command's are written as `listed_parameters` reads them.
struct GcloudCommand {
  std::string_view path;
  std::string_view description;
  std::string_view parameters;
};

std::span<const GcloudGroup> gcloud_groups();

// Parents before their children.
std::span<const GcloudCommand> gcloud_commands();

}  // namespace vorn::completion::signatures
