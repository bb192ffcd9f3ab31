#include "ui/platform/linux/window/window_set.h"

#include <algorithm>

#include "ui/platform/linux/window/sdl_window.h"

namespace vuvodo::linux_platform {

WindowSet::WindowSet(SdlApp& app) : app_(app) {
  // Set before the first window: its pixel format must suit the context.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Nothing is drawn with a depth test, and SDL asks for a depth buffer by default: one as large
  // as the window, 3 MB at 1024 x 768, held for nothing.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  app_.set_after_turn([this] { draw_pending(); });
}

WindowSet::~WindowSet() {
  app_.set_after_turn({});
  if (renderer_) {
    // No window was left to make the context current: its objects go with the context.
    (void)renderer_.release();
  }
  if (context_ != nullptr) {
    SDL_GL_DeleteContext(context_);
  }
}

base::Result<SDL_GLContext> WindowSet::context_for(SDL_Window* window) {
  if (context_ == nullptr) {
    context_ = SDL_GL_CreateContext(window);
    if (context_ == nullptr) {
      return base::make_error(std::string("cannot create a GL 3.3 core context: ") +
                              SDL_GetError());
    }
    // A hidden or covered window's vsynced swap could hold up the loop for every other window.
    SDL_GL_SetSwapInterval(0);
  }
  return context_;
}

SdlWindow* WindowSet::find(uint32_t sdl_window_id) const {
  for (SdlWindow* window : windows_) {
    if (SDL_GetWindowID(window->sdl_window()) == sdl_window_id) {
      return window;
    }
  }
  return nullptr;
}

void WindowSet::add(SdlWindow* window) { windows_.push_back(window); }

std::optional<std::pair<int, int>> WindowSet::cascade_position(int width, int height) const {
  // As far as a title bar is high, so that the window under it stays easy to reach.
  constexpr int kStep = 28;
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    SDL_Window* last = (*it)->sdl_window();
    const Uint32 flags = SDL_GetWindowFlags(last);
    if ((flags & SDL_WINDOW_SHOWN) == 0 || (flags & SDL_WINDOW_ALWAYS_ON_TOP) != 0) continue;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(last, &x, &y);
    x += kStep;
    y += kStep;
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(last), &screen) == 0 &&
        (x + width > screen.x + screen.w || y + height > screen.y + screen.h)) {
      x = screen.x;
      y = screen.y;
    }
    return std::pair{x, y};
  }
  return std::nullopt;
}

Renderer& WindowSet::renderer(const std::shared_ptr<fonts::Cache>& fonts) {
  if (!renderer_) {
    renderer_ = std::make_unique<Renderer>(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  }
  return *renderer_;
}

void WindowSet::remove(SdlWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
  // Its GL objects are deleted with a context current, which needs a live window.
  if (windows_.empty() && renderer_ && SDL_GL_MakeCurrent(window->sdl_window(), context_) == 0) {
    renderer_.reset();
  }
}

void WindowSet::draw_pending() {
  // A frame-drawn callback may open or close windows.
  std::vector<SdlWindow*> windows = windows_;
  for (SdlWindow* window : windows) {
    if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) {
      window->flush_input();
    }
  }
  windows = windows_;
  for (SdlWindow* window : windows) {
    if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) {
      window->draw_if_pending(context_);
    }
  }
}

}  // namespace vuvodo::linux_platform
