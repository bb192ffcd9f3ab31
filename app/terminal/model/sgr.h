#pragma once

#include <optional>

#include <boost/container/small_vector.hpp>

#include "app/terminal/model/params.h"
#include "app/terminal/model/terminal_types.h"

namespace vorn::terminal {

// The attributes of one SGR sequence (CSI m), in parameter order; an absent entry marks
// parameters that yield no attribute, which the dispatcher logs. Typical sequences fit the
// inline room, so colour changes allocate nothing.
using SgrAttrs = boost::container::small_vector<std::optional<Attr>, 8>;
SgrAttrs attrs_from_sgr_parameters(const Params& params);

}  // namespace vorn::terminal
