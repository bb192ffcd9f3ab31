#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace vuvodo::linux_platform {

// Owns one GL texture name.
class GlTexture {
 public:
  GlTexture() = default;
  // Allocates `width` × `height` texels of `internal_format`, sampled with `filter`, clamped.
  GlTexture(GLint internal_format, GLenum format, int width, int height, const void* pixels,
            GLint filter = GL_LINEAR);
  ~GlTexture();
  GlTexture(GlTexture&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlTexture& operator=(GlTexture&& other) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  GLuint name() const { return name_; }
  // Lets go of the name without deleting it, for when no context can be made current: the
  // texture goes with its context.
  void release() { name_ = 0; }

 private:
  GLuint name_ = 0;
};

}  // namespace vuvodo::linux_platform
