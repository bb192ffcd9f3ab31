#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/error.h"
#include "ui/fonts/cache.h"
#include "ui/platform/linux/app/sdl_app.h"
#include "ui/platform/linux/renderer/renderer.h"
#include "ui/platform/linux/window/key_names.h"

namespace vuvodo::linux_platform {

class SdlWindow;

// Every open window and the one GL 3.3 core context they share, with the one renderer that
// draws into them. After each turn of the loop it draws the windows that have a pending scene,
// so a turn's events cost at most one frame.
class WindowSet {
 public:
  explicit WindowSet(SdlApp& app);
  ~WindowSet();
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;

  SdlApp& app() { return app_; }
  const KeyNames& key_names() const { return key_names_; }
  // Creates the context with the first window; later windows share it.
  base::Result<SDL_GLContext> context_for(SDL_Window* window);
  // The renderer of the shared context, made on the first frame with that window's fonts (the
  // application has one font cache); the context must be current.
  Renderer& renderer(const std::shared_ptr<fonts::Cache>& fonts);
  // Where a window opened without bounds goes: down and right of the newest shown window (the
  // hotkey panel aside), back at the top left of its screen when it would leave the screen;
  // none without such a window.
  std::optional<std::pair<int, int>> cascade_position(int width, int height) const;
  // The open window behind an SDL window id.
  SdlWindow* find(uint32_t sdl_window_id) const;
  void add(SdlWindow* window);
  // With the window's GL surface still alive: the last window takes the renderer with it.
  void remove(SdlWindow* window);

 private:
  void draw_pending();

  SdlApp& app_;
  KeyNames key_names_;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::vector<SdlWindow*> windows_;
};

}  // namespace vuvodo::linux_platform
