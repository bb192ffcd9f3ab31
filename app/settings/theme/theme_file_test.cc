/*
 * Tests the theme reader on whole YAML texts, then the loader that searches a themes folder, using
 * files in a temporary home. The texts are either a short head joined to a shared block of
 * terminal colours, or the valid theme with a piece replaced or added, so that a case differs in
 * one respect. Reader errors are compared by their beginnings or by a part of them. The loader
 * tests also look at the captured log and at the process-wide notice of damaged files.
 */
#include "app/settings/theme/theme_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/theme/custom_themes.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "base/test_hostile_yaml.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::theme {
namespace {

// The normal set is a mapping and the bright set a list in key order, so one text covers both
// written forms.
constexpr const char* kColors = R"(terminal_colors:
  normal:
    black: '#000000'
    red: '#ff0000'
    green: '#00ff00'
    yellow: '#ffff00'
    blue: '#0000ff'
    magenta: '#ff00ff'
    cyan: '#00ffff'
    white: '#ffffff'
  bright: ['#111', '#f11', '#1f1', '#ff1', '#11f', '#f1f', '#1ff', '#fff']
)";

// The head must end in a newline, or `terminal_colors:` would run into its last line. The head
// comes first, so positions in the expected errors count from its own first line.
std::string file_with(std::string_view head) { return std::string(head) + kColors; }

// `name` and `author` are not read by the theme and show that extra keys are let through. Later
// tests search for exact pieces of this text, such as "red: '#ff0000'"; if a spelling changes
// here, find() gives npos and replace() throws.
const std::string kValid = file_with(R"(name: Jelly
author: someone
background: '#1b1718'
accent:
  left: '#007972'
  right: "#7b008f"
foreground: '#ffffff'
details: darker
background_image:
  path: jellyfish.jpg
  opacity: 30
)");

TEST(ThemeFileTest, ReadsEveryKey) {
  auto theme = read_theme_file(kValid);
  ASSERT_TRUE(theme) << theme.error().message();
  EXPECT_EQ(theme->background, Fill::solid({0x1b, 0x17, 0x18, 255}));
  EXPECT_EQ(theme->accent,
            Fill(HorizontalGradient{{0x00, 0x79, 0x72, 255}, {0x7b, 0x00, 0x8f, 255}}));
  EXPECT_EQ(theme->foreground, (base::ColorU{255, 255, 255, 255}));
  EXPECT_EQ(theme->background_image, (Image{"jellyfish.jpg", 30, false}));
  EXPECT_EQ(theme->details, Details(Darker{}));
  EXPECT_EQ(theme->terminal_colors.normal.magenta, (Rgb{255, 0, 255}));
  // The list's second entry, '#f11', is red, with each digit doubled to ff, 11, 11.
  EXPECT_EQ(theme->terminal_colors.bright.red, (Rgb{0xff, 0x11, 0x11}));
}

