/*
 * Writes go through SDL, while reads use a private X connection with a window of its own. A read
 * asks for one format after another, from file list to UTF-8 to Latin-1 text, and stops at the
 * first usable answer. An error ends the read at once, whereas an empty result moves on to the
 * next format. Without a display, reads fall back on SDL.
 */
#include "ui/platform/linux/clipboard/clipboard.h"

#include <SDL.h>

#include <string>

#include "base/logging.h"
#include "ui/platform/linux/clipboard/selection_read.h"
#include "ui/platform/linux/clipboard/uri_list.h"

// Last: Xlib's macros clash with names in other headers.
#include <X11/Xlib.h>

namespace vuvodo::linux_platform {
namespace {

std::shared_ptr<spdlog::logger> clipboard_log() {
  return base::logger("vuvodo::platform::clipboard");
}

// STRING is Latin-1.
std::string utf8_from_latin1(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      // Bytes from 0x80 up become two: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

}  // namespace

Clipboard::Clipboard(const char* display_name) : display_(XOpenDisplay(display_name)) {
  if (display_ == nullptr) {
    clipboard_log()->warn("no X display: copied files paste as text only");
    return;
  }
  // Never mapped, so it stays invisible; it exists to take part in selection transfers.
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  // Large contents arrive in pieces, each announced as a property change.
  XSelectInput(display_, window_, PropertyChangeMask);
}

Clipboard::~Clipboard() {
  if (display_ != nullptr) {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
}

void Clipboard::write(std::string_view text, Selection selection) {
  // SDL needs a terminated string, which a string_view does not promise; a NUL inside the text
  // cuts it short there.
  std::string copy(text);
  const bool primary = selection == Selection::Primary;
  if ((primary ? SDL_SetPrimarySelectionText(copy.c_str()) : SDL_SetClipboardText(copy.c_str())) !=
      0) {
    clipboard_log()->error("cannot write the {}: {}", primary ? "primary selection" : "clipboard",
                           SDL_GetError());
  }
}

base::Result<platform::ClipboardContent> Clipboard::read(Selection selection) {
  const bool primary = selection == Selection::Primary;
  if (display_ == nullptr) {
    char* text = primary ? SDL_GetPrimarySelectionText() : SDL_GetClipboardText();
    platform::PlainText content{text != nullptr ? text : ""};
    SDL_free(text);
    return content;
  }
  const char* name = primary ? "PRIMARY" : "CLIPBOARD";
  // Reads share one connection and window, so the lock spans all the requests of a read to keep
  // concurrent answers apart.
  std::lock_guard lock(mutex_);
  const SelectionReadLimits limits;
  auto list = read_selection(display_, window_, name, "text/uri-list", limits);
  if (!list) return tl::unexpected(list.error());
  if (*list) {
    std::vector<std::string> paths = paths_from_uri_list(**list);
    // A list that yields no paths is not final: the text formats are still tried.
    if (!paths.empty()) return platform::Paths{std::move(paths)};
  }
  auto text = read_selection(display_, window_, name, "UTF8_STRING", limits);
  if (!text) return tl::unexpected(text.error());
  if (*text) return platform::PlainText{std::move(**text)};
  auto latin1 = read_selection(display_, window_, name, "STRING", limits);
  if (!latin1) return tl::unexpected(latin1.error());
  // With none of the formats available the result is empty text, not an error.
  return platform::PlainText{*latin1 ? utf8_from_latin1(**latin1) : std::string()};
}

}  // namespace vuvodo::linux_platform
