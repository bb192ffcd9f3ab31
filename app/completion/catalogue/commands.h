#pragma once

#include <vector>

#include "app/completion/signatures/signature.h"

namespace vorn::completion {

// Every catalogue signature, in catalogue order; built fresh on each call.
std::vector<Signature> commands();

}  // namespace vorn::completion
