#pragma once

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <memory>

#include "base/error.h"
#include "ui/common/geometry.h"
#include "ui/scene/bitmap.h"

namespace vuvodo::linux_platform {

// A GL 3.3 core context on EGL's surfaceless platform drawing into a framebuffer object; needs
// no display. The context is current on the creating thread while the target lives.
class OffscreenTarget {
 public:
  static base::Result<std::unique_ptr<OffscreenTarget>> create(Vector2I size);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // Binds the framebuffer for drawing.
  void bind() const;
  GLuint framebuffer() const { return framebuffer_; }
  Vector2I size() const { return size_; }
  Vector2F drawable_size() const {
    return {static_cast<float>(size_.x), static_cast<float>(size_.y)};
  }
  // Waits for drawing to finish and reads the pixels back, top row first.
  Bitmap read_pixels() const;
  // The GL renderer string, e.g. "llvmpipe (...)".
  const char* gl_renderer() const;

 private:
  OffscreenTarget(EGLDisplay display, EGLContext context, Vector2I size);

  EGLDisplay display_;
  EGLContext context_;
  Vector2I size_;
  GLuint framebuffer_ = 0;
  GLuint color_buffer_ = 0;
};

}  // namespace vuvodo::linux_platform
