#pragma once

#include "app/terminal/elements/highlighted_link.h"
#include "app/terminal/model/grid/links.h"

namespace vorn::terminal {

// The cells a link covers, as the grid painters take them.
const WithinModel<PointRange>& link_range(const HighlightedLink& link);

// Same grid (the alternate screen, or one grid of one block) and inside the range.
bool link_contains(const HighlightedLink& link, const WithinModel<Point>& point);
bool range_contains(const WithinModel<PointRange>& range, const WithinModel<Point>& point);
// Cells [start, end) of one row.
bool span_contains(const WithinModel<CellSpan>& span, const WithinModel<Point>& point);

}  // namespace vorn::terminal
