#pragma once

#include <span>

#include "app/terminal/model/grid/cell.h"
#include "app/terminal/model/vt/terminal_types.h"

namespace vorn::terminal {

// Applies the attributes of one SGR sequence, in order, to `pen` (the cell new text takes its
// colours and flags from). Returns false when one of them (blinking) is not carried out.
bool apply_attributes(Cell& pen, std::span<const Attr> attrs);

}  // namespace vorn::terminal
