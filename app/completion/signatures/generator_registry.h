#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "app/completion/signatures/generator.h"

namespace vorn::completion {

// Per program word, its generators and template filters.
using GeneratorRegistry =
    std::unordered_map<std::string, std::pair<GeneratorMap, TemplateFilterMap>>;

}  // namespace vorn::completion
