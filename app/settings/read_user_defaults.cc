#include "app/settings/read_user_defaults.h"

#include <fmt/format.h>

#include <array>

#include "app/settings/font_size_limits.h"
#include "app/settings/json_values.h"
#include "base/control_pictures.h"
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

// The stored texts a message quotes are cut to this many bytes.
constexpr std::size_t kQuotedStoredValueBytes = 40;

// Reads keys of the store, noting each value that is there but not used as stored.
class StoredPreferences {
 public:
  StoredPreferences(const UserDefaultsStore& store, IgnoredValues& ignored)
      : store_(store), ignored_(ignored) {}

  // Reads `key` with `read`, from its text to a result; a missing key gives `fallback`, and so
  // does a value that does not read, which is noted.
  template <typename T, typename Read>
  T read_or(std::string_view key, T fallback, Read read) {
    const auto text = store_.read_from_user_defaults(key);
    if (!text) return fallback;
    auto value = read(*text);
    if (!value) {
      // A text that is not JSON at all is told so plainly, without the parser's position.
      const bool json = base::strict_json::parse(*text).has_value();
      note(key, fmt::format("{} was ignored ({}); the default is used", quoted(*text),
                            json ? value.error().to_string() : "it is not JSON"));
      return fallback;
    }
    return std::move(*value);
  }

  bool flag(std::string_view key, bool fallback) { return read_or(key, fallback, read_bool_json); }

  // A size the terminal cannot draw (0 hides all text, hundreds exhaust the glyph atlas) is
  // brought into the range the Appearance page allows, as the page would have stored it.
  float clamped(std::string_view key, float fallback, float (*clamp)(float)) {
    const float stored = read_or(key, fallback, read_float_json);
    const float in_range = clamp(stored);
    if (in_range != stored)
      note(key, fmt::format("{} is out of range; using {}", stored, in_range));
    return in_range;
  }

  void note(std::string_view key, std::string what) {
    ignored_.push_back({std::string(key), std::move(what)});
  }

 private:
  static std::string quoted(std::string_view text) {
    return base::printable_excerpt(text, kQuotedStoredValueBytes);
  }

  const UserDefaultsStore& store_;
  IgnoredValues& ignored_;
};

template <typename E, std::size_t N>
auto enum_reader(const std::array<base::EnumName<E>, N>& names) {
  return [&names](std::string_view text) {
    return base::strict_json::read_text(text, [&](const base::strict_json::Value& v) {
      return base::strict_json::read_enum(v, names);
    });
  };
}

ExtraMetaKeys read_extra_meta_keys(StoredPreferences& stored) {
  // Both Alt keys are Meta unless the user says otherwise, as in Linux terminals; AltGr is a
  // key of its own there and keeps typing characters.
  const ExtraMetaKeys linux_default{.left_alt = true, .right_alt = true};
  return stored.read_or("ExtraMetaKeys", linux_default, [](std::string_view text) {
    return base::strict_json::read_text(text, [](const base::strict_json::Value& value) {
      base::strict_json::RecordReader record(value,
                                             base::strict_json::RecordReader::Form::kObjectOrArray);
      ExtraMetaKeys keys;
      record.required("left_alt", keys.left_alt, base::strict_json::read_bool);
      record.required("right_alt", keys.right_alt, base::strict_json::read_bool);
      return record.finish(keys);
    });
  });
}

void overlay_stored_preferences(Settings& settings, StoredPreferences& stored) {
  settings.set_spacing_mode(stored.read_or("Spacing", SpacingMode::Normal, read_spacing_mode));
  settings.notifications =
      stored.read_or("Notifications",
                     NotificationsSettings{NotificationsMode::Unset, true,
                                           DEFAULT_THRESHOLD_FOR_LONG_RUNNING_NOTIFICATION, true},
                     read_notifications_settings);
  settings.extra_meta_keys = read_extra_meta_keys(stored);
  settings.font_size = stored.clamped("FontSize", 13.0f, clamp_font_size);
  settings.update_line_height_ratio(
      stored.clamped("LineHeightRatio", 1.2f, clamp_line_height_ratio));
  settings.autosuggestions = stored.flag("Autosuggestions", true);
  settings.copy_on_select = stored.flag("CopyOnSelect", true);
  settings.restore_session = stored.flag("RestoreSession", true);
  settings.autocomplete_symbols = stored.flag("AutocompleteSymbols", true);
  settings.honor_ps1 = stored.flag("HonorPS1", false);
  settings.ssh_wrapper = stored.flag("EnableSSHWrapper", true);
  settings.quake_mode_enabled = stored.flag("QuakeModeEnabled", false);
  settings.quake_mode_settings =
      stored.read_or("QuakeModeSettings", QuakeModeSettings{}, read_quake_mode_settings);
  settings.xray_hover = stored.flag("EnableXRayHover", true);
  settings.completions_open_while_typing = stored.flag("CompletionsOpenWhileTyping", false);
  settings.a11y_verbosity =
      stored.read_or("AccessibilityVerbosity", vuvodo::AccessibilityVerbosity::VERBOSE,
                     enum_reader(kVerbosityNames));
  settings.workflows_box_open = stored.flag("WorkflowsBoxOpen", true);
  // null and a missing key both mean the system's default application.
  settings.open_file_editor =
      stored.read_or("OpenFileEditor", std::optional<std::string>(), [](std::string_view text) {
        return base::strict_json::read_text(
            text,
            [](const base::strict_json::Value& value) -> base::Result<std::optional<std::string>> {
              if (value.is_null()) return std::nullopt;
              return base::strict_json::read_string(value);
            });
      });
  settings.link_tooltip = stored.flag("LinkTooltip", true);
  settings.onboarding_features_enabled = stored.flag("OnboardingFeaturesEnabled", false);
}

