#include "app/settings/keyboard/command_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/keyboard/custom_action.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/registered_action.h"
#include "ui/keymap/trigger_test_support.h"

namespace vorn::keyboard {
namespace {

using vuvodo::testing::key;

using vuvodo::BindingDescription;
using vuvodo::Keystroke;

CommandBinding command(std::string description, std::optional<std::string_view> keystroke) {
  std::vector<Keystroke> parsed;
  if (keystroke) {
    parsed.push_back(key(*keystroke));
  }
  return CommandBinding{"", BindingDescription(std::move(description)), parsed,
                        vuvodo::share_action(std::string("any"))};
}

// The descriptions of the results, in order, with their binding's keystroke for clarity.
std::vector<std::string> search(const std::vector<CommandBinding>& bindings, std::string_view text,
                                std::optional<std::string_view> context = std::nullopt) {
  std::vector<std::reference_wrapper<const CommandBinding>> refs(bindings.begin(), bindings.end());
  std::vector<std::string> out;
  for (const BindingSearchResult& result :
       filter_bindings_including_keystroke(refs, text, context)) {
    EXPECT_FALSE(result.matched_positions.has_value());
    out.push_back(result.binding.get().description.text);
  }
  return out;
}

TEST(SearchKeystroke, WordsSpellAKeystroke) {
  struct Case {
    std::string_view text;
    std::optional<Keystroke> expected;
  };
  const Case cases[] = {
      {"cmd t", Keystroke{.cmd = true, .key = "t"}},
      {"Command T", Keystroke{.cmd = true, .key = "t"}},
      {"  control\tOPTION  shift meta  p ",
       Keystroke{.ctrl = true, .alt = true, .shift = true, .meta = true, .key = "p"}},
      {"shift", Keystroke{.shift = true, .key = ""}},
      {"   ", Keystroke{}},
      {"cmd cmd", std::nullopt},
      {"cmd command", std::nullopt},
      {"cmd k j", std::nullopt},
      {"cmd-t", Keystroke{.key = "cmd-t"}},
      {"cmd\u3000T", Keystroke{.cmd = true, .key = "t"}},  // any Unicode white space separates
  };
  for (const Case& c : cases) {
    EXPECT_EQ(search_keystroke(c.text), c.expected) << c.text;
  }
}

class BindingSearch : public ::testing::Test {
 protected:
  std::vector<CommandBinding> bindings = {
      command("Command Tools", "ctrl-x"),
      command("Toggle Maximize", "cmd-shift-t"),
      command("Tab Rename", std::nullopt),
      command("New Tab", "cmd-t"),
      command("Reopen Closed", "ctrl-t"),
      command("Type", "t"),
      command("Everything", "ctrl-alt-shift-cmd-meta-x"),
  };
};

TEST_F(BindingSearch, KeystrokeMatchesRankAboveDescriptionMatches) {
  // cmd-t is Ctrl+Shift+T (64) over cmd-shift-t, Ctrl+Alt+Shift+T (32); ctrl-t holds no shift,
  // the bare t no ctrl.
  EXPECT_EQ(search(bindings, "ctrl shift t"),
            (std::vector<std::string>{"New Tab", "Toggle Maximize"}));
  // Fewer untyped modifiers held rank higher.
  EXPECT_EQ(search(bindings, "Control T"),
            (std::vector<std::string>{"Reopen Closed", "New Tab", "Toggle Maximize"}));
  // No binding holds Super: only the description that fuzzily holds "cmd t" is left.
  EXPECT_EQ(search(bindings, "cmd t"), (std::vector<std::string>{"Command Tools"}));
}

TEST_F(BindingSearch, DescriptionsFoundWhenNoKeystrokeIsSpelled) {
  // "tab" is a bare key that no binding has, so only descriptions rank: both with a word "tab".
  EXPECT_EQ(search(bindings, "tab"), (std::vector<std::string>{"Tab Rename", "New Tab"}));
  // "cmd k j" is no keystroke; "cmd-t" is one word and so one key no binding has.
  EXPECT_TRUE(search(bindings, "cmd k j").empty());
  EXPECT_TRUE(search(bindings, "cmd-t").empty());
}

TEST_F(BindingSearch, EmptyAndBlankSearches) {
  EXPECT_EQ(search(bindings, ""),
            (std::vector<std::string>{"Command Tools", "Toggle Maximize", "Tab Rename", "New Tab",
                                      "Reopen Closed", "Type", "Everything"}));
  // White space only: 2 to the number of modifiers each binding lacks, so the bare key first
  // and the five-modifier keystroke (1) last; the binding without a keystroke comes after them
  // all, found only because its description holds a space.
  EXPECT_EQ(search(bindings, " "),
            (std::vector<std::string>{"Type", "Command Tools", "Reopen Closed", "New Tab",
                                      "Toggle Maximize", "Everything", "Tab Rename"}));
  // "shift" alone keeps only the bindings that hold shift.
  EXPECT_EQ(search(bindings, "shift"),
            (std::vector<std::string>{"New Tab", "Toggle Maximize", "Everything"}));
}

TEST_F(BindingSearch, EqualScoresKeepInputOrder) {
  const std::vector<CommandBinding> twins = {command("Split Right", "cmd-d"),
                                             command("Split Down", "cmd-d")};
  EXPECT_EQ(search(twins, "ctrl shift d"), (std::vector<std::string>{"Split Right", "Split Down"}));
}

TEST_F(BindingSearch, UpperCaseKeysMatchTheTypedKey) {
  // Ctrl+Shift+P and Ctrl+Alt+Shift+P are stored with the key "P".
  const std::vector<CommandBinding> palette = {command("Navigation Palette", "cmd-shift-P"),
                                               command("Command Palette", "cmd-p")};
  EXPECT_EQ(search(palette, "ctrl shift p"),
            (std::vector<std::string>{"Command Palette", "Navigation Palette"}));
  EXPECT_EQ(search(palette, "ctrl alt shift p"), (std::vector<std::string>{"Navigation Palette"}));
}

TEST_F(BindingSearch, DescriptionOfTheGivenContext) {
  std::vector<CommandBinding> described = {command("Split Pane", std::nullopt)};
  described[0].description =
      BindingDescription("Split Pane").with_custom_description("mac_menus", "Divide");
  EXPECT_TRUE(search(described, "divide").empty());
  EXPECT_EQ(search(described, "divide", "mac_menus"), (std::vector<std::string>{"Split Pane"}));
}

TEST(CommandBindingConstruction, FromBindingsAndRegisteredActions) {
  using vuvodo::Binding;
  const Binding described =
      Binding::custom(static_cast<uint64_t>(CustomAction::NewTab), std::string("any"), "new tab");
  const Binding plain = Binding::make("ctrl-a ctrl-b", std::string("any"));
  EXPECT_EQ(CommandBinding::from_binding(plain.as_lens()), std::nullopt);

  std::optional<CommandBinding> from_binding = CommandBinding::from_binding(described.as_lens());
  ASSERT_TRUE(from_binding);
  EXPECT_EQ(from_binding->name, "");
  EXPECT_EQ(from_binding->description.text, "New Tab");
  EXPECT_EQ(from_binding->keystrokes, std::vector<Keystroke>{key("cmd-t")});
  EXPECT_EQ(from_binding->action, described.action);  // shared, not copied

  vuvodo::RegisteredAction registered =
      vuvodo::RegisteredAction::make("workspace:split", "split pane", std::string("any"))
          .with_key_binding("cmd-d cmd-e");
  const vuvodo::RegisteredActionLens lens{registered.name,    registered.description,
                                          registered.action,  registered.context,
                                          registered.trigger, nullptr};
  const CommandBinding from_action = CommandBinding::from_registered_action(lens);
  EXPECT_EQ(from_action.name, "workspace:split");
  EXPECT_EQ(from_action.description.text, "Split Pane");
  // The whole sequence: its first key alone does nothing.
  EXPECT_EQ(from_action.keystrokes, (std::vector<Keystroke>{key("cmd-d"), key("cmd-e")}));
  EXPECT_EQ(from_action.keystroke(), std::nullopt);
  EXPECT_EQ(from_action.action, registered.action);
}

}  // namespace
}  // namespace vorn::keyboard