TEST(ThemeFileTest, AcceptedForms) {
  struct Case {
    const char* what;
    std::string text;
    std::function<bool(const VornTheme&)> check;
  };
  // Builds "[0, 1, ..., 28]", where each value equals its own position. A check on a member
  // therefore also proves which place in the list it was read from.
  const std::string custom_values = [] {
    std::string list = "[";
    for (int i = 0; i < 29; ++i) list += std::to_string(i) + (i < 28 ? ", " : "]");
    return list;
  }();
  const Case cases[] = {
      {"vertical wins over horizontal",
       file_with("background: {top: '#000', bottom: '#fff', left: '#f00', right: '#0f0'}\n"
                 "accent: '#fff'\nforeground: '#fff'\ndetails: lighter\n"),
       [](const VornTheme& t) {
         // The mapping holds the keys of both gradients. The vertical one takes its two stops and
         // ignores the other keys.
         return std::holds_alternative<VerticalGradient>(t.background.variant()) &&
                t.details == Details(Lighter{});
       }},
      {"a list of two colours is vertical",
       file_with("background: ['#000', '#fff']\naccent: '#fff'\nforeground: '#fff'\n"
                 "details: darker\n"),
       [](const VornTheme& t) {
         // Two colours would fit either gradient, so this pins the order in which the forms are
         // tried.
         return t.background == Fill(VerticalGradient{{0, 0, 0, 255}, {255, 255, 255, 255}});
       }},
      {"no picture, null picture",
       file_with("background: '#000'\naccent: '#fff'\nforeground: '#fff'\ndetails: darker\n"
                 "background_image: ~\n"),
       [](const VornTheme& t) { return !t.background_image; }},
      {"custom details as a list; picture opacity capped at 100",
       file_with("background: '#000'\naccent: '#fff'\nforeground: '#fff'\n"
                 "background_image: [/pics/a.jpg, 255]\ndetails:\n  custom: " +
                 custom_values + "\n"),
       [](const VornTheme& t) {
         // get_if gives null for another kind of details, and the null test keeps the later reads
         // from running. Values 0, 22 and 28 cover the first place, one further in and the last.
         // The opacity of 255 fits a byte, so it reads and is capped to 100.
         const auto* d = std::get_if<CustomDetails>(&t.details);
         return d != nullptr && d->overlay_opacity == 0 && d->voltron_search == 22 &&
                d->resource_center_item_overlay_opacity == 28 &&
                t.background_image == Image{"/pics/a.jpg", 100, false};
       }},
  };
  for (const auto& c : cases) {
    auto theme = read_theme_file(c.text);
    ASSERT_TRUE(theme) << c.what << ": " << theme.error().message();
    EXPECT_TRUE(c.check(*theme)) << c.what;
  }
}

TEST(ThemeFileTest, MalformedFilesGiveTheirErrors) {
  // The valid remainder of a theme, so that a row only has to spell out the part it breaks.
  const std::string rest = "foreground: '#fff'\ndetails: darker\n";
  std::string all_details = "details:\n  custom:\n";
  for (const auto& f : kCustomDetailsFields) {
    // Writes every custom key but one, so exactly that one is missing. Taking the keys from the
    // table keeps this true when a detail is added.
    if (f.key != "voltron_sidebar") all_details += "    " + std::string(f.key) + ": 10\n";
  }
  struct Case {
    const char* what;
    std::string text;
    std::string error_start;
  };
  // These rows break the shape of a record, the syntax, or a value that has no fallback, so no
  // theme comes back. An opacity of 256 is the first value too large for a byte.
  const Case cases[] = {
      {"duplicate key", file_with("background: '#000'\naccent: '#fff'\naccent: '#000'\n" + rest),
       "VornTheme: duplicate field `accent` at line 3 column 1"},
      {"missing details", file_with("background: '#000'\naccent: '#fff'\nforeground: '#fff'\n"),
       "VornTheme: missing field `details`"},
      {"missing custom key",
       file_with("background: '#000'\naccent: '#fff'\nforeground: '#fff'\n" + all_details),
       "CustomDetails: missing field `voltron_sidebar`"},
      {"unknown details word",
       file_with("background: '#000'\naccent: '#fff'\nforeground: '#fff'\ndetails: dark\n"),
       "unknown variant `dark`, expected `darker`, `lighter` or `custom`"},
      {"opacity out of range",
       file_with("background: '#000'\naccent: '#fff'\n" + rest +
                 "background_image: {path: a.jpg, opacity: 256}\n"),
       "invalid value: 256"},
      {"negative opacity",
       file_with("background: '#000'\naccent: '#fff'\n" + rest +
                 "background_image: {path: a.jpg, opacity: -1}\n"),
       "invalid value: -1"},
      {"picture without opacity",
       file_with("background: '#000'\naccent: '#fff'\n" + rest + "background_image: {path: a}\n"),
       "Image: missing field `opacity`"},
      {"list of the wrong length", "['#000', '#fff', '#fff']\n", "invalid length 3"},
      {"not a mapping", "just words", "invalid type: a string, expected VornTheme"},
      {"unterminated", "background: [\n", "end of sequence flow not found at line 2 column 1"},
  };
  for (const auto& c : cases) {
    auto theme = read_theme_file(c.text);
    ASSERT_FALSE(theme) << c.what;
    // Only the beginning is compared, so a row may leave out the position. substr() stops at the
    // end of a short message, which then shows up as a mismatch.
    EXPECT_EQ(theme.error().message().substr(0, c.error_start.size()), c.error_start)
        << c.what << ": " << theme.error().message();
  }
  // Missing cyan among the bright colours.
  std::string text = kValid;
  // The 8 characters include the comma and the space, so a well-formed list of seven colours is
  // left.
  text.replace(text.find("'#1ff', "), 8, "");
  EXPECT_NE(read_theme_file(text).error().message().find("invalid length 7"), std::string::npos);
  // The 20 characters are the whole line with its indent and newline, so the mapping stays well
  // formed and lacks just this key. The edit is made on a copy of kValid.
  std::string mapping = std::string(kValid).replace(kValid.find("    cyan: '#00ffff'\n"), 20, "");
  // The 33 characters end with the space after the key's name, before the position.
  EXPECT_EQ(read_theme_file(mapping).error().message().substr(0, 33),
            "AnsiColors: missing field `cyan` ");
}

