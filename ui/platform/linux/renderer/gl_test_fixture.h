#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/test_source_dir.h"
#include "ui/fonts/cache.h"
#include "ui/platform/linux/font_store.h"
#include "ui/platform/linux/renderer/golden_image.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/png_file.h"
#include "ui/platform/linux/renderer/renderer.h"
#include "ui/scene/scene.h"

namespace vuvodo::linux_platform {

// For tests: an offscreen GL context on Mesa's software rasteriser plus the installed fonts.
// Every test of the fixture draws into a fresh target of `kTargetSize`.
class GlTest : public ::testing::Test {
 protected:
  static constexpr Vector2I kTargetSize{160, 100};

  static void SetUpTestSuite() {
    // The same rasteriser on every machine keeps the goldens comparable.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // Kept loaded so that the leak checker can name the driver's own leaks and skip them.
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    dlopen("libglapi.so.0", RTLD_NOW | RTLD_NODELETE);
    store = std::make_shared<FontStore>();
    fonts = std::make_shared<fonts::Cache>(store);
  }
  static void TearDownTestSuite() {
    fonts.reset();
    store.reset();
  }

  void SetUp() override { use_target(kTargetSize); }

  // Draws into a fresh target of `size`. The context is current while its target lives, so the
  // old target goes first.
  void use_target(Vector2I size) {
    target.reset();
    auto created = OffscreenTarget::create(size);
    ASSERT_TRUE(created) << created.error().to_string();
    target = std::move(*created);
  }

  fonts::FontId font(const std::string& family) {
    auto id = store->load_font_family({family});
    EXPECT_TRUE(id) << family;
    return fonts->select_font(*id, {});
  }

  // Lays `text` out on one baseline by advances; returns the pen position after it.
  float draw_text(Scene& scene, fonts::FontId font, float size, Vector2F origin,
                  std::u32string_view text, base::ColorU color) {
    float x = origin.x;
    for (char32_t c : text) {
      auto glyph = fonts->glyph_for_char(font, c, true);
      if (!glyph) continue;
      scene.draw_glyph({x, origin.y}, glyph->glyph_id, glyph->font_id, color, size);
      x += fonts->glyph_advance(glyph->font_id, glyph->glyph_id, size).value_or(Vector2F{}).x;
    }
    return x;
  }

  // Against the renderer's own goldens.
  void expect_golden(const Bitmap& actual, const std::string& name, int tolerance = 8) {
    expect_golden_image(base::test_source_dir() / "ui/platform/linux/renderer/testdata", actual,
                        name, tolerance);
  }

  Bitmap draw(Renderer& renderer, const Scene& scene) {
    target->bind();
    renderer.draw_scene(scene, target->drawable_size());
    return target->read_pixels();
  }

  static inline std::shared_ptr<FontStore> store;
  static inline std::shared_ptr<fonts::Cache> fonts;
  std::unique_ptr<OffscreenTarget> target;
};

}  // namespace vuvodo::linux_platform
