#pragma once

#include <span>
#include <string_view>

// What the aws program lists: its services, and the API commands of the services users reach
// for most, each with the parameters it takes.
namespace vorn::completion::signatures {

struct AwsService {
  std::string_view name;
  // The service's full name, as aws gives it.
  std::string_view description;
};

// One command and its parameters, written as `listed_parameters` reads them. A command
// "wait name" is a waiter below "wait".
struct ApiCommand {
  std::string_view name;
  std::string_view parameters;
};

std::span<const AwsService> aws_services();

// Empty for a service whose commands are not listed.
std::span<const ApiCommand> aws_api_commands(std::string_view service);

}  // namespace vorn::completion::signatures
