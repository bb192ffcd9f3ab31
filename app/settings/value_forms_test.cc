/*
 * Pins down which JSON texts the quake mode, notifications and spacing readers accept, what values
 * they produce, and the exact text `append_json` writes. A table checks acceptance alone; the
 * later tests check values, error wording, round trips and defaults. Written text is fed back to
 * the readers, so a change to one side of a form shows up against the other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/settings/notifications_settings.h"
#include "app/settings/quake_mode_settings.h"
#include "app/settings/spacing_mode.h"

namespace vorn::settings {
namespace {

// A bare member without the surrounding braces, so that a case can splice it anywhere into an
// object.
constexpr const char* kQuakeSizes =
    R"("pin_position_to_size_percentages":{"Top":{"width":100,"height":30}})";
constexpr const char* kThreshold = R"("long_running_threshold":{"secs":30,"nanos":0})";

// One row of the table: `name` labels a failure, and `expected` says whether `reads` should accept
// `text`.
struct ReadCase {
  const char* name;
  std::function<bool(std::string_view)> reads;
  std::string text;
  bool expected;
};

// These wrappers give the three readers one signature by keeping only success or failure. The
// error text is lost here, so `ReadValues` checks wording separately.
bool quake(std::string_view t) { return read_quake_mode_settings(t).has_value(); }
bool notifications(std::string_view t) { return read_notifications_settings(t).has_value(); }
bool spacing(std::string_view t) { return read_spacing_mode(t).has_value(); }

TEST(ValueFormsTest, ReadingRules) {
  // Has no braces, so cases can append further members. It starts from a `std::string` because `+`
  // cannot join two C strings.
  const std::string quake_required = std::string(R"("active_pin_position":"Top",)") + kQuakeSizes +
                                     R"(,"hide_window_when_unfocused":true)";
  // Missing optional keys, nulls in them and unknown keys are accepted, while a repeated top-level
  // key is refused. The range cases sit past a limit: width 256 is one more than an unsigned byte
  // holds, and 18446744073709551615 seconds is 2^64 - 1, refused although it fits an unsigned
  // 64-bit number.
  const ReadCase cases[] = {
      {"quake: the three required keys alone", quake, "{" + quake_required + "}", true},
      {"quake: null keybinding and pin screen", quake,
       "{" + quake_required + R"(,"keybinding":null,"pin_screen":null})", true},
      {"quake: without hide_window_when_unfocused", quake,
       std::string(R"({"active_pin_position":"Top",)") + kQuakeSizes + "}", false},
      {"quake: a member twice", quake,
       "{" + quake_required + R"(,"hide_window_when_unfocused":false})", false},
      {"quake: unknown keys with any value", quake,
       "{" + quake_required + R"(,"future":{"a":[1,{"b":null}]}})", true},
      {"quake: size with an extra key", quake,
       R"({"active_pin_position":"Top","hide_window_when_unfocused":true,)"
       R"("pin_position_to_size_percentages":{"Left":{"width":1,"height":2,"depth":3}}})",
       true},
      {"quake: width 256", quake,
       R"({"active_pin_position":"Top","hide_window_when_unfocused":true,)"
       R"("pin_position_to_size_percentages":{"Left":{"width":256,"height":2}}})",
       false},
      {"quake: size missing height", quake,
       R"({"active_pin_position":"Top","hide_window_when_unfocused":true,)"
       R"("pin_position_to_size_percentages":{"Left":{"width":1}}})",
       false},
      {"quake: unknown edge", quake,
       R"({"active_pin_position":"Top","hide_window_when_unfocused":true,)"
       R"("pin_position_to_size_percentages":{"Middle":{"width":1,"height":1}}})",
       false},
      {"quake: lower-case pin position", quake,
       std::string(R"({"active_pin_position":"top","hide_window_when_unfocused":true,)") +
           kQuakeSizes + "}",
       false},
      {"notifications: all four keys", notifications,
       std::string(R"({"mode":"Enabled","is_long_running_enabled":true,)") + kThreshold +
           R"(,"is_password_prompt_enabled":false})",
       true},
      {"notifications: an extra key", notifications,
       std::string(R"({"extra":1,"mode":"Enabled","is_long_running_enabled":true,)") + kThreshold +
           R"(,"is_password_prompt_enabled":false})",
       true},
      {"notifications: without mode", notifications,
       std::string(R"({"is_long_running_enabled":true,)") + kThreshold +
           R"(,"is_password_prompt_enabled":false})",
       false},
      {"notifications: without is_long_running_enabled", notifications,
       std::string(R"({"mode":"Enabled",)") + kThreshold +
           R"(,"is_password_prompt_enabled":false})",
       false},
      {"notifications: without long_running_threshold", notifications,
       R"({"mode":"Enabled","is_long_running_enabled":true,"is_password_prompt_enabled":false})",
       false},
      {"notifications: without is_password_prompt_enabled", notifications,
       std::string(R"({"mode":"Enabled","is_long_running_enabled":true,)") + kThreshold + "}",
       false},
      {"notifications: duration without nanos", notifications,
       R"({"mode":"Enabled","is_long_running_enabled":true,"long_running_threshold":{"secs":1},)"
       R"("is_password_prompt_enabled":false})",
       false},
      {"notifications: negative seconds", notifications,
       R"({"mode":"Enabled","is_long_running_enabled":true,)"
       R"("long_running_threshold":{"secs":-1,"nanos":0},"is_password_prompt_enabled":false})",
       false},
      {"notifications: duration beyond range", notifications,
       R"({"mode":"Enabled","is_long_running_enabled":true,)"
       R"("long_running_threshold":{"secs":18446744073709551615,"nanos":0},)"
       R"("is_password_prompt_enabled":false})",
       false},
      {"spacing: name", spacing, R"("Compact")", true},
      {"spacing: one-key object", spacing, R"({"Compact":null})", true},
      {"spacing: lower-case", spacing, R"("compact")", false},
      {"spacing: object with two keys", spacing, R"({"Compact":null,"Normal":null})", false},
      {"spacing: not JSON", spacing, "Compact", false},
  };
  for (const auto& c : cases) {
    // The loop uses non-fatal checks, so one failing row does not hide the rows after it; the
    // trace tells which row failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.reads(c.text), c.expected) << c.text;
  }
}

TEST(ValueFormsTest, ReadValues) {
  // The text also shows that key order is free and that an edge may be written as a one-key object
  // holding null. "Left" appears twice in the size map, first as 10 by 20 and then as 50 by 60.
  auto quake_settings = read_quake_mode_settings(
      R"({"hide_window_when_unfocused":false,"active_pin_position":{"Left":null},)"
      R"("pin_position_to_size_percentages":{"Left":{"width":10,"height":20},)"
      R"("Left":{"width":50,"height":60}}})");
  // Must stop the test on failure, since the lines below dereference the result.
  ASSERT_TRUE(quake_settings) << quake_settings.error().to_string();
  // Neither optional key is in the text, and reading leaves both empty instead of failing.
  EXPECT_FALSE(quake_settings->keybinding);
  EXPECT_FALSE(quake_settings->pin_screen);
  EXPECT_EQ(quake_settings->active_pin_position, QuakeModePinPosition::Left);
  EXPECT_FALSE(quake_settings->hide_window_when_unfocused);
  // In the size map a later entry wins, and missing edges stay missing.
  EXPECT_EQ(
      quake_settings->pin_position_to_size_percentages,
      (std::map<QuakeModePinPosition, SizePercentages>{{QuakeModePinPosition::Left, {50, 60}}}));

  EXPECT_EQ(read_spacing_mode(R"({"Compact":null})").value(), SpacingMode::Compact);

  auto error = read_spacing_mode(R"("compact")");
  ASSERT_FALSE(error);
  // The full message is compared, including the order in which the variants are listed, so
  // rewording it breaks this test.
  EXPECT_EQ(error.error().to_string(),
            "unknown variant `compact`, expected one of `Normal`, `Compact`");
}

TEST(ValueFormsTest, WrittenFormsAreCompactInDeclaredOrderAndReadBack) {
  // The four values follow the order of the struct's members, which is also the order of the keys
  // in the text below.
  NotificationsSettings notifications{NotificationsMode::Dismissed, true,
                                      DEFAULT_THRESHOLD_FOR_LONG_RUNNING_NOTIFICATION, false};
  std::string text;
  append_json(text, notifications);
  EXPECT_EQ(
      text,
      R"({"mode":"Dismissed","is_long_running_enabled":true,)"
      R"("long_running_threshold":{"secs":30,"nanos":0},"is_password_prompt_enabled":false})");
  // Equality of the whole struct shows that nothing is lost between writing and reading.
  EXPECT_EQ(read_notifications_settings(text).value(), notifications);

  // A threshold that is not a whole number of seconds is split: 2500 ms gives 2 seconds, and the
  // remaining 500 ms become 500000000 nanoseconds.
  notifications.long_running_threshold = std::chrono::milliseconds(2500);
  // `append_json` adds to the end of the string, so the text is cleared before each new value.
  text.clear();
  append_json(text, notifications);
  EXPECT_NE(text.find(R"({"secs":2,"nanos":500000000})"), std::string::npos);
  EXPECT_EQ(read_notifications_settings(text).value(), notifications);

  // Fields not set below keep their defaults, which is where "Top" and the true value in the
  // expected text come from.
  QuakeModeSettings quake_settings;
  // Only `ctrl` and `key` are set, yet the written form spells out the other modifiers as false.
  quake_settings.keybinding = vuvodo::Keystroke{.ctrl = true, .key = "`"};
  quake_settings.pin_screen = vuvodo::DisplayIdx{vuvodo::DisplayIdx::External{2}};
  // Replaces the whole default map, so "Right" is the only edge written.
  quake_settings.pin_position_to_size_percentages = {{QuakeModePinPosition::Right, {40, 100}}};
  text.clear();
  append_json(text, quake_settings);
  EXPECT_EQ(text,
            R"({"keybinding":{"ctrl":true,"alt":false,"shift":false,"cmd":false,"meta":false,)"
            R"("key":"`"},"active_pin_position":"Top",)"
            R"("pin_position_to_size_percentages":{"Right":{"width":40,"height":100}},)"
            R"("pin_screen":{"External":2},"hide_window_when_unfocused":true})");
  EXPECT_EQ(read_quake_mode_settings(text).value(), quake_settings);

  // Starts again from the defaults, so the keybinding is empty and is written as null instead of
  // being left out.
  quake_settings = QuakeModeSettings{};
  // The primary screen carries no number and is written as a plain string, unlike the one-key
  // object for an external screen above.
  quake_settings.pin_screen = vuvodo::DisplayIdx{vuvodo::DisplayIdx::Primary{}};
  text.clear();
  append_json(text, quake_settings);
  EXPECT_NE(text.find(R"("keybinding":null,)"), std::string::npos);
  EXPECT_NE(text.find(R"("pin_screen":"Primary",)"), std::string::npos);
  EXPECT_EQ(read_quake_mode_settings(text).value(), quake_settings);

  text.clear();
  append_json(text, SpacingMode::Compact);
  EXPECT_EQ(text, R"("Compact")");
}

// Checks the number of edges and two of the sizes, then that a default-built `QuakeModeSettings`
// starts with the same map.
TEST(ValueFormsTest, DefaultSizes) {
  const auto& sizes = DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES();
  EXPECT_EQ(sizes.size(), 4u);
  EXPECT_EQ(sizes.at(QuakeModePinPosition::Left), (SizePercentages{40, 100}));
  EXPECT_EQ(sizes.at(QuakeModePinPosition::Top), (SizePercentages{100, 30}));
  EXPECT_EQ(QuakeModeSettings{}.pin_position_to_size_percentages, sizes);
}

}  // namespace
}  // namespace vorn::settings
