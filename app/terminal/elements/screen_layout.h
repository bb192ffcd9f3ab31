#pragma once

#include <optional>
#include <variant>

#include "app/terminal/elements/block_range.h"
#include "app/terminal/elements/latest_value.h"
#include "app/terminal/model/blocks/block_list_selection.h"

namespace vorn::terminal {

// What the block list shows after a layout: the visible blocks and the grid rows at its top
// and bottom edges.
struct BlockListScreen {
  std::optional<BlockRange> visible_block_range;
  std::optional<GridPoint> top;
  std::optional<GridPoint> bottom;
  float height = 0;
};

// The alternate screen reports its height alone.
struct AltScreenLayout {
  float height = 0;
};

struct ScreenLayout {
  std::variant<BlockListScreen, AltScreenLayout> screen;
};

using ScreenLayoutChannel = LatestValue<ScreenLayout>;

}  // namespace vorn::terminal
