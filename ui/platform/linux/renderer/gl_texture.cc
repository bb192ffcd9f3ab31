/*
 * Creates, replaces and deletes a GL texture so that each name has one owner; 0 means that nothing
 * is owned.
 */
#include "ui/platform/linux/renderer/gl_texture.h"

namespace vuvodo::linux_platform {

GlTexture::GlTexture(GLint internal_format, GLenum format, int width, int height,
                     const void* pixels, GLint filter) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // The default alignment of 4 would misread tightly packed rows whose byte length is not a
  // multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
  // GL's default minifying filter expects mipmaps, but only level 0 is uploaded.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
  if (name_ != 0) glDeleteTextures(1, &name_);
}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  if (this != &other) {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = std::exchange(other.name_, 0);
  }
  return *this;
}

}  // namespace vuvodo::linux_platform
