/*
 * Drives real windows through a headless platform and checks what reaches the platform window, the
 * log and the store. Changes go in through app.update; when an update ends, pending window
 * invalidations are flushed into a new scene, which stays pending until draw_frame() shows it.
 * Most of the tests rely on that order, so where an update ends matters as much as what it does.
 * Two plain tests at the side cover millisecond truncation and the last user action time.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "ui/core/last_user_action.h"
#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using testing::LogCapture;
using testing::StoreTest;
using testing::TestView;

class WindowsTest : public StoreTest {
 protected:
  // Each call is an update of its own, so it ends in its own flush; calling it twice before
  // draw_frame() asks for two redraws.
  void notify(const ViewHandle<TestView>& view) {
    app.update([&](MutableAppContext& store) {
      view.update(store, [](TestView&, ViewContext<TestView>& cx) { cx.notify(); });
    });
  }
  // Reads through app.update, so a call also flushes whatever is pending. The id must be in
  // window_bounds, as at() throws for an unknown one.
  std::optional<RectF> bounds(WindowId id) {
    return app.update([&](MutableAppContext& store) { return store.window_bounds.at(id); });
  }
};

TEST_F(WindowsTest, ANewWindowFocusesItsRootAndGetsItsFirstSceneAtTheNextFlush) {
  auto window = open_window();
  auto& platform_window = headless(*window.platform_window);
  EXPECT_TRUE(platform_window.options().hide_title_bar);
  EXPECT_FALSE(platform_window.options().bounds.has_value());
  // Must be checked before bounds() below, whose update would flush the invalidation away.
  EXPECT_TRUE(app.has_window_invalidations(window.window_id));
  EXPECT_EQ(bounds(window.window_id), std::nullopt);
  app.update([&](MutableAppContext& store) {
    EXPECT_EQ(store.windows.at(window.window_id).focused_view, window.root_view.id());
  });
  // Two updates have ended since the window opened, bounds() and the focus check, yet there is one
  // scene: an update that invalidates nothing adds none.
  EXPECT_EQ(platform_window.scene_count(), 1u);
  EXPECT_TRUE(platform_window.has_pending_scene());
  platform_window.draw_frame();
  EXPECT_FALSE(platform_window.has_pending_scene());
  // Focus comes before the first render, and drawing the frame does not render the root a second
  // time.
  EXPECT_EQ(*log, (std::vector<std::string>{"root focus", "root render"}));
}

TEST_F(WindowsTest, AFailedOpenIsLoggedAndTheWindowIsForgotten) {
  // Set up before the window is opened, so that the error logged during the open is caught.
  LogCapture capture("vuvodo::core");
  platform->fail_next_open_window("no display");
  auto window = open_window();
  EXPECT_EQ(window.platform_window, nullptr);
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"error error opening window: no display"});
  EXPECT_FALSE(app.is_window_open(window.window_id));
  EXPECT_EQ(app.presenter(window.window_id), nullptr);
  EXPECT_FALSE(app.has_window_invalidations(window.window_id));
  // The test still holds the root handle, so going through a weak handle is what shows that the
  // store has dropped the view.
  app.update([&](MutableAppContext& store) {
    EXPECT_FALSE(window.root_view.downgrade().upgrade(store).has_value());
  });
}

TEST_F(WindowsTest, StandardActionsAreLogged) {
  auto window = open_window();
  // Capturing starts after the open, which keeps anything logged by it out of the exact
  // comparison.
  LogCapture capture("vuvodo::core");
  headless(*window.platform_window).send_standard_action(StandardAction::Close);
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"info Dispatching standard action Close"});
}

TEST_F(WindowsTest, ResizeRelaysOutWithoutRenderingAndMoveStoresTheFrame) {
  auto window = open_window();
  auto& platform_window = headless(*window.platform_window);
  // Gets the root rendered and a scene drawn first; the log is then cleared, so any render caused
  // by the move or the resize would show up in it.
  notify(window.root_view);
  log->clear();
  size_t scenes = platform_window.scene_count();
  platform_window.move_to(RectF{{10, 20}, {30, 40}});
  EXPECT_EQ(bounds(window.window_id), (RectF{{10, 20}, {30, 40}}));
  platform_window.resize({800, 600}, 2);
  // The rectangle holds two corners: the origin (10, 20) is kept and the far corner becomes 10 +
  // 800 by 20 + 600.
  EXPECT_EQ(bounds(window.window_id), (RectF{{10, 20}, {810, 620}}));
  // The one extra scene comes from the resize; the move just stores the new frame.
  EXPECT_EQ(platform_window.scene_count(), scenes + 1);
  EXPECT_EQ(platform_window.last_scene()->scale_factor(), 2);
  EXPECT_TRUE(log->empty());
}

TEST_F(WindowsTest, AViewNotifiedAndReleasedBeforeTheRedrawIsNotRendered) {
  auto window = open_window();
  auto& platform_window = headless(*window.platform_window);
  auto child = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "child"); });
  size_t scenes = platform_window.scene_count();
  LogCapture capture("vuvodo::presenter");
  app.update([&](MutableAppContext& store) {
    store.notify_view_observers(window.window_id, child.id());
    // The handle dies at the end of this lambda, before the flush, so the flush finds the child
    // both notified and removed.
    auto released = std::move(child);
  });
  EXPECT_TRUE(capture.lines().empty()) << "updated and removed together: never rendered";
  // The window is still redrawn once, just without the child.
  EXPECT_EQ(platform_window.scene_count(), scenes + 1);
}

TEST_F(WindowsTest, ClosingTheWindowForgetsIt) {
  auto window = open_window();
  headless(*window.platform_window).close();
  EXPECT_FALSE(app.is_window_open(window.window_id));
  EXPECT_EQ(app.presenter(window.window_id), nullptr);
}

// Each drawn frame is counted in the debug log (an idle window adds none); a redraw asked for more
// than once before a frame, as several updates of one loop turn do, is noted there too.
TEST_F(WindowsTest, DrawnFramesAreCountedAndRedrawsOutpacingTheDisplayAreNoted) {
  auto window = open_window();
  auto& platform_window = headless(*window.platform_window);
  // Drawn before the capture starts, so the list below begins with the next frame.
  platform_window.draw_frame();
  LogCapture capture("vuvodo::core");
  notify(window.root_view);
  platform_window.draw_frame();
  const std::vector<std::string> one_frame = capture.lines();
  ASSERT_EQ(one_frame.size(), 1u);
  const std::string prefix = fmt::format("debug window {} drew frame ", window.window_id);
  ASSERT_TRUE(one_frame[0].starts_with(prefix)) << one_frame[0];
  // The count is taken from the log, as frames drawn before the capture may have raised it; the
  // next frame must then show exactly one more.
  const int counted = std::stoi(one_frame[0].substr(prefix.size()));
  // Two updates without a frame between them make two redraw requests but one drawn frame, and the
  // note about them follows that frame's own line.
  notify(window.root_view);
  notify(window.root_view);
  platform_window.draw_frame();
  EXPECT_EQ(capture.lines(),
            (std::vector<std::string>{
                one_frame[0], prefix + std::to_string(counted + 1),
                "debug redraw_frame was called 2 times before the frame was drawn"}));
}

TEST_F(WindowsTest, OneFrameTimeSamplePerDrawnFrame) {
  auto window = open_window();
  auto& platform_window = headless(*window.platform_window);
  auto [sender, receiver] = base::make_channel<DrawFrameTimeMs>();
  // Installed before the first frame is drawn, so that frame gives a sample too; it is taken out
  // below before counting starts.
  app.update(
      [&sender = sender](MutableAppContext& store) { store.draw_frame_time_sender = sender; });
  // The window's first scene was drawn by that update's flush.
  platform_window.draw_frame();
  ASSERT_TRUE(receiver.try_recv().has_value());
  for (int i = 0; i < 3; ++i) {
    notify(window.root_view);
  }
  // Three redraw requests share one waiting callback, and no sample is sent until the frame is
  // drawn.
  EXPECT_EQ(app.update([&](MutableAppContext& store) {
    return store.next_frame_callbacks[window.window_id].size();
  }),
            1u);
  EXPECT_FALSE(receiver.try_recv().has_value());
  platform_window.draw_frame();
  auto sample = receiver.try_recv();
  ASSERT_TRUE(sample.has_value());
  // The real time differs from run to run, so just a generous upper bound is checked.
  EXPECT_LT(sample->ms, 60'000u);
  EXPECT_FALSE(receiver.try_recv().has_value());
}

// Fractions are cut off, not rounded: 999,999 ns gives 0, and 2,345,678,901 ns gives 2345.
TEST(FrameTimeTest, WholeMilliseconds) {
  using std::chrono::nanoseconds;
  struct Case {
    nanoseconds elapsed;
    uint64_t ms;
  };
  const Case cases[] = {{nanoseconds(0), 0},
                        {nanoseconds(999'999), 0},
                        {nanoseconds(1'000'000), 1},
                        {nanoseconds(2'345'678'901), 2345}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<uint64_t>(whole_milliseconds(c.elapsed)), c.ms);
  }
}

// Setting a callback replaces the one set before it, and the second of the two frames drawn here
// finds none left to run.
TEST_F(WindowsTest, TheFirstFrameCallbackRunsOnceAndOnlyTheLastOneSet) {
  auto window = open_window();
  std::vector<std::string> ran;
  app.on_first_frame_drawn([&] { ran.push_back("first"); });
  // The callback may update the store, as the start-up usage event does.
  app.on_first_frame_drawn([&] {
    app.update([&](MutableAppContext&) { ran.push_back("second"); });
  });
  headless(*window.platform_window).draw_frame();
  headless(*window.platform_window).draw_frame();
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(WindowsTest, TheRememberedMouseMoveFollowsModifiersAndIsReplayedAfterEachRedraw) {
  auto window = open_window();
  auto& platform_window = headless(*window.platform_window);
  std::vector<Event> seen;
  // The munger is shown replayed moves as well as dispatched events, so it serves as the probe for
  // both.
  app.set_event_munger([&](Event& event) { seen.push_back(event); });
  // No remembered move: a modifier change changes nothing and nothing is replayed.
  platform_window.dispatch_event(event::ModifierStateChanged{{}, {.cmd = true}});
  notify(window.root_view);
  // The one event seen is the modifier change itself; the redraw added nothing.
  EXPECT_EQ(seen.size(), 1u);

  platform_window.dispatch_event(event::MouseMoved{{5, 6}, false, false});
  platform_window.dispatch_event(event::ModifierStateChanged{{5, 6}, {.cmd = true, .shift = true}});
  // Forgets the two dispatched events, so what is seen next can come just from the redraw.
  seen.clear();
  notify(window.root_view);
  ASSERT_EQ(seen.size(), 1u);
  // The position is that of the move, (5, 6), while cmd and shift come from the later modifier
  // change, although the move was sent with both false.
  EXPECT_EQ(seen[0], Event(event::MouseMoved{{5, 6}, true, true}));
}

TEST_F(WindowsTest, ViewsOfTypeAreListedInCreationOrder) {
  auto window = open_window();
  std::vector<EntityId> created{window.root_view.id()};
  app.update([&](MutableAppContext& store) {
    for (int i = 0; i < 5; ++i) {
      window.root_view.update(store, [&](TestView& root, ViewContext<TestView>& cx) {
        // The root keeps the handles, so the children are still alive when the views are listed.
        root.children.push_back(cx.add_view<TestView>([&](ViewContext<TestView>&) {
          return TestView{"child", log, {}};
        }));
        created.push_back(root.children.back().id());
      });
    }
  });
  auto listed = app.views_of_type<TestView>(window.window_id);
  ASSERT_TRUE(listed.has_value());
  std::vector<EntityId> ids;
  for (const auto& handle : *listed) {
    ids.push_back(handle.id());
  }
  EXPECT_EQ(ids, created);
  // An unknown window gives no list at all, whereas a known window without views of the type gives
  // an empty one.
  EXPECT_FALSE(app.views_of_type<TestView>(WindowId{999}).has_value());
  EXPECT_TRUE(app.views_of_type<testing::OtherView>(window.window_id)->empty());
}

TEST(LastUserActionTest, NeverDecreases) {
  record_user_action_now();
  int64_t now = last_user_action_unix_timestamp();
  EXPECT_GT(now, 0);
  // With now at 1000, recording 900 leaves 1000 in place, while recording 1005 below moves it on.
  record_user_action_at(now - 100);
  EXPECT_EQ(last_user_action_unix_timestamp(), now);
  record_user_action_at(now + 5);
  EXPECT_EQ(last_user_action_unix_timestamp(), now + 5);
}

}  // namespace
}  // namespace vuvodo
