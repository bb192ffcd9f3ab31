/*
 * Checks how keystrokes are read and written at two levels. parse_written_keystroke is used where
 * the text must be seen literally, `cmd` included; Keystroke::parse is used where the Linux key
 * mapping counts, so "cmd-t" is expected as Ctrl+Shift+T. Further tests cover hashing, the stored,
 * menu and debug texts, and sequences split at white space.
 */
#include "ui/common/keystroke.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "ui/common/linux_key_bindings.h"

namespace vuvodo {
namespace {

// The flags follow the field order of Keystroke, which is filled by position here: key("T", true,
// false, true) is Ctrl+Shift+T. Reordering the struct's bools would silently change what these
// tests expect.
Keystroke key(std::string k, bool ctrl = false, bool alt = false, bool shift = false,
              bool cmd = false, bool meta = false) {
  return Keystroke{ctrl, alt, shift, cmd, meta, std::move(k)};
}

struct ParseCase {
  std::string_view text;
  std::optional<Keystroke> expected;  // nothing: fails with `error`
  std::string_view error = "";
};

TEST(KeystrokeTest, ReadsWrittenBindingTexts) {
  // A key is accepted only at the end, so "a-cmd" and "cmd-a-" are invalid. "ctrl--" ends in two
  // empty pieces and means minus, while "cmd-" ends in one and names an unknown, empty key. "\xff"
  // is one byte but not valid UTF-8, so it does not pass as a character.
  const ParseCase cases[] = {
      {"cmd-t", key("t", false, false, false, true)},
      {"shift-cmd-t", key("t", false, false, true, true)},
      {"cmd-shift-t", key("t", false, false, true, true)},
      {"ctrl--", key("-", true)},
      {"-", key("-")},
      {"cmd-cmd-k", key("k", false, false, false, true)},
      {"cmd-enter", key("enter", false, false, false, true)},
      {"f20", key("f20")},
      {"cmd-é", key("é", false, false, false, true)},
      {"ctrl-alt-shift-cmd-meta-pagedown", key("pagedown", true, true, true, true, true)},
      {"shift-A", key("A", false, false, true)},
      {"cmd-", std::nullopt, "Unknown key ``"},
      {"", std::nullopt, "Unknown key ``"},
      {"a-cmd", std::nullopt, "Invalid keystroke `a-cmd`"},
      {"Ctrl-a", std::nullopt, "Invalid keystroke `Ctrl-a`"},
      {"cmd-a-", std::nullopt, "Invalid keystroke `cmd-a-`"},
      {"cmd-Enter", std::nullopt, "Unknown key `Enter`"},
      {"f21", std::nullopt, "Unknown key `f21`"},
      {"cmd-ab", std::nullopt, "Unknown key `ab`"},
      {"cmd-\xff", std::nullopt, "Unknown key `\xff`"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    base::Result<Keystroke> parsed = parse_written_keystroke(c.text);
    if (c.expected) {
      ASSERT_TRUE(parsed) << parsed.error().to_string();
      EXPECT_EQ(*parsed, *c.expected);
    } else {
      ASSERT_FALSE(parsed);
      EXPECT_EQ(parsed.error().message(), c.error);
    }
  }
}

TEST(KeystrokeTest, RejectsTextsWithoutAKey) {
  // Every piece is taken as a modifier word, so the loop ends with no key read.
  EXPECT_FALSE(Keystroke::parse("cmd"));
  EXPECT_FALSE(Keystroke::parse("ctrl-shift"));
}

TEST(KeystrokeTest, ParseGivesTheKeysPressedOnLinux) {
  EXPECT_EQ(*Keystroke::parse("cmd-t"), key("T", true, false, true));
  EXPECT_EQ(*Keystroke::parse("shift-cmd-t"), *Keystroke::parse("cmd-shift-t"));
  // The shell's own Ctrl keys stay as written.
  EXPECT_EQ(*Keystroke::parse("ctrl-r"), key("r", true));
  EXPECT_FALSE(Keystroke::parse("cmd-Enter"));
}

TEST(KeystrokeTest, CaseOfTheKeyMatters) {
  // Without cmd or Ctrl the Linux mapping leaves the letter's case alone, so the two keys stay
  // different.
  Keystroke lower = *Keystroke::parse("shift-a");
  Keystroke upper = *Keystroke::parse("shift-A");
  EXPECT_NE(lower, upper);
  std::unordered_set<Keystroke> set = {lower};
  EXPECT_FALSE(set.contains(upper));
  EXPECT_TRUE(set.contains(*Keystroke::parse("shift-a")));
}

// The stored text of a keystroke reads back to the same keys, also where the literal text of
// the keys is itself a binding text that moves (Ctrl+Shift+F is the pressed form of cmd-f,
// while "ctrl-shift-F" written moves to Ctrl+Alt+F).
TEST(KeystrokeTest, NormalizedTextIsCanonicalAndParsesBack) {
  // These rows take three paths through normalized(). "cmd-shift-t" is pressed as
  // Ctrl+Alt+Shift+T, whose literal text reads back unchanged. "cmd-up" is pressed as
  // Ctrl+Shift+Up, whose literal text would move to Alt+Shift+Up, so the search over the modifier
  // rows finds "cmd-up". "cmd-shift-D" is found in the exception table and comes out with shift
  // before cmd.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"cmd-shift-t", "ctrl-alt-shift-T"},
      {"cmd-f", "cmd-f"},
      {"shift-ctrl-F", "ctrl-alt-f"},
      {"cmd-shift-D", "shift-cmd-d"},
      {"cmd-up", "cmd-up"},
      {"ctrl-shift-up", "alt-shift-up"},
      {"cmd--", "ctrl--"},
      {"ctrl-alt-shift-meta-x", "ctrl-alt-shift-meta-x"},
      {"-", "-"},
      {"pageup", "pageup"},
  };
  for (const auto& [text, normalized] : cases) {
    SCOPED_TRACE(text);
    Keystroke keystroke = *Keystroke::parse(text);
    EXPECT_EQ(keystroke.normalized(), normalized);
    EXPECT_EQ(*Keystroke::parse(keystroke.normalized()), keystroke);
  }
}

TEST(KeystrokeTest, DisplaysLinuxKeyNames) {
  // Letters and punctuation take different modifiers: "cmd-t" gains Shift, but "cmd-=" does not,
  // since Shift would change the character.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"cmd-t", "Ctrl+Shift+T"},
      {"cmd-shift-t", "Ctrl+Alt+Shift+T"},
      {"ctrl-enter", "Ctrl+Enter"},
      {"pageup", "PageUp"},
      {"cmd-=", "Ctrl+="},
      {"shift-cmd-+", "Ctrl+Shift+Plus"},
      {"cmd-,", "Ctrl+,"},
      {"ctrl-alt-shift-meta-k", "Ctrl+Alt+Shift+Meta+K"},
      {"-", "-"},
      {"alt-é", "Alt+é"},
      {"f11", "F11"},
  };
  for (const auto& [text, displayed] : cases) {
    EXPECT_EQ(Keystroke::parse(text)->displayed(), displayed) << text;
  }
  // Super is only ever a key the platform reports.
  EXPECT_EQ(key("t", false, false, false, true).displayed(), "Super+T");
}

TEST(KeystrokeTest, DebugFormNamesEveryField) {
  // Read with parse_written_keystroke so that cmd stays set; Keystroke::parse would give ctrl,
  // shift and "T".
  EXPECT_EQ(
      fmt::format("{}", *parse_written_keystroke("cmd-t")),
      "Keystroke { ctrl: false, alt: false, shift: false, cmd: true, meta: false, key: \"t\" }");
}

TEST(KeystrokeTest, SpecialKeysAreTheThirtyFiveNames) {
  EXPECT_EQ(valid_special_keys().size(), 35u);
  for (std::string_view name : valid_special_keys()) {
    EXPECT_TRUE(Keystroke::parse(name)) << name;
  }
}

TEST(KeystrokeSequenceTest, SplitsAtRunsOfWhiteSpace) {
  // The space, tab, no-break space and space between the keystrokes form one separator. White
  // space at the ends must yield no empty piece, since that would fail as an unknown key.
  base::Result<std::vector<Keystroke>> sequence = parse_keystrokes("  ctrl-x \t\u00a0 ctrl-s\n");
  ASSERT_TRUE(sequence);
  EXPECT_EQ(*sequence, (std::vector<Keystroke>{key("x", true), key("s", true)}));

  EXPECT_EQ(parse_keystrokes(" \t")->size(), 0u);
  base::Result<std::vector<Keystroke>> bad = parse_keystrokes("ctrl-x cmd-Enter");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message(), "Unknown key `Enter`");
}

}  // namespace
}  // namespace vuvodo
