#pragma once

// Where the main menu's rows are in the program's 1024 x 768 window under Xvfb: the "Vorn" menu
// at the strip's left end and the rows of its list.

namespace vorn::e2e {

struct Place {
  int x = 0, y = 0;
};

inline constexpr Place kVornMenu{21, 8};
inline constexpr Place kPreferencesItem{51, 70};
// The "View Latest Changelog" row. The list hangs from the strip's left end, so the row is there
// in any window, the hotkey window's 240 pixels included.
inline constexpr Place kViewLatestChangelogItem{51, 174};
// The "Debug" row and the "Sign Out" row of its submenu.
inline constexpr Place kDebugItem{51, 206};
inline constexpr Place kSignOutItem{51, 38};

}  // namespace vorn::e2e
