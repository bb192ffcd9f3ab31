/*
 * Reads the content for a paste from the chosen source, and tells the user when a paste fails.
 */
#include "app/editor/view/paste_source.h"

#include <optional>
#include <string>

namespace vorn::editor {

base::Result<vuvodo::platform::ClipboardContent> read_paste_source(
    PasteSource source, vuvodo::platform::Delegate& platform) {
  return source == PasteSource::PrimarySelection ? platform.read_from_primary_selection()
                                                 : platform.read_from_clipboard();
}

void report_paste_failure(const base::Error& error, vuvodo::MutableAppContext& app,
                          vuvodo::WindowId window, vuvodo::EntityId view) {
  const std::string message = "Nothing was pasted: " + error.message();
  // A true result means a view took the action and shows the message itself; the desktop
  // notification is sent only otherwise, so the user is not told twice.
  if (app.dispatch_action_for_view(window, view, kShowPasteFailureAction,
                                   vuvodo::AnyRef::of(message))) {
    return;
  }
  app.platform->send_desktop_notification({"Paste failed", message, std::nullopt},
                                          [](vuvodo::platform::NotificationSendError) {});
}

}  // namespace vorn::editor
