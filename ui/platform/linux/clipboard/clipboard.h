#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "base/error.h"
#include "ui/platform/clipboard_content.h"

typedef struct _XDisplay Display;

namespace vuvodo::linux_platform {

// The two X selections a user pastes from: the clipboard, and the primary selection (what was
// last selected, pasted by a middle click).
enum class Selection { Clipboard, Primary };

// The desktop clipboard and primary selection. Text is written through SDL, which must have its
// video subsystem running (the application's windows need it anyway); reads go through a display
// connection of their own, so that they can run off the main thread while the owner answers (SDL
// answers for our own windows on the main thread) and take large contents in pieces.
class Clipboard {
 public:
  // `display_name` as for XOpenDisplay; without an X display it reads through SDL.
  explicit Clipboard(const char* display_name);
  ~Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  // On the main thread.
  void write(std::string_view text, Selection selection = Selection::Clipboard);
  // Paths when the selection holds files; otherwise its text, empty when there is none. An error
  // when the owner does not answer in time or offers too much. Blocks while the owner answers;
  // any thread may call it when there is an X display, only the main thread otherwise.
  base::Result<platform::ClipboardContent> read(Selection selection = Selection::Clipboard);
  bool has_display() const { return display_ != nullptr; }

 private:
  std::mutex mutex_;
  Display* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace vuvodo::linux_platform
