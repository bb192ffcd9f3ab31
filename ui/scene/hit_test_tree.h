#pragma once

#include <memory>
#include <vector>

#include "ui/common/geometry.h"

namespace vuvodo {

// The areas one scene layer covers. Filled during paint and queried only after, so the R-tree
// is packed in one go from the recorded rectangles on the first query.
class HitTestTree {
 public:
  HitTestTree();
  HitTestTree(HitTestTree&&) noexcept;
  HitTestTree& operator=(HitTestTree&&) noexcept;
  ~HitTestTree();

  // Corners are ordered per axis first.
  void insert(const RectF& rect);
  // Whether a recorded rectangle contains the point, edges included.
  bool contains(Vector2F point) const;
  size_t size() const { return rects_.size(); }
  const std::vector<RectF>& rects() const { return rects_; }

 private:
  struct Index;

  std::vector<RectF> rects_;
  mutable std::unique_ptr<Index> index_;
};

}  // namespace vuvodo
