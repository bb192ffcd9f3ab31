#pragma once

#include <vector>

#include "app/completion/signatures/catalogue_entry.h"
#include "app/completion/signatures/signature.h"

namespace vorn::completion {

// Every catalogue record, in catalogue order, as its word and how to build it.
std::vector<CatalogueEntry> command_entries();

// Every catalogue signature, in catalogue order; built fresh on each call.
std::vector<Signature> commands();

}  // namespace vorn::completion
