/*
 * Feeds hand-built events to the Alt-to-meta rule and checks both its return value and the event
 * it leaves behind. The cases vary one condition at a time: which side is held, which side the
 * settings name, the key, and the event type.
 */
#include "app/startup/option_as_meta.h"

#include <gtest/gtest.h>

namespace vorn::startup {
namespace {

// Alt is set whichever side is held, and "b" is not a key that keeps Alt, so the side flags and
// the settings alone decide the outcome.
vuvodo::event::Event key_with(bool left_alt, bool right_alt) {
  vuvodo::event::KeyDown down;
  down.keystroke.alt = true;
  down.keystroke.key = "b";
  down.details = {.left_alt = left_alt, .right_alt = right_alt};
  return down;
}

TEST(OptionAsMetaTest, OnlyTheAltKeysTheSettingsNameBecomeMeta) {
  struct Case {
    const char* name;
    bool left_held, right_held;
    settings::ExtraMetaKeys keys;
    bool becomes_meta;
  };
  const Case cases[] = {
      {"right alt, only left is meta", false, true, {.left_alt = true}, false},
      {"right alt, right is meta", false, true, {.right_alt = true}, true},
      {"left alt, left is meta", true, false, {.left_alt = true}, true},
      {"left alt, nothing is meta", true, false, {}, false},
  };
  for (const Case& c : cases) {
    vuvodo::event::Event event = key_with(c.left_held, c.right_held);
    EXPECT_EQ(treat_option_as_meta(event, c.keys), c.becomes_meta) << c.name;
    const auto& keystroke = std::get<vuvodo::event::KeyDown>(event).keystroke;
    EXPECT_EQ(keystroke.meta, c.becomes_meta) << c.name;
    // The two modifiers swap: a changed event has meta and no alt, an unchanged one keeps alt and
    // gains no meta.
    EXPECT_EQ(keystroke.alt, !c.becomes_meta) << c.name;
  }
}

TEST(OptionAsMetaTest, CtrlAltAndNavigationKeysKeepAlt) {
  struct Case {
    const char* key;
    bool ctrl;
    bool becomes_meta;
  };
  // Named keys are not all exempt: "backspace" and "enter" become meta, while the arrows, "delete"
  // and "f5" do not. "t" is refused only because Ctrl is held.
  const Case cases[] = {
      {"b", false, true},   {".", false, true},       {"backspace", false, true},
      {"t", true, false},   {"left", false, false},   {"up", false, false},
      {"f5", false, false}, {"delete", false, false}, {"enter", false, true},
  };
  for (const Case& c : cases) {
    vuvodo::event::KeyDown down;
    down.keystroke = {.ctrl = c.ctrl, .alt = true, .key = c.key};
    down.details = {.left_alt = true};
    vuvodo::event::Event event = down;
    EXPECT_EQ(treat_option_as_meta(event, {.left_alt = true, .right_alt = true}), c.becomes_meta)
        << c.key;
  }
}

TEST(OptionAsMetaTest, OtherEventsAreLeftAlone) {
  // An event that holds no key press must return false even with both sides set as meta.
  vuvodo::event::Event event = vuvodo::event::ScrollWheel{};
  EXPECT_FALSE(treat_option_as_meta(event, {.left_alt = true, .right_alt = true}));
}

}  // namespace
}  // namespace vorn::startup
