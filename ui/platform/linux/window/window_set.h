#pragma once

#include <SDL.h>

#include <vector>

#include "base/error.h"
#include "ui/platform/linux/app/sdl_app.h"
#include "ui/platform/linux/window/key_names.h"

namespace vuvodo::linux_platform {

class SdlWindow;

// Every open window and the one GL 3.3 core context they share. After each turn of the loop it
// draws the windows that have a pending scene, so a turn's events cost at most one frame.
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
  void add(SdlWindow* window);
  void remove(SdlWindow* window);

 private:
  void draw_pending();

  SdlApp& app_;
  KeyNames key_names_;
  SDL_GLContext context_ = nullptr;
  std::vector<SdlWindow*> windows_;
};

}  // namespace vuvodo::linux_platform
