/*
 * Covers small pure helpers of the palettes: row states and their colours, the pill texts of
 * launch configurations, and the action name used for usage events. Nothing here opens a window;
 * themes, configurations and actions are built by hand and passed straight to the functions.
 */
#include "app/workspace/palettes/palette_item_selection_state.h"

#include <gtest/gtest.h>

#include "app/settings/theme/details.h"
#include "app/workspace/palettes/command_palette.h"
#include "app/workspace/palettes/launch_config_row.h"

namespace vorn::palette {
namespace {

using theme::Fill;

// The accent is a gradient with two different alphas and the foreground is slightly transparent.
// Code that replaced an alpha instead of scaling it, or flattened the gradient, would therefore
// give a different colour.
theme::VornTheme theme_with(theme::Details details) {
  theme::VornTheme theme;
  theme.background = Fill::solid({10, 20, 30, 255});
  theme.accent = theme::VerticalGradient{{200, 0, 0, 200}, {0, 0, 200, 100}};
  theme.foreground = {255, 255, 255, 250};
  theme.details = details;
  return theme;
}

TEST(PaletteItemSelectionStateTest, BackgroundsFollowTheDetailOpacities) {
  struct Case {
    const char* name;
    theme::Details details;
    uint8_t overlay, outline, accent_overlay;
  };
  theme::CustomDetails none;
  theme::CustomDetails full;
  full.overlay_opacity = full.outline_opacity = full.accent_overlay_opacity = 100;
  // The first row has no custom details and must fall back to the built-in 20, 12 and 30. The
  // second shows that a custom 0 is honoured and not taken as unset.
  const std::vector<Case> cases = {
      {"defaults", theme::Darker{}, 20, 12, 30},
      {"custom 0", none, 0, 0, 0},
      {"custom 100", full, 100, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const theme::VornTheme theme = theme_with(c.details);
    EXPECT_EQ(background_color(PaletteItemSelectionState::Selected, theme), theme.accent);
    // A gradient stays a gradient; only its alphas scale.
    EXPECT_EQ(background_color(PaletteItemSelectionState::Hovered, theme),
              theme.accent.with_opacity(c.accent_overlay));
    EXPECT_EQ(background_color(PaletteItemSelectionState::Unselected, theme),
              theme.background.blend(Fill::solid(theme::scale_alpha(theme.foreground, c.overlay))));
    EXPECT_EQ(palette_border_color(theme), theme::scale_alpha(theme.foreground, c.outline));
  }
  // Pins the scale with plain numbers, since the checks above use the same helper on both sides:
  // 250 * 30 / 100 = 75.
  EXPECT_EQ(theme::scale_alpha({0, 0, 0, 250}, 30).a, 75);
}

// The first case is both selected and hovered, which is where the order of the two checks in
// row_state matters.
TEST(PaletteItemSelectionStateTest, SelectedWinsOverHovered) {
  EXPECT_EQ(row_state(2, 2, true), PaletteItemSelectionState::Selected);
  EXPECT_EQ(row_state(1, 2, true), PaletteItemSelectionState::Hovered);
  EXPECT_EQ(row_state(1, 2, false), PaletteItemSelectionState::Unselected);
}

// The singular texts end in a space that makes them as long as the plural ones: "1 window " and "2
// windows" both have 9 characters, "1 tab " and "3 tabs" both have 6.
TEST(LaunchConfigRowTest, PillsCountWindowsAndEveryTab) {
  using launch_config::LaunchConfig;
  using launch_config::TabTemplate;
  const LaunchConfig one{"One", {{{TabTemplate{}}}}};
  EXPECT_EQ(launch_config_palette::window_count_text(one), "1 window ");
  EXPECT_EQ(launch_config_palette::tab_count_text(one), "1 tab ");
  // The first window has two tabs and the second has one, so the tab pill sums over windows to 3.
  const LaunchConfig many{"Many", {{{TabTemplate{}, TabTemplate{}}}, {{TabTemplate{}}}}};
  EXPECT_EQ(launch_config_palette::window_count_text(many), "2 windows");
  EXPECT_EQ(launch_config_palette::tab_count_text(many), "3 tabs");
  EXPECT_EQ(launch_config_palette::window_count_text({"None", {}}), "0 windows");
}

TEST(CommandPaletteTest, TheUsageEventNamesTheActionWithoutItsArguments) {
  // Every action type has a formatted form (an action without one does not compile).
  struct Case {
    std::string debug;
    std::string name;
  };
  // What `action_name` keeps of the formatted forms actions have.
  for (const Case& c :
       std::vector<Case>{{"OpenFile { path: \"/etc/passwd\" }", "OpenFile"},
                         {"Pick(rm -rf ~)", "Pick"},
                         {"workspace:toggle_palette", "workspace:toggle_palette"}}) {
    struct Named {
      std::string text;
    };
    // An action whose debug text is whatever the case supplies, so any formatted form can be tried
    // without a real action type.
    class TextAction final : public vuvodo::Action {
     public:
      explicit TextAction(std::string text) : text_(std::move(text)) {}
      vuvodo::TypeId type() const override { return vuvodo::TypeId::of<Named>(); }
      std::string debug_text() const override { return text_; }
      vuvodo::AnyRef as_any() const override { return vuvodo::AnyRef::of(text_); }

     private:
      std::string text_;
    };
    EXPECT_EQ(command_palette::action_name(TextAction(c.debug)), c.name);
  }
}

}  // namespace
}  // namespace vorn::palette
