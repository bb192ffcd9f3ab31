#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/common/accessibility_content.h"
#include "ui/common/cursor.h"
#include "ui/common/entity_id.h"
#include "ui/common/keystroke.h"
#include "ui/fonts/font_platform.h"
#include "ui/platform/clipboard_content.h"
#include "ui/platform/notifications.h"
#include "ui/platform/window.h"
#include "ui/text_layout/layout_platform.h"

namespace vuvodo::platform {

// Told why the desktop's opener, once started, could not open what it was given.
using LateOpenFailure = base::UniqueFunction<void(base::Error)>;

// The platform services the framework calls. They are called on the main thread unless one says
// otherwise (clipboard reads and the font store may be used from the background pool); every
// callback runs on the main thread.
class Delegate {
 public:
  virtual ~Delegate() = default;

  virtual base::Result<std::unique_ptr<Window>> open_window(WindowId id, WindowOptions options) = 0;
  // Asks the key window, when it is ours, to end any input-method composition.
  virtual void close_ime_async() = 0;
  virtual bool is_ime_open() const = 0;
  virtual void set_cursor_shape(Cursor cursor) = 0;
  virtual void set_accessibility_contents(AccessibilityContent content) = 0;
  // The general clipboard: copied files read as their paths, anything else as text. A read
  // blocks while the clipboard's owner answers, so callers make it on the background pool; an
  // error when the owner does not answer in time or offers more than a paste may take.
  virtual base::Result<ClipboardContent> read_from_clipboard() = 0;
  virtual void write_to_clipboard(std::string_view text) = 0;
  // The primary selection: what was last selected, which a middle click pastes. Read as the
  // clipboard is.
  virtual base::Result<ClipboardContent> read_from_primary_selection() = 0;
  virtual void write_to_primary_selection(std::string_view text) = 0;
  // Hands a URL (http, https and mailto only) or an existing file or folder to the desktop's
  // opener; what would be run rather than shown is refused. The error tells what failed at once;
  // `on_late_failure` runs at most once, when the opener started and then failed.
  virtual base::Result<void> open_url(std::string_view url, LateOpenFailure on_late_failure) = 0;
  virtual base::Result<void> open_file_path(std::string_view path,
                                            LateOpenFailure on_late_failure) = 0;
  // For callers that act only on what fails at once.
  base::Result<void> open_url(std::string_view url) { return open_url(url, {}); }
  base::Result<void> open_file_path(std::string_view path) { return open_file_path(path, {}); }
  // The key window when it is one of ours.
  virtual std::optional<WindowId> active_window_id() const = 0;
  // Displays by index, the primary display first. The active display holds the key window, or
  // else the mouse pointer.
  virtual RectF active_display_bounds() const = 0;
  virtual std::optional<RectF> bounds_for_display(size_t index) const = 0;
  virtual size_t display_count() const = 0;
  virtual void register_global_shortcut(const Keystroke& keystroke) = 0;
  virtual void unregister_global_shortcut(const Keystroke& keystroke) = 0;
  // `on_error` runs at most once, only when delivery fails.
  virtual void send_desktop_notification(
      UserNotification notification,
      base::UniqueFunction<void(NotificationSendError)> on_error) = 0;
  // `on_outcome` runs exactly once.
  virtual void request_desktop_notification_permissions(
      base::UniqueFunction<void(RequestPermissionsOutcome)> on_outcome) = 0;
  // The font store, which also lays text out: one object answers both, safe on any thread.
  virtual std::shared_ptr<fonts::FontPlatform> font_platform() const = 0;
  virtual std::shared_ptr<text_layout::LayoutPlatform> layout_platform() const = 0;
};

}  // namespace vuvodo::platform
