/*
 * Exercises the matcher through real bindings whose actions are plain strings, so a result can be
 * checked by name. The first fixture types into one view and reports the action's name, "pending"
 * or "none". The second builds on it with a chain of three views and records each call to the
 * dispatcher. Many tests depend on state left by earlier keystrokes, so the order of their pushes
 * matters.
 */
#include "ui/keymap/matcher.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/keymap/trigger_test_support.h"

namespace vuvodo {
namespace {

using testing::key;
using testing::keys;

using Kind = MatchResult::Kind;

Context context_of(std::initializer_list<std::string> names) {
  Context context;
  for (const std::string& name : names) {
    context.set.insert(name);
  }
  return context;
}

// The action must hold a std::string, since the downcast result is dereferenced unchecked.
std::string name_of(const SharedAction& action) { return *action->downcast<std::string>(); }

// One matcher and one view typing into it.
class MatcherTest : public ::testing::Test {
 protected:
  // The action's name when the keystroke matched, "pending" or "none" otherwise.
  std::string push(std::string_view keystroke, const Context& context) {
    MatchResult result = matcher.push_keystroke(key(keystroke), view, context);
    switch (result.kind) {
      case Kind::Matched:
        return name_of(result.action);
      case Kind::Pending:
        return "pending";
      case Kind::None:
        return "none";
    }
    // Reached only if the kind is none of the enumerators, as each case above returns.
    return "";
  }
  std::string push(std::string_view keystroke) { return push(keystroke, editor); }

