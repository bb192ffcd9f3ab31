/*
 * Builds the completion records of a few small commands as plain Signature values, with no state
 * shared between the builders. Each call returns a new record, filled in by field name; a field
 * left out keeps its default, so php, create-video and mask carry no arguments or options here.
 */
#include "app/completion/catalogue/signatures/basic_commands.h"

namespace vorn::completion::signatures {

Signature cd() {
  // Held in a variable because the hidden mark is set after the factory call; the finished
  // suggestion then joins the folders as a second source of values for the same argument.
  CatalogueSuggestion last_folder =
      CatalogueSuggestion::with_description("-", "Switch to the last used folder");
  last_folder.is_hidden = true;
  return {
      .name = "cd",
      .description = "Change the shell working directory",
      .arguments = std::vector<Argument>{{
          .value_sources = {last_folder, TemplateSource{std::nullopt, TemplateType::Folders}},
          .optionality = Required{},
      }},
  };
}

Signature kill() {
  // The pid repeats, so "kill 101 102" fills one argument twice. The value of -l may be missing:
  // "kill -l" lists names, while "kill -l 9" prints KILL.
  return {
      .name = "kill",
      .description = "Terminate or signal a process",
      .arguments = std::vector<Argument>{{
          .name = "pid",
          .value_sources = {GeneratorSource{{"process"}}},
          .optionality = Required{},
          .is_variadic = true,
      }},
      .options =
          std::vector<Opt>{
              {.names = {"-s"},
               .description = "A symbolic signal name specifying the signal to be sent",
               .arguments = std::vector<Argument>{{
                   .name = "signal_name",
                   .value_sources = {GeneratorSource{{"signal_name"}}},
                   .optionality = Required{},
               }}},
              {.names = {"-l"},
               .description = "If no operand is given, list the signal names; otherwise, write the "
                              "signal name corresponding to exit_status",
               .arguments = std::vector<Argument>{{
                   .name = "exit_status",
                   .optionality = Optional{},
               }}},
          },
  };
}

Signature php() { return {.name = "php", .description = "Run the PHP interpreter"}; }

Signature create_video() {
  return {.name = "create-video", .description = "CLI used to create remotion video project"};
}

Signature mask() { return {.name = "mask"}; }

}  // namespace vorn::completion::signatures
