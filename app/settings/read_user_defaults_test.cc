/*
 * Feeds stored text through the whole read path and checks what comes out. Text is put in a store,
 * the store goes with hand-made start-up facts into `read_user_defaults_and_initialize_settings`,
 * and the tests look at the settings in the channel and at the list of ignored values. Most tests
 * use the in-memory store through `initialized` or its shortcut `loaded`; the hand-edit test
 * writes a real JSON file instead, since the outer quoting matters there. Every case builds its
 * own store and defaults, so none depends on an earlier one.
 */
#include "app/settings/read_user_defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "app/settings/test_user_defaults.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::settings {
namespace {

// The ids only have to differ. The defaults use 0, 1 and 2, so a setting that holds 9 can only
// have come from the loader in `test_facts`.
constexpr vuvodo::fonts::FamilyId kHack{0};
constexpr vuvodo::fonts::FamilyId kLoadedByName{9};

// The first family is the one the tests read back as `monospace_font_family`, so a font that falls
// back shows as `kHack`.
Settings hack_defaults() {
  return Settings::create({kHack, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
                          user_config::VornConfig{});
}

// Two displays differ from the struct's own default of 1, so a check for 2 shows that the count
// was taken from these facts.
StartupFacts test_facts(bool dark = false) {
  StartupFacts facts;
  facts.system_is_dark = dark;
  facts.display_count = 2;
  // Stands in for font loading. The whole list is compared, so a known name together with a second
  // one fails too. The error takes the first name, so the list must not be empty; its text comes
  // back in the log line that the unknown-font test counts.
  facts.load_font_family =
      [](const std::vector<std::string>& names) -> base::Result<vuvodo::fonts::FamilyId> {
    if (names == std::vector<std::string>{"Hack"}) return kHack;
    if (names == std::vector<std::string>{"Fira Code"}) return kLoadedByName;
    return base::make_error("no family named " + names.front());
  };
  return facts;
}

// The store lives only for this call, so whatever the tests check afterwards has to be held by the
// result itself. The map allows one value for a key.
InitializedSettings initialized(const std::map<std::string, std::string>& values,
                                bool dark = false) {
  TestUserDefaults store;
  for (const auto& [key, value] : values) store.write_to_user_defaults(key, value);
  return read_user_defaults_and_initialize_settings(hack_defaults(), store, test_facts(dark));
}

// Returns a copy, because the channel belongs to a temporary that is gone when the statement ends.
Settings loaded(const std::map<std::string, std::string>& values, bool dark = false) {
  return *initialized(values, dark).channel.receiver.read();
}

// Each row gives the raw stored text, the system's mode and a check on the resulting settings.
// Rows whose text does not read expect the default for that key.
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
         // The system is light in this row, yet the theme is Dark: the system's mode counts only
         // once "SystemTheme" is stored as true.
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
         // The record says Enabled and false, but both checks expect the defaults. A record with
         // missing fields is dropped whole and not merged field by field, even though the fields
         // it does have are readable.
         EXPECT_EQ(s.notifications.mode, NotificationsMode::Unset);
         EXPECT_TRUE(s.notifications.is_long_running_enabled);
       }},
      {"following the system, dark",
       {{"SystemTheme", "true"}, {"Theme", "\"Dracula\""}},
       true,
       [](const Settings& s) {
         // Following the system wins over a stored theme: Dracula is stored as well and must not
         // show.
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
         // The bare word yes is not JSON, so the program does not follow the system and the stored
         // theme applies, although the system is dark. The kind and the theme built from it are
         // checked separately, as they are two fields that must agree.
         EXPECT_EQ(s.theme_kind, theme::ThemeKind(theme::ThemeKind::Dracula));
         EXPECT_EQ(s.theme, theme::built_in_theme(theme::ThemeKind::Dracula));
         EXPECT_FALSE(s.selected_system_themes);
       }},
      {"compact with tall lines",
       {{"Spacing", "\"Compact\""}, {"LineHeightRatio", "1.5"}},
       false,
       [](const Settings& s) {
         EXPECT_EQ(s.spacing_mode, SpacingMode::Compact);
         // The line metrics go with the spacing mode: the same stored ratio of 1.5 gives 0.16 here
         // and 0.88 under Normal in the next row. They are compared with a tolerance because they
         // are fractions held as floats.
         EXPECT_NEAR(s.spacing_metrics.lines_a, 0.16f, 1e-6);
         EXPECT_NEAR(s.spacing_metrics.lines_d, 0.16f, 1e-6);
       }},
      {"bare word Compact",
       {{"Spacing", "Compact"}, {"LineHeightRatio", "1.5"}},
       false,
       [](const Settings& s) {
         // Without its JSON quotes the word does not read, so the mode stays Normal.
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

// The file as a user writes it by hand: each key in each JSON form. A value the file holds as a
// string holding JSON and one written as a JSON value of its own read alike, a record reads as
// an array of its members too, and a value that still does not read costs that key only: the
// others are applied, and the key is named among the ignored ones.
TEST(ReadUserDefaultsTest, EachKeyReadsInEveryFormAHandEditWrites) {
  // Each row is one member of the file, key included, so that it controls the outer quoting as
  // well as the value.
  struct Case {
    std::string member;  // as it stands in the file
    std::function<void(const Settings&)> check;
    // Whether the key must be reported as ignored. Falling back without a report, or a report for
    // a value that was used, fails the row.
    bool ignored;
  };
  // These helpers return a check for the expected value. It is captured by value, since the check
  // runs long after the helper's parameter is gone.
  const auto font_size = [](float size) {
    return [size](const Settings& s) { EXPECT_EQ(s.font_size, size); };
  };
  const auto copy_on_select = [](bool on) {
    return [on](const Settings& s) { EXPECT_EQ(s.copy_on_select, on); };
  };
  const auto meta_keys = [](bool left, bool right) {
    return [=](const Settings& s) {
      EXPECT_EQ(s.extra_meta_keys, (ExtraMetaKeys{.left_alt = left, .right_alt = right}));
    };
  };
  const auto theme = [](theme::ThemeKind::Variant kind) {
    return [kind](const Settings& s) { EXPECT_EQ(s.theme_kind, theme::ThemeKind(kind)); };
  };
  // The assertion leaves this lambda when there is no keybinding, so the lines below never look
  // into an empty optional.
  const auto ctrl_j = [](const Settings& s) {
    ASSERT_TRUE(s.quake_mode_settings.keybinding);
    EXPECT_TRUE(s.quake_mode_settings.keybinding->ctrl);
    EXPECT_EQ(s.quake_mode_settings.keybinding->key, "j");
    EXPECT_EQ(s.quake_mode_settings.active_pin_position, QuakeModePinPosition::Bottom);
  };
  // Compares the whole record, so no part of an unreadable value may have been applied.
  const auto no_hotkey = [](const Settings& s) {
    EXPECT_EQ(s.quake_mode_settings, QuakeModeSettings{});
  };
  const char* ctrl_j_key =
      R"({"ctrl":true,"alt":false,"shift":false,"cmd":false,"meta":false,"key":"j"})";
  // The array gives the members by position, in the same order as the named members of
  // `quake_object`: keybinding, pin position, sizes, screen, hide flag. Moving one here would
  // change its meaning.
  const std::string quake_array = std::string("[") + ctrl_j_key +
                                  R"(,"Bottom",{"Bottom":{"width":100,"height":40}},null,true])";
  const std::string quake_object =
      std::string(R"({"keybinding":)") + ctrl_j_key +
      R"(,"active_pin_position":"Bottom","pin_position_to_size_percentages":)"
      R"({"Bottom":{"width":100,"height":40}},"pin_screen":null,"hide_window_when_unfocused":true})";
  // Turns JSON text into a JSON string that holds it, with the inner quotes escaped: {"a":1}
  // becomes "{\"a\":1}".
  const auto quoted = [](const std::string& json) { return nlohmann::json(json).dump(); };
  // One layer of string is taken off, and what is left must be JSON of the right type. "20" leaves
  // 20, a number; "\"20\"" leaves a text that is still in quotes, so the size stays 13. For a
  // choice it is the other way round: "\"Dracula\"" leaves a JSON string and reads, while
  // "Dracula" leaves a bare word and does not.
  const Case cases[] = {
      // a number
      {R"("FontSize": "20")", font_size(20), false},
      {R"("FontSize": 20)", font_size(20), false},
      {R"("FontSize": 20.5)", font_size(20.5f), false},
      {R"("FontSize": "\"20\"")", font_size(13), true},
      {R"("FontSize": "abc")", font_size(13), true},
      {R"("FontSize": true)", font_size(13), true},
      {R"("FontSize": [20])", font_size(13), true},
      // a boolean
      {R"("CopyOnSelect": "false")", copy_on_select(false), false},
      {R"("CopyOnSelect": false)", copy_on_select(false), false},
      {R"("CopyOnSelect": "\"false\"")", copy_on_select(true), true},
      {R"("CopyOnSelect": 0)", copy_on_select(true), true},
      {R"("CopyOnSelect": [false])", copy_on_select(true), true},
      // a record
      {R"("ExtraMetaKeys": "{\"left_alt\":false,\"right_alt\":true}")", meta_keys(false, true),
       false},
      {R"("ExtraMetaKeys": {"left_alt": false, "right_alt": true})", meta_keys(false, true), false},
      {R"("ExtraMetaKeys": [false, true])", meta_keys(false, true), false},
      {R"("ExtraMetaKeys": "[false,true]")", meta_keys(false, true), false},
      {R"("ExtraMetaKeys": [false])", meta_keys(true, true), true},
      {R"("ExtraMetaKeys": true)", meta_keys(true, true), true},
      // the hotkey, in its record
      {std::string(R"("QuakeModeSettings": )") + quoted(quake_object), ctrl_j, false},
      {std::string(R"("QuakeModeSettings": )") + quake_object, ctrl_j, false},
      {std::string(R"("QuakeModeSettings": )") + quake_array, ctrl_j, false},
      {R"("QuakeModeSettings": "Bottom")", no_hotkey, true},
      // a choice
      {R"("Theme": "\"Dracula\"")", theme(theme::ThemeKind::Dracula), false},
      {R"("Theme": "Dracula")", theme(theme::ThemeKind::Dark), true},
      {R"("Theme": 3)", theme(theme::ThemeKind::Dark), true},
      {R"("Spacing": "\"Compact\"")",
       [](const Settings& s) { EXPECT_EQ(s.spacing_mode, SpacingMode::Compact); }, false},
      {R"("Spacing": ["Compact"])",
       [](const Settings& s) { EXPECT_EQ(s.spacing_mode, SpacingMode::Normal); }, true},
      // null or a name
      {R"("OpenFileEditor": null)", [](const Settings& s) { EXPECT_FALSE(s.open_file_editor); },
       false},
      {R"("OpenFileEditor": "\"code\"")",
       [](const Settings& s) { EXPECT_EQ(s.open_file_editor, "code"); }, false},
      {R"("OpenFileEditor": false)", [](const Settings& s) { EXPECT_FALSE(s.open_file_editor); },
       true},
      // the font, by a name that cannot be loaded
      {R"("FontName": "\"Missing Sans\"")",
       [](const Settings& s) { EXPECT_EQ(s.monospace_font_family, kHack); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    base::TempDir dir;
    // The member under test stands between two others, so a reader that stopped at a bad value
    // would lose "LinkTooltip", and one that gave up the file would lose both.
    const std::filesystem::path path =
        dir.write("user_defaults.json", std::string("{\n  \"HonorPS1\": true,\n  ") + c.member +
                                            ",\n  \"LinkTooltip\": \"false\"\n}\n");
    FileUserDefaults store(path);
    const InitializedSettings read =
        read_user_defaults_and_initialize_settings(hack_defaults(), store, test_facts());
    const Settings& settings = *read.channel.receiver.read();
    c.check(settings);
    // The keys around it are applied whatever it holds.
    EXPECT_TRUE(settings.honor_ps1);
    EXPECT_FALSE(settings.link_tooltip);
    // Cuts the key out of the member, which must start with a quote. For "FontSize": 20 the second
    // quote is at index 9, so 8 characters are taken from index 1.
    const std::string key = c.member.substr(1, c.member.find('"', 1) - 1);
    if (c.ignored) {
      // The size is asserted first because the next line indexes the list.
      ASSERT_EQ(read.ignored.size(), 1u);
      EXPECT_EQ(read.ignored[0].key, key);
    } else {
      EXPECT_EQ(read.ignored, IgnoredValues{});
    }
  }
}

// What the user is told says what the value holds and why it was not used.
TEST(ReadUserDefaultsTest, AnIgnoredValueSaysWhy) {
  // The full text is compared: the stored value as written, the reason in brackets, then what is
  // used instead. In the last row 40 characters are quoted, the opening quote and 39 letters, and
  // then the ellipsis; the reason still names the variant in full.
  const std::pair<std::map<std::string, std::string>, IgnoredValue> cases[] = {
      {{{"FontSize", "abc"}},
       {"FontSize", "abc was ignored (it is not JSON); the default is used"}},
      {{{"CopyOnSelect", "\"yes\""}},
       {"CopyOnSelect",
        "\"yes\" was ignored (invalid type: a string, expected a boolean); the default is used"}},
      {{{"ExtraMetaKeys", "[true]"}},
       {"ExtraMetaKeys", "[true] was ignored (missing field `right_alt`); the default is used"}},
      // A long value is quoted only in part.
      {{{"Spacing", "\"" + std::string(100, 'a') + "\""}},
       {"Spacing", "\"" + std::string(39, 'a') + "\u2026 was ignored (unknown variant `" +
                       std::string(100, 'a') +
                       "`, expected one of `Normal`, `Compact`); the default is used"}},
  };
  for (const auto& [stored, told] : cases) {
    EXPECT_EQ(initialized(stored).ignored, IgnoredValues{told});
  }
}

TEST(ReadUserDefaultsTest, AnUnknownFontKeepsHackAndLogsOnce) {
  // The capture has to exist before the load, because the warning is logged while the values are
  // read.
  base::LogCapture log("vorn");
  EXPECT_EQ(loaded({{"FontName", "\"Missing Sans\""}}).monospace_font_family, kHack);
  EXPECT_EQ(log.count("warning: Failed to load font: no family named Missing Sans"), 1u);
}

// 0 hid all text and 700 brought the program down at every start: the file's sizes get the
// Appearance page's bounds, and the user is told, naming the key.
TEST(ReadUserDefaultsTest, SizesOutsideTheDrawableRangeAreClampedAndTold) {
  // Each row changes one size and still checks both, so the other must keep its default: 13 for
  // the font, 1.2 for the line height.
  struct Case {
    const char* key;
    const char* stored;
    float font_size;
    float line_height;
    const char* told;
  };
  // The bounds are 6 to 72 for the font size and 0.8 to 3 for the line height, and the nearer one
  // is used. 1e300 is valid JSON but too large for a float, so it turns into infinity, is told as
  // inf and is clamped to 72.
  const Case cases[] = {
      {"FontSize", "0", 6.0f, 1.2f, "0 is out of range; using 6"},
      {"FontSize", "700", 72.0f, 1.2f, "700 is out of range; using 72"},
      {"FontSize", "-3.5", 6.0f, 1.2f, "-3.5 is out of range; using 6"},
      {"FontSize", "1e300", 72.0f, 1.2f, "inf is out of range; using 72"},
      {"LineHeightRatio", "-1", 13.0f, 0.8f, "-1 is out of range; using 0.8"},
      {"LineHeightRatio", "40", 13.0f, 3.0f, "40 is out of range; using 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    const InitializedSettings read = initialized({{c.key, c.stored}});
    EXPECT_EQ(read.channel.receiver.read()->font_size, c.font_size);
    EXPECT_EQ(read.channel.receiver.read()->line_height_ratio, c.line_height);
    EXPECT_EQ(read.ignored, (IgnoredValues{{c.key, c.told}}));
  }
  // The bounds themselves are in range: 72 and 0.8 are kept as stored and nothing is reported.
  const InitializedSettings in_range =
      initialized({{"FontSize", "72"}, {"LineHeightRatio", "0.8"}});
  EXPECT_EQ(in_range.channel.receiver.read()->font_size, 72.0f);
  EXPECT_EQ(in_range.channel.receiver.read()->line_height_ratio, 0.8f);
  EXPECT_TRUE(in_range.ignored.empty());
}

// What the user wrote is never written over: only a missing value is written back.
TEST(ReadUserDefaultsTest, ShortcutsAreWrittenBackWhenMissing) {
  // An empty `stored` means that the key is missing. `kept` is the text the store must hold after
  // the call.
  struct Case {
    std::optional<std::string> stored;
    bool shown;
    std::string kept;
  };
  // Missing and unreadable both show the shortcuts, but only the missing one is written. The last
  // row proves that a stored false is obeyed.
  const Case cases[] = {
      {std::nullopt, true, "true"}, {"maybe", true, "maybe"}, {"false", false, "false"}};
  for (const Case& c : cases) {
    TestUserDefaults store;
    if (c.stored) store.write_to_user_defaults("Shortcuts", *c.stored);
    EXPECT_EQ(read_shortcuts_writing_default(store), c.shown);
    // Read back from the store after the call; a key that is still missing would not equal any
    // text.
    EXPECT_EQ(store.read_from_user_defaults("Shortcuts"), c.kept);
  }
}

}  // namespace
}  // namespace vorn::settings