  Matcher matcher;
  EntityId view{1};
  // The context used when a test names none; bindings scoped to "EditorView" therefore apply by
  // default.
  Context editor = context_of({"EditorView"});
};

TEST_F(MatcherTest, SingleKeystrokeMatchesAndLeavesNothingPending) {
  matcher.add_bindings({Binding::make("cmd-t", std::string("new tab"))});
  EXPECT_EQ(push("cmd-t"), "new tab");
  EXPECT_EQ(matcher.pending(view), nullptr);
  EXPECT_EQ(push("cmd-u"), "none");
}

// At least one typed keystroke is compared, so a sequence without keystrokes is too short to
// match.
TEST_F(MatcherTest, EmptySequenceNeverMatches) {
  matcher.add_bindings({Binding::make("  ", std::string("nothing"))});
  EXPECT_EQ(push("cmd-t"), "none");
}

TEST_F(MatcherTest, SequenceCompletesOrEnds) {
  matcher.add_bindings({Binding::make("ctrl-x ctrl-s", std::string("save"), "EditorView")});
  EXPECT_EQ(push("ctrl-x"), "pending");
  EXPECT_EQ(push("ctrl-s"), "save");

  EXPECT_EQ(push("ctrl-x"), "pending");
  // The typed list is now ctrl-x ctrl-a, which no binding starts with, so the entry is erased.
  EXPECT_EQ(push("ctrl-a"), "none");
  EXPECT_EQ(matcher.pending(view), nullptr);
  // The broken sequence is gone: the second keystroke alone matches nothing.
  EXPECT_EQ(push("ctrl-s"), "none");
}

TEST_F(MatcherTest, ExactMatchBeatsPrefixWhicheverCameFirst) {
  // Both orders must give "cut"; if the prefix won in either, ctrl-x would wait for a second key.
  for (bool pair_first : {true, false}) {
    // A fresh matcher for each round keeps the bindings of the first order out of the second.
    Matcher fresh;
    std::vector<Binding> bindings;
    bindings.push_back(Binding::make("ctrl-x ctrl-s", std::string("save")));
    bindings.push_back(Binding::make("ctrl-x", std::string("cut")));
    if (!pair_first) {
      std::swap(bindings[0], bindings[1]);
    }
    fresh.add_bindings(std::move(bindings));
    MatchResult result = fresh.push_keystroke(key("ctrl-x"), view, editor);
    ASSERT_EQ(result.kind, Kind::Matched);
    EXPECT_EQ(name_of(result.action), "cut");
  }
}

TEST_F(MatcherTest, LaterBindingWinsAndRegisteredActionsWinOverBindings) {
  matcher.add_bindings({Binding::make("cmd-k", std::string("first"), "EditorView")});
  matcher.add_bindings({Binding::make("cmd-k", std::string("second"), "EditorView")});
  // Both predicates hold, so only the order of adding decides, and the newest binding comes first.
  EXPECT_EQ(push("cmd-k"), "second");

  matcher.register_actions(
      {RegisteredAction::make("editor:clear", "clear", std::string("registered"))
           .with_key_binding("cmd-k")});
  // Added after the registered action and still beaten by it: registered actions come first
  // whatever the order of the calls.
  matcher.add_bindings({Binding::make("cmd-k", std::string("third"))});
  EXPECT_EQ(push("cmd-k"), "registered");
}

TEST_F(MatcherTest, PredicatesScopeTheCandidates) {
  matcher.add_bindings({Binding::make("cmd-k", std::string("editor"), "EditorView && !IMEOpen"),
                        Binding::make("cmd-k", std::string("terminal"), "Terminal")});
  EXPECT_EQ(push("cmd-k"), "editor");
  EXPECT_EQ(push("cmd-k", context_of({"Terminal"})), "terminal");
  // "EditorView" holds but "!IMEOpen" does not, and the terminal binding lacks its identifier, so
  // nothing is left.
  EXPECT_EQ(push("cmd-k", context_of({"EditorView", "IMEOpen"})), "none");
}

TEST_F(MatcherTest, CustomTriggerReplacesDefaultKeystrokesUntilRemoved) {
  matcher.register_actions({RegisteredAction::make("pane:split", "split", std::string("split"))
                                .with_key_binding("cmd-d")});
  matcher.set_custom_trigger("pane:split", keys("cmd-k"));
  // The default keystroke is replaced, not joined, by the custom one.
  EXPECT_EQ(push("cmd-d"), "none");
  EXPECT_EQ(push("cmd-k"), "split");
  matcher.remove_custom_trigger("pane:split");
  EXPECT_EQ(push("cmd-k"), "none");
  EXPECT_EQ(push("cmd-d"), "split");
}

TEST_F(MatcherTest, ContextChangeRestartsThePendingSequence) {
  matcher.add_bindings({Binding::make("ctrl-x ctrl-x", std::string("swap"), "EditorView")});
  EXPECT_EQ(push("ctrl-x"), "pending");
  // Still satisfies the "EditorView" predicate, so only the comparison of contexts can restart the
  // sequence. Without it the next ctrl-x would complete the pair and give "swap" at once.
  Context vi_mode = context_of({"EditorView", "vi"});
  // Counted as the first keystroke of a new sequence, not the second of the old one.
  EXPECT_EQ(push("ctrl-x", vi_mode), "pending");
  EXPECT_EQ(push("ctrl-x", vi_mode), "swap");
}

TEST_F(MatcherTest, ChangingTheKeymapDropsPendingSequences) {
  matcher.add_bindings({Binding::make("ctrl-x ctrl-s", std::string("save"))});
  EXPECT_EQ(push("ctrl-x"), "pending");
  // The new binding has nothing to do with ctrl-x, yet the sequence is dropped: any change counts.
  matcher.add_bindings({Binding::make("cmd-q", std::string("quit"))});
  EXPECT_EQ(matcher.pending(view), nullptr);
  EXPECT_EQ(push("ctrl-s"), "none");

  EXPECT_EQ(push("ctrl-x"), "pending");
  // Registered without a trigger, so it cannot match a keystroke itself; only the dropping of
  // sequences is tested.
  matcher.register_actions({RegisteredAction::make("a:b", "b", std::string("b"))});
  EXPECT_EQ(push("ctrl-s"), "none");

  EXPECT_EQ(push("ctrl-x"), "pending");
  matcher.set_custom_trigger("a:b", keys("cmd-b"));
  EXPECT_EQ(push("ctrl-s"), "none");

  // Resetting a shortcut leaves the sequence alone.
  EXPECT_EQ(push("ctrl-x"), "pending");
  matcher.remove_custom_trigger("a:b");
  // The ctrl-x typed before the reset still counts, so this completes the pair.
  EXPECT_EQ(push("ctrl-s"), "save");
}

TEST_F(MatcherTest, EachViewKeepsItsOwnSequence) {
  matcher.add_bindings({Binding::make("ctrl-x ctrl-s", std::string("save"))});
  EntityId other{2};
  EXPECT_EQ(push("ctrl-x"), "pending");
  // The other view has typed nothing before, so ctrl-s is its first keystroke and matches nothing.
  // The first view's ctrl-x is untouched, as the next line shows.
  EXPECT_EQ(matcher.push_keystroke(key("ctrl-s"), other, editor).kind, Kind::None);
  EXPECT_EQ(push("ctrl-s"), "save");
}

TEST_F(MatcherTest, StandardAndCustomMatching) {
  matcher.add_bindings({Binding::standard(StandardAction::Close, std::string("close pane"), "Pane"),
                        Binding::custom(9, std::string("menu copy"), "copy")});
  // Built member by member because make() gives an empty trigger and this action needs a custom
  // tag.
  matcher.register_actions({RegisteredAction{
      "term:copy", BindingDescription("Copy"), share_action(std::string("copy")),
      ContextPredicate(ContextPredicate::Constant{true}), Trigger{Trigger::Custom{5}}}});
  EXPECT_EQ(matcher.match_standard(StandardAction::Close, context_of({"Pane"})).kind,
            Kind::Matched);
  EXPECT_EQ(matcher.match_standard(StandardAction::Close, editor).kind, Kind::None);
  // The predicate holds here, so the differing standard action alone rules the entry out.
  EXPECT_EQ(matcher.match_standard(StandardAction::Quit, context_of({"Pane"})).kind, Kind::None);

  EXPECT_EQ(name_of(matcher.match_custom(9, editor).action), "menu copy");
  // A registered action still answers to its own custom tag after the user rebound it.
  matcher.set_custom_trigger("term:copy", keys("cmd-c"));
  EXPECT_EQ(name_of(matcher.match_custom(5, editor).action), "copy");
  // The user's keystroke and the action's own tag both lead to it now.
  EXPECT_EQ(push("cmd-c"), "copy");
  EXPECT_EQ(matcher.match_custom(6, editor).kind, Kind::None);
}

TEST_F(MatcherTest, BindingsForViewDropRepeatedTriggersFromOuterViews) {
  // Binding order runs from the last added to the first. The pane gives "help" and "close pane";
  // the workspace then gives "help", "about" and "new window", and its own cmd-w is dropped
  // because the pane has already listed that trigger.
  matcher.add_bindings({
      Binding::make("cmd-w", std::string("close workspace tab"), "Workspace"),
      Binding::make("cmd-n", std::string("new window"), "Workspace"),
      Binding::empty("about", std::string("about"), "Workspace"),
      Binding::make("cmd-w", std::string("close pane"), "Pane"),
      Binding::empty("help", std::string("help")),
  });
  std::vector<Context> chain = {context_of({"Workspace"}), context_of({"Pane"})};
  std::vector<std::string> listed;
  for (const BindingLens& lens : matcher.bindings_for_view(chain)) {
    listed.push_back(name_of(lens.action));
  }
  // Innermost view first; "help" holds in both views and, having no trigger, is listed twice.
  EXPECT_EQ(listed,
            (std::vector<std::string>{"help", "close pane", "help", "about", "new window"}));
}

TEST_F(MatcherTest, ActiveBindingForCustomTagSearchesFromTheFocusedViewOutward) {
  // One tag on two bindings, so only the chain of contexts can decide between them.
  matcher.add_bindings({Binding::custom(3, std::string("workspace find"), "find", "Workspace"),
                        Binding::custom(3, std::string("terminal find"), "find", "Terminal")});
  matcher.register_actions({RegisteredAction{
      "term:copy", BindingDescription("Copy"), share_action(std::string("copy")),
      ContextPredicate(ContextPredicate::Constant{true}), Trigger{Trigger::Custom{4}}}});
  std::vector<Context> chain = {context_of({"Workspace"}), context_of({"Terminal"})};
  EXPECT_EQ(name_of(matcher.active_binding_for_custom_tag(3, chain)->action), "terminal find");
  // Without the terminal the search starts at the workspace, and the other binding is found.
  chain.pop_back();
  EXPECT_EQ(name_of(matcher.active_binding_for_custom_tag(3, chain)->action), "workspace find");
  EXPECT_FALSE(matcher.active_binding_for_custom_tag(3, {context_of({"Editor"})}));

  matcher.set_custom_trigger("term:copy", keys("cmd-c"));
  std::optional<BindingLens> copy = matcher.active_binding_for_custom_tag(4, chain);
  // Stops the test here if nothing was found, since the next line dereferences the result.
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->description->in_context("mac_menus"), "Copy");
}

// A chain root -> pane -> editor, recording what the dispatcher was asked to do.
class KeystrokeDispatchTest : public MatcherTest {
 protected:
  bool dispatch(std::string_view keystroke, bool ime_open = false) {
    // The contexts are passed by value, so the identifier added while composing never reaches the
    // fixture's own list, and a later call starts without it.
    return matcher.dispatch_keystroke(
        chain, contexts, key(keystroke), ime_open,
        [&](const SharedAction& action, std::span<const EntityId> cut) {
          std::string name = name_of(action);
          // Recorded before the answer is given, so refused actions appear in the list as well.
          dispatched.push_back({name, cut.size()});
          return handled_actions.contains(name);
        });
  }

