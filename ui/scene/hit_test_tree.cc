#include "ui/scene/hit_test_tree.h"

// Boost.Geometry still includes a header Boost itself marks as deprecated.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <algorithm>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace vuvodo {

namespace bg = boost::geometry;

struct HitTestTree::Index {
  using Point = bg::model::point<float, 2, bg::cs::cartesian>;
  using Box = bg::model::box<Point>;
  bg::index::rtree<Box, bg::index::quadratic<16>> tree;
};

HitTestTree::HitTestTree() = default;
HitTestTree::HitTestTree(HitTestTree&&) noexcept = default;
HitTestTree& HitTestTree::operator=(HitTestTree&&) noexcept = default;
HitTestTree::~HitTestTree() = default;

void HitTestTree::insert(const RectF& rect) {
  rects_.push_back({{std::min(rect.min.x, rect.max.x), std::min(rect.min.y, rect.max.y)},
                    {std::max(rect.min.x, rect.max.x), std::max(rect.min.y, rect.max.y)}});
  index_.reset();
}

bool HitTestTree::contains(Vector2F point) const {
  if (rects_.empty()) {
    return false;
  }
  using Point = Index::Point;
  using Box = Index::Box;
  if (!index_) {
    std::vector<Box> boxes;
    boxes.reserve(rects_.size());
    for (const RectF& rect : rects_) {
      boxes.emplace_back(Point(rect.min.x, rect.min.y), Point(rect.max.x, rect.max.y));
    }
    // The range constructor packs the tree in one go.
    index_ = std::make_unique<Index>(Index{{boxes.begin(), boxes.end()}});
  }
  // Boxes that merely touch intersect, so a point on an edge counts.
  Point at(point.x, point.y);
  return index_->tree.qbegin(bg::index::intersects(Box(at, at))) != index_->tree.qend();
}

}  // namespace vuvodo
