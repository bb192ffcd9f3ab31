/*
 * Sends events into a headless window whose root element follows a script, and checks what the
 * store makes of the answers. The test, the view and its elements share one Script, so a test
 * changes a field between events to change the next reaction. The shared log collects what the
 * element receives, when the view renders and which actions are handled, all in order.
 */
#include <gtest/gtest.h>

#include "ui/core/test_fixture.h"
#include "ui/elements/event_context.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {
namespace {

using testing::LogCapture;
using testing::StoreTest;

enum class Ping { One, Two };

}  // namespace
}  // namespace vuvodo

// Logging a typed action prints its value, so Ping needs a formatter. The specialisation has to
// stand outside vuvodo, which is why the namespaces are closed and reopened around it.
template <>
struct fmt::formatter<vuvodo::Ping> : fmt::formatter<std::string_view> {
  auto format(vuvodo::Ping ping, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(ping == vuvodo::Ping::One ? "One" : "Two", ctx);
  }
};

namespace vuvodo {
namespace {

// What the root view's element does with each event it is offered.
struct Script {
  testing::Log log;
  bool raise = false;
  bool notify = false;
  // While this is set, every event the element gets starts a further timer.
  std::optional<std::chrono::milliseconds> timer;
  std::optional<TimerId> cancel;
  // Ids in the order in which the timers were started, for use in `cancel`.
  std::vector<TimerId> timer_ids;
  std::function<base::Deadline()> now;  // the main loop's clock
  std::optional<Cursor> cursor;
};

class ScriptedElement final : public SizedElement {
 public:
  explicit ScriptedElement(std::shared_ptr<Script> script) : script_(std::move(script)) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext&, const AppContext&) override {
    // Takes all the space offered, so the element fills the window whatever its size.
    return store_size(constraint.max);
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext&) override {
    record_origin(origin, cx);
  }
  // Answers without looking at the event's position or kind, so keys, moves and clicks all give
  // the same reaction.
  bool dispatch_event(const Event& event, EventContext& cx, const AppContext&) override {
    script_->log->push_back("element got " + event::debug_string(event));
    if (script_->raise) {
      // Two typed actions with a named one in between, so a test can see that both kinds share one
      // order.
      cx.dispatch_typed_action(Ping::One);
      cx.dispatch_action("panel:named", 7);
      cx.dispatch_typed_action(Ping::Two);
    }
    if (script_->notify) cx.notify();
    if (script_->timer) {
      // The deadline is counted from the platform's own clock, which a test can advance by hand.
      script_->timer_ids.push_back(cx.notify_after(*script_->timer, script_->now()).first);
    }
    if (script_->cancel) cx.cancel_notify_after(*script_->cancel);
    if (script_->cursor) cx.set_cursor(*script_->cursor, 0);
    // With false returned throughout, whether an event counts as handled depends on the actions
    // and notifications alone.
    return false;
  }

