#include "ui/platform/linux/renderer/retained_frame.h"

#include <algorithm>

namespace vuvodo::linux_platform {

RetainedFrame::~RetainedFrame() {
  if (framebuffer_ == 0) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_buffer_);
}

void RetainedFrame::bind(Vector2I size) {
  if (framebuffer_ == 0) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_buffer_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (size.x == size_.x && size.y == size_.y) return;
  size_ = size;
  glBindRenderbuffer(GL_RENDERBUFFER, color_buffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, std::max(size.x, 1), std::max(size.y, 1));
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_buffer_);
  // Nothing of the old picture survives the new storage.
  tiles_.reset({0, 0});
  shown_.reset();
}

void RetainedFrame::present(GLuint framebuffer) const {
  const ScissorRect whole{0, 0, static_cast<uint64_t>(size_.x), static_cast<uint64_t>(size_.y)};
  present(framebuffer, std::span(&whole, 1));
}

void RetainedFrame::present(GLuint framebuffer, std::span<const ScissorRect> parts) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glDisable(GL_SCISSOR_TEST);
  for (const ScissorRect& part : parts) {
    // GL counts rows from the bottom.
    const auto left = static_cast<GLint>(part.x);
    const auto right = static_cast<GLint>(part.x + part.width);
    const auto bottom = static_cast<GLint>(size_.y - static_cast<int64_t>(part.y + part.height));
    const auto top = static_cast<GLint>(size_.y - static_cast<int64_t>(part.y));
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace vuvodo::linux_platform