// A colour that does not read costs that colour only: it is the Dark theme's, and its key and
// the reason are noted.
TEST(ThemeFileTest, AnUnreadableColourIsTheDarkThemesAndNoted) {
  // The reader takes its fallback from this same call, so the comparisons below hold whatever
  // colours that theme has.
  const VornTheme dark = built_in_theme(ThemeKind::Custom);
  const std::string rest = "foreground: '#fff'\ndetails: darker\n";
  struct Case {
    const char* what;
    std::string text;
    std::string key;
    std::string what_start;
  };
  // Each row has one bad colour. After a space, an unquoted # starts a YAML comment, so
  // `background: #000000` has a null value: the key is there, and the colour falls back instead of
  // being reported missing. In the bad foreground row, "foreground: " takes 12 characters of the
  // third line, which puts the value at column 13.
  const Case cases[] = {
      {"unquoted colour is a comment", file_with("background: #000000\naccent: '#fff'\n" + rest),
       "background", "was ignored: data did not match any variant of untagged enum Fill at line"},
      {"bad colour inside a fill", file_with("background: '#ggg'\naccent: '#fff'\n" + rest),
       "background", "was ignored: data did not match any variant of untagged enum Fill"},
      {"half a gradient", file_with("background: '#000'\naccent: {left: '#fff'}\n" + rest),
       "accent", "was ignored: data did not match any variant of untagged enum Fill at line 2"},
      {"bad foreground",
       file_with("background: '#000'\naccent: '#fff'\nforeground: '#12345z'\ndetails: darker\n"),
       "foreground", "was ignored: Invalid hex color string at line 3 column 13"},
      {"short foreground",
       file_with("background: '#000'\naccent: '#fff'\nforeground: '#ffff'\ndetails: darker\n"),
       "foreground",
       "was ignored: Expected hex color string starting with # followed by 3 or 6 characters."},
      {"a named foreground",
       file_with("background: '#000'\naccent: '#fff'\nforeground: white\ndetails: darker\n"),
       "foreground", "was ignored: Expected hex color string"},
  };
  for (const Case& c : cases) {
    settings::IgnoredValues ignored;
    auto theme = read_theme_file(c.text, nullptr, &ignored);
    ASSERT_TRUE(theme) << c.what << ": " << theme.error().message();
    // A fill is tried in up to three forms, yet a failure must be noted once.
    ASSERT_EQ(ignored.size(), 1u) << c.what;
    EXPECT_EQ(ignored[0].key, c.key) << c.what;
    EXPECT_EQ(ignored[0].what.substr(0, c.what_start.size()), c.what_start)
        << c.what << ": " << ignored[0].what;
    EXPECT_TRUE(ignored[0].what.ends_with("; using the Dark theme's colour")) << ignored[0].what;
    // A key other than background or accent is taken to be the foreground, so a row for a new key
    // needs its own branch here.
    const bool fell_back = c.key == "background"   ? theme->background == dark.background
                           : c.key == "accent"     ? theme->accent == dark.accent
                                                   : theme->foreground == dark.foreground;
    EXPECT_TRUE(fell_back) << c.what;
  }

  // Among the terminal colours, in both written forms: the others are the file's.
  std::string text = kValid;
  // The first edit hits the normal set, written as a mapping, and the second the bright set,
  // written as a list. Both replacements keep the length, so nothing else in the text moves.
  text.replace(text.find("red: '#ff0000'"), 14, "red: '#zzzzzz'");
  text.replace(text.find("'#1ff'"), 6, "'#1fz'");
  settings::IgnoredValues ignored;
  auto theme = read_theme_file(text, nullptr, &ignored);
  ASSERT_TRUE(theme) << theme.error().message();
  EXPECT_EQ(theme->terminal_colors.normal.red, dark.terminal_colors.normal.red);
  EXPECT_EQ(theme->terminal_colors.bright.cyan, dark.terminal_colors.bright.cyan);
  // The unchanged theme is the measure for the neighbours of the two bad colours, which must keep
  // the file's values.
  const VornTheme valid = *read_theme_file(kValid);
  EXPECT_EQ(theme->terminal_colors.normal.green, valid.terminal_colors.normal.green);
  EXPECT_EQ(theme->terminal_colors.bright.white, valid.terminal_colors.bright.white);
  EXPECT_EQ(theme->accent, valid.accent);
  // The notes come in reading order, normal before bright, and a list entry is noted under its
  // key's name and not its index.
  ASSERT_EQ(ignored.size(), 2u);
  EXPECT_EQ(ignored[0].key, "terminal_colors.normal.red");
  // The 46 characters stop just before the line number, so moving lines in kValid does not break
  // this.
  EXPECT_EQ(ignored[0].what.substr(0, 46), "was ignored: Invalid hex color string at line ");
  EXPECT_EQ(ignored[1].key, "terminal_colors.bright.cyan");
}

