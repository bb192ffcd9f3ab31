#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/damaged_files/ignored_value.h"
#include "app/settings/settings.h"
#include "app/settings/user_defaults_store.h"
#include "app/settings/watch/channel.h"
#include "base/error.h"
#include "ui/fonts/thin_strokes.h"

namespace vorn::settings {

// What start-up learns from the platform before reading preferences.
struct StartupFacts {
  bool system_is_dark = false;
  std::uint64_t display_count = 1;
  std::optional<std::filesystem::path> app_data_dir;
  // Loads a family by its names; used for "FontName".
  std::function<base::Result<vuvodo::fonts::FamilyId>(const std::vector<std::string>&)>
      load_font_family;
};

// Start-up values that are not settings.
struct UserDefaultsOnStartup {
  // The welcome tips tried so far, as stored.
  std::optional<std::string> welcome_tips_features_used;
  bool show_completed_modal = false;
  bool tips_completed = false;
  bool restore_session = true;
  vuvodo::fonts::ThinStrokes thin_strokes = vuvodo::fonts::ThinStrokes::OnLowDpiDisplays;
};

struct InitializedSettings {
  watch::Channel<Settings> channel;
  UserDefaultsOnStartup on_startup;
  // The stored values not used as stored, for the user to be told.
  IgnoredValues ignored;
};

// The defaults overlaid with every stored preference that reads; a missing or unreadable key
// gives its default and is left as stored. Each value that is there but unreadable or out of
// range is added to `ignored`; it costs that value only.
Settings overlay_user_defaults(Settings defaults, const UserDefaultsStore& store,
                               const StartupFacts& facts, IgnoredValues& ignored);

// The part of `overlay_user_defaults` that needs nothing but the store and the system's mode:
// the theme, sizes, switches and choices, which an edit of the file while the program runs
// changes too. The font family is loaded at start only. Gives the values it could not use as
// stored.
IgnoredValues overlay_stored_values(Settings& settings, const UserDefaultsStore& store);

// Builds the settings channel holding the overlaid defaults.
InitializedSettings read_user_defaults_and_initialize_settings(Settings defaults,
                                                               const UserDefaultsStore& store,
                                                               const StartupFacts& facts);

// The root view's "Shortcuts": a missing value is written back as "true"; an unreadable one
// reads as true and stays as stored.
bool read_shortcuts_writing_default(UserDefaultsStore& store);

}  // namespace vorn::settings
