/*
 * Exercises view contexts against a test store and a headless platform, checking both what an
 * operation does and when its result shows. in_root enters the store with an update and then lends
 * out the root view, so the body works with a real context. Effects recorded there are carried out
 * as the outermost update ends, which is why many expectations come after it. Platform callbacks
 * take one step more: the test sets the outcome, then run_until_idle runs them. That call stays
 * outside updates, because the callbacks borrow the store themselves.
 */
#include "ui/elements/empty.h"
#include "ui/core/action_registry.h"
#include "ui/core/view_context.h"

#include <gtest/gtest.h>

#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using testing::LogCapture;
using testing::StoreTest;
using testing::TestView;

enum class PanelAction { Open, Close };

// A view that handles its own actions and remembers what the platform told it.
struct Panel {
  using Event = int;
  using Action = PanelAction;
  static std::string_view ui_name() { return "Panel"; }
  ElementBox render(const AppContext&) const { return std::make_unique<Empty>(); }
  // Recording on the instance lets a test tell which of two panels an action reached.
  void handle_action(const PanelAction& action, ViewContext<Panel>&) { handled.push_back(action); }

  std::vector<PanelAction> handled;
  // Platform results as JSON text, in the order their callbacks ran.
  std::vector<std::string> heard;
};

class ViewContextTest : public StoreTest {
 protected:
  // Returns after the outer update has flushed, so effects queued by `f` have been carried out by
  // then. Expectations about the state before the flush belong inside `f`.
  template <typename F>
  void in_root(const AddedWindow<TestView>& window, F&& f) {
    app.update([&](MutableAppContext& store) {
      window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) { f(cx); });
    });
  }
  // The optional carries the handle out of the nested lambdas. The caller's handle is the one that
  // keeps the panel in the store: once it is released, a later flush drops the view.
  ViewHandle<Panel> add_panel(const AddedWindow<TestView>& window) {
    std::optional<ViewHandle<Panel>> panel;
    in_root(window, [&](ViewContext<TestView>& cx) {
      panel = cx.add_typed_action_view<Panel>([](ViewContext<Panel>&) { return Panel{}; });
    });
    return *panel;
  }
};

TEST_F(ViewContextTest, AChildViewIsCountedOnceLivesInTheWindowAndIsDrawnNext) {
  auto window = open_window();
  // An empty update still ends in a flush, so drawing left over from opening the window reaches
  // the log before it is cleared.
  app.update([](MutableAppContext&) {});
  log->clear();
  std::optional<ViewHandle<TestView>> child;
  in_root(window, [&](ViewContext<TestView>& cx) {
    child = cx.add_view<TestView>([&](ViewContext<TestView>&) {
      return TestView{"child", log, {}};
    });
    // The one count is the handle in `child`; the store's own record of the view adds none.
    EXPECT_EQ(cx.app().ref_counts->count(child->id()), 1u);
    EXPECT_EQ(child->window_id(), window.window_id);
    // Still inside the update: adding the view has only recorded work, and nothing is drawn yet.
    EXPECT_TRUE(log->empty());
  });
  // Exactly one entry, so the flush drew the child once and logged nothing for the root.
  EXPECT_EQ(*log, std::vector<std::string>{"child render"});
}

TEST_F(ViewContextTest, ABuilderThatFocusesItselfIsFocusedAfterTheUpdate) {
  auto window = open_window();
  std::optional<ViewHandle<TestView>> child;
  in_root(window, [&](ViewContext<TestView>& cx) {
    child = cx.add_view<TestView>([&](ViewContext<TestView>& child_cx) {
      // The view does not exist yet at this point, since the builder has not returned it. This
      // works because the focus effect holds just the window and view ids, which are looked up at
      // the flush.
      child_cx.focus_self();
      return TestView{"child", log, {}};
    });
  });
  app.update([&](MutableAppContext& store) {
    EXPECT_EQ(store.windows.at(window.window_id).focused_view, child->id());
    // Being focused leaves no extra count behind: the window keeps the focused view as a plain id.
    EXPECT_EQ(store.ref_counts->count(child->id()), 1u);
  });
}

TEST_F(ViewContextTest, TypedActionViewsRegisterOneHandlerPerType) {
  auto window = open_window();
  auto first = add_panel(window);
  auto second = add_panel(window);
  app.update([&](MutableAppContext& store) {
    auto& handlers = store.typed_actions.at(TypeId::of<PanelAction>());
    // Both panels went through add_typed_action_view, yet the second registration left the first
    // in place.
    ASSERT_EQ(handlers.size(), 1u);
    // The handler receives the view as an argument, so the test takes it out of the store as a
    // dispatch would. It has to be put back before as_ref can read it below.
    auto view = store.take_view(second.window_id(), second.id());
    PanelAction action = PanelAction::Close;
    handlers.at(TypeId::of<Panel>())(*view, AnyRef::of(action), store, second.window_id(),
                                     second.id());
    store.put_back_view(second.window_id(), second.id(), std::move(view));
    // One shared handler serves both panels; the view and ids passed in decide which of them
    // records the action.
    EXPECT_EQ(second.as_ref(store).handled, std::vector<PanelAction>{PanelAction::Close});
    EXPECT_TRUE(first.as_ref(store).handled.empty());
  });
}

