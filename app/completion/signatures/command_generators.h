#pragma once

#include <string>
#include <string_view>

#include "app/completion/signatures/generator.h"

namespace vorn::completion {

// The generators and template filters of one program.
struct CommandGenerators {
  std::string name;
  GeneratorMap generators;
  TemplateFilterMap filter_templates;

  static CommandGenerators make(std::string_view program) { return {std::string(program), {}, {}}; }

  // A later generator of the same name replaces the earlier one.
  CommandGenerators add_generator(std::string_view generator_name, Generator generator) && {
    generators.insert_or_assign(GeneratorName{std::string(generator_name)}, std::move(generator));
    return std::move(*this);
  }
  CommandGenerators add_filter_template(std::string_view filter_name, TemplateFilter filter) && {
    filter_templates.insert_or_assign(FilterTemplateSuggestion{std::string(filter_name)}, filter);
    return std::move(*this);
  }
};

}  // namespace vorn::completion
