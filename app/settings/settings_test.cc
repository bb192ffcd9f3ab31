/*
 * Checks the Settings value itself, the JSON helpers and the quake mode frame calculation, mostly
 * without a channel or a store. Settings keeps derived fields next to their sources:
 * spacing_metrics follows the spacing mode and line height, and ui_builder follows the theme and
 * line height. The tests therefore change one source through its method and look at the derived
 * field afterwards. One test goes through a channel to show that a snapshot is independent of
 * later updates. The frame tests feed percentages and a screen rectangle in and compare the
 * resulting corners.
 */
#include "app/settings/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/settings/json_values.h"
#include "app/settings/quake_mode_bounds.h"
#include "app/settings/settings_test_support.h"
#include "app/settings/watch/channel.h"

namespace vorn::settings {
namespace {

TEST(SettingsTest, SpacingMetricsFollowModeAndLineHeight) {
  struct Case {
    SpacingMode mode;
    float ratio;
    SpacingMetrics expected;
  };
  const Case cases[] = {
      {SpacingMode::Compact, 1.5f, {0.16f, 0, 0, 0.16f, 0, 6.0f, false}},
      {SpacingMode::Normal, 1.5f, {0.88f, 0.152f, 0.4f, 0.8f, 10.0f, 12.0f, true}},
      {SpacingMode::Normal, 2.4f, {0.55f, 0.095f, 0.25f, 0.5f, 10.0f, 12.0f, true}},
      // Short lines never stretch the spacing.
      {SpacingMode::Normal, 1.0f, {1.1f, 0.19f, 0.5f, 1.0f, 10.0f, 12.0f, true}},
  };
  for (const Case& c : cases) {
    const SpacingMetrics m = spacing_metrics_for(c.mode, c.ratio);
    SCOPED_TRACE(::testing::Message() << "ratio " << c.ratio);
    // The line values come from float arithmetic and get a tolerance; the point values are
    // compared exactly.
    EXPECT_NEAR(m.lines_a, c.expected.lines_a, 1e-5);
    EXPECT_NEAR(m.lines_b, c.expected.lines_b, 1e-5);
    EXPECT_NEAR(m.lines_c, c.expected.lines_c, 1e-5);
    EXPECT_NEAR(m.lines_d, c.expected.lines_d, 1e-5);
    EXPECT_EQ(m.points_a, c.expected.points_a);
    EXPECT_EQ(m.points_b, c.expected.points_b);
    EXPECT_EQ(m.normal_spacing, c.expected.normal_spacing);
  }
  // The default ratio need not be 1.0 for this to hold, since ratios up to 1.2 share the same
  // metrics.
  EXPECT_EQ(testing::default_settings().spacing_metrics,
            spacing_metrics_for(SpacingMode::Normal, 1.0f));
}

TEST(SettingsTest, LineHeightAndSpacingKeepMetricsInStep) {
  Settings s = testing::default_settings();
  s.set_spacing_mode(SpacingMode::Compact);
  // Each method has to combine its new value with the other one already in place: first ratio 1.5
  // with Compact, then Normal with the kept ratio 1.5.
  s.update_line_height_ratio(1.5f);
  EXPECT_EQ(s.spacing_metrics, spacing_metrics_for(SpacingMode::Compact, 1.5f));
  s.set_spacing_mode(SpacingMode::Normal);
  EXPECT_EQ(s.spacing_metrics, spacing_metrics_for(SpacingMode::Normal, 1.5f));
}

TEST(SettingsTest, ThemeChangesOnlyForAnotherKind) {
  Settings s = testing::default_settings();
  EXPECT_EQ(s.theme, theme::built_in_theme(theme::ThemeKind::Dark));
  s.toggle_theme(theme::ThemeKind::Light);
  EXPECT_EQ(s.theme_kind, theme::ThemeKind(theme::ThemeKind::Light));
  EXPECT_EQ(s.theme, theme::built_in_theme(theme::ThemeKind::Light));
  // A custom kind the configuration does not know falls back to Dark.
  const auto missing = theme::ThemeKind::custom("Gone", "/nowhere/gone.yaml");
  // Toggled from Light on purpose: ending on Dark shows a real fallback, not the previous theme
  // left in place. theme_kind still records the requested kind, so kind and theme can differ.
  s.toggle_theme(missing);
  EXPECT_EQ(s.theme_kind, missing);
  EXPECT_EQ(s.theme, theme::built_in_theme(theme::ThemeKind::Dark));
}

TEST(SettingsTest, UiBuilderFollowsThemeAndLineHeight) {
  Settings s = testing::default_settings();
  // default_settings passes the families 0, 1 and 2, and the builder takes the second of them for
  // its text.
  const ui_builder::UiBuilder expected{.theme = theme::built_in_theme(theme::ThemeKind::Dark),
                                       .ui_font_family = vuvodo::fonts::FamilyId{1},
                                       .ui_font_size = 12.0f,
                                       .shortcut_font_size = 14.0f,
                                       .line_height_ratio = 1.2f};
  EXPECT_EQ(s.ui_builder, expected);

  s.toggle_theme(theme::ThemeKind::Light);
  EXPECT_EQ(s.ui_builder.theme, theme::built_in_theme(theme::ThemeKind::Light));
  s.update_line_height_ratio(1.6f);
  EXPECT_EQ(s.ui_builder.line_height_ratio, 1.6f);
  // The builder holds its own copy of the theme, so the line height update must not bring back the
  // earlier Dark one.
  EXPECT_EQ(s.ui_builder.theme, s.theme);

  theme::VornTheme edited = s.theme;
  edited.accent = theme::Fill::solid({1, 2, 3, 255});
  // An edited theme has to reach the builder's copy too, while the font size and the ratio 1.6 set
  // above stay.
  s.replace_theme(edited);
  EXPECT_EQ(s.ui_builder.theme, edited);
  EXPECT_EQ(s.ui_builder.ui_font_size, 12.0f);
  EXPECT_EQ(s.ui_builder.line_height_ratio, 1.6f);
}

TEST(SettingsTest, CopiesTakenBeforeAnUpdateStayUnchanged) {
  auto channel = watch::channel(testing::default_settings());
  // Holding the snapshot keeps the old Settings alive, so the reference below remains valid after
  // the update.
  const auto snapshot = channel.receiver.read();
  const Settings& before = *snapshot;
  // The callback changes a separate Settings value. The nested workflow list is changed as well as
  // a plain number, because sharing that list would let the addition show up in the old snapshot.
  channel.sender.update([](Settings& next) {
    next.font_size = 20.0f;
    workflows::Workflow added;
    added.name = "new";
    next.vorn_config.local_workflows.push_back(added);
  });
  EXPECT_EQ(before.font_size, 13.0f);
  EXPECT_TRUE(before.vorn_config.local_workflows.empty());
  EXPECT_EQ(channel.receiver.read()->vorn_config.local_workflows.size(), 1u);
}

TEST(SettingsTest, JsonNumbersAndFlags) {
  const float inf = std::numeric_limits<float>::infinity();
  // JSON has no infinity or NaN, so these are written as null. 1.2f must come out as "1.2" and not
  // with the extra digits of its exact binary value.
  const std::pair<float, const char*> written[] = {
      {13.0f, "13.0"}, {40.0f, "40.0"}, {1.2f, "1.2"},          {-0.5f, "-0.5"},
      {inf, "null"},   {-inf, "null"},  {std::nanf(""), "null"}};
  for (const auto& [value, text] : written) EXPECT_EQ(float_json(value), text);
  // A quoted number, null, trailing text and empty input are all refused. A non-finite float
  // therefore does not survive writing and reading: it becomes null, which is no number.
  const std::pair<const char*, std::optional<float>> read[] = {
      {"14", 14.0f},          {"14.5", 14.5f},         {"\"14\"", std::nullopt},
      {"null", std::nullopt}, {"14 15", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, value] : read) {
    const auto number = read_float_json(text);
    // Turned into an optional so that accepted and refused input fit in one table.
    EXPECT_EQ(number ? std::optional(*number) : std::nullopt, value) << text;
  }
  EXPECT_EQ(read_bool_json("true").value_or(false), true);
  EXPECT_FALSE(read_bool_json("yes"));
  // Valid JSON of another type is reported by type, so the message names both what was found and
  // what was expected.
  EXPECT_EQ(read_bool_json("\"true\"").error().to_string(),
            "invalid type: a string, expected a boolean");
  EXPECT_EQ(string_json("Fira \"Code\""), R"("Fira \"Code\"")");
}

// Frames are computed in f32, so they match to a small fraction of a pixel.
void expect_frame(const vuvodo::RectF& actual, const vuvodo::RectF& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3);
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3);
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3);
}