TEST_F(ViewContextTest, NextFrameCallbacksRunOnceInOrderAtTheirWindowsFrame) {
  auto first = open_window("first");
  auto second = open_window("second");
  std::vector<std::string> ran;
  in_root(first, [&](ViewContext<TestView>& cx) {
    cx.on_next_frame_drawn([&] { ran.push_back("a"); });
    cx.on_next_frame_drawn([&] { ran.push_back("b"); });
  });
  // Callbacks are kept by window id, so a frame of the second window leaves those of the first
  // waiting.
  headless(*second.platform_window).draw_frame();
  EXPECT_TRUE(ran.empty());
  headless(*first.platform_window).draw_frame();
  in_root(first,
          [&](ViewContext<TestView>& cx) { cx.on_next_frame_drawn([&] { ran.push_back("c"); }); });
  // "c" was registered after the first window's frame and has to wait for the next one.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  headless(*first.platform_window).draw_frame();
  // The second of these two frames finds nothing left to run; a repeat would show up as another
  // "c" in the list.
  headless(*first.platform_window).draw_frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ViewContextTest, KeyBindingDispatchIsSwitchedPerWindowAsASet) {
  auto window = open_window();
  LogCapture capture("vuvodo::core");
  auto disabled = [&] {
    return app.update([&](MutableAppContext& store) {
      return store.key_binding_disabled_windows.contains(window.window_id);
    });
  };
  in_root(window, [](ViewContext<TestView>& cx) {
    cx.disable_key_bindings_dispatching();
    // Disabling twice and enabling once tells a set from a counter: a counter would go from 2 to 1
    // and stay disabled, while the set drops the id at the first erase.
    cx.disable_key_bindings_dispatching();
  });
  EXPECT_TRUE(disabled());
  in_root(window, [](ViewContext<TestView>& cx) { cx.enable_key_bindings_dispatching(); });
  EXPECT_FALSE(disabled());
  std::string id = fmt::format("{}", window.window_id);
  // Each call logs its line, including the second disable, which changes nothing.
  EXPECT_EQ(capture.lines(),
            (std::vector<std::string>{"info disabling actions for window id " + id,
                                      "info disabling actions for window id " + id,
                                      "info enabling actions for window id " + id}));
}

TEST_F(ViewContextTest, ElementPositionsAreAbsentUntilSaved) {
  auto window = open_window();
  in_root(window, [](ViewContext<TestView>& cx) {
    EXPECT_EQ(cx.element_position_by_id("Pane:1"), std::nullopt);
    // A context can be made for any window id, as its constructor checks nothing. This one names a
    // window the test never opened, so the lookup ends at the missing presenter; the lookup above
    // ends at an id nobody has saved.
    ViewContext<TestView> elsewhere(cx.app(), WindowId{999}, cx.view_id());
    EXPECT_EQ(elsewhere.element_position_by_id("Pane:1"), std::nullopt);
  });
}

TEST_F(ViewContextTest, NotificationCallbacksReachTheViewOnTheMainThreadOnce) {
  auto window = open_window();
  auto panel = add_panel(window);
  app.update([&](MutableAppContext& store) {
    panel.update(store, [](Panel&, ViewContext<Panel>& cx) {
      cx.send_desktop_notification(
          {"Build finished", "make", std::nullopt},
          [](Panel& self, platform::NotificationSendError error, ViewContext<Panel>&) {
            self.heard.push_back(platform::to_json_value(error).dump());
          });
      cx.request_desktop_notification_permissions(
          [](Panel& self, platform::RequestPermissionsOutcome outcome, ViewContext<Panel>&) {
            self.heard.push_back(platform::to_json_value(outcome).dump());
          });
    });
  });
  // The request goes to the platform directly instead of through the effect queue.
  ASSERT_EQ(platform->sent_notifications().size(), 1u);
  EXPECT_EQ(platform->sent_notifications()[0].title, "Build finished");
  platform->fail_sent_notifications(platform::PermissionsDenied{});
  platform->answer_permission_requests(platform::Accepted{});
  // Giving the outcomes only queues the callbacks; the panel hears of them once the platform runs
  // its queue.
  app.update([&](MutableAppContext& store) { EXPECT_TRUE(panel.as_ref(store).heard.empty()); });
  platform->run_until_idle();
  // Answering again finds no request still waiting, so the panel ends with two entries and not
  // four.
  platform->fail_sent_notifications(platform::PermissionsDenied{});
  platform->answer_permission_requests(platform::Accepted{});
  platform->run_until_idle();
  app.update([&](MutableAppContext& store) {
    EXPECT_EQ(panel.as_ref(store).heard,
              (std::vector<std::string>{R"("PermissionsDenied")", R"("Accepted")"}));
  });
}

TEST_F(ViewContextTest, ANotificationErrorForAClosedViewIsDropped) {
  auto window = open_window();
  auto panel = add_panel(window);
  bool called = false;
  app.update([&](MutableAppContext& store) {
    panel.update(store, [&](Panel&, ViewContext<Panel>& cx) {
      cx.send_desktop_notification(
          {"t", "b", std::nullopt},
          [&](Panel&, platform::NotificationSendError, ViewContext<Panel>&) { called = true; });
    });
  });
  { auto released = std::move(panel); }
  // The flush of this update removes the panel, whose last handle was released just above.
  app.update([](MutableAppContext&) {});
  platform->fail_sent_notifications(platform::Other{"no daemon"});
  // The queued callback does run and is counted. It then finds no view to take under the saved
  // ids, so the lambda given to the context is skipped.
  EXPECT_EQ(platform->run_until_idle(), 1u);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace vuvodo
