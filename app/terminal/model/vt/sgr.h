#pragma once

#include <optional>

#include "app/terminal/model/vt/params.h"
#include "app/terminal/model/vt/terminal_types.h"

namespace vorn::terminal {

// The next attribute of an SGR sequence (CSI m) read from `reader`, which is not done yet;
// nothing for parameters that yield no attribute, which the dispatcher logs. Reading one at a
// time lets the dispatcher apply colour changes without collecting them first.
std::optional<Attr> next_sgr_attr(Params::Reader& reader);

}  // namespace vorn::terminal
