#pragma once

#include <epoxy/gl.h>

#include <cstdint>

#include "ui/common/geometry.h"
#include "ui/platform/linux/renderer/damage_tiles.h"
#include "ui/platform/linux/renderer/gl_texture.h"
#include "ui/scene/scene.h"

namespace vuvodo::linux_platform {

// One window's last drawn picture and what was drawn where: the next frame redraws only the
// parts that changed. The picture lives in a framebuffer of its own, which the renderer
// presents from, or in a framebuffer that keeps its pixels between frames by itself (a window's
// back buffer that is copied to the screen, never swapped), which needs no copy at all.
// Create, use and destroy it with the GL context current.
class RetainedFrame {
 public:
  // Kept in a texture and framebuffer of its own.
  RetainedFrame() = default;
  // Kept in `framebuffer` itself, which must hold what was drawn into it until the next frame.
  explicit RetainedFrame(GLuint framebuffer)
      : framebuffer_(framebuffer), owns_framebuffer_(false) {}
  ~RetainedFrame();
  RetainedFrame(const RetainedFrame&) = delete;
  RetainedFrame& operator=(const RetainedFrame&) = delete;

  // Binds the framebuffer for drawing at `size`; a new size starts from an empty picture.
  void bind(Vector2I size);
  // The pixels are gone (a swap leaves a back buffer undefined): the next frame draws whole.
  void forget() { tiles_.reset({0, 0}); }
  // The scene the picture shows; none before the first frame.
  const SharedScene& shown() const { return shown_; }
  // Lets go of the GL objects without deleting them, for when their context cannot be made
  // current: they go with the context.
  void abandon_gl_objects() {
    if (owns_framebuffer_) framebuffer_ = 0;
    picture_.release();
  }

 private:
  friend class Renderer;

  GLuint framebuffer_ = 0;
  bool owns_framebuffer_ = true;
  // Empty where the picture lives in a framebuffer that is not the frame's own.
  GlTexture picture_;
  Vector2I size_{0, 0};
  DamageTiles tiles_;
  // Kept alive so that a bitmap of the new frame at the same address is the same bitmap.
  SharedScene shown_;
  uint64_t glyph_generation_ = 0;
};

}  // namespace vuvodo::linux_platform
