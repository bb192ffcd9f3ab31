#pragma once

#include "app/completion/signatures/generator_registry.h"

namespace vorn::completion {

// The generator tables of every program that has generators, keyed by program word.
GeneratorRegistry generators();

}  // namespace vorn::completion