 private:
  std::shared_ptr<Script> script_;
};

struct ScriptedView {
  using Event = int;
  using Action = Ping;
  static std::string_view ui_name() { return "ScriptedView"; }
  // A new element is made at each render; the script outlives it, so settings and timer ids
  // survive a redraw.
  ElementBox render(const AppContext&) const {
    script->log->push_back("render");
    return std::make_unique<ScriptedElement>(script);
  }
  void handle_action(const Ping& ping, ViewContext<ScriptedView>&) {
    script->log->push_back(ping == Ping::One ? "handled One" : "handled Two");
  }
  std::shared_ptr<Script> script;
};

class EventIntakeTest : public StoreTest {
 protected:
  // The script must be filled in before the window is added, because rendering the view already
  // writes to the log.
  void SetUp() override {
    script->log = log;
    script->now = [this] { return platform->main_thread_timers().now(); };
    auto added = app.add_window<ScriptedView>(
        platform::WindowStyle::Normal,
        [&](ViewContext<ScriptedView>&) { return ScriptedView{script}; });
    window_id = added.window_id;
    window = added.platform_window;
    root.emplace(std::move(added.root_view));
    app.update([&](MutableAppContext& store) {
      // One typed and one named handler for the view type, as the action registry makes them.
      store.typed_actions[TypeId::of<Ping>()].try_emplace(
          TypeId::of<ScriptedView>(),
          [](AnyView& view, AnyRef action, MutableAppContext& store, WindowId w, EntityId v) {
            ViewContext<ScriptedView> cx(store, w, v);
            view.as_any_mut().downcast<ScriptedView>()->handle_action(*action.downcast<Ping>(), cx);
          });
      // Named handlers are kept in a list per view type and name, so a test can append another.
      // The argument arrives type-erased and is read as int, matching the 7 the element passes.
      store.actions[TypeId::of<ScriptedView>()]["panel:named"].push_back(
          [this](AnyView&, AnyRef argument, MutableAppContext&, WindowId, EntityId) {
            log->push_back("named " + std::to_string(*argument.downcast<int>()));
            return true;
          });
    });
    // Drops the entries made while the window opened, such as the first render.
    log->clear();
  }
  void TearDown() override {
    root.reset();
    static_cast<headless::HeadlessWindow&>(*window).close();
  }

  bool send(Event event) { return window->dispatch_event(std::move(event)); }

  std::shared_ptr<Script> script = std::make_shared<Script>();
  WindowId window_id;
  std::shared_ptr<platform::Window> window;
  std::optional<ViewHandle<ScriptedView>> root;
};

const Event kKey = event::KeyDown{{.key = "q"}, "q", {}, false};
const Event kClick = event::LeftMouseDown{{1, 1}, false, false, 1};

TEST_F(EventIntakeTest, AnUnboundKeyReachesTheElementTree) {
  // No binding takes the key and the script is empty, so the element sees it and the result is
  // still false.
  EXPECT_FALSE(send(kKey));
  EXPECT_EQ(*log, std::vector<std::string>{"element got " + event::debug_string(kKey)});
}

TEST_F(EventIntakeTest, TheMungerSeesEveryEventFirstAndMayRewriteIt) {
  // Moves the alt flag to meta: alt with "b" goes in, and the element reports meta with "b".
  app.set_event_munger([](Event& event) {
    if (auto* key = std::get_if<event::KeyDown>(&event)) {
      key->keystroke.meta = key->keystroke.alt;
      key->keystroke.alt = false;
    }
  });
  send(event::KeyDown{{.alt = true, .key = "b"}, "b", {}, false});
  Event rewritten = event::KeyDown{{.meta = true, .key = "b"}, "b", {}, false};
  EXPECT_EQ(*log, std::vector<std::string>{"element got " + event::debug_string(rewritten)});
}

TEST_F(EventIntakeTest, RaisedActionsRunLastRaisedFirst) {
  script->raise = true;
  EXPECT_TRUE(send(kClick));
  // The element raised One, the named action and Two; they run in reverse, after the element's own
  // log entry.
  EXPECT_EQ(*log, (std::vector<std::string>{"element got " + event::debug_string(kClick),
                                            "handled Two", "named 7", "handled One"}));
}

// Pointer moves and keystrokes come by the hundred: what they raise is traced; a click is info.
TEST_F(EventIntakeTest, ActionsAreLoggedAtTraceForMovesAndKeystrokesAndInfoOtherwise) {
  script->raise = true;
  const struct {
    Event event;
    const char* line;
  } cases[] = {
      {event::MouseMoved{{1, 1}, false, false}, "trace dispatching typed action: Two"},
      {event::KeyDown{{.key = "a"}, "a", {}, false}, "trace dispatching typed action: Two"},
      {event::TypedCharacters{"a"}, "trace dispatching typed action: Two"},
      {kClick, "info dispatching typed action: Two"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(event::debug_string(test.event));
    // A new capture per case keeps the lines of earlier events out, so the expected count is 1
    // each time.
    LogCapture capture("vuvodo::core");
    send(test.event);
    const auto lines = capture.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), test.line), 1);
  }
}

