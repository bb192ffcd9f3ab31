#include "ui/core/app.h"

#include <future>

#include <gtest/gtest.h>

#include "ui/platform/headless/headless_platform.h"

namespace vuvodo {
namespace {

struct Counter {
  using Event = int;
  int value = 0;
};

TEST(AppTest, RefusesToStartOffTheMainThread) {
  auto platform = std::make_shared<headless::HeadlessPlatform>();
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
    EXPECT_EQ(store.pending_flushes, 1u);
    EXPECT_FALSE(store.flushing_effects);
  });
}

TEST(AppTest, ModelsAreReadAndUpdatedThroughHandles) {
  auto app = App::create(std::make_shared<headless::HeadlessPlatform>());
  auto counter = app->add_model<Counter>([](ModelContext<Counter>&) { return Counter{3}; });
  int result = app->update([&](MutableAppContext& store) {
    counter.update(store, [](Counter& c, ModelContext<Counter>&) { c.value += 1; });
    return counter.read(store, [](const Counter& c, const AppContext&) { return c.value; });
  });
  EXPECT_EQ(result, 4);
}

}  // namespace
}  // namespace vuvodo
