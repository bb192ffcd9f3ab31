#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/strict_json.h"

namespace vorn::theme {

// The identity of a custom theme: its display name and its file.
struct CustomTheme {
  std::string name;
  std::filesystem::path path;
};

// Identifies a theme: one of the built-in ones, or a custom theme file.
class ThemeKind {
 public:
  enum Variant : uint8_t {
    SentReferralReward,
    ReceivedReferralReward,
    Dark,
    Light,
    Dracula,
    SolarizedDark,
    SolarizedLight,
    GruvboxDark,
    GruvboxLight,
    JellyFish,
    Koi,
    Leafy,
    Marble,
    PinkCity,
    Snowy,
    DarkCity,
    RedRock,
    CyberWave,
    WillowDream,
    FancyDracula,
    Custom,
  };
  static constexpr std::size_t kBuiltInCount = Custom;

  ThemeKind(Variant variant) : variant_(variant) {}  // NOLINT: a built-in kind
  static ThemeKind custom(std::string name, std::filesystem::path path);

  Variant variant() const { return variant_; }
  // Set only for `Custom`.
  const CustomTheme& custom_theme() const { return custom_; }

  // "Solarized Dark"; a custom theme's own name.
  std::string display_name() const;
  // Whether the lower-cased display name holds the lower-cased query.
  bool matches(std::string_view query) const;

  // Custom kinds compare their names as text and their paths component by component.
  friend bool operator==(const ThemeKind& a, const ThemeKind& b);

 private:
  Variant variant_;
  CustomTheme custom_;
};

// The stored variant name: "SolarizedDark", "Custom".
std::string_view variant_name(ThemeKind::Variant variant);

// JSON forms: a built-in kind is its variant name, a custom kind
// {"Custom":{"name":…,"path":…}}; "ReferralReward" also reads as `SentReferralReward`.
std::string theme_kind_to_json(const ThemeKind& kind);
base::Result<ThemeKind> read_theme_kind(const base::strict_json::Value& value);

// The themes used while the system appearance is light or dark.
struct SelectedSystemThemes {
  ThemeKind light;
  ThemeKind dark;
  friend bool operator==(const SelectedSystemThemes&, const SelectedSystemThemes&) = default;
};

// {"light":…,"dark":…}, both required.
std::string selected_system_themes_to_json(const SelectedSystemThemes& themes);
base::Result<SelectedSystemThemes> read_selected_system_themes(
    const base::strict_json::Value& value);

}  // namespace vorn::theme

template <>
struct std::hash<vorn::theme::ThemeKind> {
  std::size_t operator()(const vorn::theme::ThemeKind& kind) const noexcept;
};
