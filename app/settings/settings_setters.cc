/*
 * Changes settings and persists them as JSON in one step. A persisting setter passes a closure to
 * update_and_write, which runs it on the next settings value and writes the JSON it returns under
 * that setter's key; the quake mode setters go through one more layer that serializes their whole
 * record. The theme and display count setters without a store change only the live value. The
 * changelog functions leave the live settings alone and work on the store.
 */
#include "app/settings/settings_setters.h"

#include <nlohmann/json.hpp>

#include "app/settings/json_values.h"
#include "base/json_text.h"
#include "base/logging.h"
#include "base/parse_json.h"
#include "base/strict_json.h"

namespace vorn::settings {
namespace {

spdlog::logger& settings_log() {
  static const auto logger = base::logger("vorn::settings");
  return *logger;
}

// Runs `change` on the next value under the update's lock and stores the JSON it returns, so
// the stored key and the live value change together.
template <typename Change>
void update_and_write(const SettingsSender& sender, UserDefaultsStore& store, std::string_view key,
                      Change change) {
  // The write runs inside the update, before subscribers hear of the change, so a reader woken by
  // the broadcast finds the key already stored. The closures capture locals by reference, which
  // relies on the update running them before it returns.
  sender.update_without_waiting(
      [&](Settings& next) { store.write_to_user_defaults(key, change(next)); });
}

void update_quake_and_write(const SettingsSender& sender, UserDefaultsStore& store,
                            const std::function<void(QuakeModeSettings&)>& change) {
  // Each quake change rewrites the full record under a single key. Editing the value held under
  // the lock, rather than a copy read earlier, keeps two setters on different fields from undoing
  // each other.
  update_and_write(sender, store, "QuakeModeSettings", [&](Settings& next) {
    change(next.quake_mode_settings);
    std::string json;
    json.reserve(128);
    append_json(json, next.quake_mode_settings);
    return json;
  });
}

// Dark stands in both for a missing key and for text that does not read as a theme kind, so the
// caller gets a usable kind either way.
theme::ThemeKind stored_theme_kind(const std::optional<std::string>& text) {
  if (!text) return theme::ThemeKind::Dark;
  auto kind = base::strict_json::read_text(*text, theme::read_theme_kind);
  return kind ? *kind : theme::ThemeKind::Dark;
}

theme::SelectedSystemThemes stored_selected_system_themes(const std::optional<std::string>& text) {
  theme::SelectedSystemThemes fallback{theme::ThemeKind::Light, theme::ThemeKind::Dark};
  if (!text) return fallback;
  // The pair is taken whole: if the text does not read, both halves come from the fallback.
  auto themes = base::strict_json::read_text(*text, theme::read_selected_system_themes);
  return themes ? *themes : fallback;
}

}  // namespace

bool toggle_flag_and_write_to_user_defaults(const SettingsSender& sender, UserDefaultsStore& store,
                                            std::string_view key, bool Settings::*flag) {
  bool now = false;
  update_and_write(sender, store, key, [&](Settings& next) {
    // Assigns right to left: the flag is negated, then copied to now. Returning this copy rather
    // than reading the settings again gives the caller its own result even if another thread
    // toggles straight after.
    now = next.*flag = !(next.*flag);
    return bool_json(now);
  });
  return now;
}

void set_workflows_box_expanded_and_write_to_user_defaults(const SettingsSender& sender,
                                                           UserDefaultsStore& store,
                                                           bool expanded) {
  update_and_write(sender, store, "WorkflowsBoxOpen", [&](Settings& next) {
    next.workflows_box_open = expanded;
    return bool_json(expanded);
  });
}

void set_editor_and_write_to_user_defaults(const SettingsSender& sender, UserDefaultsStore& store,
                                           std::optional<std::string> editor) {
  update_and_write(sender, store, "OpenFileEditor", [&](Settings& next) {
    next.open_file_editor = editor;
    return editor ? string_json(*editor) : std::string("null");
  });
}

void set_notifications_and_write_to_user_defaults(const SettingsSender& sender,
                                                  UserDefaultsStore& store,
                                                  NotificationsSettings notifications) {
  update_and_write(sender, store, "Notifications", [&](Settings& next) {
    next.notifications = notifications;
    std::string json;
    append_json(json, notifications);
    return json;
  });
}

void set_extra_meta_keys_and_write_to_user_defaults(const SettingsSender& sender,
                                                    UserDefaultsStore& store, bool left_alt,
                                                    bool right_alt) {
  update_and_write(sender, store, "ExtraMetaKeys", [&](Settings& next) {
    next.extra_meta_keys = {left_alt, right_alt};
    // Doubled braces are literal ones to fmt: left on and right off gives
    // {"left_alt":true,"right_alt":false}.
    return fmt::format(R"({{"left_alt":{},"right_alt":{}}})", bool_json(left_alt),
                       bool_json(right_alt));
  });
}

void set_new_font_size_and_write_to_user_defaults(const SettingsSender& sender,
                                                  UserDefaultsStore& store, float size) {
  update_and_write(sender, store, "FontSize", [&](Settings& next) {
    next.font_size = size;
    return float_json(size);
  });
}

void set_new_line_height_and_write_to_user_defaults(const SettingsSender& sender,
                                                    UserDefaultsStore& store, float ratio) {
  update_and_write(sender, store, "LineHeightRatio", [&](Settings& next) {
    // Goes through the method, not the field, so that the spacing metrics and UI builder follow
    // the new ratio.
    next.update_line_height_ratio(ratio);
    return float_json(ratio);
  });
}

void set_new_font_family_and_write_to_user_defaults(const SettingsSender& sender,
                                                    UserDefaultsStore& store, std::string_view name,
                                                    vuvodo::fonts::FamilyId family) {
  update_and_write(sender, store, "FontName", [&](Settings& next) {
    next.monospace_font_family = family;
    return string_json(name);
  });
}

void toggle_spacing_and_write_to_user_defaults(const SettingsSender& sender,
                                               UserDefaultsStore& store) {
  update_and_write(sender, store, "Spacing", [&](Settings& next) {
    // The mode is chosen from the value under the lock, so two quick toggles from Normal give
    // Compact and then Normal. set_spacing_mode also recomputes the metrics at the current line
    // height.
    const SpacingMode mode =
        next.spacing_mode == SpacingMode::Compact ? SpacingMode::Normal : SpacingMode::Compact;
    next.set_spacing_mode(mode);
    std::string json;
    append_json(json, mode);
    return json;
  });
}

void set_a11y_verbosity(const SettingsSender& sender, UserDefaultsStore& store,
                        vuvodo::MutableAppContext& cx, vuvodo::AccessibilityVerbosity verbosity) {
  // Set ahead of the settings update, so subscribers told of the new verbosity find the context
  // already changed.
  cx.accessibility_verbosity = verbosity;
  update_and_write(sender, store, "AccessibilityVerbosity", [&](Settings& next) {
    next.a11y_verbosity = verbosity;
    return string_json(verbosity == vuvodo::AccessibilityVerbosity::CONCISE ? "CONCISE"
                                                                            : "VERBOSE");
  });
}

void set_quake_mode_settings_and_write_to_user_defaults(const SettingsSender& sender,
                                                        UserDefaultsStore& store,
                                                        QuakeModeSettings quake) {
  update_quake_and_write(sender, store, [&](QuakeModeSettings& next) { next = quake; });
}

void set_quake_mode_keybinding_and_write_to_user_defaults(
    const SettingsSender& sender, UserDefaultsStore& store,
    std::optional<vuvodo::Keystroke> keybinding) {
  update_quake_and_write(sender, store,
                         [&](QuakeModeSettings& next) { next.keybinding = keybinding; });
}

void set_quake_mode_pin_position_and_write_to_user_defaults(const SettingsSender& sender,
                                                            UserDefaultsStore& store,
                                                            QuakeModePinPosition position) {
  // Sizes are kept per pin position, so the earlier position's size stays in the map for when it
  // is chosen again.
  update_quake_and_write(sender, store,
                         [&](QuakeModeSettings& next) { next.active_pin_position = position; });
}

void set_quake_mode_pin_screen_and_write_to_user_defaults(
    const SettingsSender& sender, UserDefaultsStore& store,
    std::optional<vuvodo::DisplayIdx> screen) {
  update_quake_and_write(sender, store, [&](QuakeModeSettings& next) { next.pin_screen = screen; });
}

void set_quake_mode_width_or_height_and_write_to_user_defaults(const SettingsSender& sender,
                                                               UserDefaultsStore& store,
                                                               std::optional<std::uint8_t> width,
                                                               std::optional<std::uint8_t> height) {
  update_quake_and_write(sender, store, [&](QuakeModeSettings& next) {
    const SizePercentages fallback =
        DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES().at(next.active_pin_position);
    // try_emplace leaves an existing entry as it is and inserts the default only when the position
    // has none. Without an entry, a width of 80 and no height store 80 beside the default height;
    // with one, the height it had stays. Passing neither side still adds a missing entry.
    auto [entry, fresh] =
        next.pin_position_to_size_percentages.try_emplace(next.active_pin_position, fallback);
    if (width) entry->second.width = *width;
    if (height) entry->second.height = *height;
  });
}

void toggle_hide_quake_mode_window_when_unfocused_and_write_to_user_defaults(
    const SettingsSender& sender, UserDefaultsStore& store) {
  update_quake_and_write(sender, store, [](QuakeModeSettings& next) {
    next.hide_window_when_unfocused = !next.hide_window_when_unfocused;
  });
}

void set_selected_system_themes(const SettingsSender& sender, UserDefaultsStore& store,
                                theme::ThemeKind light, theme::ThemeKind dark) {
  theme::SelectedSystemThemes themes{std::move(light), std::move(dark)};
  update_and_write(sender, store, "SelectedSystemThemes", [&](Settings& next) {
    // The live pair exists only while the theme follows the system, so its presence is the on
    // switch, and filling it here would turn following on. The stored pair is picked up by
    // toggle_respect_system_theme when following starts. The active theme is not resolved again
    // here.
    if (next.selected_system_themes) {
      next.selected_system_themes = themes;
    } else {
      settings_log().warn("Tried to set light system theme setting, but it's not on.");
    }
    return theme::selected_system_themes_to_json(themes);
  });
}

void toggle_respect_system_theme(const SettingsSender& sender, UserDefaultsStore& store) {
  // Both keys are read before the update starts, which keeps these reads outside its lock. Only
  // one of them is used, depending on which way the toggle goes.
  const auto stored_themes = store.read_from_user_defaults("SelectedSystemThemes");
  const auto stored_theme = store.read_from_user_defaults("Theme");
  update_and_write(sender, store, "SystemTheme", [&](Settings& next) {
    theme::ThemeKind kind = theme::ThemeKind::Dark;
    if (next.selected_system_themes) {
      next.selected_system_themes.reset();
      // Following ends, so the theme returns to the kind stored under "Theme", or Dark when there
      // is none to read.
      kind = stored_theme_kind(stored_theme);
    } else {
      next.selected_system_themes = stored_selected_system_themes(stored_themes);
      kind = next.system_theme == SystemTheme::Dark ? next.selected_system_themes->dark
                                                    : next.selected_system_themes->light;
    }
    // Serves both directions: it resolves the kind and rebuilds the UI builder, or does nothing
    // when that kind is already active.
    next.toggle_theme(kind);
    // The key holds true while following is on, not the name of the appearance.
    return bool_json(next.selected_system_themes.has_value());
  });
}

void write_theme_to_user_defaults(UserDefaultsStore& store, const theme::ThemeKind& kind) {
  store.write_to_user_defaults("Theme", theme::theme_kind_to_json(kind));
}

void set_theme(const SettingsSender& sender, theme::ThemeKind kind) {
  // The "Theme" key is untouched, so a kind set this way does not replace the stored one.
  sender.update_without_waiting([&](Settings& next) { next.toggle_theme(kind); });
}

void set_theme_and_system_theme(const SettingsSender& sender, theme::ThemeKind kind,
                                SystemTheme system_theme) {
  sender.update_without_waiting([&](Settings& next) {
    // An equal kind makes this call do nothing, but the system theme below is still recorded.
    next.toggle_theme(kind);
    next.system_theme = system_theme;
  });
}

void set_display_count(const SettingsSender& sender, std::uint64_t count) {
  sender.update_without_waiting([&](Settings& next) { next.display_count = count; });
}

bool has_changelog_been_shown(const UserDefaultsStore& store, std::string_view version) {
  const auto stored = store.read_from_user_defaults("ChangelogVersions");
  if (!stored) return false;
  const auto versions = base::parse_json(*stored);
  if (!versions) {
    settings_log().warn("Error deserializing changlog user default {}",
                        versions.error().to_string());
    return false;
  }
  if (!versions->is_object()) return false;
  const auto found = versions->find(std::string(version));
  // The type check guards get, which throws on a value that is not a boolean. With
  // {"A":true,"B":1} stored, A gives true, while B and an absent C give false.
  return found != versions->end() && found->is_boolean() && found->get<bool>();
}

void mark_changelog_shown(UserDefaultsStore& store, std::string_view version) {
  const auto stored = store.read_from_user_defaults("ChangelogVersions");
  // A missing key starts an empty object. Text that does not parse ends the call without a write,
  // leaving the stored text as it was.
  auto parsed = stored ? base::parse_json(*stored) : nlohmann::json::object();
  if (!parsed) return;
  nlohmann::json& versions = *parsed;
  settings_log().info("Marking changelog {} as shown in versions {}", version,
                      base::json_text(versions));
  // Any other stored value is replaced by an object holding the version.
  if (!versions.is_object()) versions = nlohmann::json::object();
  // Sets this entry alone, so marking B when {"A":true} is stored gives {"A":true,"B":true}.
  versions[std::string(version)] = true;
  store.write_to_user_defaults("ChangelogVersions", base::json_text(versions));
}

}  // namespace vorn::settings
