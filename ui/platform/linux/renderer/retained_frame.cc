#include "ui/platform/linux/renderer/retained_frame.h"

#include <algorithm>

namespace vuvodo::linux_platform {

RetainedFrame::~RetainedFrame() {
  if (owns_framebuffer_ && framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
}

void RetainedFrame::bind(Vector2I size) {
  if (owns_framebuffer_ && framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (size.x == size_.x && size.y == size_.y) return;
  size_ = size;
  // Nothing of the old picture survives new storage, the driver's or the frame's own.
  forget();
  if (!owns_framebuffer_) return;
  // A texture, so that presenting draws from it with a program of the renderer's: the driver's
  // own copy between framebuffers of different formats builds its shaders on first use, which on
  // a software rasteriser took 45 ms of the first frame that presented a part.
  picture_ =
      GlTexture(GL_RGBA8, GL_RGBA, std::max(size.x, 1), std::max(size.y, 1), nullptr, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.name(), 0);
}

}  // namespace vuvodo::linux_platform
