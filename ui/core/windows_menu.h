#pragma once

#include "ui/core/app.h"
#include "ui/menus/popup_menu.h"

namespace vuvodo {

// Brings the Window menu's list of the open windows up to date as it is about to open, as the
// system does where it keeps such a list: below the menu's own items, a separator and one row
// per window, by the title its root view gives it, in the order the windows were opened; the
// active window's row is checked, and choosing a row raises and focuses its window. Windows
// whose root view names no window are not listed.
void list_open_windows(const App& app, platform::PopupMenu& menu);

}  // namespace vuvodo
