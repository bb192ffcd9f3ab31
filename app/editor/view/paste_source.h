#pragma once

#include <string_view>

#include "base/error.h"
#include "ui/common/entity_id.h"
#include "ui/core/mutable_app_context.h"
#include "ui/platform/clipboard_content.h"
#include "ui/platform/delegate.h"

namespace vorn::editor {

// What a paste reads: the clipboard, or the primary selection that a middle click pastes.
enum class PasteSource { Clipboard, PrimarySelection };

// Blocks while the owner answers: read on the background pool.
base::Result<vuvodo::platform::ClipboardContent> read_paste_source(
    PasteSource source, vuvodo::platform::Delegate& platform);

// Named action, its argument the message as a std::string: the view above an editor that can
// show a failure in the window (the workspace, in a toast) takes it.
inline constexpr std::string_view kShowPasteFailureAction = "show_paste_failure";

// A paste that found nothing to insert says why: in the window of the view that pasted, or on
// the desktop where nothing in that window can show it (the sign-in page).
void report_paste_failure(const base::Error& error, vuvodo::MutableAppContext& app,
                          vuvodo::WindowId window, vuvodo::EntityId view);

}  // namespace vorn::editor
