#pragma once

#include <variant>

#include "app/editor/display_point.h"
#include "ui/common/geometry.h"

namespace vorn::editor {

// The steps of a mouse selection: Begin, any number of Updates, End; Extend is a shift-click.
struct SelectBegin {
  DisplayPoint position;
  bool add = false;  // keep the other selections
};
struct SelectUpdate {
  DisplayPoint position;
  vuvodo::Vector2F scroll_position;
};
struct SelectExtend {
  DisplayPoint position;
  vuvodo::Vector2F scroll_position;
};
struct SelectEnd {};

using SelectAction = std::variant<SelectBegin, SelectUpdate, SelectExtend, SelectEnd>;

}  // namespace vorn::editor
