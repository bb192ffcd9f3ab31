/*
 * Removes control characters in place from a workflow's name, command, description, tags and
 * arguments.
 */
#include "app/settings/workflows/shown_workflow_text.h"

#include <string>

namespace vorn::workflows {
namespace {

void drop_from(std::string& text) {
  std::erase_if(text, [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass as below 0x20,
    // losing letters such as é.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f;
  });
}

void drop_from(std::optional<std::string>& text) {
  if (text) drop_from(*text);
}

}  // namespace

void drop_control_characters(Workflow& workflow) {
  drop_from(workflow.name);
  drop_from(workflow.command);
  drop_from(workflow.description);
  for (std::string& tag : workflow.tags) drop_from(tag);
  for (Argument& argument : workflow.arguments) {
    drop_from(argument.name);
    drop_from(argument.description);
    drop_from(argument.default_value);
  }
}

}  // namespace vorn::workflows
