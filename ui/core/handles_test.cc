/*
 * Checks how view and model handles share a reference count, and when an entity whose count
 * reached zero leaves the store. Removal waits for the flush at the end of app.update, so tests
 * that need both states look inside one update and again in the next. Weak handles depend on the
 * entity being in its map at that moment, whatever its count. The closing tests cover a handle
 * that outlives its store and a release without a count.
 */
#include "ui/core/handles.h"

#include <gtest/gtest.h>

#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using testing::StoreTest;
using testing::TestModel;
using testing::TestView;

class HandlesTest : public StoreTest {
 protected:
  uint64_t count(EntityId id) {
    return app.update([&](MutableAppContext& store) { return store.ref_counts->count(id); });
  }
};

TEST(EntityIdTest, TextForms) {
  EntityId id{42};
  EXPECT_EQ(fmt::format("{}", id), "42");
  // The format spec reaches the number: width 4, right-aligned, pads "42" with two spaces.
  EXPECT_EQ(fmt::format("{:>4}", id), "  42");
  EXPECT_EQ(debug_string(id), "EntityId(42)");
  EXPECT_EQ(nlohmann::json(id).dump(), "42");
  EXPECT_EQ(nlohmann::json::parse("42").get<EntityId>(), id);
}

// The window id starts at 0 although entities already took 0 and 1, so windows are numbered
// separately. The child process can report only through its exit code, hence the single ok flag.
TEST(EntityIdDeathTest, ViewsAndModelsDrawFromOneCounterStartingAtZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Re-executed in a fresh process, so nothing has drawn an id yet.
  EXPECT_EXIT(
      {
        auto platform = std::make_shared<headless::HeadlessPlatform>();
        App app = *App::create(platform);
        testing::Log log = testing::make_log();
        auto model = app.add_model<TestModel>([&](ModelContext<TestModel>&) {
          return TestModel{"m", log, 0};
        });
        auto window =
            app.add_window<TestView>(platform::WindowStyle::Hidden, [&](ViewContext<TestView>&) {
              return TestView{"root", log, {}};
            });
        auto next = app.add_model<TestModel>([&](ModelContext<TestModel>&) {
          return TestModel{"n", log, 0};
        });
        bool ok = model.id() == EntityId{0} && window.root_view.id() == EntityId{1} &&
                  next.id() == EntityId{2} && window.window_id == WindowId{0};
        static_cast<headless::HeadlessWindow&>(*window.platform_window).close();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(HandlesTest, CloneAddsAndReleaseTakesOneCount) {
  auto model = add_model("m");
  EXPECT_EQ(count(model.id()), 1u);
  {
    ModelHandle<TestModel> copy = model;
    EXPECT_EQ(count(model.id()), 2u);
    // The move takes over the count of copy, so the number stays at 2; at the end of the block
    // only moved has one to give back.
    ModelHandle<TestModel> moved = std::move(copy);
    EXPECT_EQ(count(model.id()), 2u);
  }
  EXPECT_EQ(count(model.id()), 1u);
}

TEST_F(HandlesTest, AnyViewHandleSharesTheTypedCount) {
  auto window = open_window();
  EntityId id = window.root_view.id();
  uint64_t before = count(id);
  {
    AnyViewHandle from_ref(window.root_view);
    EXPECT_EQ(count(id), before + 1);
    EXPECT_EQ(from_ref.view_type(), TypeId::of<TestView>());
    ViewHandle<TestView> copy = window.root_view;
    AnyViewHandle from_value(std::move(copy));
    // from_ref and copy add one each, and from_value takes over the one of copy: before + 2, not +
    // 3.
    EXPECT_EQ(count(id), before + 1 + 1);
  }
  EXPECT_EQ(count(id), before);
}

TEST_F(HandlesTest, LastReleaseQueuesOnceAndTheFlushRemoves) {
  auto model = add_model("m");
  // Carries the id past the point where model is moved from, without adding a count.
  auto weak = model.downgrade();
  app.update([&](MutableAppContext& store) {
    { auto dropped = std::move(model); }
    EXPECT_EQ(store.ref_counts->count(weak.id()), 0u);
    EXPECT_TRUE(store.models.contains(weak.id()));
  });
  app.update([&](MutableAppContext& store) {
    EXPECT_FALSE(store.models.contains(weak.id()));
    EXPECT_FALSE(weak.upgrade(store).has_value());
  });
}

TEST_F(HandlesTest, UpgradeBeforeTheFlushKeepsTheEntity) {
  auto model = add_model("m");
  auto weak = model.downgrade();
  // Declared outside the update so that the strong handle is still held when the flush runs.
  std::optional<ModelHandle<TestModel>> revived;
  app.update([&](MutableAppContext& store) {
    { auto dropped = std::move(model); }
    revived = weak.upgrade(store);
  });
  ASSERT_TRUE(revived.has_value());
  app.update([&](MutableAppContext& store) { EXPECT_TRUE(store.models.contains(weak.id())); });
}

TEST_F(HandlesTest, UpgradeFailsWhileLentOutAndWorksAfter) {
  auto model = add_model("m");
  auto weak = model.downgrade();
  app.update([&](MutableAppContext& store) {
    // The update takes the model out of the map for the length of the callback, so the upgrade
    // fails although a strong handle exists.
    model.update(store, [&](TestModel&, ModelContext<TestModel>& cx) {
      EXPECT_FALSE(weak.upgrade(cx).has_value());
    });
    EXPECT_TRUE(weak.upgrade(store).has_value());
  });
}

TEST_F(HandlesTest, WeakViewHandleOfAClosedWindowUpgradesToNothing) {
  auto window = open_window();
  auto weak = window.root_view.downgrade();
  app.update([&](MutableAppContext& store) {
    EXPECT_TRUE(weak.upgrade(store).has_value());
    // Drops the window's views while window.root_view still holds a count, so a live strong handle
    // does not make the upgrade succeed.
    store.clear_window_state(window.window_id);
    EXPECT_FALSE(weak.upgrade(store).has_value());
  });
}

TEST(HandlesAfterStoreTest, CloneAndReleaseDoNothingOnceTheStoreIsGone) {
  // Outlives the App in the block below, so both the copy and the reset run with no store behind
  // them.
  std::optional<ModelHandle<TestModel>> survivor;
  {
    App app = *App::create(std::make_shared<headless::HeadlessPlatform>());
    testing::Log log = testing::make_log();
    survivor = app.add_model<TestModel>([&](ModelContext<TestModel>&) {
      return TestModel{"m", log, 0};
    });
  }
  ModelHandle<TestModel> clone = *survivor;
  survivor.reset();
  SUCCEED();
}

TEST(RefCountsDeathTest, ReleaseWithoutACountStops) {
  RefCounts counts;
  EXPECT_DEATH(counts.dec_model(EntityId{7}), "Expected ref count to be positive");
}

}  // namespace
}  // namespace vuvodo
