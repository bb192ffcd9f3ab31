#pragma once

// The settings wing (app/settings/): the settings and user defaults (here), the value channel
// that carries them to views (watch/), themes, the style builder and key caps, user
// configuration and its watcher, key bindings and custom actions, launch configurations,
// workflows' records and the built-in fonts. It builds on services/, config/ and base/.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/settings/notifications_settings.h"
#include "app/settings/quake_mode_settings.h"
#include "app/settings/spacing_mode.h"
#include "app/settings/theme/theme_kind.h"
#include "app/settings/theme/vorn_theme.h"
#include "app/settings/ui_builder/ui_builder.h"
#include "app/settings/user_config/vorn_config.h"
#include "ui/core/mutable_app_context.h"
#include "ui/fonts/font_id.h"

namespace vorn::settings {

struct ExtraMetaKeys {
  bool left_alt = false;
  bool right_alt = false;
  friend bool operator==(const ExtraMetaKeys&, const ExtraMetaKeys&) = default;
};

enum class SystemTheme { Light, Dark };

// Vertical spacing of blocks, in lines and points.
struct SpacingMetrics {
  float lines_a = 0;
  float lines_b = 0;
  float lines_c = 0;
  float lines_d = 0;
  float points_a = 0;
  float points_b = 0;
  bool normal_spacing = true;
  friend bool operator==(const SpacingMetrics&, const SpacingMetrics&) = default;
};

// Taller lines shrink the spacing in lines so blocks keep their height in points.
SpacingMetrics spacing_metrics_for(SpacingMode mode, float line_height_ratio);

// The built-in families, registered by the font loader before settings are made.
struct BuiltinFontFamilies {
  vuvodo::fonts::FamilyId monospace;  // Hack
  vuvodo::fonts::FamilyId ui;         // Roboto
  vuvodo::fonts::FamilyId lato;
};

// Every user preference and the values derived from them. Copies are deep: no member is shared.
struct Settings {
  // The defaults; `config` is what the configuration directory held at start-up.
  static Settings create(const BuiltinFontFamilies& fonts, user_config::VornConfig config);

  // Resolves `theme` for `kind`; an equal kind changes nothing.
  void toggle_theme(const theme::ThemeKind& kind);
  // Sets the active theme itself, as a reload of the current theme's file does.
  void replace_theme(theme::VornTheme next_theme);
  void update_line_height_ratio(float ratio);
  void set_spacing_mode(SpacingMode mode);

  vuvodo::fonts::FamilyId monospace_font_family{};
  std::uint64_t font_weight_slot = 4;  // carried with the record; no setting reads it yet
  vuvodo::fonts::FamilyId ui_font_family{};
  vuvodo::fonts::FamilyId lato_font_family{};
  QuakeModeSettings quake_mode_settings;
  NotificationsSettings notifications{NotificationsMode::Unset, true,
                                      DEFAULT_THRESHOLD_FOR_LONG_RUNNING_NOTIFICATION, true};
  theme::VornTheme theme;
  // Follows `theme` and `line_height_ratio`: the setters above rebuild it.
  ui_builder::UiBuilder ui_builder;
  user_config::VornConfig vorn_config;
  std::optional<theme::SelectedSystemThemes> selected_system_themes;
  theme::ThemeKind theme_kind = theme::ThemeKind::Dark;
  std::optional<std::filesystem::path> app_data_dir;
  std::uint64_t display_count = 1;
  float font_size = 13.0f;
  float line_height_ratio = 1.2f;
  float ui_font_size = 12.0f;
  float ui_large_font_size = 14.0f;
  float secondary_font_size = 12.0f;
  float title_font_size = 18.0f;
  SpacingMetrics spacing_metrics = spacing_metrics_for(SpacingMode::Normal, 1.2f);
  bool shortcuts = true;
  bool copy_on_select = true;
  bool restore_session = true;
  bool quake_mode_enabled = false;
  bool autocomplete_symbols = true;
  bool autosuggestions = true;
  bool honor_ps1 = false;
  // Whether the text typed into the shell while it starts shows as a block.
  bool show_bootstrap_block = false;
  bool ssh_wrapper = true;
  bool xray_hover = true;
  bool completions_open_while_typing = false;
  ExtraMetaKeys extra_meta_keys;
  bool debug_mode = false;
  // The editor's stored name; none opens files with the system's default application.
  std::optional<std::string> open_file_editor;
  bool link_tooltip = true;
  SpacingMode spacing_mode = SpacingMode::Normal;
  SystemTheme system_theme = SystemTheme::Light;
  bool grid_render_flag = true;
  vuvodo::AccessibilityVerbosity a11y_verbosity = vuvodo::AccessibilityVerbosity::VERBOSE;
  bool workflows_box_open = true;
  bool onboarding_features_enabled = false;

 private:
  void rebuild_ui_builder();
};

}  // namespace vorn::settings
