#pragma once

#include <optional>
#include <vector>

#include "app/terminal/model/params.h"
#include "app/terminal/model/terminal_types.h"

namespace vorn::terminal {

// The attributes of one SGR sequence (CSI m), in parameter order; an absent entry marks
// parameters that yield no attribute, which the dispatcher logs.
std::vector<std::optional<Attr>> attrs_from_sgr_parameters(const Params& params);

}  // namespace vorn::terminal