// Folder and extension are dropped, each underscore becomes a space, and each word gets a capital
// with the rest in lower case: DARK_city gives "Dark City". Two underscores leave two spaces, and
// the accented first letter of "été" is raised too.
TEST(CustomThemesTest, NamesComeFromTheFileName) {
  EXPECT_EQ(custom_theme_name("/x/cyber_night.yaml"), "Cyber Night");
  EXPECT_EQ(custom_theme_name("solarized_blue.yml"), "Solarized Blue");
  EXPECT_EQ(custom_theme_name("DARK_city.yaml"), "Dark City");
  EXPECT_EQ(custom_theme_name("été_noir.yaml"), "Été Noir");
  EXPECT_EQ(custom_theme_name("a__b.yaml"), "A  B");
}

TEST(CustomThemesTest, LoadsReadableFilesAndSkipsTheRest) {
  base::TempDir home;
  const auto themes = home.path() / ".vorn" / "themes";
  const auto night = home.write(".vorn/themes/cyber_night.yaml", kValid);
  // Nested folders are searched, and .yml counts as well as .yaml.
  home.write(".vorn/themes/deep/er/solarized_blue.yml", kValid);
  // Lacks the other required keys, so it is skipped.
  home.write(".vorn/themes/broken.yaml", "background: '#000'\n");
  // kValid already has `details`, so the added line makes a duplicate key and the file is refused.
  home.write(".vorn/themes/duplicate.yaml", kValid + "details: lighter\n");
  // This file and the next hold a valid theme, so only their extensions can keep them out; the
  // match is case-sensitive.
  home.write(".vorn/themes/notes.txt", kValid);
  home.write(".vorn/themes/upper.YAML", kValid);
  // Links and names that are not UTF-8 are refused, as in the workflow folders.
  const auto elsewhere = home.write("elsewhere/linked_theme.yaml", kValid);
  // The target lies outside the themes folder and is valid, so it could be listed only by
  // following one of the two links.
  std::filesystem::create_symlink(elsewhere, themes / "linked_theme.yaml");
  std::filesystem::create_directory_symlink(elsewhere.parent_path(), themes / "linked_folder");
  // The byte ff never occurs in UTF-8, so this name cannot be valid text.
  home.write(".vorn/themes/not_utf8_\xff.yaml", kValid);

  VornThemeConfig config;
  load_custom_themes(themes, config);
  // A configuration starts with 20 entries, as `untouched` shows below, so 22 means that two files
  // were loaded.
  ASSERT_EQ(config.entries().size(), 22u);
  std::vector<std::string> names;
  for (const auto& [kind, theme] : config.entries()) {
    if (kind.variant() == ThemeKind::Custom) names.push_back(kind.display_name());
  }
  // Sorted so that the comparison does not depend on the order of the entries.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Cyber Night", "Solarized Blue"}));
  EXPECT_EQ(config.theme(ThemeKind::custom("Cyber Night", night)), *read_theme_file(kValid));

  VornThemeConfig untouched;
  // A folder that does not exist adds nothing and is no failure.
  load_custom_themes(home.path() / "missing", untouched);
  EXPECT_EQ(untouched.entries().size(), 20u);
}