TEST(QuakeModeBoundsTest, FramesPerEdge) {
  using P = QuakeModePinPosition;
  struct Case {
    P position;
    vuvodo::RectF screen;
    vuvodo::RectF expected;
  };
  const vuvodo::RectF screen{{0, 0}, {1440, 900}};
  // The same size as the first screen but with its origin at (100, 50), as on a second monitor. A
  // frame that ignored the origin would pass on the first screen and fail here.
  const vuvodo::RectF offset{{100, 50}, {1540, 950}};
  // Default sizes take 30 % of the height at Top and Bottom and 40 % of the width at Left and
  // Right. On 1440 by 900 that is 270 and 576, so Bottom starts at 900 - 270 = 630 and Right at
  // 1440 - 576 = 864.
  const Case cases[] = {
      {P::Top, screen, {{0, 0}, {1440, 270}}},        {P::Left, screen, {{0, 0}, {576, 900}}},
      {P::Right, screen, {{864, 0}, {1440, 900}}},    {P::Bottom, screen, {{0, 630}, {1440, 900}}},
      {P::Bottom, offset, {{100, 680}, {1540, 950}}}, {P::Right, offset, {{964, 50}, {1540, 950}}},
  };
  for (const Case& c : cases) {
    QuakeModeSettings quake;
    quake.active_pin_position = c.position;
    SCOPED_TRACE(static_cast<int>(c.position));
    expect_frame(calculate_quake_mode_bounds_from_settings(quake, c.screen), c.expected);
  }
}

