/*
 * Answers whether a point lies in a link, range or span, where both sides may belong to the
 * alternate screen or to one grid of one block. Each test first asks same_grid for the bare
 * coordinates and fails if the grids differ, since points of different grids cannot be compared.
 * The tests then differ only in how they treat the end.
 */
#include "app/terminal/view/link_ranges.h"

namespace vorn::terminal {
namespace {

// The two values when both lie in the same grid.
template <typename A, typename B>
std::optional<std::pair<A, B>> same_grid(const WithinModel<A>& a, const WithinModel<B>& b) {
  if (const auto* in_block = std::get_if<WithinBlock<A>>(&a.location)) {
    const auto* other = std::get_if<WithinBlock<B>>(&b.location);
    if (!other || other->block_index != in_block->block_index || other->grid != in_block->grid) {
      return std::nullopt;
    }
    return std::pair{in_block->inner, other->inner};
  }
  const auto* other = std::get_if<typename WithinModel<B>::AltScreen>(&b.location);
  if (!other) return std::nullopt;
  // The first value is not in a block, so it must hold the alternate screen.
  return std::pair{std::get<typename WithinModel<A>::AltScreen>(a.location).inner, other->inner};
}

}  // namespace

const WithinModel<PointRange>& link_range(const HighlightedLink& link) {
  return std::visit([](const auto& l) -> const WithinModel<PointRange>& { return l.range; },
                    link.value);
}

bool range_contains(const WithinModel<PointRange>& range, const WithinModel<Point>& point) {
  auto both = same_grid(range, point);
  // Both ends count: a range from column 5 to 9 of one row contains 9.
  return both && !(both->second < both->first.start) && !(both->first.end < both->second);
}

bool link_contains(const HighlightedLink& link, const WithinModel<Point>& point) {
  auto both = same_grid(link_range(link), point);
  if (!both) return false;
  const auto& [range, at] = *both;
  // Each kind of link says for itself whether its end cell belongs to it. With columns 5 to 9,
  // column 9 matches only when the end is inclusive.
  const bool inclusive = std::visit([](const auto& l) { return l.end_inclusive; }, link.value);
  if (at < range.start) return false;
  return at < range.end || (inclusive && at == range.end);
}

bool span_contains(const WithinModel<CellSpan>& span, const WithinModel<Point>& point) {
  auto both = same_grid(span, point);
  return both && !(both->second < both->first.start) && both->second < both->first.end;
}

}  // namespace vorn::terminal
