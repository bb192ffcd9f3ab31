/*
 * Sets up an OpenGL context with no window or display server and gives it a renderbuffer-backed
 * framebuffer to draw into. create() does the EGL work step by step, undoing the earlier steps
 * when a later one fails, and then hands the display and context to the object, whose destructor
 * releases them. The constructor leaves its framebuffer bound, so drawing can start at once;
 * bind() is for coming back after another framebuffer was bound. read_pixels() copies the finished
 * picture into a Bitmap. The GL calls act on the current context, so the object belongs to the
 * thread that created it.
 */
#include "ui/platform/linux/renderer/offscreen_target.h"

#include <fmt/format.h>

#include <cstring>

namespace vuvodo::linux_platform {

base::Result<std::unique_ptr<OffscreenTarget>> OffscreenTarget::create(Vector2I size) {
  if (size.x <= 0 || size.y <= 0) return base::make_error("an offscreen target needs a size");
  EGLDisplay display =
      eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return base::make_error("EGL has no surfaceless display");
  if (!eglInitialize(display, nullptr, nullptr)) {
    return base::make_error(fmt::format("eglInitialize failed: {:#x}", eglGetError()));
  }
  if (!eglBindAPI(EGL_OPENGL_API)) {
    eglTerminate(display);
    return base::make_error("EGL cannot bind the OpenGL API");
  }
  // The config is asked for pbuffer support and desktop GL rendering, yet no pbuffer is ever made:
  // the pixels live in the framebuffer object.
  const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                      EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count == 0) {
    eglTerminate(display);
    return base::make_error("EGL has no OpenGL config");
  }
  const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                       3,
                                       EGL_CONTEXT_MINOR_VERSION,
                                       3,
                                       EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                       EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                       EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
  if (context == EGL_NO_CONTEXT) {
    eglTerminate(display);
    return base::make_error(fmt::format("no OpenGL 3.3 core context: {:#x}", eglGetError()));
  }
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    eglDestroyContext(display, context);
    eglTerminate(display);
    return base::make_error("EGL cannot make the context current without a surface");
  }
  // From here the object owns display and context, so the early return below needs no cleanup of
  // its own: the unique_ptr runs the destructor.
  auto target = std::unique_ptr<OffscreenTarget>(new OffscreenTarget(display, context, size));
  // Checks the framebuffer that the constructor has just left bound.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    return base::make_error("the offscreen framebuffer is incomplete");
  }
  return target;
}

OffscreenTarget::OffscreenTarget(EGLDisplay display, EGLContext context, Vector2I size)
    : display_(display), context_(context), size_(size) {
  glGenRenderbuffers(1, &color_buffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_buffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_buffer_);
}

OffscreenTarget::~OffscreenTarget() {
  // GL names can be deleted only while their context is current, so they go first. The context is
  // then released from the thread, since EGL puts off destroying one that is still current, and
  // the display is terminated last.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_buffer_);
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglTerminate(display_);
}

void OffscreenTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

const char* OffscreenTarget::gl_renderer() const {
  return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

Bitmap OffscreenTarget::read_pixels() const {
  // The cast comes first so that the product is computed in size_t and not in 32-bit int.
  Bitmap bitmap{size_, std::vector<uint8_t>(static_cast<size_t>(size_.x) * size_.y * 4)};
  std::vector<uint8_t> bottom_up(bitmap.rgba.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  const size_t row = static_cast<size_t>(size_.x) * 4;
  for (int32_t y = 0; y < size_.y; ++y) {
    // GL returns the bottom row first, so the rows are copied in reverse. In a picture 4 wide and
    // 3 high a row is 16 bytes, and y = 0 takes the source row 3 - 1 - 0 = 2, at byte 32.
    std::memcpy(bitmap.rgba.data() + y * row, bottom_up.data() + (size_.y - 1 - y) * row, row);
  }
  return bitmap;
}

}  // namespace vuvodo::linux_platform