TEST_F(EventIntakeTest, OnlyActionsAndNotificationsCountAsHandled) {
  // The cursor and the timer take effect without making the click handled; with `notify` added,
  // the same click is.
  script->cursor = Cursor::IBeam;
  script->timer = std::chrono::hours(1);
  EXPECT_FALSE(send(kClick));
  EXPECT_EQ(platform->cursors(), std::vector<Cursor>{Cursor::IBeam});
  script->notify = true;
  EXPECT_TRUE(send(kClick));
}

TEST_F(EventIntakeTest, ATimerNotifiesItsViewAfterTheDeadline) {
  script->timer = std::chrono::milliseconds(1);
  send(kClick);
  // Cleared so that no later event starts a second timer and upsets the count of renders.
  script->timer.reset();
  log->clear();
  platform->advance_clock(std::chrono::milliseconds(1));
  // The deadline was reached by advancing the platform's clock. The five seconds of real time
  // merely bound the wait if no render comes.
  bool rendered =
      platform->run_until([&] { return std::count(log->begin(), log->end(), "render") == 1; },
                          std::chrono::steady_clock::now() + std::chrono::seconds(5));
  EXPECT_TRUE(rendered);
  // A timer that has fired is removed from the store.
  app.update([](MutableAppContext& store) { EXPECT_TRUE(store.timers.empty()); });
}

TEST_F(EventIntakeTest, ACancelledTimerIdDropsThePendingTimer) {
  script->timer = std::chrono::hours(1);
  send(kClick);
  send(kClick);
  // Two clicks leave two timers pending; the second does not replace the first.
  app.update([](MutableAppContext& store) { EXPECT_EQ(store.timers.size(), 2u); });
  script->timer.reset();
  // The timer setting was cleared first, so the third click cancels one and starts none: 2 - 1 =
  // 1.
  script->cancel = script->timer_ids.front();
  send(kClick);
  app.update([](MutableAppContext& store) { EXPECT_EQ(store.timers.size(), 1u); });
}

TEST_F(EventIntakeTest, KeysStillReachTheTreeWhileBindingsAreDisabled) {
  // With bindings off for this window the keystroke step is skipped, and the element's entry is
  // the one thing logged.
  app.update(
      [&](MutableAppContext& store) { store.key_binding_disabled_windows.insert(window_id); });
  send(kKey);
  EXPECT_EQ(log->size(), 1u);
}

TEST_F(EventIntakeTest, AWindowClosedByTheReplayedMouseMoveKeepsNoRedrawCallback) {
  // Gives the window a mouse move to replay after a redraw. The script raises nothing yet, so this
  // first move closes nothing.
  send(event::MouseMoved{{2, 2}, false, false});
  app.update([&](MutableAppContext& store) {
    store.actions[TypeId::of<ScriptedView>()]["panel:named"].push_back(
        [](AnyView&, AnyRef, MutableAppContext& store, WindowId w, EntityId) {
          // Runs when the replayed move raises the named action, and so removes the window in the
          // middle of its own redraw.
          store.clear_window_state(w);
          return true;
        });
  });
  script->raise = true;
  // The notification leads to a redraw when this update flushes, and the replay follows from it.
  app.update([&](MutableAppContext& store) { store.notify_view_observers(window_id, root->id()); });
  // Checked in a separate update, after the earlier flush has finished. Both the window and its
  // callback must be gone, so nothing is left registered for a window that no longer exists.
  app.update([&](MutableAppContext& store) {
    EXPECT_FALSE(store.windows.contains(window_id));
    EXPECT_FALSE(store.invalidation_callbacks.contains(window_id));
  });
}

}  // namespace
}  // namespace vuvodo
