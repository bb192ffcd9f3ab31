#pragma once

#include "app/terminal/model/grid/size_info.h"

namespace vorn::terminal {

// The pixel geometry of one terminal pane: the model's size plus the padding around the text
// area, which only the view needs.
struct PaneSizeInfo : SizeInfo {
  float padding_x = 0;
  float padding_y = 0;
};

}  // namespace vorn::terminal
