/*
 * Checks that bindings and registered actions turn their texts into the right trigger, predicate
 * and description, and that texts which do not parse stop the program. Actions are plain strings
 * here, so a test can read back which action a binding holds.
 */
#include "ui/keymap/binding.h"

#include <gtest/gtest.h>

#include "ui/keymap/registered_action.h"

namespace vuvodo {
namespace {

// The action must hold a std::string: downcast() gives null for another type, and the result is
// dereferenced unchecked.
std::string action_name(const SharedAction& action) { return *action->downcast<std::string>(); }

// Throws std::bad_variant_access, failing the test, when the trigger is of another kind.
const std::vector<Keystroke>& keystrokes_of(const Trigger& trigger) {
  return std::get<Trigger::Keystrokes>(trigger.value).keystrokes;
}

TEST(BindingTest, KeystrokeBindingReadsASequence) {
  // The run of four spaces separates the two keystrokes just as one would.
  Binding binding = Binding::make("ctrl-x    ctrl-s", std::string("save"), "EditorView");
  EXPECT_EQ(keystrokes_of(binding.trigger),
            (std::vector<Keystroke>{*Keystroke::parse("ctrl-x"), *Keystroke::parse("ctrl-s")}));
  EXPECT_EQ(action_name(binding.action), "save");
  EXPECT_FALSE(binding.description);
  EXPECT_TRUE(binding.context == *ContextPredicate::parse("EditorView"));
}

TEST(BindingTest, WithoutContextAppliesEverywhere) {
  Binding binding = Binding::standard(StandardAction::Close, std::string("close"));
  EXPECT_TRUE(binding.context == ContextPredicate(ContextPredicate::Constant{true}));
  EXPECT_EQ(binding.trigger, Trigger{Trigger::Standard{StandardAction::Close}});
}

TEST(BindingTest, DescribedBindingsPutTheirTextInTitleCase) {
  Binding empty = Binding::empty("split pane right", std::string("split"));
  EXPECT_TRUE(empty.trigger.is_empty());
  EXPECT_EQ(empty.description->text, "Split Pane Right");

  Binding custom = Binding::custom(7, std::string("copy"), "COPY", "Terminal");
  EXPECT_EQ(custom.trigger.custom_tag(), 7u);
  EXPECT_EQ(custom.description->text, "Copy");
  // Compares addresses: the lens borrows the binding's own description rather than a copy, so it
  // is valid only as long as the binding.
  EXPECT_EQ(custom.as_lens().description, &*custom.description);
  EXPECT_EQ(custom.as_lens().default_trigger, nullptr);
}

TEST(BindingTest, RegisteredActionStartsUnboundEverywhere) {
  RegisteredAction action =
      RegisteredAction::make("workspace:toggle_the_pane", "toggle the pane", std::string("t"));
  EXPECT_EQ(action.description.text, "Toggle the Pane");
  EXPECT_TRUE(action.trigger.is_empty());
  EXPECT_TRUE(action.context == ContextPredicate(ContextPredicate::Constant{true}));

  // Both calls consume the action and return it changed, hence the move and the assignment back.
  action = std::move(action).with_context("Workspace").with_key_binding("cmd-p cmd-k");
  EXPECT_TRUE(action.context == *ContextPredicate::parse("Workspace"));
  EXPECT_EQ(keystrokes_of(action.trigger).size(), 2u);
}

// A ready BindingDescription is stored untouched, whereas the plain string in the test above was
// put in title case.
TEST(BindingTest, RegisteredActionKeepsAGivenDescriptionAsIs) {
  RegisteredAction action =
      RegisteredAction::make("workspace:toggle_command_palette",
                             BindingDescription("toggle command palette")
                                 .with_custom_description("mac_menus", "Command Palette"),
                             std::string("palette"));
  EXPECT_EQ(action.description.text, "toggle command palette");
  EXPECT_EQ(action.description.in_context("mac_menus"), "Command Palette");
}

TEST(BindingDescriptionTest, TextForAContextName) {
  BindingDescription plain("Copy");
  EXPECT_FALSE(plain.custom_texts);
  EXPECT_EQ(plain.in_context("mac_menus"), "Copy");

  // The call without a name stores nothing, and the second "mac_menus" text replaces the first,
  // which leaves a single entry.
  BindingDescription described = BindingDescription("Copy")
                                     .with_custom_description(std::nullopt, "ignored")
                                     .with_custom_description("mac_menus", "Copy Text")
                                     .with_custom_description("mac_menus", "Copy Selection");
  EXPECT_EQ(described.in_context("mac_menus"), "Copy Selection");
  EXPECT_EQ(described.in_context("palette"), "Copy");
  EXPECT_EQ(described.in_context(std::nullopt), "Copy");
  EXPECT_EQ(described.custom_texts->size(), 1u);
}

// Bindings and registered actions report a bad keystroke with different messages. "a & b" fails on
// the lone "&", and "(a" on its missing parenthesis.
TEST(BindingDeathTest, BadFixedTextsStopTheProgram) {
  EXPECT_DEATH(Binding::make("cmd-Enter", std::string("x")), "Key Binding should be valid");
  EXPECT_DEATH(Binding::make("cmd-t", std::string("x"), "a & b"), "Invalid context");
  EXPECT_DEATH(Binding::empty("x", std::string("x"), ""), "Invalid context");
  EXPECT_DEATH(RegisteredAction::make("a:b", "b", std::string("x")).with_key_binding("a-cmd"),
               "Invalid keystroke");
  EXPECT_DEATH(RegisteredAction::make("a:b", "b", std::string("x")).with_context("(a"),
               "Invalid context");
}

}  // namespace
}  // namespace vuvodo
