#pragma once

#include "app/terminal/model/vt/params.h"
#include "app/terminal/model/vt/terminal_types.h"

namespace vorn::terminal {

// Reads the next attribute of an SGR sequence (CSI m) from `reader`, which is not done yet,
// into `attr`; false for parameters that yield no attribute, which the dispatcher logs.
// Reading one at a time lets the dispatcher apply colour changes without collecting them
// first; the out-parameter keeps the hot loop free of optional results.
bool next_sgr_attr(Params::Reader& reader, Attr& attr);

}  // namespace vorn::terminal
