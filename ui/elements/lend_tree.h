#pragma once

#include <utility>

#include "ui/elements/rendered_views.h"

namespace vuvodo {

// Runs `pass` on the view's tree taken out of the map, so the tree may reach other views'
// trees through the map meanwhile, then puts it back, replacing anything stored under the id in
// the meantime. Returns false when the view has no tree.
template <typename Pass>
bool lend_tree(RenderedViews& rendered_views, EntityId view_id, Pass&& pass) {
  auto node = rendered_views.extract(view_id);
  if (node.empty()) {
    return false;
  }
  std::forward<Pass>(pass)(*node.mapped());
  rendered_views.insert_or_assign(view_id, std::move(node.mapped()));
  return true;
}

}  // namespace vuvodo
