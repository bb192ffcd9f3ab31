/*
 * Turns the theme table into the chooser's rows and draws a single row. theme_chooser_items
 * filters and sorts the table into copies of the kinds and their values, so the rows do not depend
 * on the table afterwards. theme_position then finds a row by kind, and render draws its preview
 * card with the name below.
 */
#include "app/workspace/theme_chooser/theme_chooser_item.h"

#include <algorithm>
#include <utility>

#include "app/settings/user_config/config_paths.h"
#include "app/workspace/theme_chooser/theme_preview_card.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::workspace {
namespace {

constexpr base::ColorU kSelectedRowColor{0, 194, 255, 68};

// Built-in kinds by variant; custom ones by name, then path component by component.
bool theme_item_before(const ThemeChooserItem& a, const ThemeChooserItem& b) {
  const auto va = a.theme_kind.variant();
  const auto vb = b.theme_kind.variant();
  if (va != vb) return va < vb;
  // Equal built-in kinds must compare as not before each other, the strict ordering std::sort
  // requires. Returning here also keeps custom_theme() for kinds that are custom on both sides.
  if (va != theme::ThemeKind::Custom) return false;
  const theme::CustomTheme& ca = a.theme_kind.custom_theme();
  const theme::CustomTheme& cb = b.theme_kind.custom_theme();
  // Names "b", "a", "ab" sort as "a", "ab", "b"; two themes named "a" fall through to the path.
  if (ca.name != cb.name) return ca.name < cb.name;
  return ca.path < cb.path;
}

}  // namespace

vuvodo::ElementBox ThemeChooserItem::render(bool is_selected, vuvodo::fonts::FamilyId font_family,
                                            vuvodo::fonts::FamilyId preview_font_family,
                                            base::ColorU text_color) const {
  auto column =
      vuvodo::Flex::column()
          .with_child(render_theme_preview(theme, preview_font_family, std::nullopt,
                                           user_config::CONFIG_PATHS().themes))
          .with_child(vuvodo::Container(
                          vuvodo::Align(vuvodo::Text(theme_kind.display_name(), font_family, 16)
                                            .with_line_height_ratio(1.2f)
                                            .with_color(text_color)))
                          .with_margin({.top = 12}));
  auto row = vuvodo::Container(std::move(column)).with_padding({.top = 16, .bottom = 16});
  if (is_selected) row = std::move(row).with_background(vuvodo::Fill::solid(kSelectedRowColor));
  return vuvodo::boxed(std::move(row));
}

std::vector<ThemeChooserItem> theme_chooser_items(ReferralThemesUnlocked unlocked,
                                                  const theme::VornThemeConfig& themes) {
  std::vector<ThemeChooserItem> items;
  for (const auto& [kind, values] : themes.entries()) {
    // Locked themes are dropped before the sort, so row positions count listed themes alone.
    if (kind.variant() == theme::ThemeKind::SentReferralReward && !unlocked.sent) continue;
    if (kind.variant() == theme::ThemeKind::ReceivedReferralReward && !unlocked.received) continue;
    items.push_back({kind, values});
  }
  // The table has no order of its own; equal kinds cannot occur in it.
  std::sort(items.begin(), items.end(), theme_item_before);
  return items;
}

size_t theme_position(const std::vector<ThemeChooserItem>& items, const theme::ThemeKind& theme) {
  auto found = std::find_if(items.begin(), items.end(),
                            [&](const ThemeChooserItem& item) { return item.theme_kind == theme; });
  // The result does not tell a missing theme from one in the first row, and for an empty list 0 is
  // not a valid index.
  return found == items.end() ? 0 : static_cast<size_t>(found - items.begin());
}

}  // namespace vorn::workspace
