#pragma once

#include <memory>
#include <vector>

#include "ui/common/entity_id.h"
#include "ui/elements/rendered_views.h"
#include "ui/elements/size_constraint.h"
#include "ui/fonts/cache.h"
#include "ui/text_layout/layout_cache.h"

namespace vuvodo {

// Handed to elements during layout; lays out embedded views and records who embeds whom.
class LayoutContext {
 public:
  LayoutContext(RenderedViews& rendered_views, ViewParents& parents, fonts::Cache& font_cache,
                text_layout::LayoutCache& text_layout_cache)
      : rendered_views_(rendered_views),
        parents_(parents),
        font_cache_(font_cache),
        text_layout_cache_(text_layout_cache) {}

  // Lays out the view's tree; the view must have one.
  Vector2F layout(EntityId view_id, SizeConstraint constraint, const AppContext& app);

  fonts::Cache& font_cache() { return font_cache_; }
  text_layout::LayoutCache& text_layout_cache() { return text_layout_cache_; }

 private:
  RenderedViews& rendered_views_;
  ViewParents& parents_;
  fonts::Cache& font_cache_;
  text_layout::LayoutCache& text_layout_cache_;
  // The views whose layout is in progress, innermost last.
  std::vector<EntityId> view_stack_;
};

// Handed to elements during after-layout.
class AfterLayoutContext {
 public:
  AfterLayoutContext(RenderedViews& rendered_views, fonts::Cache& font_cache)
      : rendered_views_(rendered_views), font_cache_(font_cache) {}

  // Skips a view without a tree.
  void after_layout(EntityId view_id, const AppContext& app);

  fonts::Cache& font_cache() { return font_cache_; }

 private:
  RenderedViews& rendered_views_;
  fonts::Cache& font_cache_;
};

}  // namespace vuvodo
