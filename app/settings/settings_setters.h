/*
 * Declares the functions through which code changes settings and keeps them across runs. A
 * persisting setter takes the channel's sender and a store, edits the live Settings and writes one
 * key; the inline flag toggles differ only in the key and the member they hand to
 * toggle_flag_and_write_to_user_defaults. Setters without a store parameter change only memory,
 * and functions without a sender touch only the store, so a lasting theme choice needs one of
 * each.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/settings/settings.h"
#include "app/settings/user_defaults_store.h"
#include "app/settings/watch/channel.h"

namespace vorn::settings {

using SettingsSender = watch::Sender<Settings>;

// Every setter stores its key and changes the live value together, inside one settings update,
// so the two never disagree. They never wait for a slow subscriber and are safe on any thread.
// A toggle negates the live value under the update's lock, so quick toggles are never lost.

// Negates the flag and stores it under `key`; returns the new value.
bool toggle_flag_and_write_to_user_defaults(const SettingsSender& sender, UserDefaultsStore& store,
                                            std::string_view key, bool Settings::*flag);

// Flag toggles, each with its user-defaults key.
inline bool toggle_autosuggestions_and_write_to_user_defaults(const SettingsSender& sender,
                                                              UserDefaultsStore& store) {
  // Key and member must name the same setting: any bool member compiles here, so a mismatch would
  // store one flag's value under another's key. This flag starts true, so the first toggle from
  // the default stores false.
  return toggle_flag_and_write_to_user_defaults(sender, store, "Autosuggestions",
                                                &Settings::autosuggestions);
}
// Bound to the global action "app:toggle_copy_on_select", which ignores the returned value.
inline bool toggle_copy_on_select_and_write_to_user_defaults(const SettingsSender& sender,
                                                             UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "CopyOnSelect",
                                                &Settings::copy_on_select);
}
inline bool toggle_restore_session_and_write_to_user_defaults(const SettingsSender& sender,
                                                              UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "RestoreSession",
                                                &Settings::restore_session);
}
inline bool toggle_autocomplete_symbols_and_write_to_user_defaults(const SettingsSender& sender,
                                                                   UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "AutocompleteSymbols",
                                                &Settings::autocomplete_symbols);
}
// The key has an Enable prefix that the member lacks. Values are stored under the exact key, so
// renaming it would leave earlier ones behind.
inline bool toggle_xray_hover_and_write_to_user_defaults(const SettingsSender& sender,
                                                         UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "EnableXRayHover",
                                                &Settings::xray_hover);
}
// Off by default, so the first toggle from there stores true.
inline bool toggle_completions_open_while_typing_and_write_to_user_defaults(
    const SettingsSender& sender, UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "CompletionsOpenWhileTyping",
                                                &Settings::completions_open_while_typing);
}
// Bound to the global action "app:toggle_user_ps1"; off by default.
inline bool toggle_honor_ps1_and_write_to_user_defaults(const SettingsSender& sender,
                                                        UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "HonorPS1", &Settings::honor_ps1);
}
// Stored as "EnableSSHWrapper" while the member is ssh_wrapper, so search for both when tracing
// the setting.
inline bool toggle_ssh_wrapper_and_write_to_user_defaults(const SettingsSender& sender,
                                                          UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "EnableSSHWrapper",
                                                &Settings::ssh_wrapper);
}
// Flips the on switch alone. The key binding, position and sizes are stored under
// "QuakeModeSettings", so they survive switching quake mode off and on.
inline bool toggle_quake_mode_and_write_to_user_defaults(const SettingsSender& sender,
                                                         UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "QuakeModeEnabled",
                                                &Settings::quake_mode_enabled);
}
inline bool toggle_link_tooltip_and_write_to_user_defaults(const SettingsSender& sender,
                                                           UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "LinkTooltip",
                                                &Settings::link_tooltip);
}
inline bool toggle_shortcuts_and_write_to_user_defaults(const SettingsSender& sender,
                                                        UserDefaultsStore& store) {
  return toggle_flag_and_write_to_user_defaults(sender, store, "Shortcuts", &Settings::shortcuts);
}

// The argument of the global action "workflows:set_box_expanded", which the input dispatches
// when it drops or runs an inserted workflow.
struct WorkflowsBoxExpanded {
  // A default-made argument opens the box; a dispatcher that wants it closed must set false.
  bool expanded = true;
};
// Dispatch a WorkflowsBoxExpanded under this name: when an argument has another type, the dispatch
// logs an error and the action does not run.
inline constexpr const char* kSetWorkflowsBoxExpandedAction = "workflows:set_box_expanded";
// Sets rather than toggles, so repeating the call with the same value leaves the same state.
void set_workflows_box_expanded_and_write_to_user_defaults(const SettingsSender& sender,
                                                           UserDefaultsStore& store, bool expanded);
// No editor clears the setting and stores JSON null.
void set_editor_and_write_to_user_defaults(const SettingsSender& sender, UserDefaultsStore& store,
                                           std::optional<std::string> editor);
// Replaces the whole record, so a caller changing one field starts from the current value.
void set_notifications_and_write_to_user_defaults(const SettingsSender& sender,
                                                  UserDefaultsStore& store,
                                                  NotificationsSettings notifications);
// Both sides are given each time; to change one, pass the other's current value.
void set_extra_meta_keys_and_write_to_user_defaults(const SettingsSender& sender,
                                                    UserDefaultsStore& store, bool left_alt,
                                                    bool right_alt);
// No bounds: callers keep the size in range.
void set_new_font_size_and_write_to_user_defaults(const SettingsSender& sender,
                                                  UserDefaultsStore& store, float size);
// The ratio must be positive, since the spacing metrics divide by it. Those metrics and the UI
// builder are updated in the same change.
void set_new_line_height_and_write_to_user_defaults(const SettingsSender& sender,
                                                    UserDefaultsStore& store, float ratio);
// The name is stored and the id is used live, so both must stand for one family; nothing here
// compares them.
void set_new_font_family_and_write_to_user_defaults(const SettingsSender& sender,
                                                    UserDefaultsStore& store, std::string_view name,
                                                    vuvodo::fonts::FamilyId family);
// Switches between Compact and Normal; bound to the global action "workspace:toggle_spacing".
void toggle_spacing_and_write_to_user_defaults(const SettingsSender& sender,
                                               UserDefaultsStore& store);
// Also sets the application's verbosity at once.
void set_a11y_verbosity(const SettingsSender& sender, UserDefaultsStore& store,
                        vuvodo::MutableAppContext& cx, vuvodo::AccessibilityVerbosity verbosity);

// Overwrites the full quake record, sizes for each position included; the narrower setters below
// change one part and keep the rest.
void set_quake_mode_settings_and_write_to_user_defaults(const SettingsSender& sender,
                                                        UserDefaultsStore& store,
                                                        QuakeModeSettings quake);
// Passing no key binding clears the current one.
void set_quake_mode_keybinding_and_write_to_user_defaults(
    const SettingsSender& sender, UserDefaultsStore& store,
    std::optional<vuvodo::Keystroke> keybinding);
// Each position has its own size, so this also changes which entry the width and height setter
// edits.
void set_quake_mode_pin_position_and_write_to_user_defaults(const SettingsSender& sender,
                                                            UserDefaultsStore& store,
                                                            QuakeModePinPosition position);
void set_quake_mode_pin_screen_and_write_to_user_defaults(const SettingsSender& sender,
                                                          UserDefaultsStore& store,
                                                          std::optional<vuvodo::DisplayIdx> screen);
// Sets the given sides of the active edge's size; a missing entry starts from the default.
void set_quake_mode_width_or_height_and_write_to_user_defaults(const SettingsSender& sender,
                                                               UserDefaultsStore& store,
                                                               std::optional<std::uint8_t> width,
                                                               std::optional<std::uint8_t> height);
// Negates the field under the lock, as the flag toggles do, but returns nothing and rewrites the
// full quake record.
void toggle_hide_quake_mode_window_when_unfocused_and_write_to_user_defaults(
    const SettingsSender& sender, UserDefaultsStore& store);

// Only while the theme follows the system; the pair is stored either way.
void set_selected_system_themes(const SettingsSender& sender, UserDefaultsStore& store,
                                theme::ThemeKind light, theme::ThemeKind dark);
// Starts or stops following the system appearance; "SystemTheme" always says which.
void toggle_respect_system_theme(const SettingsSender& sender, UserDefaultsStore& store);
// Changes only the stored kind, which toggle_respect_system_theme returns to when following stops.
void write_theme_to_user_defaults(UserDefaultsStore& store, const theme::ThemeKind& kind);
void set_theme(const SettingsSender& sender, theme::ThemeKind kind);
// Makes both changes in one update, so a subscriber does not see the new appearance with the old
// theme.
void set_theme_and_system_theme(const SettingsSender& sender, theme::ThemeKind kind,
                                SystemTheme system_theme);
// Held in memory only; the action "workspace:handle_display_count_update" calls it.
void set_display_count(const SettingsSender& sender, std::uint64_t count);

// Gives false for a missing key, text that does not parse, or an entry that is not true.
bool has_changelog_been_shown(const UserDefaultsStore& store, std::string_view version);
void mark_changelog_shown(UserDefaultsStore& store, std::string_view version);

}  // namespace vorn::settings
