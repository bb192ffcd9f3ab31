/*
 * Renders a single root element and gives tests the resulting scene to inspect. A test calls frame
 * to lay out and paint an element, then may call send to deliver events to what that frame built.
 * Font data is shared by all harnesses in the process, while the app context, presenter and asset
 * cache belong to one harness. The free functions set a pointer state beforehand and flatten the
 * scene's layers afterwards.
 */
#pragma once

// For the component tests: frames of one root element through a real presenter, with the
// installed fonts and a small SVG check mark as the only asset.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/assets/cache.h"
#include "ui/assets/test_images.h"
#include "ui/core/app_context.h"
#include "ui/elements/mouse_state.h"
#include "ui/platform/linux/font_store.h"
#include "ui/presenter/presenter.h"
#include "ui/scene/scene.h"

namespace vuvodo::ui_components::testing {

// Served under the name "check.svg", the only path that icons in these tests can load.
inline constexpr const char* kCheckSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
    "<path d='M3 8 L7 12 L13 4' fill='none' stroke='#000' stroke-width='2'/></svg>";

class ComponentHarness {
 public:
  ComponentHarness()
      : app(font_cache()),
        presenter(
            WindowId::next(), font_store(), font_cache(),
            std::make_shared<assets::Cache>(
                std::make_unique<assets::testing::MapProvider>(
                    std::map<std::string, std::string, std::less<>>{{"check.svg", kCheckSvg}}),
                std::vector<std::filesystem::path>{})) {}

  // A function-local static, so fonts are loaded into one store for the whole test process instead
  // of once per harness.
  static std::shared_ptr<linux_platform::FontStore> font_store() {
    static auto store = std::make_shared<linux_platform::FontStore>();
    return store;
  }
  static std::shared_ptr<fonts::Cache> font_cache() {
    static auto cache = std::make_shared<fonts::Cache>(font_store());
    return cache;
  }
  // A family that cannot be loaded is reported as a test failure without stopping the test, which
  // goes on with a default id.
  static fonts::FamilyId family(const std::string& name = "Hack") {
    auto id = font_store()->load_font_family({name});
    EXPECT_TRUE(id) << name;
    return id ? *id : fonts::FamilyId{};
  }

  // Marks the root as updated and supplies the given element as its new content, then builds the
  // scene. Each call replaces the root, so a test can draw several frames with one harness.
  SharedScene frame(ElementBox root, Vector2F window_size = {300, 200}) {
    WindowInvalidation invalidation;
    invalidation.updated.insert(root_id);
    // The element is moved out through a reference to the parameter, so the callback can deliver
    // it only once and must not be kept beyond this call.
    presenter.invalidate(std::move(invalidation),
                         [&](EntityId) -> base::Result<ElementBox> { return std::move(root); });
    return presenter.build_scene(window_size, 1, fonts::ThinStrokes::Never, root_id, app);
  }
  // Needs an earlier frame, as events go to the elements built for the root.
  EventDispatchResult send(DispatchedEvent event) {
    return presenter.dispatch_event(std::move(event), root_id, app);
  }

  AppContext app;
  EntityId root_id = EntityId::next();
  Presenter presenter;
};

// Puts a control's pointer state where a hover or a press would.
inline void set_mouse_state(const MouseStateHandle& handle, bool hovered, bool clicked) {
  // The lock is held until the function returns, so both flags change together.
  auto state = handle.lock();
  state->is_hovered = hovered;
  state->is_clicked = clicked;
}

// Every rectangle and every glyph of a scene, in paint order.
inline std::vector<scene::Rect> all_rects(const Scene& scene) {
  // The shapes are copied, so the result stays valid when the scene was only a temporary.
  std::vector<scene::Rect> rects;
  for (const auto& layer : scene.layers()) {
    rects.insert(rects.end(), layer.rects.begin(), layer.rects.end());
  }
  return rects;
}
inline std::vector<scene::Glyph> all_glyphs(const Scene& scene) {
  std::vector<scene::Glyph> glyphs;
  for (const auto& layer : scene.layers()) {
    glyphs.insert(glyphs.end(), layer.glyphs.begin(), layer.glyphs.end());
  }
  return glyphs;
}
inline std::vector<scene::Icon> all_icons(const Scene& scene) {
  std::vector<scene::Icon> icons;
  for (const auto& layer : scene.layers()) {
    icons.insert(icons.end(), layer.icons.begin(), layer.icons.end());
  }
  return icons;
}

}  // namespace vuvodo::ui_components::testing
