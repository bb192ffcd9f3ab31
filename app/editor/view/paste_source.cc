#include "app/editor/view/paste_source.h"

#include <optional>

namespace vorn::editor {

base::Result<vuvodo::platform::ClipboardContent> read_paste_source(
    PasteSource source, vuvodo::platform::Delegate& platform) {
  return source == PasteSource::PrimarySelection ? platform.read_from_primary_selection()
                                                 : platform.read_from_clipboard();
}

void report_paste_failure(const base::Error& error, vuvodo::platform::Delegate& platform) {
  platform.send_desktop_notification(
      {"Paste failed", "Nothing was pasted: " + error.message(), std::nullopt},
      [](vuvodo::platform::NotificationSendError) {});
}

}  // namespace vorn::editor
