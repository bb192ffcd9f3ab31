/*
 * Dispatches actions along a window's nested views and compares what the handlers wrote to a
 * shared log with what should have run. Named actions go through dispatch_action, which asks the
 * views from the innermost outwards and then runs the global handlers; typed actions go through
 * dispatch_typed_action, where one view at most receives the value. Log captures check the lines
 * the dispatcher writes. Some handlers register, dispatch or close the window themselves, because
 * the dispatcher takes views and handlers out of the store while they run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/test_log_capture.h"
#include "ui/elements/empty.h"
#include "ui/core/action_test_support.h"

namespace vuvodo::testing {
namespace {

// An action that carries what was typed, in the debug form of the editor's insertions.
struct TypedText {
  std::string text;
};

}  // namespace
}  // namespace vuvodo::testing

// A specialization of fmt::formatter cannot be declared inside vuvodo::testing, so the namespace
// is closed around it. It has to come before the first use of ActionHolder<TypedText>, whose debug
// text needs it.
template <>
struct fmt::formatter<vuvodo::testing::TypedText> : fmt::formatter<std::string_view> {
  auto format(const vuvodo::testing::TypedText& action, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "UserInsert({:?})", action.text);
  }
};

namespace vuvodo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr std::string_view kName = "editor:select_all";
// Named dispatch prints the name with `{:?}`, hence the quotes here; the lines for typed actions
// have none. Both expected texts spell out the value of kName and must change with it.
const std::string kNotPropagating =
    "info: not propagating action \"editor:select_all\" to parent view";
const std::string kUnhandled =
    "warning: Action \"editor:select_all\" was dispatched, but no view handled it";

enum class Where { Root, Pane, Editor };

// One named handler: the view type it is registered for and what it answers.
struct Handler {
  Where where;
  // Becomes the handler's return value. True keeps outer views from being asked, but the other
  // handlers of the same view still run.
  bool handles;
};

struct NamedCase {
  std::string title;
  std::vector<Handler> handlers;  // in registration order
  bool use_chain;                 // false: an empty chain
  std::vector<std::string> runs;  // "<view type> #<registration index>"
  bool handled;
  // One line is expected for each outer view type that has a handler for the name but is reached
  // after the action was handled; a view without a handler is passed silently.
  size_t not_propagating_lines;
};

class NamedActionTest : public ActionStoreTest {
 protected:
  // Registers a handler that logs itself and answers as the case says.
  template <typename V>
  void add_handler(size_t index, bool handles) {
    // The index goes into the log entry because one view type can hold several handlers, whose
    // order is part of what is checked.
    app.add_action<V, int>(kName, [index, handles](V& view, const int&, ViewContext<V>&) {
      view.log->push_back(fmt::format("{} #{}", V::ui_name(), index));
      return handles;
    });
  }
  void add(size_t index, Handler handler) {
    switch (handler.where) {
      case Where::Root:
        return add_handler<Root>(index, handler.handles);
      case Where::Pane:
        return add_handler<Pane>(index, handler.handles);
      case Where::Editor:
        return add_handler<Editor>(index, handler.handles);
    }
  }
  // `along` lists the views from the outermost to the innermost; the dispatcher walks it
  // backwards.
  bool dispatch(std::span<const EntityId> along, AnyRef argument) {
    return app.update([&](MutableAppContext& store) {
      return store.dispatch_action(window_id, along, kName, argument, spdlog::level::info);
    });
  }
  void add_global_logger() {
    app.add_global_action<int>(kName, [this](const int& argument, MutableAppContext&) {
      log->push_back(fmt::format("global {}", argument));
    });
  }
};

// In the first case Editor #2 runs and declines, Pane #1 handles, and Root, which has a handler
// too, yields the single "not propagating" line. In the second, Editor #2 answers true and Editor
// #1 false; the answers are or-ed, so the action stays handled and Pane #0 is not run. The global
// handler runs in every case, even with an empty chain.
TEST_F(NamedActionTest, InnermostFirstUntilHandledThenGlobalHandlers) {
  const std::vector<NamedCase> cases = {
      {"the pane handles after the editor declined",
       {{Where::Root, true}, {Where::Pane, true}, {Where::Editor, false}},
       true,
       {"Editor #2", "Pane #1", "global 7"},
       true,
       1},
      {"two handlers on one view, the later one handles: both run, later first",
       {{Where::Pane, true}, {Where::Editor, false}, {Where::Editor, true}},
       true,
       {"Editor #2", "Editor #1", "global 7"},
       true,
       1},
      {"no view handles it",
       {{Where::Root, false}, {Where::Editor, false}},
       true,
       {"Editor #1", "Root #0", "global 7"},
       false,
       0},
      {"an empty chain", {{Where::Editor, true}}, false, {"global 7"}, false, 0},
  };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.title);
    // The fixture is torn down and set up again by hand, since the cases share one test body and
    // gtest does this only between tests.
    TearDown();
    log->clear();
    SetUp();
    // Leaves only the handlers added below, so that the indexes in the log are those of this case.
    app.update([](MutableAppContext& store) {
      store.actions.clear();
      store.global_actions.clear();
    });
    for (size_t i = 0; i < c.handlers.size(); ++i) {
      add(i, c.handlers[i]);
    }
    add_global_logger();
    // A new capture for each case, so the counts below cover a single dispatch.
    base::LogCapture capture("vuvodo::core");
    // AnyRef holds a pointer and the exact type, so the argument is a named int that outlives the
    // dispatch and matches the type the handlers are registered for.
    const int argument = 7;
    std::span<const EntityId> along =
        c.use_chain ? std::span<const EntityId>(chain) : std::span<const EntityId>();
    EXPECT_EQ(dispatch(along, AnyRef::of(argument)), c.handled);
    EXPECT_THAT(*log, ElementsAreArray(c.runs));
    EXPECT_EQ(capture.count(kNotPropagating), c.not_propagating_lines);
    EXPECT_EQ(capture.count(kUnhandled), c.handled ? 0u : 1u);
    EXPECT_EQ(capture.count("info: dispatching action for \"editor:select_all\""), 1u);
  }
}

// The handler would answer true, but it expects an int and gets a string. It must not run at all,
// and the failed downcast counts as declining, which brings the unhandled warning as well.
TEST_F(NamedActionTest, AnArgumentOfAnotherTypeIsLoggedAndCountsAsNotHandled) {
  add_handler<Editor>(0, true);
  base::LogCapture capture("vuvodo::core");
  const std::string wrong = "text";
  EXPECT_FALSE(dispatch(chain, AnyRef::of(wrong)));
  EXPECT_THAT(*log, IsEmpty());
  EXPECT_EQ(capture.count("error: Could not downcast argument for action editor:select_all"), 1u);
  EXPECT_EQ(capture.count(kUnhandled), 1u);
}

TEST_F(NamedActionTest, RemovedViewsAreSkippedAndTheRestServed) {
  add_handler<Root>(0, false);
  add_handler<Editor>(1, false);
  // The view taken out is not kept, so it is destroyed here while its id stays in the chain below.
  app.update([&](MutableAppContext& store) { store.take_view(window_id, pane->id()); });
  // The pane's id and the made-up one both give no view when the dispatcher tries to take them. It
  // skips each and goes on, so Root is still asked after Editor.
  const std::vector<EntityId> with_stranger = {root->id(), pane->id(), EntityId{999999},
                                               editor->id()};
  const int argument = 1;
  EXPECT_FALSE(dispatch(with_stranger, AnyRef::of(argument)));
  EXPECT_THAT(*log, ElementsAre("Editor #1", "Root #0"));
}

// While its handler runs, the view is owned by the dispatcher and not by the window, so `view`
// outlives the closing of the window. Afterwards there is no window to put it back into, and Pane
// and Root can no longer be taken, so Root's handler stays silent.
TEST_F(NamedActionTest, AViewWhoseWindowClosesDuringItsHandlerIsDroppedAndTheChainEnds) {
  add_handler<Root>(0, false);
  app.add_action<Editor, int>(kName, [](Editor& view, const int&, ViewContext<Editor>& cx) {
    view.log->push_back("Editor closes the window");
    cx.app().clear_window_state(cx.window_id());
    return false;
  });
  const int argument = 1;
  EXPECT_FALSE(dispatch(chain, AnyRef::of(argument)));
  EXPECT_THAT(*log, ElementsAre("Editor closes the window"));
  EXPECT_FALSE(app.is_window_open(window_id));
}

// A running list is out of the registry, so a handler added meanwhile starts a new list, which is
// joined behind the old one afterwards. The added handlers therefore miss the first dispatch, and
// in the second they run before the older ones, being newer.
TEST_F(NamedActionTest, HandlersRegisteredWhileTheirListRunsAreKept) {
  auto first_run = std::make_shared<bool>(true);
  app.add_action<Editor, int>(
      kName, [first_run](Editor& view, const int&, ViewContext<Editor>& cx) {
        view.log->push_back("first");
        // Without this flag the second dispatch would register yet another handler. It is cleared
        // by the test after the first dispatch, while the global handler clears its own.
        if (*first_run) {
          cx.app().add_action<Editor, int>(kName, [](Editor& v, const int&, ViewContext<Editor>&) {
            v.log->push_back("added while running");
            return true;
          });
        }
        return false;
      });
  auto first_global_run = std::make_shared<bool>(true);
  app.add_global_action<int>(kName, [this, first_global_run](const int&, MutableAppContext& store) {
    log->push_back("global");
    if (std::exchange(*first_global_run, false)) {
      store.add_global_action<int>(kName, [this](const int&, MutableAppContext&) {
        log->push_back("global added while running");
      });
    }
  });
  const int argument = 1;
  EXPECT_FALSE(dispatch(chain, AnyRef::of(argument)));
  *first_run = false;
  log->clear();
  // Now handled, because the added handler answers true although "first" still declines.
  EXPECT_TRUE(dispatch(chain, AnyRef::of(argument)));
  EXPECT_THAT(*log,
              ElementsAre("added while running", "first", "global added while running", "global"));
}

class TypedActionTest : public ActionStoreTest {
 protected:
  bool dispatch(const Action& action) {
    return app.update([&](MutableAppContext& store) {
      return store.dispatch_typed_action(window_id, chain, action, spdlog::level::info);
    });
  }
};

// Editor is the innermost view but has no handler for EditAction yet, so Pane gets the Copy and
// Root, though capable, gets nothing. Once Editor is registered as well, it takes the Paste ahead
// of Pane.
TEST_F(TypedActionTest, OnlyTheInnermostCapableViewReceivesIt) {
  take_typed_actions<Root, Pane>();
  base::LogCapture capture("vuvodo::core");
  EXPECT_TRUE(dispatch(ActionHolder(EditAction::Copy)));
  EXPECT_THAT(*log, ElementsAre("Pane Copy"));
  EXPECT_EQ(capture.count("info: dispatching typed action: Copy"), 1u);

  take_typed_actions<Editor>();
  log->clear();
  EXPECT_TRUE(dispatch(ActionHolder(EditAction::Paste)));
  EXPECT_THAT(*log, ElementsAre("Editor Paste"));
}

// No view type is registered for this action type, so there is no table and the dispatcher returns
// before the walk and its warning. The whole capture is compared, to show that no second line
// follows.
TEST_F(TypedActionTest, AnActionTypeNoViewTakesOnlyLogsItsLine) {
  take_typed_actions<Editor>();
  base::LogCapture capture("vuvodo::core");
  EXPECT_FALSE(dispatch(ActionHolder(UnhandledAction::Nothing)));
  EXPECT_THAT(capture.lines(), ElementsAre("info: dispatching typed action: Nothing"));
}

// Typed text stays out of every record above debug.
TEST_F(TypedActionTest, APayloadStaysOutOfTheInfoLine) {
  base::LogCapture capture("vuvodo::core");
  // The debug text is `UserInsert("hunter2")`; at info level it is cut at the first `(`, `{` or
  // space, which leaves `UserInsert`.
  dispatch(ActionHolder<TypedText>(TypedText{"hunter2"}));
  EXPECT_THAT(capture.lines(), ElementsAre("info: dispatching typed action: UserInsert"));
}

// Here the action type has a table, but its one view type, Editor, is not in the chain. Unlike an
// action type without a table, this walks the chain and ends in the warning.
TEST_F(TypedActionTest, NoCapableViewInTheChainWarns) {
  take_typed_actions<Editor>();
  base::LogCapture capture("vuvodo::core");
  const std::vector<EntityId> outer = {root->id(), pane->id()};
  EXPECT_FALSE(app.update([&](MutableAppContext& store) {
    return store.dispatch_typed_action(window_id, outer, ActionHolder(EditAction::Copy),
                                       spdlog::level::info);
  }));
  EXPECT_EQ(capture.count("warning: Action Copy was dispatched, but no view handled it"), 1u);
}

TEST_F(TypedActionTest, RegistrationKeepsTheFirstHandlerPerViewType) {
  // Editor is named twice on purpose: three registrations must leave two entries, one for each
  // view type.
  take_typed_actions<Editor, Pane, Editor>();
  app.update([&](MutableAppContext& store) {
    const auto& table = store.typed_actions.at(ActionType::of<EditAction>());
    EXPECT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.contains(ViewType::of<Editor>()));
    EXPECT_TRUE(table.contains(ViewType::of<Pane>()));
  });
}

// A view that, while handling an action, dispatches the same action type again and creates a
// view of a type new to the action's table.
struct Nester {
  using Event = int;
  using Action = EditAction;
  static std::string_view ui_name() { return "Nester"; }
  ElementBox render(const AppContext&) const { return std::make_unique<Empty>(); }
  // Runs while the table for EditAction is out of the store. The nested dispatch therefore returns
  // false at once, and adding the Pane registers its type in a new table, which the outer dispatch
  // has to merge into its own.
  void handle_action(const EditAction&, ViewContext<Nester>& cx) {
    std::vector<EntityId> self = {cx.view_id()};
    nested_result = cx.app().dispatch_typed_action(
        cx.window_id(), self, ActionHolder(EditAction::Paste), spdlog::level::info);
    cx.add_typed_action_view<Pane>([this](ViewContext<Pane>&) { return Pane{log}; });
  }
  Log log;
  // Empty until the handler has run, so the test can tell a nested dispatch that returned false
  // from one that never took place.
  std::optional<bool> nested_result;
};

TEST_F(TypedActionTest, NestedDispatchOfTheSameTypeFindsNoTableAndNewViewTypesAreKept) {
  take_typed_actions<Nester>();
  auto nester = app.update([&](MutableAppContext& store) {
    return store.add_view<Nester>(window_id, [&](ViewContext<Nester>&) { return Nester{log, {}}; });
  });
  // The nester is innermost and handles the Copy, so Root is not reached.
  const std::vector<EntityId> along = {root->id(), nester.id()};
  EXPECT_TRUE(app.update([&](MutableAppContext& store) {
    return store.dispatch_typed_action(window_id, along, ActionHolder(EditAction::Copy),
                                       spdlog::level::info);
  }));
  app.update([&](MutableAppContext& store) {
    EXPECT_EQ(store.view(nester).nested_result, std::optional<bool>(false));
    const auto& table = store.typed_actions.at(ActionType::of<EditAction>());
    EXPECT_TRUE(table.contains(ViewType::of<Nester>()));
    EXPECT_TRUE(table.contains(ViewType::of<Pane>()));
  });
  // This goes along the fixture's own chain, whose pane can handle EditAction only because the
  // merged table kept the entry made during the outer dispatch. The log holds nothing else, so the
  // nested Paste reached no view.
  EXPECT_TRUE(dispatch(ActionHolder(EditAction::Close)));
  EXPECT_THAT(*log, ElementsAre("Pane Close"));
}

// A view that announces each action, with a help text.
struct Announcer {
  using Event = int;
  using Action = EditAction;
  static std::string_view ui_name() { return "Announcer"; }
  ElementBox render(const AppContext&) const { return std::make_unique<Empty>(); }
  void handle_action(const EditAction&, ViewContext<Announcer>&) {}
  // Covers both forms an announcement can take: Copy gets a ready content, and any other action a
  // builder that is called with the action and uses its name as the text.
  ActionAccessibilityContent<EditAction> action_accessibility_contents(const EditAction& action,
                                                                       ViewContext<Announcer>&) {
    if (action == EditAction::Copy) {
      return {AccessibilityContent{"Copied", "Paste with cmd-v", "text", std::nullopt}};
    }
    return {[](const EditAction& a) {
      return AccessibilityContent{fmt::format("{}", a), "built", "text", std::nullopt};
    }};
  }
};

// The text is announced at either verbosity, but the help text only when verbose: Copy keeps
// "Paste with cmd-v" in the first case and loses it in the second. The last two cases check the
// same for contents made by the builder.
TEST_F(TypedActionTest, AnnouncementsFollowTheVerbosity) {
  take_typed_actions<Announcer, Editor>();
  auto announcer = app.update([&](MutableAppContext& store) {
    return store.add_view<Announcer>(window_id,
                                     [](ViewContext<Announcer>&) { return Announcer{}; });
  });
  struct Case {
    AccessibilityVerbosity verbosity;
    EditAction action;
    std::string text;
    std::optional<std::string> help;
  };
  const std::vector<Case> cases = {
      {AccessibilityVerbosity::VERBOSE, EditAction::Copy, "Copied", "Paste with cmd-v"},
      {AccessibilityVerbosity::CONCISE, EditAction::Copy, "Copied", std::nullopt},
      {AccessibilityVerbosity::VERBOSE, EditAction::Paste, "Paste", "built"},
      {AccessibilityVerbosity::CONCISE, EditAction::Close, "Close", std::nullopt},
  };
  const std::vector<EntityId> along = {root->id(), announcer.id()};
  for (const Case& c : cases) {
    app.update([&](MutableAppContext& store) {
      store.accessibility_verbosity = c.verbosity;
      store.dispatch_typed_action(window_id, along, ActionHolder(c.action), spdlog::level::info);
    });
    // Fatal on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(platform->accessibility_contents().empty());
    EXPECT_EQ(platform->accessibility_contents().back().text, c.text);
    EXPECT_EQ(platform->accessibility_contents().back().help, c.help);
  }
  // A view with the default announcement reaches no platform call.
  size_t announced = platform->accessibility_contents().size();
  // The result matters here: it shows that Editor did handle the action, so the unchanged count is
  // not just the effect of an action nobody took.
  EXPECT_TRUE(dispatch(ActionHolder(EditAction::Copy)));
  EXPECT_EQ(platform->accessibility_contents().size(), announced);
}

// The caller names only a view, and the chain comes from the window's presenter. A window without
// a presenter has no chain, so that call returns false and leaves no entry in the log.
TEST_F(ActionStoreTest, ViewsRaiseActionsFromTheirOwnPlace) {
  take_typed_actions<Editor>();
  app.add_action<Editor, int>(kName, [](Editor& view, const int& n, ViewContext<Editor>&) {
    view.log->push_back(fmt::format("Editor named {}", n));
    return true;
  });
  app.update([&](MutableAppContext& store) {
    const int argument = 3;
    EXPECT_TRUE(
        store.dispatch_action_for_view(window_id, editor->id(), kName, AnyRef::of(argument)));
    store.dispatch_typed_action_for_view(window_id, editor->id(), ActionHolder(EditAction::Copy));
    EXPECT_FALSE(store.dispatch_action_for_view(WindowId{999999}, editor->id(), kName,
                                                AnyRef::of(argument)));
  });
  EXPECT_THAT(*log, ElementsAre("Editor named 3", "Editor Copy"));
}

TEST_F(ActionStoreTest, TheResponderChainEndsAtTheFocusedView) {
  app.update([&](MutableAppContext& store) {
    EXPECT_THAT(App::get_responder_chain(window_id, store), ElementsAre(root->id()));
    EXPECT_THAT(App::get_responder_chain(WindowId{999999}, store), IsEmpty());
    // With no focused view the chain is just the window's root view, taken from the store without
    // asking the presenter.
    store.windows.at(window_id).focused_view.reset();
    EXPECT_THAT(App::get_responder_chain(window_id, store), ElementsAre(root->id()));
  });
}

// These forms take the argument as a plain value instead of an AnyRef. The named dispatch runs the
// global handler even though Root handled the action, which gives "global a"; the global dispatch
// asks no view, so "b" appears once.
TEST_F(ActionStoreTest, AppFormsBoxTheArgument) {
  app.add_action<Root, std::string>(kName,
                                    [](Root& view, const std::string& s, ViewContext<Root>&) {
                                      view.log->push_back("Root " + s);
                                      return true;
                                    });
  app.add_global_action<std::string>(
      kName, [this](const std::string& s, MutableAppContext&) { log->push_back("global " + s); });
  const std::vector<EntityId> root_only = {root->id()};
  app.dispatch_action(window_id, root_only, kName, std::string("a"));
  app.dispatch_global_action(kName, std::string("b"));
  EXPECT_THAT(*log, ElementsAre("Root a", "global a", "global b"));
}

}  // namespace
}  // namespace vuvodo::testing
