#pragma once

#include "app/settings/settings.h"
#include "app/terminal/model/blocks/block.h"

namespace vorn::terminal {

// The four paddings of a block, in lines, from the spacing setting.
inline BlockPadding block_padding(const settings::SpacingMetrics& spacing) {
  return {spacing.lines_a, spacing.lines_b, spacing.lines_c, spacing.lines_d};
}

}  // namespace vorn::terminal