  std::vector<EntityId> chain = {EntityId{10}, EntityId{11}, EntityId{12}};
  std::vector<Context> contexts = {context_of({"Root"}), context_of({"Pane"}),
                                   context_of({"EditorView"})};
  std::set<std::string> handled_actions;
  // Each action's name with the length of the cut chain: 3 when the editor matched, 2 for the
  // pane, 1 for the root.
  std::vector<std::pair<std::string, size_t>> dispatched;
};

TEST_F(KeystrokeDispatchTest, FocusedViewFirstThenOutwardWhileUnhandled) {
  matcher.add_bindings({Binding::make("cmd-k", std::string("root"), "Root"),
                        Binding::make("cmd-k", std::string("pane"), "Pane"),
                        Binding::make("cmd-k", std::string("editor"), "EditorView")});
  // The editor is asked first and refuses, then the pane accepts, so the walk never gets to the
  // root.
  handled_actions = {"pane"};
  EXPECT_TRUE(dispatch("cmd-k"));
  EXPECT_EQ(dispatched, (std::vector<std::pair<std::string, size_t>>{{"editor", 3}, {"pane", 2}}));

  dispatched.clear();
  handled_actions.clear();
  // With no action handled and no view waiting, all three views are asked and the result is false.
  EXPECT_FALSE(dispatch("cmd-k"));
  EXPECT_EQ(dispatched.size(), 3u);
}

TEST_F(KeystrokeDispatchTest, PendingSequenceCountsAsHandled) {
  matcher.add_bindings({Binding::make("ctrl-x ctrl-s", std::string("save"), "Pane")});
  handled_actions = {"save"};
  // No action has run yet; the result is true because the pane is waiting for the second
  // keystroke.
  EXPECT_TRUE(dispatch("ctrl-x"));
  EXPECT_TRUE(dispatch("ctrl-s"));
  EXPECT_EQ(dispatched, (std::vector<std::pair<std::string, size_t>>{{"save", 2}}));
  // The match cleared the pane's sequence, so a lone ctrl-s starts from nothing.
  EXPECT_FALSE(dispatch("ctrl-s"));
}

TEST_F(KeystrokeDispatchTest, OpenCompositionHidesBindingsThatExcludeIt) {
  matcher.add_bindings({Binding::make("enter", std::string("submit"), "EditorView && !IMEOpen")});
  handled_actions = {"submit"};
  // The identifier is added to each view's context before matching, which makes the editor's
  // predicate fail, so the dispatcher is never called.
  EXPECT_FALSE(dispatch("enter", /*ime_open=*/true));
  EXPECT_TRUE(dispatched.empty());
  EXPECT_TRUE(dispatch("enter"));
}

}  // namespace
}  // namespace vuvodo