// The theme the stored choice names: the one picked for the system's mode when the theme
// follows the system, else the one chosen.
void overlay_stored_theme(Settings& settings, StoredPreferences& stored) {
  std::optional<theme::SelectedSystemThemes> selected;
  theme::ThemeKind kind = theme::ThemeKind::Dark;
  if (stored.flag("SystemTheme", false)) {
    selected = stored.read_or(
        "SelectedSystemThemes",
        theme::SelectedSystemThemes{theme::ThemeKind::Light, theme::ThemeKind::Dark},
        [](std::string_view text) {
          return base::strict_json::read_text(text, theme::read_selected_system_themes);
        });
    kind = settings.system_theme == SystemTheme::Dark ? selected->dark : selected->light;
  } else {
    kind = stored.read_or("Theme", theme::ThemeKind(theme::ThemeKind::Dark),
                          [](std::string_view text) {
                            return base::strict_json::read_text(text, theme::read_theme_kind);
                          });
  }
  settings.toggle_theme(kind);
  settings.selected_system_themes = std::move(selected);
}

Settings overlay_all_user_defaults(Settings settings, StoredPreferences& stored,
                                   const StartupFacts& facts) {
  settings.system_theme = facts.system_is_dark ? SystemTheme::Dark : SystemTheme::Light;
  overlay_stored_theme(settings, stored);
  overlay_stored_preferences(settings, stored);
  settings.app_data_dir = facts.app_data_dir;
  settings.display_count = facts.display_count;
  const std::string font_name = stored.read_or("FontName", std::string("Hack"), read_string_json);
  if (facts.load_font_family) {
    auto family = facts.load_font_family({font_name});
    if (family) {
      settings.monospace_font_family = *family;
    } else {
      vorn_log().warn("Failed to load font: {}", family.error().to_string());
      stored.note("FontName", fmt::format("\"{}\" cannot be loaded; Hack is used", font_name));
    }
  }
  return settings;
}

}  // namespace

IgnoredValues overlay_stored_values(Settings& settings, const UserDefaultsStore& store) {
  IgnoredValues ignored;
  StoredPreferences stored(store, ignored);
  overlay_stored_theme(settings, stored);
  overlay_stored_preferences(settings, stored);
  return ignored;
}

Settings overlay_user_defaults(Settings settings, const UserDefaultsStore& store,
                               const StartupFacts& facts, IgnoredValues& ignored) {
  StoredPreferences stored(store, ignored);
  return overlay_all_user_defaults(std::move(settings), stored, facts);
}

InitializedSettings read_user_defaults_and_initialize_settings(Settings defaults,
                                                               const UserDefaultsStore& store,
                                                               const StartupFacts& facts) {
  InitializedSettings result{watch::channel(defaults), {}, {}};
  StoredPreferences stored(store, result.ignored);
  Settings merged = overlay_all_user_defaults(std::move(defaults), stored, facts);
  result.on_startup.restore_session = merged.restore_session;
  result.on_startup.welcome_tips_features_used =
      store.read_from_user_defaults("WelcomeTipsFeaturesUsed");
  result.on_startup.show_completed_modal = stored.flag("WelcomeTipsShowCompletedModal", false);
  result.on_startup.tips_completed = stored.flag("WelcomeTipsCompleted", false);
  result.on_startup.thin_strokes =
      stored.read_or("UseThinStrokes", vuvodo::fonts::ThinStrokes::OnLowDpiDisplays,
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
    store.write_to_user_defaults("Shortcuts", "true");
    return true;
  }
  if (auto flag = base::strict_json::read_text(*stored, base::strict_json::read_bool)) {
    return *flag;
  } else {
    // What the user wrote stays, to be mended by hand.
    logger->error("Cannot read shortcut visibility setting from user defaults. {}",
                  flag.error().to_string());
  }
  return true;
}

}  // namespace vorn::settings
