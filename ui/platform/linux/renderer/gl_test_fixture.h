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

#include "ui/fonts/cache.h"
#include "ui/platform/linux/font_store.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/png_file.h"
#include "ui/platform/linux/renderer/renderer.h"
#include "ui/scene/scene.h"

namespace vuvodo::linux_platform {

// For tests: an offscreen GL context on Mesa's software rasteriser plus the installed fonts.
// Every test of the fixture draws into a fresh target of `kTargetSize`.
class GlTest : public testing::Test {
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

  void SetUp() override {
    auto created = OffscreenTarget::create(kTargetSize);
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

  // Compares with <golden_dir>/<name>.png, each channel within `tolerance`. A mismatch writes the
  // actual image and a diff beside the test log; VORN_UPDATE_GOLDENS=1 rewrites the golden.
  void expect_golden(const Bitmap& actual, const std::string& name, int tolerance = 8) {
    const std::filesystem::path golden_path = golden_dir / (name + ".png");
    if (const char* update = std::getenv("VORN_UPDATE_GOLDENS"); update && *update == '1') {
      ASSERT_TRUE(write_png(golden_path, actual));
      return;
    }
    auto golden = read_png(golden_path);
    ASSERT_TRUE(golden) << golden.error().to_string();
    ASSERT_EQ(golden->size, actual.size) << name;
    Bitmap diff{actual.size, std::vector<uint8_t>(actual.rgba.size(), 0)};
    size_t mismatched = 0;
    for (size_t i = 0; i < actual.rgba.size(); i += 4) {
      int worst = 0;
      for (size_t c = 0; c < 4; ++c) {
        worst = std::max(worst, std::abs(actual.rgba[i + c] - golden->rgba[i + c]));
      }
      if (worst > tolerance) ++mismatched;
      diff.rgba[i] = static_cast<uint8_t>(std::min(255, worst * 8));
      diff.rgba[i + 3] = 255;
    }
    if (mismatched == 0) return;
    const std::filesystem::path out = std::filesystem::current_path() / "golden_failures";
    std::filesystem::create_directories(out);
    (void)write_png(out / (name + ".actual.png"), actual);
    (void)write_png(out / (name + ".diff.png"), diff);
    ADD_FAILURE() << name << ": " << mismatched << " pixels differ; see " << out.string();
  }

  Bitmap draw(Renderer& renderer, const Scene& scene) {
    target->bind();
    renderer.draw_scene(scene, target->drawable_size());
    return target->read_pixels();
  }

#ifdef RENDERER_TESTDATA
  std::filesystem::path golden_dir{RENDERER_TESTDATA};
#else
  // Suites outside the renderer keep their goldens beside their own tests.
  std::filesystem::path golden_dir;
#endif
  static inline std::shared_ptr<FontStore> store;
  static inline std::shared_ptr<fonts::Cache> fonts;
  std::unique_ptr<OffscreenTarget> target;
};

}  // namespace vuvodo::linux_platform
