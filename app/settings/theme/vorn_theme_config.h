#pragma once

#include <unordered_map>

#include "app/settings/theme/theme_kind.h"
#include "app/settings/theme/vorn_theme.h"

namespace vorn::theme {

// The built-in theme of `kind`; `Custom` gives the fallback (the Dark theme).
VornTheme built_in_theme(ThemeKind::Variant kind);

// Every theme the application knows: the built-in ones and the custom ones inserted later.
class VornThemeConfig {
 public:
  using Map = std::unordered_map<ThemeKind, VornTheme>;

  // The twenty built-in themes.
  VornThemeConfig();

  // Replaces the entry of an equal kind.
  void insert(const ThemeKind& kind, VornTheme theme);
  // The theme stored under `kind`, or the Dark theme when there is none.
  VornTheme theme(const ThemeKind& kind) const;
  const Map& entries() const { return themes_; }

 private:
  Map themes_;
};

}  // namespace vorn::theme