// A theme with a colour that does not read is listed all the same, and the window is told which
// key of which file was ignored.
TEST(CustomThemesTest, AThemeWithABadColourIsListedAndItsKeyTold) {
  base::TempDir home;
  const auto themes = home.path() / ".vorn" / "themes";
  std::string text = kValid;
  text.replace(text.find("red: '#ff0000'"), 14, "red: '#zzzzzz'");
  const auto bad = home.write(".vorn/themes/bad_value.yaml", text);
  // The capture is set up before the load, which is what writes the messages.
  base::LogCapture log("vorn::theme");
  VornThemeConfig config;
  load_custom_themes(themes, config);
  // The lookup needs the right name and the right path, since equality of custom kinds compares
  // both.
  ASSERT_TRUE(config.entries().contains(ThemeKind::custom("Bad Value", bad)));
  const std::string told = "terminal_colors.normal.red was ignored: Invalid hex color string";
  EXPECT_THAT(log.text(), ::testing::HasSubstr(told));
  EXPECT_THAT(log.text(), ::testing::HasSubstr("(in " + bad.string() + ")"));
  // value_or() turns a missing notice into an empty text, which fails the match instead of reading
  // an empty optional.
  EXPECT_THAT(settings::DamagedFiles::of_process().take_untold().value_or(""),
              ::testing::HasSubstr(told));
}

// Aliases under keys no theme reads still stand for what they name, 20 MB here.
TEST(CustomThemesTest, AnAliasBombIsRefusedByItsPath) {
  base::TempDir home;
  const auto themes = home.path() / ".vorn" / "themes";
  // The rest of the file is the valid theme, so the aliases alone can cause the refusal. 20'000
  // times 1'000 makes the 20 MB.
  const auto bomb = home.write(".vorn/themes/bomb.yaml",
                               kValid + base::yaml::alias_bomb("extra", "more", 20'000, 1'000));
  home.write(".vorn/themes/good.yaml", kValid);
  base::LogCapture log("vorn::theme");
  VornThemeConfig config;
  load_custom_themes(themes, config);
  // The 20 starting entries and good.yaml: one refused file does not stop the others from loading.
  EXPECT_EQ(config.entries().size(), 21u);
  EXPECT_TRUE(config.entries().contains(ThemeKind::custom("Good", themes / "good.yaml")));
  EXPECT_THAT(log.text(),
              ::testing::HasSubstr("warning: Failed to parse config file at \"" + bomb.string() +
                                   "\" with error: aliases expand the document past"));
  EXPECT_THAT(settings::DamagedFiles::of_process().take_untold().value_or(""),
              ::testing::HasSubstr(bomb.string()));
}

TEST(ThemeFileTest, HostileTextsAreErrors) {
  // The texts must fail as a whole; falling back to the Dark theme's colours must not turn one
  // into a theme.
  for (const std::string& text : base::yaml::hostile_yaml_texts()) {
    EXPECT_FALSE(read_theme_file(text)) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace vorn::theme
