// One frame of a real editor drawn offscreen with the GL renderer: two rows of text, a
// selection over both, a cursor and ghost text after the last row.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/editor/view/editor_view_test_support.h"
#include "base/test_source_dir.h"
#include "ui/platform/linux/renderer/golden_image.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace vorn::editor {
namespace {

TEST(EditorFrameGoldenTest, SelectionsCursorAndGhostText) {
  // The same software rasteriser on every machine keeps the golden comparable.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
  dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  dlopen("libglapi.so.0", RTLD_NOW | RTLD_NODELETE);

  testing::EditorViewFixture f({.text = "", .size = {240, 60}});
  f.activate_window();
  f.focus();
  f.update([](EditorView& view, EditorView::Cx& cx) {
    view.set_buffer_text("ls -la\ngit", cx);
    view.set_autosuggestion(" status", cx);
    const std::vector<std::pair<std::size_t, std::size_t>> ranges{{3, 10}};
    view.select_byte_ranges(ranges, cx);
  });
  const vuvodo::Scene& scene = f.scene();

  auto target = vuvodo::linux_platform::OffscreenTarget::create({240, 60});
  ASSERT_TRUE(target) << target.error().to_string();
  auto fonts = f.app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; });
  vuvodo::linux_platform::Renderer renderer(fonts, vuvodo::fonts::ThinStrokes::Never);
  (*target)->bind();
  renderer.draw_scene(scene, (*target)->drawable_size());
  const vuvodo::Bitmap actual = (*target)->read_pixels();

  vuvodo::linux_platform::expect_golden_image(
      base::test_source_dir() / "app/editor/view/testdata", actual, "editor_frame");
}

}  // namespace
}  // namespace vorn::editor
