/*
 * Checks the order in which the keymap yields its entries, how custom triggers override an
 * action's own, and that both indexed lookups keep up with changes. Each test entry carries a
 * string as its action, so results can be compared as lists of names. The lookup tests alternate
 * changes and queries on one keymap and compare the indexed answer with a plain walk, so the order
 * of their steps matters.
 */
#include "ui/keymap/keymap.h"

#include <gtest/gtest.h>

#include "ui/keymap/trigger_test_support.h"

namespace vuvodo {
namespace {

using testing::key;
using testing::keys;

// Every entry must carry a std::string action, since the downcast result is dereferenced directly.
std::vector<std::string> actions_of(const std::vector<BindingLens>& lenses) {
  std::vector<std::string> names;
  for (const BindingLens& lens : lenses) {
    names.push_back(*lens.action->downcast<std::string>());
  }
  return names;
}

TEST(KeymapTest, BindingOrderIsRegisteredActionsThenBindingsNewestFirst) {
  Keymap keymap;
  // The two kinds are added in turns to separate kind from age: "registered 1" is older than
  // "binding 3" and still comes before it. Within one call the later element counts as newer, so
  // "binding 2" precedes "binding 1".
  keymap.add_bindings({Binding::make("cmd-a", std::string("binding 1")),
                       Binding::make("cmd-b", std::string("binding 2"))});
  keymap.register_actions({RegisteredAction::make("m:one", "one", std::string("registered 1"))});
  keymap.add_bindings({Binding::make("cmd-c", std::string("binding 3"))});
  keymap.register_actions({RegisteredAction::make("m:two", "two", std::string("registered 2"))});

  EXPECT_EQ(actions_of(keymap.bindings()),
            (std::vector<std::string>{"registered 2", "registered 1", "binding 3", "binding 2",
                                      "binding 1"}));
  std::vector<RegisteredActionLens> registered = keymap.registered_actions();
  ASSERT_EQ(registered.size(), 2u);
  EXPECT_EQ(registered[0].name, "m:two");
  EXPECT_EQ(registered[1].name, "m:one");
}

TEST(KeymapTest, CustomTriggerReplacesARegisteredActionsOwnTrigger) {
  Keymap keymap;
  keymap.register_actions({RegisteredAction::make("pane:split", "split", std::string("split"))
                               .with_key_binding("cmd-d")});
  keymap.set_custom_trigger("pane:split", keys("cmd-k"));
  // A second custom trigger for the same name replaces the first, so cmd-k must leave no trace.
  keymap.set_custom_trigger("pane:split", keys("cmd-j"));

  BindingLens lens = keymap.bindings().at(0);
  EXPECT_EQ(lens.trigger, keys("cmd-j"));
  ASSERT_NE(lens.default_trigger, nullptr);
  EXPECT_EQ(*lens.default_trigger, keys("cmd-d"));
  // The description was given as "split", and the lens is expected to show it capitalised.
  EXPECT_EQ(lens.description->text, "Split");
  EXPECT_EQ(keymap.registered_actions().at(0).trigger, keys("cmd-j"));

  keymap.remove_custom_trigger("pane:split");
  BindingLens reset = keymap.bindings().at(0);
  EXPECT_EQ(reset.trigger, keys("cmd-d"));
  EXPECT_EQ(reset.default_trigger, nullptr);
  // Removing a name that has no custom trigger must do nothing.
  keymap.remove_custom_trigger("pane:unknown");
}

// What a walk of every entry finds for `tag`: the lookup by tag must agree with it.
std::vector<std::string> fired_by_walking(const Keymap& keymap, uint64_t tag) {
  std::vector<BindingLens> fired;
  // bindings() goes through the positions directly and reads neither index, so this answer cannot
  // be stale.
  for (const BindingLens& lens : keymap.bindings()) {
    if (lens.is_fired_by_custom_tag(tag)) fired.push_back(lens);
  }
  return actions_of(fired);
}

std::vector<std::string> fired_by_tag(const Keymap& keymap, uint64_t tag) {
  std::vector<BindingLens> fired;
  // Returning false asks for the next candidate, which collects them all in order; true would stop
  // at the first.
  keymap.find_binding_fired_by_custom_tag(tag, [&](const BindingLens& lens) {
    fired.push_back(lens);
    return false;
  });
  return actions_of(fired);
}

TEST(KeymapTest, LookupByCustomTagFollowsEveryChangeToTheKeymap) {
  constexpr uint64_t kCopy = 7;
  constexpr uint64_t kPaste = 8;
  const Trigger copy{Trigger::Custom{kCopy}};
  Keymap keymap;
  keymap.add_bindings({Binding::custom(kCopy, std::string("copy binding"), "copy")});
  // The first lookup after a change rebuilds the index and the later ones reuse it, so both paths
  // are compared.
  const auto expect_agreement = [&](std::vector<std::string> copy_fires) {
    EXPECT_EQ(fired_by_tag(keymap, kCopy), copy_fires);
    EXPECT_EQ(fired_by_tag(keymap, kCopy), fired_by_walking(keymap, kCopy));
    EXPECT_EQ(fired_by_tag(keymap, kPaste), fired_by_walking(keymap, kPaste));
  };
  expect_agreement({"copy binding"});

  // Each change comes after a lookup, so a stale index would show.
  keymap.register_actions({RegisteredAction::make("edit:copy", "copy", std::string("copy action"))
                               .with_key_binding("cmd-c")});
  // The new action has no tag, yet it moves "copy binding" from position 0 to 1. An index kept
  // from before would now return "copy action".
  expect_agreement({"copy binding"});
  keymap.set_custom_trigger("edit:copy", copy);
  expect_agreement({"copy action", "copy binding"});
  keymap.add_bindings({Binding::custom(kCopy, std::string("later copy binding"), "copy"),
                       Binding::custom(kPaste, std::string("paste binding"), "paste")});
  // The order is now action, paste, later copy, copy, so the copy tag must give positions 0, 2 and
  // 3 and skip the paste binding at 1.
  expect_agreement({"copy action", "later copy binding", "copy binding"});
  // Replacing the trigger keeps the action fired through neither; its own cmd-c is no tag.
  keymap.set_custom_trigger("edit:copy", keys("cmd-shift-c"));
  expect_agreement({"later copy binding", "copy binding"});
  keymap.remove_custom_trigger("edit:copy");
  // The action is back on cmd-c, a keystroke trigger, so the list for the copy tag stays as it
  // was.
  expect_agreement({"later copy binding", "copy binding"});
}

// The entries a key-down starting with `first` can reach, by the index and by walking them all.
std::vector<std::string> starting_with_by_index(const Keymap& keymap, const Keystroke& first) {
  std::vector<BindingLens> found;
  keymap.find_binding_starting_with(first, [&](const BindingLens& lens) {
    found.push_back(lens);
    return false;
  });
  return actions_of(found);
}

std::vector<std::string> starting_with_by_walking(const Keymap& keymap, const Keystroke& first) {
  std::vector<BindingLens> found;
  for (const BindingLens& lens : keymap.bindings()) {
    const auto* sequence = std::get_if<Trigger::Keystrokes>(&lens.trigger.value);
    // Compares the effective trigger's first keystroke. The emptiness test has to come before the
    // access to element 0.
    if (sequence != nullptr && !sequence->keystrokes.empty() && sequence->keystrokes[0] == first) {
      found.push_back(lens);
    }
  }
  return actions_of(found);
}

TEST(KeymapTest, LookupByFirstKeystrokeFollowsEveryChangeToTheKeymap) {
  Keymap keymap;
  keymap.add_bindings({Binding::make("ctrl-x ctrl-s", std::string("save"))});
  const auto expect_agreement = [&](std::vector<std::string> ctrl_x_reaches) {
    EXPECT_EQ(starting_with_by_index(keymap, key("ctrl-x")), ctrl_x_reaches);
    // ctrl-s occurs only as the second keystroke of "ctrl-x ctrl-s", so nothing may be found under
    // it.
    for (std::string_view first : {"ctrl-x", "cmd-k", "cmd-d", "ctrl-s"}) {
      SCOPED_TRACE(first);
      EXPECT_EQ(starting_with_by_index(keymap, key(first)),
                starting_with_by_walking(keymap, key(first)));
    }
  };
  expect_agreement({"save"});

  // Each change comes after a lookup, so a stale index would show.
  keymap.register_actions({RegisteredAction::make("pane:split", "split", std::string("split"))
                               .with_key_binding("cmd-d")});
  expect_agreement({"save"});
  keymap.set_custom_trigger("pane:split", keys("ctrl-x 2"));
  // The custom trigger "ctrl-x 2" brings the action under ctrl-x, and as a registered action it
  // comes before the binding.
  expect_agreement({"split", "save"});
  keymap.add_bindings({Binding::make("ctrl-x ctrl-c", std::string("quit")),
                       Binding::make("cmd-k", std::string("clear"))});
  // "clear" sits between "split" and "quit" in binding order but starts with cmd-k, so it must not
  // appear here.
  expect_agreement({"split", "quit", "save"});
  keymap.set_custom_trigger("pane:split", Trigger{Trigger::Custom{3}});
  // A custom tag is not a keystroke sequence, so the action drops out of this index altogether.
  expect_agreement({"quit", "save"});
  keymap.remove_custom_trigger("pane:split");
  // The action returns to cmd-d. The ctrl-x list does not show that, but the comparison for cmd-d
  // inside expect_agreement does.
  expect_agreement({"quit", "save"});
}

}  // namespace
}  // namespace vuvodo
