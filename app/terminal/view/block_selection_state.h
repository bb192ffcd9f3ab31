#pragma once

#include <optional>

#include "app/services/telemetry/event_values.h"
#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/blocks/selected_blocks.h"
#include "ui/common/geometry.h"

namespace vorn::terminal {

// What the terminal view keeps of the user's block and text selection gestures.
struct BlockSelectionState {
  SelectedBlocks selected_blocks;
  // The block the left button went down on and has not been released over yet.
  std::optional<BlockIndex> pending_mouse_down;
  // Between the Begin and End steps of a text selection.
  bool is_selecting_text = false;
  // Where a block-list text selection began, until the pointer has moved far enough.
  std::optional<vuvodo::Vector2F> text_selection_start;
  std::optional<BlockIndex> hovered_block;
};

// The selection's cardinality as usage events carry it.
inline telemetry::BlockSelectionCardinality telemetry_cardinality(const SelectedBlocks& selected) {
  switch (selected.cardinality()) {
    case BlockSelectionCardinality::None:
      return telemetry::BlockSelectionCardinality::None;
    case BlockSelectionCardinality::One:
      return telemetry::BlockSelectionCardinality::One;
    case BlockSelectionCardinality::Many:
      return telemetry::BlockSelectionCardinality::Many;
  }
  return telemetry::BlockSelectionCardinality::None;
}

}  // namespace vorn::terminal
