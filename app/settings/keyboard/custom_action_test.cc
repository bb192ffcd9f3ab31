#include "app/settings/keyboard/custom_action.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/keymap/trigger_test_support.h"

namespace vorn::keyboard {
namespace {

using vuvodo::testing::key;

using vuvodo::Keystroke;
using vuvodo::StandardAction;
using vuvodo::Trigger;

Trigger custom(int64_t tag) { return Trigger{Trigger::Custom{static_cast<uint64_t>(tag)}}; }

TEST(CustomAction, TagsNamesAndOrder) {
  EXPECT_EQ(custom_action_from(0), CustomAction::NewTab);
  EXPECT_EQ(custom_action_from(59), CustomAction::CreateNotebook);
  EXPECT_EQ(next(CustomAction::NewTab), CustomAction::ShowAboutVorn);
  EXPECT_EQ(next(CustomAction::CreateNotebook), std::nullopt);
  EXPECT_EQ(fmt::format("{}", CustomAction::ToggleMaximizePane), "ToggleMaximizePane");

  // Walking with `next` visits each tag once, in order, and every name is distinct.
  std::set<std::string_view> names;
  int64_t expected = 0;
  for (std::optional<CustomAction> action = CustomAction::NewTab; action; action = next(*action)) {
    EXPECT_EQ(static_cast<int64_t>(*action), expected);
    EXPECT_EQ(custom_action_from(expected), *action);
    names.insert(custom_action_name(*action));
    ++expected;
  }
  EXPECT_EQ(expected, 60);
  EXPECT_EQ(names.size(), 60u);
}

TEST(CustomActionDeathTest, UnknownTagsStop) {
  EXPECT_DEATH(custom_action_from(60), "All custom actions are handled.");
  EXPECT_DEATH(custom_action_from(-1), "All custom actions are handled.");
  // A tag that wrapped through the keymap's unsigned form is just as unknown.
  EXPECT_DEATH(trigger_to_keystroke(custom(-1)), "All custom actions are handled.");
}

TEST(TriggerToKeystroke, EachKindOfTrigger) {
  struct Case {
    std::string label;
    Trigger trigger;
    std::optional<Keystroke> expected;
  };
  const Case cases[] = {
      // A menu cannot show a sequence, and its first key alone does nothing.
      {"sequence shows no keystroke", Trigger{Trigger::Keystrokes{{key("ctrl-a"), key("ctrl-b")}}},
       std::nullopt},
      {"sequence of one", Trigger{Trigger::Keystrokes{{key("ctrl-a")}}}, key("ctrl-a")},
      {"empty sequence", Trigger{Trigger::Keystrokes{}}, std::nullopt},
      {"no trigger", Trigger{Trigger::Empty{}}, std::nullopt},
      {"NewTab", custom(0), key("cmd-t")},
      {"History is a bare key", custom(27), Keystroke{.key = "up"}},
      {"RenameTab has none", custom(31), std::nullopt},
      // The keys as pressed on Linux.
      // Redo as Linux text fields have it.
      {"upper-case key kept", custom(18), Keystroke{.ctrl = true, .shift = true, .key = "Z"}},
      {"mixed word order", custom(28), Keystroke{.ctrl = true, .shift = true, .key = "+"}},
      {"three modifiers", custom(51),
       Keystroke{.ctrl = true, .alt = true, .shift = true, .key = "O"}},
      {"Minimize has none", Trigger{Trigger::Standard{StandardAction::Minimize}}, std::nullopt},
      {"ToggleFullScreen", Trigger{Trigger::Standard{StandardAction::ToggleFullScreen}},
       Keystroke{.key = "f11"}},
      {"Close", Trigger{Trigger::Standard{StandardAction::Close}}, key("cmd-w")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trigger_to_keystroke(c.trigger), c.expected) << c.label;
  }
  // Lists show the whole sequence.
  EXPECT_EQ(trigger_keystrokes(Trigger{Trigger::Keystrokes{{key("ctrl-a"), key("ctrl-b")}}}),
            (std::vector<Keystroke>{key("ctrl-a"), key("ctrl-b")}));
  EXPECT_EQ(trigger_keystrokes(custom(0)), std::vector<Keystroke>{key("cmd-t")});
  EXPECT_TRUE(trigger_keystrokes(Trigger{Trigger::Empty{}}).empty());
}

TEST(TriggerToKeystroke, EveryDefaultParses) {
  // A default that failed to parse would silently leave its menu item without a key.
  const std::set<int64_t> without_default = {1,  3,  4,  5,  6,  26, 31, 33, 34,
                                             45, 48, 49, 52, 53, 54, 55, 58, 59};
  for (int64_t tag = 0; tag < 60; ++tag) {
    EXPECT_EQ(trigger_to_keystroke(custom(tag)).has_value(), !without_default.contains(tag))
        << custom_action_name(custom_action_from(tag));
  }
}

}  // namespace
}  // namespace vorn::keyboard
