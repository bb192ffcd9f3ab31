/*
 * Builds apps on the headless platform and checks them from two sides: through the calls on `App`,
 * and from inside `update`, where the store's own tables can be read. The first three tests create
 * their app themselves. The window tests take `app` and `open_window` from the `StoreTest`
 * fixture. Several checks depend on whether they run inside an update or after it, because the
 * flush that ends the outermost update changes the tables.
 */
#include "ui/core/app.h"

#include <gtest/gtest.h>

#include <future>

#include "ui/core/test_fixture.h"
#include "ui/platform/headless/headless_platform.h"

namespace vuvodo {
namespace {

struct Counter {
  using Event = int;
  int value = 0;
};

TEST(AppTest, RefusesToStartOffTheMainThread) {
  auto platform = std::make_shared<headless::HeadlessPlatform>();
  // `std::launch::async` forces a separate thread, and `get` waits for it, so the captured
  // `platform` outlives the call.
  auto result = std::async(std::launch::async, [&] { return App::create(platform); }).get();
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message(), "constructed off of the main thread");
}

TEST(AppTest, StartsEmpty) {
  auto app = App::create(std::make_shared<headless::HeadlessPlatform>());
  ASSERT_TRUE(app.has_value());
  EXPECT_TRUE(app->window_ids().empty());
  EXPECT_FALSE(app->is_window_open(WindowId{0}));
  EXPECT_FALSE(app->has_window_invalidations(WindowId{0}));
  EXPECT_EQ(app->presenter(WindowId{0}), nullptr);
  app->update([](MutableAppContext& store) {
    // The running update accounts for the one pending flush, and effects are not handled until its
    // callback has returned.
    EXPECT_EQ(store.pending_flushes, 1u);
    EXPECT_FALSE(store.flushing_effects);
  });
}

TEST(AppTest, ModelsAreReadAndUpdatedThroughHandles) {
  auto app = App::create(std::make_shared<headless::HeadlessPlatform>());
  auto counter = app->add_model<Counter>([](ModelContext<Counter>&) { return Counter{3}; });
  int result = app->update([&](MutableAppContext& store) {
    // The change is visible to a read in the same update, with no flush between: 3 + 1 gives 4.
    counter.update(store, [](Counter& c, ModelContext<Counter>&) { c.value += 1; });
    return counter.read(store, [](const Counter& c, const AppContext&) { return c.value; });
  });
  EXPECT_EQ(result, 4);
}

using testing::StoreTest;
using testing::TestView;

class AppWindowsTest : public StoreTest {};

TEST_F(AppWindowsTest, WindowQueriesAndRenderErrors) {
  auto window = open_window();
  EXPECT_TRUE(app.is_window_open(window.window_id));
  EXPECT_NE(app.presenter(window.window_id), nullptr);
  EXPECT_EQ(app.window_ids(), std::vector<WindowId>{window.window_id});
  // The first redraw took the window's invalidation; an entry with empty sets counts as none.
  app.update([&](MutableAppContext& store) { store.window_invalidations[window.window_id]; });
  EXPECT_FALSE(app.has_window_invalidations(window.window_id));
  app.update([&](MutableAppContext& store) {
    EXPECT_EQ(store.root_view_id(window.window_id), window.root_view.id());
    EXPECT_EQ(store.root_view_id(WindowId{999}), std::nullopt);
    // The root view's id is valid here, so the error shows that the window is looked up first.
    EXPECT_EQ(store.render_view(WindowId{999}, window.root_view.id()).error().message(),
              "window not found");
    EXPECT_EQ(store.render_view(window.window_id, EntityId{999999}).error().message(),
              "view not found");
    // While a view is being updated, rendering that same view reports it as not found, although
    // its window is open.
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      EXPECT_EQ(cx.app().render_view(cx.window_id(), cx.view_id()).error().message(),
                "view not found");
    });
  });
}

TEST_F(AppWindowsTest, ClearWindowStateForgetsEveryPerWindowTable) {
  auto window = open_window();
  WindowId id = window.window_id;
  app.update([&](MutableAppContext& store) {
    // These entries are put in by hand so that the checks below would notice a table the clearing
    // had skipped.
    store.next_frame_callbacks[id].push_back([] {});
    store.redraw_counts[id] = 3;
    store.key_binding_disabled_windows.insert(id);
    store.notify_view_observers(id, window.root_view.id());
    store.clear_window_state(id);
    EXPECT_FALSE(store.windows.contains(id));
    EXPECT_FALSE(store.presenters.contains(id));
    EXPECT_FALSE(store.invalidation_callbacks.contains(id));
    EXPECT_FALSE(store.window_invalidations.contains(id));
    EXPECT_FALSE(store.window_bounds.contains(id));
    EXPECT_FALSE(store.next_frame_callbacks.contains(id));
    EXPECT_FALSE(store.redraw_counts.contains(id));
    EXPECT_FALSE(store.last_mouse_moved_events.contains(id));
    EXPECT_FALSE(store.key_binding_disabled_windows.contains(id));
    // A later notification for one of its views is dropped at the redraw, not kept.
    store.notify_view_observers(id, window.root_view.id());
    EXPECT_TRUE(store.window_invalidations.contains(id));
  });
  // This has to be asked after the update, since the flush at its end is what drops the entry.
  EXPECT_FALSE(app.has_window_invalidations(id));
}

}  // namespace
}  // namespace vuvodo
