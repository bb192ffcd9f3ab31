#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "ui/platform/clipboard_content.h"

typedef struct _XDisplay Display;

namespace vuvodo::linux_platform {

// The desktop clipboard: text through SDL, which must have its video subsystem running (the
// application's windows need it anyway), and copied files through the X selection's
// `text/uri-list`. Reads block for a moment while the owning client answers.
class Clipboard {
 public:
  // `display_name` as for XOpenDisplay; without an X display only text works.
  explicit Clipboard(const char* display_name);
  ~Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  void write(std::string_view text);
  // Paths when the clipboard holds files; otherwise its text, empty when there is none.
  platform::ClipboardContent read();

 private:
  // The selection's `text/uri-list`, or nothing when the owner offers none in time.
  std::string read_uri_list();

  std::mutex mutex_;
  Display* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace vuvodo::linux_platform
