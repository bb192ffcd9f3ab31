#pragma once

#include <optional>
#include <variant>

#include "app/terminal/model/grid/grid.h"

namespace vorn::terminal {

class GridHandler;

// Which half of a cell the pointer was on.
enum class Side { Left, Right };

enum class SelectionType {
  Simple,    // character by character
  Semantic,  // whole words, or a bracket pair (double click)
  Lines,     // whole logical lines (triple click)
};

// An inclusive range of cells, `start` not after `end` in reading order.
struct PointRange {
  Point start;
  Point end;
  friend bool operator==(const PointRange&, const PointRange&) = default;
};

struct Selection {
  Point start_point;
  Side start_side = Side::Left;
  Point end_point;
  Side end_side = Side::Left;
  SelectionType selection_type = SelectionType::Simple;

  // The cells the selection covers on `grid`.
  std::optional<PointRange> to_range(const GridHandler& grid) const;
  // Nothing lies between the two anchors of a simple selection.
  bool is_empty_simple() const;
};

// The pointer actions that drive a selection.
namespace select_action {
struct Begin {
  Point point;
  Side side = Side::Left;
  SelectionType selection_type = SelectionType::Simple;
};
struct Update {
  Point point;
  Side side = Side::Left;
};
struct End {};
}  // namespace select_action
using SelectAction = std::variant<select_action::Begin, select_action::Update, select_action::End>;

}  // namespace vorn::terminal
