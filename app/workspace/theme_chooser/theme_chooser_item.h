#pragma once

#include <string>
#include <vector>

#include "app/settings/theme/theme_kind.h"
#include "app/settings/theme/vorn_theme.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "base/color.h"
#include "ui/elements/element.h"
#include "ui/fonts/font_id.h"

namespace vorn::workspace {

// One theme the chooser offers, with its values for the preview.
struct ThemeChooserItem {
  theme::ThemeKind theme_kind;
  theme::VornTheme theme;

  // The preview card with the theme's name under it; the selected row is drawn highlighted.
  vuvodo::ElementBox render(bool is_selected, vuvodo::fonts::FamilyId font_family,
                            vuvodo::fonts::FamilyId preview_font_family,
                            base::ColorU text_color) const;
};

// Whether the two referral themes are unlocked.
struct ReferralThemesUnlocked {
  bool sent = false;
  bool received = false;
};

// Every theme of the table that may be chosen, built-in ones in their fixed order, then custom
// ones by name (byte-wise) and path; a referral theme only while it is unlocked.
std::vector<ThemeChooserItem> theme_chooser_items(ReferralThemesUnlocked unlocked,
                                                  const theme::VornThemeConfig& themes);

// The position of the first item of `theme`; 0 when there is none.
size_t theme_position(const std::vector<ThemeChooserItem>& items, const theme::ThemeKind& theme);

}  // namespace vorn::workspace