TEST(QuakeModeBoundsTest, StoredSizesAndTheirDefaults) {
  QuakeModeSettings quake;
  quake.pin_position_to_size_percentages = {{QuakeModePinPosition::Top, {80, 50}}};
  quake.active_pin_position = QuakeModePinPosition::Left;
  // The map holds only Top, so Left falls back to its default of 40 by 100.
  EXPECT_EQ(size_percentages_for_pin_position(quake, QuakeModePinPosition::Left),
            (SizePercentages{40, 100}));
  // Only the active edge counts: Top's stored 80 by 50 differs from its default, but the answer
  // stays false while Left is active.
  EXPECT_FALSE(size_changed_from_default(quake));
  quake.active_pin_position = QuakeModePinPosition::Top;
  EXPECT_TRUE(size_changed_from_default(quake));
  // A centred window at 80 % and a width above 100 % that counts as 100 %.
  expect_frame(calculate_quake_mode_bounds_from_settings(quake, {{0, 0}, {1000, 800}}),
               {{100, 0}, {900, 400}});
  // The width is capped at the full 1000 pixels, and the height is 30 % of 800, which is 240.
  quake.pin_position_to_size_percentages[QuakeModePinPosition::Top] = {150, 30};
  expect_frame(calculate_quake_mode_bounds_from_settings(quake, {{0, 0}, {1000, 800}}),
               {{0, 0}, {1000, 240}});
}

}  // namespace
}  // namespace vorn::settings
