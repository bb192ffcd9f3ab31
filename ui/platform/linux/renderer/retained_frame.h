#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <span>

#include "ui/common/geometry.h"
#include "ui/platform/linux/renderer/damage_tiles.h"
#include "ui/scene/scene.h"

namespace vuvodo::linux_platform {

// One window's last drawn picture, kept in a framebuffer, and what was drawn where: the next
// frame redraws only the parts that changed. Create, use and destroy it with the GL context
// current.
class RetainedFrame {
 public:
  // Keeps the picture in a framebuffer of its own.
  RetainedFrame() = default;
  // Keeps the picture in `framebuffer` itself, which nothing else draws into or swaps between
  // frames (a window's back buffer that is only ever copied to the screen): the redrawn parts
  // are then drawn where they are shown, with no copy to make.
  explicit RetainedFrame(GLuint framebuffer) : framebuffer_(framebuffer), owned_(false) {}
  ~RetainedFrame();
  RetainedFrame(const RetainedFrame&) = delete;
  RetainedFrame& operator=(const RetainedFrame&) = delete;

  // Binds the framebuffer for drawing at `size`; a new size starts from an empty picture.
  void bind(Vector2I size);
  // Copies the whole picture into `framebuffer`; nothing to copy where it is kept there.
  void present(GLuint framebuffer) const;
  // Copies only `parts` of the picture (rows from the top) into `framebuffer`, which must hold
  // the rest of it already; nothing to copy where it is kept there.
  void present(GLuint framebuffer, std::span<const ScissorRect> parts) const;
  // The scene the picture shows; none before the first frame.
  const SharedScene& shown() const { return shown_; }
  // Lets go of the GL objects without deleting them, for when their context cannot be made
  // current: they go with the context.
  void abandon_gl_objects() {
    framebuffer_ = 0;
    color_buffer_ = 0;
  }

 private:
  friend class Renderer;

  GLuint framebuffer_ = 0;
  GLuint color_buffer_ = 0;
  // Whether the framebuffer and its storage are this frame's to make and delete.
  bool owned_ = true;
  Vector2I size_{0, 0};
  DamageTiles tiles_;
  // Kept alive so that a bitmap of the new frame at the same address is the same bitmap.
  SharedScene shown_;
  uint64_t glyph_generation_ = 0;
};

}  // namespace vuvodo::linux_platform
