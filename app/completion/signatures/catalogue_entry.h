#pragma once

#include <string_view>

#include "app/completion/signatures/signature.h"

namespace vorn::completion {

// One record of the catalogue as the word it covers and how to build it: the registry builds a
// record only once a line names its program.
struct CatalogueEntry {
  std::string_view word;
  Signature (*build)() = nullptr;
};

}  // namespace vorn::completion
