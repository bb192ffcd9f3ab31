#pragma once

// For the widget kit's picture tests: element trees laid out with the installed fonts and the
// program's own icons, painted into one scene and drawn offscreen.

#include <filesystem>
#include <memory>
#include <string>

#include "app/config/assets/asset_provider.h"
#include "base/test_source_dir.h"
#include "ui/assets/cache.h"
#include "ui/core/app_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/elements/rendered_views.h"
#include "ui/elements/stack_context.h"
#include "ui/platform/linux/renderer/gl_test_fixture.h"
#include "ui/text_layout/layout_cache.h"

namespace vorn::testing {

class WidgetPicturesTest : public vuvodo::linux_platform::GlTest {
 protected:
  WidgetPicturesTest() : cache(std::make_unique<EmbeddedAssetProvider>(), {}) {}

  // Compares with the golden of that name beside these tests.
  void expect_golden(const vuvodo::Bitmap& actual, const std::string& name) {
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "app/settings/ui_builder/testdata", actual, name);
  }

  // Returns the element's size.
  vuvodo::Vector2F place(vuvodo::Element& element, vuvodo::Scene& scene, vuvodo::Vector2F origin,
                         vuvodo::SizeConstraint constraint) {
    vuvodo::LayoutContext layout(rendered, parents, *fonts, text_layout);
    const vuvodo::Vector2F size = element.layout(constraint, layout, app);
    vuvodo::AfterLayoutContext after(rendered, *fonts);
    element.after_layout(after, app);
    vuvodo::PaintContext cx(rendered, *fonts, cache, stack, scene);
    element.paint(origin, cx, app);
    return size;
  }

  vuvodo::fonts::FamilyId family(const std::string& name) {
    auto id = store->load_font_family({name});
    EXPECT_TRUE(id) << name;
    return id ? *id : vuvodo::fonts::FamilyId{};
  }

  vuvodo::assets::Cache cache;
  vuvodo::RenderedViews rendered;
  vuvodo::ViewParents parents;
  vuvodo::text_layout::LayoutCache text_layout{store};
  vuvodo::StackContext stack;
  vuvodo::AppContext app{fonts};
};

}  // namespace vorn::testing
