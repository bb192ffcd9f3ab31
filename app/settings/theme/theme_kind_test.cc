#include "app/settings/theme/theme_kind.h"

#include <gtest/gtest.h>

namespace vorn::theme {
namespace {

namespace json = base::strict_json;

base::Result<ThemeKind> kind_from(std::string_view text) {
  return json::read_text(text, read_theme_kind);
}

TEST(ThemeKindTest, DisplayNamesAndSearch) {
  EXPECT_EQ(ThemeKind(ThemeKind::SentReferralReward).display_name(), "Vorn Referral");
  EXPECT_EQ(ThemeKind(ThemeKind::JellyFish).display_name(), "Jellyfish");
  EXPECT_EQ(ThemeKind(ThemeKind::SolarizedDark).display_name(), "Solarized Dark");
  const ThemeKind mine = ThemeKind::custom("My Theme", "/t/my_theme.yaml");
  EXPECT_EQ(mine.display_name(), "My Theme");

  std::vector<std::string> city;
  for (int v = 0; v < static_cast<int>(ThemeKind::kBuiltInCount); ++v) {
    ThemeKind kind(static_cast<ThemeKind::Variant>(v));
    EXPECT_TRUE(kind.matches("")) << kind.display_name();
    if (kind.matches("CITY")) city.push_back(kind.display_name());
  }
  EXPECT_EQ(city, (std::vector<std::string>{"Pink City", "Dark City"}));
  EXPECT_TRUE(mine.matches("y th"));
  EXPECT_FALSE(mine.matches("themes"));
  EXPECT_TRUE(ThemeKind::custom("ÉTÉ", "/t").matches("été"));
}

TEST(ThemeKindTest, CustomKindsCompareNamesAsTextAndPathsByComponent) {
  const ThemeKind a = ThemeKind::custom("Night", "/home/u/.vorn/themes/night.yaml");
  const ThemeKind doubled = ThemeKind::custom("Night", "/home/u//.vorn/themes/night.yaml");
  EXPECT_EQ(a, doubled);
  EXPECT_EQ(std::hash<ThemeKind>()(a), std::hash<ThemeKind>()(doubled));
  EXPECT_NE(a, ThemeKind::custom("night", "/home/u/.vorn/themes/night.yaml"));
  EXPECT_NE(a, ThemeKind::custom("Night", "/home/u/.vorn/themes/other.yaml"));
  EXPECT_NE(ThemeKind(ThemeKind::Dark), ThemeKind(ThemeKind::Light));
}

TEST(ThemeKindTest, JsonFormsRoundTrip) {
  const ThemeKind custom = ThemeKind::custom("Cyber \"Night\"", "/t/cyber_night.yaml");
  EXPECT_EQ(theme_kind_to_json(ThemeKind::SolarizedDark), "\"SolarizedDark\"");
  EXPECT_EQ(theme_kind_to_json(custom),
            R"({"Custom":{"name":"Cyber \"Night\"","path":"/t/cyber_night.yaml"}})");
  for (const ThemeKind& kind : {ThemeKind(ThemeKind::Dark), ThemeKind(ThemeKind::FancyDracula),
                                ThemeKind(ThemeKind::SentReferralReward), custom}) {
    EXPECT_EQ(kind_from(theme_kind_to_json(kind)), kind) << theme_kind_to_json(kind);
  }
  EXPECT_EQ(kind_from("\"ReferralReward\""), ThemeKind(ThemeKind::SentReferralReward));
  // A path that is not UTF-8 is written with replacement characters rather than failing.
  EXPECT_EQ(theme_kind_to_json(ThemeKind::custom("x", "/t/\xff.yaml")),
            "{\"Custom\":{\"name\":\"x\",\"path\":\"/t/\xef\xbf\xbd.yaml\"}}");

  const SelectedSystemThemes themes{ThemeKind::Light, custom};
  EXPECT_EQ(selected_system_themes_to_json({ThemeKind::Light, ThemeKind::Dark}),
            R"({"light":"Light","dark":"Dark"})");
  EXPECT_EQ(json::read_text(selected_system_themes_to_json(themes), read_selected_system_themes),
            themes);
  EXPECT_EQ(
      json::read_text(R"({"light":"Light","dark":"ReferralReward"})", read_selected_system_themes),
      (SelectedSystemThemes{ThemeKind::Light, ThemeKind::SentReferralReward}));
}

TEST(ThemeKindTest, MalformedJsonIsAnError) {
  for (const char* text :
       {"\"Darkness\"", "\"dark\"", "\"Custom\"", "3", R"({"Custom":{"name":"a"}})",
        R"({"Custom":{"path":"a"}})", R"({"Custom":{"name":"a","path":"b","name":"c"}})"}) {
    EXPECT_FALSE(kind_from(text)) << text;
  }
  for (const char* text :
       {R"({"light":"Light"})", R"({"dark":"Dark"})", R"({"light":"Light","dark":"Nope"})",
        R"({"light":"Light","dark":"Dark","dark":"Dark"})"}) {
    EXPECT_FALSE(json::read_text(text, read_selected_system_themes)) << text;
  }
}

}  // namespace
}  // namespace vorn::theme
