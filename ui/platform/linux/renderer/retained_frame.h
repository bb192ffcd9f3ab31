#pragma once

#include <epoxy/gl.h>

#include <cstdint>

#include "ui/common/geometry.h"
#include "ui/platform/linux/renderer/damage_tiles.h"
#include "ui/platform/linux/renderer/gl_texture.h"
#include "ui/scene/scene.h"

namespace vuvodo::linux_platform {

// One window's last drawn picture, kept in a framebuffer of its own, and what was drawn where:
// the next frame redraws only the parts that changed, and the renderer presents the picture
// from it. Create, use and destroy it with the GL context current.
class RetainedFrame {
 public:
  RetainedFrame() = default;
  ~RetainedFrame();
  RetainedFrame(const RetainedFrame&) = delete;
  RetainedFrame& operator=(const RetainedFrame&) = delete;

  // Binds the framebuffer for drawing at `size`; a new size starts from an empty picture.
  void bind(Vector2I size);
  // Lets go of the GL objects without deleting them, for when their context cannot be made
  // current: they go with the context.
  void abandon_gl_objects() {
    framebuffer_ = 0;
    picture_.release();
  }

 private:
  friend class Renderer;

  GLuint framebuffer_ = 0;
  GlTexture picture_;
  Vector2I size_{0, 0};
  DamageTiles tiles_;
  // Kept alive so that a bitmap of the new frame at the same address is the same bitmap.
  SharedScene shown_;
  uint64_t glyph_generation_ = 0;
};

}  // namespace vuvodo::linux_platform
