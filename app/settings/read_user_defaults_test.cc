#include "app/settings/read_user_defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/settings/test_user_defaults.h"
#include "base/test_log_capture.h"

namespace vorn::settings {
namespace {

constexpr vuvodo::fonts::FamilyId kHack{0};
constexpr vuvodo::fonts::FamilyId kLoadedByName{9};

Settings hack_defaults() {
  return Settings::create({kHack, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
                          user_config::VornConfig{});
}

Settings loaded(const std::map<std::string, std::string>& values, bool dark = false) {
  TestUserDefaults store;
  for (const auto& [key, value] : values) store.write_to_user_defaults(key, value);
  StartupFacts facts;
  facts.system_is_dark = dark;
  facts.display_count = 2;
  facts.load_font_family =
      [](const std::vector<std::string>& names) -> base::Result<vuvodo::fonts::FamilyId> {
    if (names == std::vector<std::string>{"Hack"}) return kHack;
    if (names == std::vector<std::string>{"Fira Code"}) return kLoadedByName;
    return base::make_error("no family named " + names.front());
  };
  return *read_user_defaults_and_initialize_settings(hack_defaults(), store, facts)
              .channel.receiver.read();
}

TEST(ReadUserDefaultsTest, StoredValuesAndTheirFallbacks) {
  const std::string threshold = R"("long_running_threshold":{"secs":5,"nanos":0})";
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    bool dark;
    std::function<void(const Settings&)> check;
  };
  const Case cases[] = {
      {"nothing stored",
       {},
       false,
       [](const Settings& s) {
         EXPECT_EQ(s.font_size, 13.0f);
         EXPECT_EQ(s.theme_kind, theme::ThemeKind(theme::ThemeKind::Dark));
         EXPECT_EQ(s.display_count, 2u);
         EXPECT_TRUE(s.notifications.is_long_running_enabled);
         EXPECT_EQ(s.monospace_font_family, kHack);
       }},
      {"integer font size",
       {{"FontSize", "14"}},
       false,
       [](const Settings& s) { EXPECT_EQ(s.font_size, 14.0f); }},
      {"font size as a string",
       {{"FontSize", "\"14\""}},
       false,
       [](const Settings& s) { EXPECT_EQ(s.font_size, 13.0f); }},
      {"partial notifications",
       {{"Notifications",
         R"({"mode":"Enabled","is_long_running_enabled":false,)" + threshold + "}"}},
       false,
       [](const Settings& s) {
         EXPECT_EQ(s.notifications.mode, NotificationsMode::Unset);
         EXPECT_TRUE(s.notifications.is_long_running_enabled);
       }},
      {"following the system, dark",
       {{"SystemTheme", "true"}, {"Theme", "\"Dracula\""}},
       true,
       [](const Settings& s) {
         EXPECT_EQ(s.theme_kind, theme::ThemeKind(theme::ThemeKind::Dark));
         EXPECT_TRUE(s.selected_system_themes);
         EXPECT_EQ(s.system_theme, SystemTheme::Dark);
       }},
      {"following the system, light",
       {{"SystemTheme", "true"}},
       false,
       [](const Settings& s) {
         EXPECT_EQ(s.theme_kind, theme::ThemeKind(theme::ThemeKind::Light));
       }},
      {"SystemTheme not JSON",
       {{"SystemTheme", "yes"}, {"Theme", "\"Dracula\""}},
       true,
       [](const Settings& s) {
         EXPECT_EQ(s.theme_kind, theme::ThemeKind(theme::ThemeKind::Dracula));
         EXPECT_EQ(s.theme, theme::built_in_theme(theme::ThemeKind::Dracula));
         EXPECT_FALSE(s.selected_system_themes);
       }},
      {"compact with tall lines",
       {{"Spacing", "\"Compact\""}, {"LineHeightRatio", "1.5"}},
       false,
       [](const Settings& s) {
         EXPECT_EQ(s.spacing_mode, SpacingMode::Compact);
         EXPECT_NEAR(s.spacing_metrics.lines_a, 0.16f, 1e-6);
         EXPECT_NEAR(s.spacing_metrics.lines_d, 0.16f, 1e-6);
       }},
      {"bare word Compact",
       {{"Spacing", "Compact"}, {"LineHeightRatio", "1.5"}},
       false,
       [](const Settings& s) {
         EXPECT_EQ(s.spacing_mode, SpacingMode::Normal);
         EXPECT_NEAR(s.spacing_metrics.lines_a, 0.88f, 1e-6);
       }},
      {"editor null",
       {{"OpenFileEditor", "null"}},
       false,
       [](const Settings& s) { EXPECT_FALSE(s.open_file_editor); }},
      {"flags",
       {{"CopyOnSelect", "false"}, {"HonorPS1", "true"}, {"ExtraMetaKeys", R"({"left_alt":true})"}},
       false,
       [](const Settings& s) {
         EXPECT_FALSE(s.copy_on_select);
         EXPECT_TRUE(s.honor_ps1);
         // A record without both keys falls back to the default: both Alt keys are Meta.
         EXPECT_EQ(s.extra_meta_keys, (ExtraMetaKeys{.left_alt = true, .right_alt = true}));
       }},
      {"quake record with a width of 300",
       {{"QuakeModeSettings",
         R"({"active_pin_position":"Left","pin_position_to_size_percentages":{"Left":{"width":300,"height":5}},"hide_window_when_unfocused":false})"}},
       false,
       [](const Settings& s) { EXPECT_EQ(s.quake_mode_settings, QuakeModeSettings{}); }},
      {"font loaded by name",
       {{"FontName", "\"Fira Code\""}},
       false,
       [](const Settings& s) { EXPECT_EQ(s.monospace_font_family, kLoadedByName); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(loaded(c.stored, c.dark));
  }
}

TEST(ReadUserDefaultsTest, AnUnknownFontKeepsHackAndLogsOnce) {
  base::LogCapture log("vorn");
  EXPECT_EQ(loaded({{"FontName", "\"Missing Sans\""}}).monospace_font_family, kHack);
  EXPECT_EQ(log.count("warning: Failed to load font: no family named Missing Sans"), 1u);
}

// 0 hid all text and 700 brought the program down at every start: the file's sizes get the
// Appearance page's bounds, with a warning naming the key.
TEST(ReadUserDefaultsTest, SizesOutsideTheDrawableRangeAreClampedWithAWarning) {
  struct Case {
    const char* key;
    const char* stored;
    float font_size;
    float line_height;
    const char* warning;
  };
  const Case cases[] = {
      {"FontSize", "0", 6.0f, 1.2f, "warning: FontSize 0 is out of range; using 6"},
      {"FontSize", "700", 72.0f, 1.2f, "warning: FontSize 700 is out of range; using 72"},
      {"FontSize", "-3.5", 6.0f, 1.2f, "warning: FontSize -3.5 is out of range; using 6"},
      {"FontSize", "1e300", 72.0f, 1.2f, "warning: FontSize inf is out of range; using 72"},
      {"LineHeightRatio", "-1", 13.0f, 0.8f,
       "warning: LineHeightRatio -1 is out of range; using 0.8"},
      {"LineHeightRatio", "40", 13.0f, 3.0f,
       "warning: LineHeightRatio 40 is out of range; using 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    base::LogCapture log("vorn");
    const Settings s = loaded({{c.key, c.stored}});
    EXPECT_EQ(s.font_size, c.font_size);
    EXPECT_EQ(s.line_height_ratio, c.line_height);
    EXPECT_EQ(log.count(c.warning), 1u);
  }
  base::LogCapture log("vorn");
  const Settings in_range = loaded({{"FontSize", "72"}, {"LineHeightRatio", "0.8"}});
  EXPECT_EQ(in_range.font_size, 72.0f);
  EXPECT_EQ(in_range.line_height_ratio, 0.8f);
  EXPECT_EQ(log.text().find("out of range"), std::string::npos);
}

TEST(ReadUserDefaultsTest, ShortcutsAreWrittenBackWhenMissingOrUnreadable) {
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, true}, {"maybe", true}, {"false", false}};
  for (const auto& [stored, expected] : cases) {
    TestUserDefaults store;
    if (stored) store.write_to_user_defaults("Shortcuts", *stored);
    EXPECT_EQ(read_shortcuts_writing_default(store), expected);
    EXPECT_EQ(store.read_from_user_defaults("Shortcuts"), expected ? "true" : "false");
  }
}

}  // namespace
}  // namespace vorn::settings
