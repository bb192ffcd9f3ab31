#pragma once

#include "base/error.h"
#include "ui/platform/clipboard_content.h"
#include "ui/platform/delegate.h"

namespace vorn::editor {

// What a paste reads: the clipboard, or the primary selection that a middle click pastes.
enum class PasteSource { Clipboard, PrimarySelection };

// Blocks while the owner answers: read on the background pool.
base::Result<vuvodo::platform::ClipboardContent> read_paste_source(
    PasteSource source, vuvodo::platform::Delegate& platform);

// A paste that found nothing to insert says why on the desktop, since the window shows nothing.
void report_paste_failure(const base::Error& error, vuvodo::platform::Delegate& platform);

}  // namespace vorn::editor
