#include "app/settings/read_user_defaults.h"

#include <array>

#include "app/settings/font_size_limits.h"
#include "app/settings/json_values.h"
#include "base/enum_names.h"
#include "base/logging.h"
#include "base/strict_json.h"

namespace vorn::settings {
namespace {

spdlog::logger& vorn_log() {
  static const auto logger = base::logger("vorn");
  return *logger;
}

constexpr std::array<base::EnumName<vuvodo::AccessibilityVerbosity>, 2> kVerbosityNames = {{
    {vuvodo::AccessibilityVerbosity::VERBOSE, "VERBOSE"},
    {vuvodo::AccessibilityVerbosity::CONCISE, "CONCISE"},
}};
constexpr std::array<base::EnumName<vuvodo::fonts::ThinStrokes>, 4> kThinStrokesNames = {{
    {vuvodo::fonts::ThinStrokes::Never, "Never"},
    {vuvodo::fonts::ThinStrokes::OnLowDpiDisplays, "OnLowDpiDisplays"},
    {vuvodo::fonts::ThinStrokes::OnHighDpiDisplays, "OnHighDpiDisplays"},
    {vuvodo::fonts::ThinStrokes::Always, "Always"},
}};

// Reads `key` with `read`, which gives a result; anything unreadable gives `fallback`.
template <typename T, typename Read>
T read_or(const UserDefaultsStore& store, std::string_view key, T fallback, Read read) {
  const auto text = store.read_from_user_defaults(key);
  if (!text) return fallback;
  auto value = read(*text);
  if (!value) return fallback;
  return std::move(*value);
}

template <typename E, std::size_t N>
auto enum_reader(const std::array<base::EnumName<E>, N>& names) {
  return [&names](std::string_view text) {
    return base::strict_json::read_text(text, [&](const base::strict_json::Value& v) {
      return base::strict_json::read_enum(v, names);
    });
  };
}

bool read_flag(const UserDefaultsStore& store, std::string_view key, bool fallback) {
  return read_or(store, key, fallback, read_bool_json);
}

ExtraMetaKeys read_extra_meta_keys(const UserDefaultsStore& store) {
  // Both Alt keys are Meta unless the user says otherwise, as in Linux terminals; AltGr is a
  // key of its own there and keeps typing characters.
  const ExtraMetaKeys linux_default{.left_alt = true, .right_alt = true};
  return read_or(store, "ExtraMetaKeys", linux_default, [](std::string_view text) {
    return base::strict_json::read_text(text, [](const base::strict_json::Value& value) {
      base::strict_json::RecordReader record(value);
      ExtraMetaKeys keys;
      record.required("left_alt", keys.left_alt, base::strict_json::read_bool);
      record.required("right_alt", keys.right_alt, base::strict_json::read_bool);
      return record.finish(keys);
    });
  });
}

// A size the terminal cannot draw (0 hides all text, hundreds exhaust the glyph atlas) is brought
// into the range the Appearance page allows, as the page would have stored it.
float read_clamped(const UserDefaultsStore& store, std::string_view key, float fallback,
                   float (*clamp)(float)) {
  const float stored = read_or(store, key, fallback, read_float_json);
  const float clamped = clamp(stored);
  if (clamped != stored) vorn_log().warn("{} {} is out of range; using {}", key, stored, clamped);
  return clamped;
}

}  // namespace

void overlay_stored_values(Settings& settings, const UserDefaultsStore& store) {
  settings.set_spacing_mode(read_or(store, "Spacing", SpacingMode::Normal, read_spacing_mode));
  settings.notifications =
      read_or(store, "Notifications",
              NotificationsSettings{NotificationsMode::Unset, true,
                                    DEFAULT_THRESHOLD_FOR_LONG_RUNNING_NOTIFICATION, true},
              read_notifications_settings);
  settings.extra_meta_keys = read_extra_meta_keys(store);
  settings.font_size = read_clamped(store, "FontSize", 13.0f, clamp_font_size);
  settings.update_line_height_ratio(
      read_clamped(store, "LineHeightRatio", 1.2f, clamp_line_height_ratio));
  settings.autosuggestions = read_flag(store, "Autosuggestions", true);
  settings.copy_on_select = read_flag(store, "CopyOnSelect", true);
  settings.restore_session = read_flag(store, "RestoreSession", true);
  settings.autocomplete_symbols = read_flag(store, "AutocompleteSymbols", true);
  settings.honor_ps1 = read_flag(store, "HonorPS1", false);
  settings.ssh_wrapper = read_flag(store, "EnableSSHWrapper", true);
  settings.quake_mode_enabled = read_flag(store, "QuakeModeEnabled", false);
  settings.quake_mode_settings =
      read_or(store, "QuakeModeSettings", QuakeModeSettings{}, read_quake_mode_settings);
  settings.xray_hover = read_flag(store, "EnableXRayHover", true);
  settings.completions_open_while_typing = read_flag(store, "CompletionsOpenWhileTyping", false);
  settings.a11y_verbosity =
      read_or(store, "AccessibilityVerbosity", vuvodo::AccessibilityVerbosity::VERBOSE,
              enum_reader(kVerbosityNames));
  settings.workflows_box_open = read_flag(store, "WorkflowsBoxOpen", true);
  // null and a missing key both mean the system's default application.
  settings.open_file_editor =
      read_or(store, "OpenFileEditor", std::optional<std::string>(),
              [](std::string_view text) { return std::optional(read_string_json(text)); });
  settings.link_tooltip = read_flag(store, "LinkTooltip", true);
  settings.onboarding_features_enabled = read_flag(store, "OnboardingFeaturesEnabled", false);
}

Settings overlay_user_defaults(Settings settings, const UserDefaultsStore& store,
                               const StartupFacts& facts) {
  const SystemTheme system_theme = facts.system_is_dark ? SystemTheme::Dark : SystemTheme::Light;
  std::optional<theme::SelectedSystemThemes> selected;
  theme::ThemeKind kind = theme::ThemeKind::Dark;
  if (read_flag(store, "SystemTheme", false)) {
    selected =
        read_or(store, "SelectedSystemThemes",
                theme::SelectedSystemThemes{theme::ThemeKind::Light, theme::ThemeKind::Dark},
                [](std::string_view text) {
                  return base::strict_json::read_text(text, theme::read_selected_system_themes);
                });
    kind = facts.system_is_dark ? selected->dark : selected->light;
  } else {
    kind = read_or(store, "Theme", theme::ThemeKind(theme::ThemeKind::Dark),
                   [](std::string_view text) {
                     return base::strict_json::read_text(text, theme::read_theme_kind);
                   });
  }
  settings.toggle_theme(kind);
  settings.system_theme = system_theme;
  settings.selected_system_themes = std::move(selected);
  overlay_stored_values(settings, store);
  settings.app_data_dir = facts.app_data_dir;
  settings.display_count = facts.display_count;
  const std::string font_name = read_or(store, "FontName", std::string("Hack"), read_string_json);
  if (facts.load_font_family) {
    auto family = facts.load_font_family({font_name});
    if (family) {
      settings.monospace_font_family = *family;
    } else {
      vorn_log().warn("Failed to load font: {}", family.error().to_string());
    }
  }
  return settings;
}

InitializedSettings read_user_defaults_and_initialize_settings(Settings defaults,
                                                               const UserDefaultsStore& store,
                                                               const StartupFacts& facts) {
  InitializedSettings result{watch::channel(defaults), {}};
  Settings merged = overlay_user_defaults(std::move(defaults), store, facts);
  result.on_startup.restore_session = merged.restore_session;
  result.on_startup.welcome_tips_features_used =
      store.read_from_user_defaults("WelcomeTipsFeaturesUsed");
  result.on_startup.show_completed_modal = read_flag(store, "WelcomeTipsShowCompletedModal", false);
  result.on_startup.tips_completed = read_flag(store, "WelcomeTipsCompleted", false);
  result.on_startup.thin_strokes =
      read_or(store, "UseThinStrokes", vuvodo::fonts::ThinStrokes::OnLowDpiDisplays,
              enum_reader(kThinStrokesNames));
  // No subscription exists yet, so this never waits.
  result.channel.sender.update_without_waiting([&](Settings& next) { next = std::move(merged); });
  return result;
}

bool read_shortcuts_writing_default(UserDefaultsStore& store) {
  // Each window's root view reads it as it opens, and logs as the root view.
  static const auto logger = base::logger("vorn::root_view");
  const auto stored = store.read_from_user_defaults("Shortcuts");
  if (!stored) {
    logger->info(
        "Shortcut visibility does not yet exist in user defaults. Writing default shortcut "
        "visibility into user defaults...");
  } else if (auto flag = base::strict_json::read_text(*stored, base::strict_json::read_bool)) {
    return *flag;
  } else {
    logger->error("Cannot read shortcut visibility setting from user defaults. {}",
                  flag.error().to_string());
  }
  store.write_to_user_defaults("Shortcuts", "true");
  return true;
}

}  // namespace vorn::settings
