#include "ui/keymap/keymap.h"

#include <gtest/gtest.h>

#include "ui/keymap/trigger_test_support.h"

namespace vuvodo {
namespace {

using testing::keys;

std::vector<std::string> actions_of(const std::vector<BindingLens>& lenses) {
  std::vector<std::string> names;
  for (const BindingLens& lens : lenses) {
    names.push_back(*lens.action->downcast<std::string>());
  }
  return names;
}

TEST(KeymapTest, BindingOrderIsRegisteredActionsThenBindingsNewestFirst) {
  Keymap keymap;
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
  keymap.set_custom_trigger("pane:split", keys("cmd-j"));

  BindingLens lens = keymap.bindings().at(0);
  EXPECT_EQ(lens.trigger, keys("cmd-j"));
  ASSERT_NE(lens.default_trigger, nullptr);
  EXPECT_EQ(*lens.default_trigger, keys("cmd-d"));
  EXPECT_EQ(lens.description->text, "Split");
  EXPECT_EQ(keymap.registered_actions().at(0).trigger, keys("cmd-j"));

  keymap.remove_custom_trigger("pane:split");
  BindingLens reset = keymap.bindings().at(0);
  EXPECT_EQ(reset.trigger, keys("cmd-d"));
  EXPECT_EQ(reset.default_trigger, nullptr);
  keymap.remove_custom_trigger("pane:unknown");
}

}  // namespace
}  // namespace vuvodo
